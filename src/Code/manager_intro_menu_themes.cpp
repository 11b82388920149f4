#include "manager_intro_menu_themes.hpp"

#include "manager_intro_records.hpp"

std::optional<std::string> Manager_Menu_Themes_Intro::cle_du_theme(const std::string& signal) {
  for (const char* cle : Manager_Records_Intro::themes) {
    if (signal == std::string("theme ") + cle) return cle;
  }
  return std::nullopt;
}

const tarvex::Signaux<Manager_Menu_Themes_Intro> Manager_Menu_Themes_Intro::signaux{
    {"lancer menu themes", &Manager_Menu_Themes_Intro::lancer_menu},
    {"changer mode", &Manager_Menu_Themes_Intro::changer_mode},
    {"retour menu home", &Manager_Menu_Themes_Intro::retour_menu_home},
    {"theme antique", &Manager_Menu_Themes_Intro::theme},
    {"theme medieval", &Manager_Menu_Themes_Intro::theme},
    {"theme moderne", &Manager_Menu_Themes_Intro::theme},
    {"theme contemporain", &Manager_Menu_Themes_Intro::theme},
};

void Manager_Menu_Themes_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Menu_Themes_Intro::lancer_menu() {
  envoyer({"initialiser records"});
  envoyer({"afficher menu themes"});
}

void Manager_Menu_Themes_Intro::retour_menu_home() {
  // The intro starts again from its home menu, which reads the save as at the start.
  envoyer({"supprimer/remplacer manager", "admin intro", "admin intro"});
}

void Manager_Menu_Themes_Intro::theme(const tarvex::Paquet& p) {
  if (auto cle = cle_du_theme(p.nom())) choisir_theme(*cle);
}

void Manager_Menu_Themes_Intro::changer_mode() {
  director->mode = director->mode == "challenge" ? "blitz" : "challenge";
  // Written at once: the mode is not part of the saved game, the file is what the next start reads.
  envoyer({"ecrire fichier", "mode", director->mode});
  envoyer({"afficher mode"});
}

void Manager_Menu_Themes_Intro::choisir_theme(const std::string& cle) {
  envoyer({"stop gigote"});
  director->bdd = cle;
  // The game starts in this theme and the current mode; the intro, its menus and the loading screen go with it.
  envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
}
