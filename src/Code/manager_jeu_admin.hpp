#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The game administrator: opens the theme's databases, starts or continues a game.
class Manager_Admin_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Admin_Jeu(Director* d) : tarvex::Manager(d, "admin jeu") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
