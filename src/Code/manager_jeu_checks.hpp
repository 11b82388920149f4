#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The questions answered in a blitz game.
class Manager_Checks_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Checks_Jeu(Director* d) : tarvex::Manager(d, "checks") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
