#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The answer screen: verdict and explanation.
class Vue_Reponse_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Reponse_Jeu(Director* d) : tarvex::Manager(d, "vue reponse") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
