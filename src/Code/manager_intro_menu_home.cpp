#include "manager_intro_menu_home.hpp"

#include <string>

#include "manager_jeu_admin.hpp"
#include "vue_intro_menu_themes.hpp"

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
  Vue_Menu_Themes_Intro::preparer(*director);
  const bool reprise = partie_sauvegardee();
  // A game continued starts from this menu, without the loading screen: it is prepared while the menu shows.
  if (reprise) Manager_Admin_Jeu::preparer(*director, demander({"recuperer_sauvegarde"}).liste()->at(1).texte());
  envoyer({"afficher menu home", reprise ? "continuer" : "jouer"});
}

void Manager_Menu_Home_Intro::jouer() {
  if (!partie_sauvegardee()) {
    envoyer({"reinitialiser variables"});  // the records are kept
    envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    envoyer({"lancer menu themes"});
  } else {
    // The game goes on with the record that the intro loaded from the save.
    envoyer({"stop gigote"});
    envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
  }
}

void Manager_Menu_Home_Intro::recommencer() {
  envoyer({"reinitialiser variables"});
  envoyer({"sauvegarder"});  // the game in progress is abandoned for good
  envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
  envoyer({"lancer menu themes"});
}
