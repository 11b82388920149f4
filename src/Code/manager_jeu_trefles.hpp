#pragma once
#include <string>

#include "manager_jeu_compteur.hpp"

// The clovers, the lives of a challenge game: one lost per wrong answer, at most 7.
class Manager_Trefles_Jeu : public Manager_Compteur_Jeu {
 public:
  static constexpr int plafond = 7;
  explicit Manager_Trefles_Jeu(Director* d) : Manager_Compteur_Jeu(d, compteur) {}

  static const Compteur compteur;

 private:
  static const tarvex::Signaux<Manager_Compteur_Jeu> signaux;
};
