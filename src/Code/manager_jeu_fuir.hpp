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
  static const tarvex::Signaux<Manager_Fuir_Jeu> signaux;
  void get_nombre(const tarvex::Paquet& p);
  void fuir_question();
};
