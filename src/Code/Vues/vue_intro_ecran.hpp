#pragma once
#include <array>
#include <memory>
#include <string>

#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "director.hpp"

// The intro screen: the background under every menu and the bottom row of three small buttons (Facebook,
// support mail, the other edition of the game), with the promotion button's wiggle and its window.
class Vue_Ecran_Intro : public tarvex::Manager {
 public:
  explicit Vue_Ecran_Intro(Director* d) : tarvex::Manager(d, "vue intro") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<tarvex::Brisquet_Affichage> decor;
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_facebook, bouton_mail, bouton_pub;
  moteur::MinuteurRef timerGigote, timerGigote2;

  // The other-edition window, while it is open (plain display objects, not in the lifecycle lists).
  struct Fenetre_Pub {
    moteur::ObjetRef voile, image, fleche, telecharger;
  };
  std::unique_ptr<Fenetre_Pub> fenetre_pub;

  static constexpr double periode_gigote_ms = 3000;
  static constexpr double pas_gigote_ms = 40;
  static constexpr int pas_par_salve = 15;
  static constexpr double angle_gigote = 10;

 private:
  static const tarvex::Signaux<Vue_Ecran_Intro> signaux;
  void ecran_intro();
  void recup_decor_intro(const tarvex::Paquet& p);
  void boutons_devant();
  void boutons_couic();
  [[nodiscard]] std::array<std::shared_ptr<tarvex::Brisquet_Bouton>, 3> rangee() const {
    return {bouton_facebook, bouton_mail, bouton_pub};
  }
  void lancer_gigote();
  void salve_gigote();
  void stop_gigote();
  void bouger_boutons();
  void bloquer();
  void relancer();
  void facebook();
  void mail_support();
  void ouvrir_fenetre_pub();
  void placer_fenetre_pub();
  void fermer_fenetre_pub();
  void retirer_fenetre_pub();

  // The wiggle's angle carries on from one burst and one drawing to the next.
  double rotation_gigote_ = -angle_gigote;
  moteur::TransitionRef transition_gigote_;
};
