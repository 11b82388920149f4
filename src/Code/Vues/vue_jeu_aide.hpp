#pragma once
#include <memory>
#include <string>

#include "Moteur/animation.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "bulle_aide.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"
#include "signal_manager.hpp"

class Vue_Aide_Jeu;

// What sets one aid's view apart: its button, its frame, the flight of its copy and the signals it answers and sends.
struct Description_Aide {
  struct Point {
    double x, y;
  };

  const char* nom;  // the view's name in the director's registry
  const tarvex::Signaux<Vue_Aide_Jeu>& signaux;
  int Director::*stock;
  bulle_aide::Modele_Bouton bouton;
  std::string (*texte)(const std::string& recu);  // the frame's text from what the signal brings
  const char* en_tete;                            // a first line above that text, or none
  double marge, trait;                            // of the frame
  Point (*arrivee)(const bulle_aide::Bulle& b);   // where the copy lands
  double echelle_arrivee;
  double duree_vol_ms;
  const char* fermer;         // the action of the tap that closes the frame
  const char* message_ferme;  // sent once the frame is closed
  const char* doigt;          // the character points at the frame while it is up, or nothing is sent
  const char* fin_doigt;
};

// An aid's button with its stock, and the speech frame it opens, its copy flying to the frame.
class Vue_Aide_Jeu : public tarvex::Manager {
 public:
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  const Description_Aide& aide;
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton;
  std::shared_ptr<tarvex::Brisquet_Affichage> rond;
  std::shared_ptr<moteur::Texte> texte;                // the stock
  std::shared_ptr<tarvex::Brisquet_Affichage> sprite;  // the copy of the button that flies to the frame
  std::string texte_aide;                              // the frame's text as shown
  std::shared_ptr<moteur::Groupe> texte_ok, texte_1;   // that text and the line above it, if any
  std::shared_ptr<moteur::RectangleArrondi> cadre;
  std::shared_ptr<tarvex::Brisquet_Affichage> queue;
  double bout_du_cadre = 0, hauteur_cadre = 0;  // where the copy lands
  moteur::TransitionRef transition;
  std::shared_ptr<tarvex::Brisquet_Bouton> zone_tap;
  std::shared_ptr<tarvex::Brisquet_Affichage> fleche;

 protected:
  Vue_Aide_Jeu(Director* d, const Description_Aide& a) : tarvex::Manager(d, a.nom), aide(a) {}

  // The handlers the descriptions' tables name.
  void afficher_bouton();
  void supprimer_bouton();
  void vue_aide(const tarvex::Paquet& p);
  void maj_texte();
  void supprimer_aide();

 private:
  void fin_du_vol();
  void oublier();

  int affichage_ = 0;  // a move ending after the view was deleted finds another number
};
