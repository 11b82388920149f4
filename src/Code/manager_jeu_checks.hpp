#pragma once
#include <string>

#include "manager_jeu_compteur.hpp"

// The questions answered in a blitz game, good or bad.
class Manager_Checks_Jeu : public Manager_Compteur_Jeu {
 public:
  explicit Manager_Checks_Jeu(Director* d) : Manager_Compteur_Jeu(d, compteur) {}

  static const Compteur compteur;

 private:
  static const tarvex::Signaux<Manager_Compteur_Jeu> signaux;
};
