#pragma once
#include <string>

#include "director.hpp"

// The home menu's rule: play when no game is in progress, continue or restart when one is; after a
// finished game it skips its own screen and goes on to the theme and mode menu.
class Manager_Menu_Home_Intro : public tarvex::Manager {
 public:
  explicit Manager_Menu_Home_Intro(Director* d) : tarvex::Manager(d, "menu home") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 private:
  static const tarvex::Signaux<Manager_Menu_Home_Intro> signaux;
  void lancer_menu();
  void jouer();
  void recommencer();
  // True while the lot is still coming: `suite` then runs once it is there.
  bool attendre_lot(const std::string& lot, void (Manager_Menu_Home_Intro::*suite)());
  bool attend_lot_ = false;  // a touch waits for its next screen's resources
  // The saved game holds a game in progress: a theme in its first slot.
  bool partie_sauvegardee();
};
