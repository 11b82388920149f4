#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The end of a game: score, records, panel, reset.
class Manager_Fin_Partie : public tarvex::Manager {
 public:
  explicit Manager_Fin_Partie(Director* d) : tarvex::Manager(d, "fin de partie") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
