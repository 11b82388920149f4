#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The hint's button and speech frame.
class Vue_Indice_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Indice_Jeu(Director* d) : tarvex::Manager(d, "vue indice") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
