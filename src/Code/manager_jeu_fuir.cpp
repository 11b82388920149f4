#include "manager_jeu_fuir.hpp"

void Manager_Fuir_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "get nombre fuir") {
    p.expediteur->get_data = director->nombre_fuir;
  } else if (nom == "fuir question") {
    fuir_question();
  }
}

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
