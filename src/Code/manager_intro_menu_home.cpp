#include "manager_intro_menu_home.hpp"

#include <string>

#include "Moteur/stockage.hpp"
#include "regisseur_manager.hpp"

void Manager_Menu_Home_Intro::recepteur(const std::string& nom, const tarvex::Paquet& /*p*/) {
  if (!actif()) return;
  if (nom == "lancer menu home") {
    lancer_menu();
  } else if (nom == "jouer") {
    jouer();
  } else if (nom == "recommencer") {
    recommencer();
  }
}

bool Manager_Menu_Home_Intro::partie_sauvegardee() {
  const auto sauvegarde = demander({"recuperer_sauvegarde"}).liste();
  // The same reading as the loading of the save: only a theme's code means a game in progress. Any other text
  // would offer a continue that cannot start, and leave the player only the restart.
  if (!sauvegarde || !sauvegarde->at(1).est_texte()) return false;
  const std::string& theme = sauvegarde->at(1).texte();
  return theme == "antique" || theme == "medieval" || theme == "moderne" || theme == "contemporain";
}

void Manager_Menu_Home_Intro::lancer_menu() {
  if (director->relancer) {
    director->relancer = false;
    envoyer({"jouer son", "home", 0});
    envoyer({"recommencer"});
    return;
  }
  envoyer({"afficher menu home", partie_sauvegardee() ? "continuer" : "jouer"});
}

void Manager_Menu_Home_Intro::jouer() {
  if (!partie_sauvegardee()) {
    envoyer({"reinitialiser variables"});  // the records are kept
    envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    envoyer({"lancer menu themes"});
  } else if (!attend_lot_) {
    continuer();
  }
}

// The game goes on with the record that the intro loaded from the save. In a browser that era's pictures and
// questions may still be on their way: the menu stays until they are there.
void Manager_Menu_Home_Intro::continuer() {
  const auto sauvegarde = demander({"recuperer_sauvegarde"}).liste();
  const std::string lot = sauvegarde && sauvegarde->at(1).est_texte() ? sauvegarde->at(1).texte() : std::string();
  if (!moteur::Stockage::ressources_pretes(lot)) {
    attend_lot_ = true;
    greffon_manager->liste_timer.push_back(
        animations().minuteur(200, [this](moteur::EvenementMinuteur&) { continuer(); }));
    return;
  }
  attend_lot_ = false;
  envoyer({"stop gigote"});
  envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
}

void Manager_Menu_Home_Intro::recommencer() {
  envoyer({"reinitialiser variables"});
  envoyer({"sauvegarder"});  // the game in progress is abandoned for good
  envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
  envoyer({"lancer menu themes"});
}
