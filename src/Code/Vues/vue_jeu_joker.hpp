#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The joker's button and speech frame.
class Vue_Joker_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Joker_Jeu(Director* d) : tarvex::Manager(d, "vue joker") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
