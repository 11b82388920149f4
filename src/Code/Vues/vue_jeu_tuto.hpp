#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The tutorial pictures of a fresh challenge game.
class Vue_Tuto_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Tuto_Jeu(Director* d) : tarvex::Manager(d, "vue tuto") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
