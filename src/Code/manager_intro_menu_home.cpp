#include "manager_intro_menu_home.hpp"

#include <string>

#include "Moteur/application.hpp"
#include "Moteur/stockage.hpp"
#include "manager_jeu_admin.hpp"
#include "regisseur_manager.hpp"
#include "vue_intro_menu_themes.hpp"

const tarvex::Signaux<Manager_Menu_Home_Intro> Manager_Menu_Home_Intro::signaux{
    {"lancer menu home", &Manager_Menu_Home_Intro::lancer_menu},
    {"jouer", &Manager_Menu_Home_Intro::jouer},
    {"recommencer", &Manager_Menu_Home_Intro::recommencer},
};

void Manager_Menu_Home_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

bool Manager_Menu_Home_Intro::partie_sauvegardee() {
  // The intro has just taken the save: a game it refused is none, and after a failed write the file is behind
  // the game held in memory, which is the one to continue.
  if (!director->partie_en_cours()) return false;
  if (moteur::Stockage::ecriture_en_echec(moteur::Application::instance().stockage().chemin_document("sauvegarde")))
    return true;
  const auto sauvegarde = demander({"recuperer_sauvegarde"}).liste();
  // The same reading as the loading of the save: only a theme's code means a game in progress. Any other text
  // would offer a continue that cannot start, and leave the player only the restart.
  if (!sauvegarde || !sauvegarde->at(1).est_texte()) return false;
  const std::string& theme = sauvegarde->at(1).texte();
  return Director::theme_connu(theme);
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
  Manager_Admin_Jeu::preparer_polices(*director);
  envoyer({"afficher menu home", reprise ? "continuer" : "jouer"});
}

// In a browser what the next screen shows may still be on its way (the eras' menu's pictures and fonts, the saved
// era's pictures and questions): the menu stays until it is there, then the touch takes effect.
bool Manager_Menu_Home_Intro::attendre_lot(const std::string& lot, void (Manager_Menu_Home_Intro::*suite)()) {
  if (moteur::Stockage::ressources_pretes(lot)) {
    attend_lot_ = false;
    return false;
  }
  if (attend_lot_) return true;
  attend_lot_ = true;
  greffon_manager->liste_timer.push_back(animations().minuteur(
      200,
      [this, lot, suite](moteur::EvenementMinuteur& e) {
        if (!moteur::Stockage::ressources_pretes(lot)) return;
        moteur::Animations::annuler(e.source);
        attend_lot_ = false;
        (this->*suite)();
      },
      0));
  return true;
}

void Manager_Menu_Home_Intro::jouer() {
  if (!partie_sauvegardee()) {
    if (attendre_lot("menus", &Manager_Menu_Home_Intro::jouer)) return;
    envoyer({"reinitialiser variables"});  // the records are kept
    envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    envoyer({"lancer menu themes"});
  } else {
    // The game goes on with the record that the intro loaded from the save.
    const auto sauvegarde = demander({"recuperer_sauvegarde"}).liste();
    if (attendre_lot(sauvegarde->at(1).texte(), &Manager_Menu_Home_Intro::jouer)) return;
    envoyer({"stop gigote"});
    envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
  }
}

void Manager_Menu_Home_Intro::recommencer() {
  if (attendre_lot("menus", &Manager_Menu_Home_Intro::recommencer)) return;
  envoyer({"reinitialiser variables"});
  envoyer({"sauvegarder"});  // the game in progress is abandoned for good
  envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
  envoyer({"lancer menu themes"});
}
