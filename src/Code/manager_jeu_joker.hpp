#pragma once
#include "manager_jeu_aide.hpp"

// The joker: gives the right answer away.
class Manager_Joker_Jeu : public Manager_Aide_Jeu {
 public:
  explicit Manager_Joker_Jeu(Director* d) : Manager_Aide_Jeu(d, aide) {}

  static const Aide aide;

 private:
  static const tarvex::Signaux<Manager_Aide_Jeu> signaux;
};
