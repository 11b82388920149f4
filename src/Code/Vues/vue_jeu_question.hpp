#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Moteur/affichage.hpp"
#include "brisquet_bouton.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The question screen: the question framed in its difficulty's colour, then its option buttons, and the menu button.
class Vue_Question_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Question_Jeu(Director* d) : tarvex::Manager(d, "vue question") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  tarvex::ListeRef question;
  double taille_bulle = 430;  // bord_droit - 50
  int taille_police = 19;
  double taille_question = 0;  // frame height + 30: the room the question takes
  double largeur_question = 0;
  double position_bout_cadre = 0;  // x of the frame's right edge

  std::shared_ptr<moteur::Groupe> texte_question;
  std::shared_ptr<moteur::RectangleArrondi> cadre_question;
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_menu;
  std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> boutons_options;

  // Frame and text colour of a difficulty word.
  static moteur::Couleur couleur_difficulte(const std::string& diffic);

 private:
  static const tarvex::Signaux<Vue_Question_Jeu> signaux;
  void afficher_question(const tarvex::Paquet& p);
  void afficher_options(const tarvex::Paquet& p);
  void recup_taille_question(const tarvex::Paquet& p);
  void creer_option(const std::string& texte, const tarvex::Valeur& bonne, const tarvex::Valeur& explication, double x,
                    double y);
  void creer_bouton_menu();
  void oublier();

  tarvex::ListeRef options_posees_;  // the record whose options were last laid out
};
