#pragma once
#include <string>
#include <vector>

#include "gestionnaire_boutons.hpp"

namespace tarvex {

// A button a player could tap now, at the centre of its place, in content units.
struct Bouton_Visible {
  std::string signal;
  std::string parametre;  // the first argument of its signal when it is a text
  double x = 0, y = 0;
  const Brisquet_Bouton* cle = nullptr;
};

// The live buttons whose picture shows, in the service's order (the self-playing player and the page's test hook).
std::vector<Bouton_Visible> boutons_visibles(const Gestionnaire_Boutons& service);

}  // namespace tarvex
