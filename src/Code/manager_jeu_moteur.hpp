#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The cycle of a game: each time a question is due, the game goes on, a level begins or the game ends.
class Manager_Moteur_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Moteur_Jeu(Director* d) : tarvex::Manager(d, "moteur jeu") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  void lancer_question();
  void afficher_options(tarvex::Valeur record);
  // By value: the sender's parameters go with the screen deleted on the way.
  void lancer_reponse(tarvex::Valeur choisie, tarvex::Valeur juste, tarvex::Valeur explication);

  // The question being shown: question, right answer, hint, explanation, options 1 to 4.
  tarvex::ListeRef question;

 private:
  void mode_oribelle();
  void mode_blitz();
  enum class Choix { question, aucune, illisible };
  // Asks the selection: a question, nothing left to ask, or a bank that cannot be read.
  Choix choisir_question();
};
