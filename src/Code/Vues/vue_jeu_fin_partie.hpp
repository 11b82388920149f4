#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The end panel.
class Vue_Fin_Partie : public tarvex::Manager {
 public:
  explicit Vue_Fin_Partie(Director* d) : tarvex::Manager(d, "vue fin partie") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
