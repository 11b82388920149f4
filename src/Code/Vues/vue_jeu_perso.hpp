#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The theme's character and its gestures.
class Vue_Perso_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Perso_Jeu(Director* d) : tarvex::Manager(d, "vue perso") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
