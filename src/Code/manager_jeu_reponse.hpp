#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// Judges an answer, records it in the game and moves the counters.
class Manager_Reponse_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Reponse_Jeu(Director* d) : tarvex::Manager(d, "reponse") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 private:
  void reponse(const tarvex::Valeur& choisie, const tarvex::Valeur& bonne, const tarvex::Valeur& explication);
};
