#include "manager_jeu_indice.hpp"

#include "Moteur/journal.hpp"

namespace {
// What the hint hides while it is shown.
constexpr const char* caches[] = {"vue question", "joker", "fuir"};
}  // namespace

void Manager_Indice_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "get nombre indice") {
    p.expediteur->get_data = director->nombre_indice;
  } else if (nom == "lancer indice") {
    lancer_indice();
  } else if (nom == "supprimer message indice") {
    supprimer_message_indice();
  }
}

void Manager_Indice_Jeu::lancer_indice() {
  if (director->nombre_indice <= 0) {
    envoyer({"manque indice"});
    return;
  }
  for (const char* m : caches) envoyer({"suspendre manager", m});
  envoyer({"supprimer bouton indice"});
  const tarvex::Valeur indice = demander({"get indice"});
  if (!indice.est_texte()) {
    // Nothing to show: the question comes back and the hint is not spent.
    moteur::journal("ERREUR TARVEX : indice sans texte a montrer");
    for (const char* m : caches) envoyer({"lancer manager", m});
    envoyer({"afficher bouton indice", tarvex::Valeur()});
    return;
  }
  envoyer({"vue indice", indice});
  --director->nombre_indice;
  envoyer({"sauvegarder"});  // a spent hint stays spent if the game stops before the next question
  envoyer({"maj texte indice"});
}

void Manager_Indice_Jeu::supprimer_message_indice() {
  for (const char* m : caches) envoyer({"lancer manager", m});
  envoyer({"supprimer manager", "indice"});
}
