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
  static const tarvex::Signaux<Manager_Reponse_Jeu> signaux;
  void reponse(const tarvex::Paquet& p);
};
