#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The row of clovers.
class Vue_Trefles_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Trefles_Jeu(Director* d) : tarvex::Manager(d, "vue trefles") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
