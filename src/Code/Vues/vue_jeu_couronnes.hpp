#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The row of crowns.
class Vue_Couronnes_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Couronnes_Jeu(Director* d) : tarvex::Manager(d, "vue couronnes") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
