#include "manager_jeu_fuir.hpp"

const tarvex::Signaux<Manager_Fuir_Jeu> Manager_Fuir_Jeu::signaux{
    {"get nombre fuir", &Manager_Fuir_Jeu::get_nombre},
    {"fuir question", &Manager_Fuir_Jeu::fuir_question},
};

void Manager_Fuir_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Fuir_Jeu::get_nombre(const tarvex::Paquet& p) { p.expediteur->get_data = director->nombre_fuir; }

// The engine is relaunched with this manager among its children; the steps after it run on the fresh screen.
void Manager_Fuir_Jeu::fuir_question() {
  if (director->nombre_fuir <= 0) {
    envoyer({"manque fuir"});
    return;
  }
  envoyer({"supprimer/remplacer manager", "moteur jeu", "moteur jeu"});
  envoyer({"virer question", "fuir"});
  // The next question's button is made for the old stock, then its text is brought up to date.
  envoyer({"lancer question"});
  if (!actif()) return;  // the bank could not be read: the game is gone, the save untouched
  --director->nombre_fuir;
  envoyer({"sauvegarder"});  // the question shown was saved with the old stock
  envoyer({"maj texte fuir"});
  if (director->nombre_fuir <= 0) envoyer({"supprimer bouton fuir"});
}
