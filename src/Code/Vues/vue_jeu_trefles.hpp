#pragma once
#include <memory>
#include <string>

#include "vue_jeu_rangee.hpp"

// The row of clovers at the top right; a lost clover tumbles down to the bottom edge before the row is rebuilt.
class Vue_Trefles_Jeu : public Vue_Rangee_Jeu {
 public:
  explicit Vue_Trefles_Jeu(Director* d);
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  int trefles = 0;                     // the count the next rebuild draws
  moteur::MinuteurRef event_rotation;  // the running fall, or empty

  static constexpr double periode_chute_ms = 60;
  static constexpr int pas_chute_max = 200;

  void affichage_trefles(int n);
  // Remembers n and lets the last mark created fall.
  void chute_trefle(int n);
  void arreter_chute();

 protected:
  [[nodiscard]] std::string image_marque(int /*k*/) const override { return "Graphismes/croix.png"; }
  void oublier() override;

 private:
  static const tarvex::Signaux<Vue_Trefles_Jeu> signaux;
  void affichage(const tarvex::Paquet& p);
  void rafraichir_affichage(const tarvex::Paquet& p);
  void supprimer_affichage();
  void effacer_trefles();
  void reconstruire();
};
