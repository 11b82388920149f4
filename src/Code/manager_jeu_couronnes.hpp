#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The crowns won in the current level.
class Manager_Couronnes_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Couronnes_Jeu(Director* d) : tarvex::Manager(d, "couronnes") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
