#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The button that shows the options.
class Vue_Bouton_Repondre_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Bouton_Repondre_Jeu(Director* d) : tarvex::Manager(d, "vue bouton repondre") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
