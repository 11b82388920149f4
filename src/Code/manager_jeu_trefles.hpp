#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The clovers, the lives of a challenge game.
class Manager_Trefles_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Trefles_Jeu(Director* d) : tarvex::Manager(d, "trefles") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
