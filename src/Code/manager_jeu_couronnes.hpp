#pragma once
#include <string>

#include "manager_jeu_compteur.hpp"

// The crowns won in the current level of a challenge game.
class Manager_Couronnes_Jeu : public Manager_Compteur_Jeu {
 public:
  explicit Manager_Couronnes_Jeu(Director* d) : Manager_Compteur_Jeu(d, compteur) {}

  static const Compteur compteur;

 private:
  static const tarvex::Signaux<Manager_Compteur_Jeu> signaux;
};
