#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The hint: shows the question's hint text.
class Manager_Indice_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Indice_Jeu(Director* d) : tarvex::Manager(d, "indice") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 private:
  void lancer_indice();
  void supprimer_message_indice();
};
