#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// Levels of a challenge game: thresholds, rewards, the level introduction.
class Manager_Niveau_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Niveau_Jeu(Director* d) : tarvex::Manager(d, "niveau") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
