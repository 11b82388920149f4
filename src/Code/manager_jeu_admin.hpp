#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The root of a game: sets it up for the mode being played and takes the player back to the menus.
class Manager_Admin_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Admin_Jeu(Director* d) : tarvex::Manager(d, "admin jeu") {}
  void demarrer_manager() override { demarrage_du_jeu(); }
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  void demarrage_du_jeu();
  void retour_menu();
  // Ahead of a game in this theme (while the loading screen shows): its pictures decoded and its databases opened,
  // a piece a frame, so that its first frames do not freeze the screen.
  static void preparer(const Director& d, const std::string& theme);
  // Ahead of any game: the letters of the questions' fonts, whatever the era.
  static void preparer_polices(const Director& d);

  static constexpr const char* message_sans_questions =
      "Les questions de cette \xe9poque ne peuvent pas \xeatre lues. R\xe9installez le jeu.";

 private:
  static const tarvex::Signaux<Manager_Admin_Jeu> signaux;
  // The questions could not be read: back to the menus, the saved game untouched.
  void abandonner();
};
