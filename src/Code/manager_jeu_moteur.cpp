#include "manager_jeu_moteur.hpp"

using tarvex::Valeur;

const tarvex::Signaux<Manager_Moteur_Jeu> Manager_Moteur_Jeu::signaux{
    {"lancer question", &Manager_Moteur_Jeu::lancer_question},
    {"presser bouton repondre", &Manager_Moteur_Jeu::presser_bouton_repondre},
    {"lancer reponse", &Manager_Moteur_Jeu::lancer_reponse},
    {"nouvelle question", &Manager_Moteur_Jeu::nouvelle_question},
    {"get reponse", &Manager_Moteur_Jeu::get_reponse},
    {"get indice", &Manager_Moteur_Jeu::get_indice},
};

void Manager_Moteur_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Moteur_Jeu::presser_bouton_repondre(const tarvex::Paquet& p) { afficher_options(p.arg(2)); }

void Manager_Moteur_Jeu::nouvelle_question() {
  envoyer({"supprimer/remplacer manager", "reponse", "moteur jeu"});
  envoyer({"lancer question"});
}

void Manager_Moteur_Jeu::get_reponse(const tarvex::Paquet& p) {
  p.expediteur->get_data = question ? question->at(2) : Valeur();
}

void Manager_Moteur_Jeu::get_indice(const tarvex::Paquet& p) {
  p.expediteur->get_data = question ? question->at(3) : Valeur();
}

void Manager_Moteur_Jeu::lancer_question() {
  if (director->mode == "blitz") {
    mode_blitz();
  } else {
    mode_oribelle();
  }
}

Manager_Moteur_Jeu::Choix Manager_Moteur_Jeu::choisir_question() {
  const auto record = demander({"choisir une question"}).liste();
  question = record;
  if (!record) {
    // Not the end of the questions: the game stops as it stood, and the player is told.
    envoyer({"base de questions illisible"});
    return Choix::illisible;
  }
  return record->at(1).absent() ? Choix::aucune : Choix::question;
}

void Manager_Moteur_Jeu::mode_oribelle() {
  const int couronnes = demander({"get couronnes"}).entier();
  const int trefles = demander({"get trefles"}).entier();
  if (trefles <= 0) {
    envoyer({"fin de partie", false});
    return;
  }
  // At least: a count above the level's gain (a damaged save) still wins the level.
  if (couronnes >= Director::gain_niveau) {
    envoyer({"nouveau niveau"});
    envoyer({"sauvegarder"});
    return;
  }
  const Choix choix = choisir_question();
  if (choix == Choix::illisible) return;
  if (choix == Choix::aucune) {
    envoyer({"fin de partie", true});
    return;
  }
  envoyer({"afficher question", question});
  envoyer({"sauvegarder"});
  // Resumed with the options shown, or the answer button pressed itself because no flee is left.
  if (director->options_affichees) afficher_options(Valeur(question));
}

void Manager_Moteur_Jeu::mode_blitz() {
  const int checks = demander({"get checks"}).entier();
  if (checks < Director::nombre_questions_blitz) {
    const Choix choix = choisir_question();
    if (choix == Choix::illisible) return;
    if (choix == Choix::question) {
      envoyer({"afficher question", question});
      envoyer({"sauvegarder"});
      return;
    }
  }
  // Eight answers, or nothing left to ask: the game is over all the same.
  envoyer({"fin de partie"});
}

void Manager_Moteur_Jeu::afficher_options(Valeur record) {
  envoyer({"virer bouton repondre"});
  envoyer({"virer bouton fuir"});
  envoyer({"afficher options", record});
}

void Manager_Moteur_Jeu::lancer_reponse(const tarvex::Paquet& p) {
  // Copies: the option's button that sent them goes with the screen deleted on the way.
  const Valeur choisie = p.arg(2);
  const Valeur juste = p.arg(3);
  const Valeur explication = p.arg(4);
  director->options_affichees = false;
  envoyer({"virer question", "perim"});
  envoyer({"supprimer manager", "vue question"});
  envoyer({"reponse", choisie, juste, explication});
}
