#pragma once
#include <memory>
#include <string>

#include "Moteur/animation.hpp"
#include "brisquet_affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// A row of small marks along the top edge of the screen, drawn from a count.
class Vue_Rangee_Jeu : public tarvex::Manager {
 public:
  void demarrer_manager() override;
  void supprimer() override;

  static constexpr double pas = 30;
  static constexpr double echelle_marque = 0.5;
  // More marks than the game area holds would only cost time: a damaged count draws this many.
  static constexpr int marques_max = 16;

  int i = 0;  // index of the last mark drawn, 0 when none since the view was launched
  std::shared_ptr<tarvex::Brisquet_Affichage> derniere_marque;

  [[nodiscard]] double x_marque(int k) const { return x_premiere_ + sens_ * pas * (k - 1); }
  [[nodiscard]] double y_rangee() const;
  // The last mark drawn while it is still on screen.
  [[nodiscard]] std::shared_ptr<tarvex::Brisquet_Affichage> marque_vivante() const;

 protected:
  // sens: +1 for a row growing to the right, -1 to the left.
  Vue_Rangee_Jeu(Director* d, std::string nom, double x_premiere, double dy_haut, double sens);

  // Draws marks 1 .. n after whatever is shown; nothing is cleared first.
  void dessiner(int n);
  // The plug-in's clearing: timers cancelled, marks deleted.
  void effacer();
  [[nodiscard]] virtual std::string image_marque(int k) const = 0;
  // Own clean-up of a deleted view, before its timers are cancelled.
  virtual void oublier() {}

  int seance_ = 0;  // changes at each deletion, so that callbacks of an earlier life stay silent

 private:
  double x_premiere_, dy_haut_, sens_;
};

// A row whose newest mark stays transparent until a big mark, floating from the middle of the screen, lands on it.
class Vue_Rangee_Flottante_Jeu : public Vue_Rangee_Jeu {
 public:
  moteur::TransitionRef transition_montee, transition_vol;

  // The flight of the big mark: its rise, a pause, then its flight to the newest mark.
  struct Envol {
    bool depart_en_haut;  // starts at y = 0, else at milieuY + dy_depart
    double dy_depart;
    double duree_montee_ms, echelle_montee, dy_montee;  // dy_montee: end of the rise, below milieuY
    double attente_ms;
    double duree_vol_ms, echelle_vol;
    bool rafraichir_score;
  };

 protected:
  // recup, afficher_last: the row's own names of the signals that give its newest mark's place and reveal it.
  Vue_Rangee_Flottante_Jeu(Director* d, std::string nom, const char* recup, const char* afficher_last);
  virtual std::shared_ptr<tarvex::Brisquet_Affichage>& flottant() = 0;
  void envoler(const std::string& image, const Envol& e);
  void oublier() override;

  // The row's handlers, each declared under the row's own names by the view.
  // Draws the count of argument 2 over what is shown; the refresh clears the row first.
  void affichage(const tarvex::Paquet& p);
  void rafraichir_affichage(const tarvex::Paquet& p);
  // The newest mark's place, while it is on screen.
  void recup(const tarvex::Paquet& p);
  void afficher_last();

 private:
  void arreter_envol();
  void voler(const Envol& e);
  void atterrir(const Envol& e);
  const char* recup_;
  const char* afficher_last_;
  moteur::MinuteurRef attente_;
};
