#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "regisseur_manager.hpp"

// What the joker and the hint share: a button with its stock badge, the speech frame and the tap to close.
namespace bulle_aide {

// Where the tip of the speech frame's tail lands, whatever the text.
constexpr double queue_x = 135, queue_y = 135;

struct Bouton_Aide {
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton;
  std::shared_ptr<tarvex::Brisquet_Affichage> rond;  // only with more than one in stock
  std::shared_ptr<moteur::Texte> texte;
};

// A spot of the aids' row: its distances left of the right edge and above the bottom edge, which moves with the
// screen's shape.
struct Ecart {
  double gauche, haut;
  [[nodiscard]] double x() const;
  [[nodiscard]] double y() const;
};

struct Modele_Bouton {
  const char* image;
  Ecart place;
  const char* action;
  double echelle;
  bool remesurer;  // the hint keeps the hit area of its full-size picture
  Ecart rond, texte;
};

// The button, and with a stock above 1 the badge and the stock; all registered with the view.
Bouton_Aide afficher_bouton(tarvex::Manager& vue, const Modele_Bouton& m, int stock);
// The button and badge go; the stock text stays, behind everything.
void retirer_bouton(tarvex::Manager& vue, Bouton_Aide& b);

struct Bulle {
  std::shared_ptr<moteur::Groupe> texte;
  std::shared_ptr<moteur::RectangleArrondi> cadre;
  std::shared_ptr<tarvex::Brisquet_Affichage> queue;
  [[nodiscard]] double gauche() const { return cadre->x - cadre->w / 2; }
  [[nodiscard]] double droite() const { return cadre->x + cadre->w / 2; }
  [[nodiscard]] double haut() const { return cadre->y; }
  [[nodiscard]] double milieu() const { return cadre->y + cadre->h / 2; }
};

// The justified text in its frame with the tail, moved so that the tail's tip is at (queue_x, queue_y).
Bulle construire_bulle(tarvex::Manager& vue, const std::string& texte_utf8, double marge, double trait);

struct Fermeture {
  std::shared_ptr<moteur::RectangleArrondi> zone;
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton;
  std::shared_ptr<tarvex::Brisquet_Affichage> fleche;
};

// A transparent area over the screen that fires the action when tapped, and the arrow that says so.
Fermeture installer_fermeture(tarvex::Manager& vue, const std::string& action);

}  // namespace bulle_aide
