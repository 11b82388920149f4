#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The question bank: the three databases of the theme being played, counted and read row by row.
class Manager_Questions_Base : public tarvex::Manager {
 public:
  explicit Manager_Questions_Base(Director* d) : tarvex::Manager(d, "base questions") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
