#pragma once
#include <map>
#include <string>

#include "Moteur/affichage.hpp"
#include "brisquet_affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The finish rain after a won game: crosses, and now and then a crown, fall and spin down the screen, behind the
// end panel and the share window.
class Vue_Finish_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Finish_Jeu(Director* d) : tarvex::Manager(d, "vue finish") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void boucle() override;
  void supprimer() override;

  // What a falling mark gets the first time the rain sees it.
  struct Chute {
    int vitesse = 0;  // units per frame
    int tourne = 0;   // degrees per frame
    bool couronne = false;
    bool vue = false;
  };

  bool pluie = false;
  int compteur = 0;
  std::map<const tarvex::Brisquet_Affichage*, Chute> chutes;
  // The layer the marks fall in, laid just behind the object "lancer finish" names (the end panel).
  std::shared_ptr<moteur::Groupe> nappe;

  static constexpr int images_par_vague = 20;
  static constexpr int marques_par_vague = 5;

 private:
  static const tarvex::Signaux<Vue_Finish_Jeu> signaux;
  void lancer_finish(const tarvex::Paquet& p);
  void nouvelle_marque();
};
