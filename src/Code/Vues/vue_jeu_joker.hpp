#pragma once
#include <memory>
#include <string>

#include "Moteur/animation.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "bulle_aide.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The joker's button and speech frame.
class Vue_Joker_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Joker_Jeu(Director* d) : tarvex::Manager(d, "vue joker") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_joker;
  std::shared_ptr<tarvex::Brisquet_Affichage> rond;
  std::shared_ptr<moteur::Texte> texte;                      // the stock
  std::shared_ptr<tarvex::Brisquet_Affichage> sprite_joker;  // the copy of the button that flies to the frame
  std::string texte_joker;                                   // the proposal as shown
  std::shared_ptr<moteur::Groupe> texte_ok, texte_1;         // the proposal and its "Je dirais"
  std::shared_ptr<moteur::RectangleArrondi> cadre;
  std::shared_ptr<tarvex::Brisquet_Affichage> queue;
  double bout_du_cadre = 0, hauteur_cadre = 0;  // where the copy lands
  moteur::TransitionRef transition;
  std::shared_ptr<tarvex::Brisquet_Bouton> zone_tap;
  std::shared_ptr<tarvex::Brisquet_Affichage> fleche;

  static constexpr double echelle_bouton = 0.37;
  static constexpr double duree_vol_ms = 150;

 private:
  void afficher_bouton_joker();
  void supprimer_bouton_joker();
  void vue_joker(const std::string& reponse);
  void fin_du_vol();
  void supprimer_joker();
  void oublier();

  int affichage_ = 0;  // a move ending after the view was deleted finds another number
};
