#include "vue_jeu_decor.hpp"

#include "Moteur/journal.hpp"
#include "tools.hpp"
#include "vue_jeu_perso.hpp"

const tarvex::Signaux<Vue_Decor_Jeu> Vue_Decor_Jeu::signaux{
    {"lancer decor", &Vue_Decor_Jeu::lancer_decor},
    {"assombrir decor", &Vue_Decor_Jeu::assombrir_decor},
    {"eclaircir decor", &Vue_Decor_Jeu::eclaircir_decor},
};

void Vue_Decor_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

// The scenery keeps its full opacity behind the level screen.
void Vue_Decor_Jeu::assombrir_decor() {}

void Vue_Decor_Jeu::eclaircir_decor() {
  if (decor) decor->graph->alpha = 1;
}

void Vue_Decor_Jeu::lancer_decor() {
  envoyer({"stopper son", "home"});
  greffon_manager->nettoyer();
  decor = nullptr;
  const std::string theme = director->bdd;
  if (!Vue_Perso_Jeu::theme_connu(theme)) {
    moteur::journal("ERREUR TARVEX : vue decor : theme inconnu *" + theme + "*, pas de decor");
    return;
  }
  decor = demander({"creer graphisme", "Graphismes/" + theme + "/decor.png", tools::milieuX, tools::milieuY, 1})
              .objet_de<tarvex::Brisquet_Affichage>();
  if (!decor) return;
  decor->redimensionner(0.5, 0.5);
  envoyer({"graphisme derriere", decor});
  greffon_manager->liste_graphismes.push_back(decor);
}
