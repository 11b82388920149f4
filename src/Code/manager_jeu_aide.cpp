#include "manager_jeu_aide.hpp"

#include <algorithm>
#include <cctype>

#include "Moteur/journal.hpp"

Manager_Aide_Jeu::Manager_Aide_Jeu(Director* d, const Aide& aide)
    : tarvex::Manager(d, aide.mot),
      aide_(aide),
      get_nombre_(std::string("get nombre ") + aide.mot),
      lancer_(std::string("lancer ") + aide.mot),
      supprimer_message_(std::string("supprimer message ") + aide.mot),
      manque_(std::string("manque ") + aide.mot),
      supprimer_bouton_(std::string("supprimer bouton ") + aide.mot),
      afficher_bouton_(std::string("afficher bouton ") + aide.mot),
      vue_(std::string("vue ") + aide.mot),
      maj_texte_(std::string("maj texte ") + aide.mot) {}

void Manager_Aide_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == get_nombre_) {
    p.expediteur->get_data = director->*aide_.stock;
  } else if (nom == lancer_) {
    lancer();
  } else if (nom == supprimer_message_) {
    supprimer_message();
  }
}

void Manager_Aide_Jeu::lancer() {
  if (director->*aide_.stock <= 0) {
    envoyer({manque_});
    return;
  }
  for (const char* m : aide_.caches) envoyer({"suspendre manager", m});
  envoyer({supprimer_bouton_});
  const tarvex::Valeur message = demander({aide_.demande});
  // A text of blanks alone (a NULL or empty column) is nothing to show either.
  const bool vide = !message.est_texte() || std::all_of(message.texte().begin(), message.texte().end(),
                                                        [](unsigned char ch) { return std::isspace(ch) != 0; });
  if (vide) {
    // Nothing to show: the question comes back and the aid is not spent.
    moteur::journal(aide_.erreur);
    for (const char* m : aide_.caches) envoyer({"lancer manager", m});
    envoyer({afficher_bouton_, tarvex::Valeur()});
    return;
  }
  envoyer({vue_, message});
  --(director->*aide_.stock);
  envoyer({"sauvegarder"});  // a spent aid stays spent if the game stops before the next question
  envoyer({maj_texte_});
}

void Manager_Aide_Jeu::supprimer_message() {
  for (const char* m : aide_.caches) envoyer({"lancer manager", m});
  envoyer({"supprimer manager", aide_.mot});
}
