#pragma once
#include <optional>
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The theme and mode menu's rules: opening it, switching the mode, starting a game in the chosen theme.
class Manager_Menu_Themes_Intro : public tarvex::Manager {
 public:
  explicit Manager_Menu_Themes_Intro(Director* d) : tarvex::Manager(d, "menu themes") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  // The theme key of a theme signal ("theme moderne" gives "moderne"); nothing for any other name.
  static std::optional<std::string> cle_du_theme(const std::string& signal);

 private:
  static const tarvex::Signaux<Manager_Menu_Themes_Intro> signaux;
  void lancer_menu();
  void changer_mode();
  void retour_menu_home();
  // Any of the four theme signals: the theme is read from its name.
  void theme(const tarvex::Paquet& p);
  void choisir_theme(const std::string& cle);
};
