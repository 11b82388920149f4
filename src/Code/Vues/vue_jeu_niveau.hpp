#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The level screen.
class Vue_Niveau_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Niveau_Jeu(Director* d) : tarvex::Manager(d, "vue niveau") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
