#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The level or the blitz count beside the counters.
class Vue_Score_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Score_Jeu(Director* d) : tarvex::Manager(d, "vue score") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
