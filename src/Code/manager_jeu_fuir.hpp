#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The flee: sets the shown question aside.
class Manager_Fuir_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Fuir_Jeu(Director* d) : tarvex::Manager(d, "fuir") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 private:
  void fuir_question();
};
