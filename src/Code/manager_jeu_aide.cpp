#include "manager_jeu_aide.hpp"

#include <algorithm>
#include <cctype>

#include "Moteur/journal.hpp"

Manager_Aide_Jeu::Manager_Aide_Jeu(Director* d, const Aide& aide) : tarvex::Manager(d, aide.nom), aide_(aide) {}

void Manager_Aide_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) aide_.signaux->traiter(*this, nom, p);
}

void Manager_Aide_Jeu::get_nombre(const tarvex::Paquet& p) { p.expediteur->get_data = director->*aide_.stock; }

void Manager_Aide_Jeu::lancer() {
  if (director->*aide_.stock <= 0) {
    envoyer({aide_.manque});
    return;
  }
  for (const char* m : aide_.caches) envoyer({"suspendre manager", m});
  envoyer({aide_.supprimer_bouton});
  const tarvex::Valeur message = demander({aide_.demande});
  // A text of blanks alone (a NULL or empty column) is nothing to show either.
  const bool vide = !message.est_texte() || std::all_of(message.texte().begin(), message.texte().end(),
                                                        [](unsigned char ch) { return std::isspace(ch) != 0; });
  if (vide) {
    // Nothing to show: the question comes back and the aid is not spent.
    moteur::journal(aide_.erreur);
    for (const char* m : aide_.caches) envoyer({"lancer manager", m});
    envoyer({aide_.afficher_bouton, tarvex::Valeur()});
    return;
  }
  envoyer({aide_.vue, message});
  --(director->*aide_.stock);
  envoyer({"sauvegarder"});  // a spent aid stays spent if the game stops before the next question
  envoyer({aide_.maj_texte});
}

void Manager_Aide_Jeu::supprimer_message() {
  for (const char* m : aide_.caches) envoyer({"lancer manager", m});
  envoyer({"supprimer manager", aide_.nom});
}
