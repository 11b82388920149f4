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

  // The question being shown: question, right answer, hint, explanation, options 1 to 4.
  tarvex::ListeRef question;

 private:
  static const tarvex::Signaux<Manager_Moteur_Jeu> signaux;
  void presser_bouton_repondre(const tarvex::Paquet& p);
  void lancer_reponse(const tarvex::Paquet& p);
  void nouvelle_question();
  void get_reponse(const tarvex::Paquet& p);
  void get_indice(const tarvex::Paquet& p);
  void mode_oribelle();
  void mode_blitz();
  enum class Choix { question, aucune, illisible };
  // Asks the selection: a question, nothing left to ask, or a bank that cannot be read.
  Choix choisir_question();
};
