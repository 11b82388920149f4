#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "director.hpp"
#include "regisseur_manager.hpp"

namespace tarvex {
class Brisquet_Affichage;
class Brisquet_Bouton;
}  // namespace tarvex

// The theme and mode menu: the mode window with its change button on the left, the four theme buttons on the right.
class Vue_Menu_Themes_Intro : public tarvex::Manager {
 public:
  explicit Vue_Menu_Themes_Intro(Director* d) : tarvex::Manager(d, "vue menu themes") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;
  // Ahead of the menu (while the home menu shows): its pictures decoded, the records' font opened.
  static void preparer(const Director& d);

  struct Theme {
    const char* image;
    const char* signal;
    const char* cle;
    double dy;  // the button's centre below the top edge
  };
  // The picture names of the last two differ from their keys: the keys are what databases and records use.
  static constexpr std::array<Theme, 4> themes = {{
      {"Graphismes/bouton antique.png", "theme antique", Director::themes[0], 40},
      {"Graphismes/bouton medieval.png", "theme medieval", Director::themes[1], 120},
      {"Graphismes/bouton classique.png", "theme moderne", Director::themes[2], 200},
      {"Graphismes/bouton moderne.png", "theme contemporain", Director::themes[3], 280},
  }};

  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_antique, bouton_medieval, bouton_moderne, bouton_contemporain;
  std::array<std::shared_ptr<tarvex::Brisquet_Affichage>, 4> tetes;
  std::shared_ptr<tarvex::Brisquet_Affichage> fenetre_challenge, fenetre_blitz;
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_changer;
  bool ouverture = false;  // while the opening animation runs
  std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> boutons_bloques;

  // The theme buttons in the order of the table.
  [[nodiscard]] std::array<std::shared_ptr<tarvex::Brisquet_Bouton>, 4> boutons_themes() const {
    return {bouton_antique, bouton_medieval, bouton_moderne, bouton_contemporain};
  }

 private:
  static const tarvex::Signaux<Vue_Menu_Themes_Intro> signaux;
  void afficher_menu_themes();
  void afficher_mode();
  // Argument 2: the theme's signal, sent once the loading screen has stood and the era's files are there.
  void loading(const tarvex::Paquet& p);
  void lancer_quand_pret(const std::string& signal_theme, const std::string& lot);
  void bloquer();
  void relancer();
  void oublier();
  // Counts the drawings: a callback of a drawing that was cleaned since finds a newer number and does nothing.
  int dessin_ = 0;
};
