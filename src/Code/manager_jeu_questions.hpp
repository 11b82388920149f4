#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The question lists of the game and the choice of the next question and its difficulty.
class Manager_Questions_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Questions_Jeu(Director* d) : tarvex::Manager(d, "questions") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
