#pragma once
#include <string>

#include "director.hpp"

// The root of the menus: on every start it records a first start, loads the saved game and the mode,
// has the intro screen drawn and hands over to the home menu.
class Manager_Admin_Intro : public tarvex::Manager {
 public:
  explicit Manager_Admin_Intro(Director* d) : tarvex::Manager(d, "admin intro") {}
  void demarrer_manager() override { demarrage(); }
  void recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) override {}
  void demarrage();

 private:
  // The mode of the game in progress wins over the mode file; a game neither mode can have left is refused.
  void accorder_mode();
};
