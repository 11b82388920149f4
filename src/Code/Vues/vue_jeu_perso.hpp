#pragma once
#include <array>
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "Moteur/animation.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The theme's character and its gestures: idle eyes, applause, head shake, pointing finger, endless jump.
// Its sprites are its own, not the display service's.
class Vue_Perso_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Perso_Jeu(Director* d) : tarvex::Manager(d, "vue perso") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  // One of the four era folders.
  static bool theme_connu(const std::string& theme);

  enum Geste { yeux, bravo, non, doigt, saut };

  std::string theme;
  double x = 0, y = 0;  // y is also the ground line of the jump
  static constexpr double echelle = 0.85;
  // The top of a jump, below the visible top edge: the upper half of the frame tilted by 15 degrees, so the head
  // never leaves the screen nor covers the checks row (the frame's first 15 pixels are empty).
  static constexpr double sommet_saut = 138;
  std::shared_ptr<moteur::Sprite> perso_yeux, perso_bravo, perso_non, perso_doigt, perso_saut;
  moteur::MinuteurRef timer_yeux, timer_saut;
  std::array<moteur::TransitionRef, 4> transitions_saut;
  // The theme's sheets, held for the whole game: a gesture that comes back finds its picture decoded and uploaded.
  std::array<std::shared_ptr<moteur::Graphisme>, 5> planches;

 private:
  static const tarvex::Signaux<Vue_Perso_Jeu> signaux;
  std::shared_ptr<moteur::Sprite>& sprite(Geste g);
  std::shared_ptr<moteur::Sprite> creer_sprite(Geste g);
  void retirer(Geste g);
  void lancer_perso();
  void lancer_yeux();
  void fin_yeux();
  void applaudir_ou_non(Geste g);
  void fin_geste(Geste g);
  void applaudir();
  void dire_non();
  void fin_bravo();
  void fin_non();
  void fin_doigt();
  void pointer();
  void sauter();
  void arreter_saut();
  void redisposer();
  void un_saut();
  void fin_saut(bool relancer_yeux);
  void arreter_tout();
};
