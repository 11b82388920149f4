#pragma once
#include "manager_jeu_aide.hpp"

// The hint of the shown question.
class Manager_Indice_Jeu : public Manager_Aide_Jeu {
 public:
  explicit Manager_Indice_Jeu(Director* d) : Manager_Aide_Jeu(d, aide) {}

  static const Aide aide;

 private:
  static const tarvex::Signaux<Manager_Aide_Jeu> signaux;
};
