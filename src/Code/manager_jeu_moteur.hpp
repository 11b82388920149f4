#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The game engine: the cycle from one question to the next.
class Manager_Moteur_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Moteur_Jeu(Director* d) : tarvex::Manager(d, "moteur jeu") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
