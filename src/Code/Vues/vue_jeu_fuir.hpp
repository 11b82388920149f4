#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The flee button.
class Vue_Fuir_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Fuir_Jeu(Director* d) : tarvex::Manager(d, "vue fuir") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
