#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The finish rain after a won game.
class Vue_Finish_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Finish_Jeu(Director* d) : tarvex::Manager(d, "vue finish") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
