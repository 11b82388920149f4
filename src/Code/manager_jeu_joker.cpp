#include "manager_jeu_joker.hpp"

#include "Moteur/journal.hpp"

namespace {
// What the proposal hides while it is shown.
constexpr const char* caches[] = {"vue question", "indice", "fuir"};
}  // namespace

void Manager_Joker_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "get nombre joker") {
    p.expediteur->get_data = director->nombre_joker;
  } else if (nom == "lancer joker") {
    lancer_joker();
  } else if (nom == "supprimer message joker") {
    supprimer_message_joker();
  }
}

void Manager_Joker_Jeu::lancer_joker() {
  if (director->nombre_joker <= 0) {
    envoyer({"manque joker"});
    return;
  }
  for (const char* m : caches) envoyer({"suspendre manager", m});
  envoyer({"supprimer bouton joker"});
  const tarvex::Valeur reponse = demander({"get reponse"});
  if (!reponse.est_texte()) {
    // Nothing to propose: the question comes back and the joker is not spent.
    moteur::journal("ERREUR TARVEX : joker sans reponse a proposer");
    for (const char* m : caches) envoyer({"lancer manager", m});
    envoyer({"afficher bouton joker", tarvex::Valeur()});
    return;
  }
  envoyer({"vue joker", reponse});
  --director->nombre_joker;
  envoyer({"sauvegarder"});  // a spent joker stays spent if the game stops before the next question
  envoyer({"maj texte joker"});
}

void Manager_Joker_Jeu::supprimer_message_joker() {
  for (const char* m : caches) envoyer({"lancer manager", m});
  envoyer({"supprimer manager", "joker"});
}
