#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The end of a game: score, records, panel, reset.
class Manager_Fin_Partie : public tarvex::Manager {
 public:
  explicit Manager_Fin_Partie(Director* d) : tarvex::Manager(d, "fin de partie") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void demarrer_manager() override { partie_finie = false; }
  void supprimer() override { partie_finie = false; }

  // Set once the game has ended, until the manager is launched again with the next game or question.
  bool partie_finie = false;

  // The best of the current mode and theme before this game; the entry is replaced when the score beats it.
  int mettre_a_jour_record();

 private:
  static const tarvex::Signaux<Manager_Fin_Partie> signaux;
  void signal_fin_de_partie(const tarvex::Paquet& p);
  void fuite_apres_la_fin();
  void fin_de_partie(const tarvex::Valeur& drapeau);
};
