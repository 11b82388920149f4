#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The joker: gives the right answer away.
class Manager_Joker_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Joker_Jeu(Director* d) : tarvex::Manager(d, "joker") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 private:
  void lancer_joker();
  void supprimer_message_joker();
};
