#include "manager_jeu_admin.hpp"

#include "Moteur/application.hpp"
#include "tools.hpp"

void Manager_Admin_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& /*p*/) {
  if (!actif()) return;
  if (nom == "retour menu") {
    retour_menu();
  } else if (nom == "base de questions illisible") {
    abandonner();
  }
}

void Manager_Admin_Jeu::demarrage_du_jeu() {
  if (!demander({"initialiser base de donnees"}).booleen()) {
    abandonner();
    return;
  }
  envoyer({"lancer manager", "moteur jeu"});
  if (director->mode == "blitz") {
    director->ouverture_blitz = true;
    director->nombre_joker = 0;
    director->nombre_indice = 0;
    director->nombre_fuir = 0;
    envoyer({"initialiser checks"});
    envoyer({"lancer manager", "checks"});
    envoyer({"afficher last check"});
  } else {
    envoyer({"initialiser trefles"});
    envoyer({"initialiser couronnes"});
    envoyer({"lancer manager", "couronnes"});
    envoyer({"lancer manager", "trefles"});
  }
  // Sorted from the record in memory: a continued game keeps the lists it was saved with.
  const auto& listes = director->liste_questions;
  bool triees = listes != nullptr;
  for (const char* d : {"facile", "moyen", "difficile"}) triees = triees && listes->membre(d).est_liste();
  if (!triees && !demander({"tri questions"}).booleen()) {
    abandonner();
    return;
  }
  director->sauv_ok = true;
  envoyer({"lancer decor"});
  envoyer({"lancer perso"});
  envoyer({"perso yeux"});
  envoyer({"intro niveau"});
  // A blitz game's first question may already have found the bank unreadable and left the game.
  if (actif()) envoyer({"afficher score jeu"});
}

void Manager_Admin_Jeu::retour_menu() {
  envoyer({"sauvegarder"});
  envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
}

void Manager_Admin_Jeu::abandonner() {
  // Nothing of this game is saved, not even when the application quits: the save stays as it was.
  director->sauv_ok = false;
  moteur::Application::instance().systeme().alerte({"Oribelle", tools::UTF8(message_sans_questions), {"OK"}, {}});
  envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
}
