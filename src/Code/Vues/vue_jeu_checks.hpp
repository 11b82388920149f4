#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The row of checks of a blitz game.
class Vue_Checks_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Checks_Jeu(Director* d) : tarvex::Manager(d, "vue checks") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
