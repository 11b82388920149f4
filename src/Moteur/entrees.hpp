#pragma once
#include <string>

#include "Moteur/objet.hpp"

namespace moteur {

// One touch or mouse event, in content units. It travels in signals by reference.
class EvenementToucher : public Objet {
 public:
  EvenementToucher(std::string phase_, long id_, double x_, double y_)
      : phase(std::move(phase_)), id(id_), x(x_), y(y_) {}
  std::string phase;  // "began", "moved", "ended", "cancelled"
  long id;            // the finger; the mouse is finger 0
  double x, y;
  double x_debut = 0, y_debut = 0;
};

struct EvenementTouche {
  // "back" for Escape and the Android back key; "1" to "4", "a" to "z", "espace", "entree", "f11"
  std::string touche;
  std::string phase;  // "down" or "up"
};

}  // namespace moteur
