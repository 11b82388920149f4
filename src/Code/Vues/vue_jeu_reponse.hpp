#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The answer screen: the verdict, the explanation in a speech frame, then a touch anywhere to go on.
class Vue_Reponse_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Reponse_Jeu(Director* d) : tarvex::Manager(d, "vue reponse") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::string flag_reponse;   // "bonne" or "mauvaise"
  std::string reponse;        // the verdict text
  std::string texte_reponse;  // the explanation text
  tarvex::ListeRef couleur;   // red, green, blue of the next box's text
  std::shared_ptr<moteur::Groupe> texte_ok;
  std::shared_ptr<moteur::RectangleArrondi> graph_cadre;
  std::shared_ptr<tarvex::Brisquet_Affichage> graph_bulle;
  std::shared_ptr<moteur::Groupe> texte_verdict;
  std::shared_ptr<moteur::RectangleArrondi> cadre_verdict;
  std::shared_ptr<tarvex::Brisquet_Bouton> zone_continuer;
  std::shared_ptr<tarvex::Brisquet_Affichage> fleche;

  static std::string config_reponse(const std::string& bonne);

 private:
  static const tarvex::Signaux<Vue_Reponse_Jeu> signaux;
  void bonne_reponse(const tarvex::Paquet& p);
  void mauvaise_reponse(const tarvex::Paquet& p);
  void vue_reponse();
  void virer_reponse();
  void lancer_flottante();
  void demasquer_bulle();
  void installer_continuer();
  void fermer_bonne_reponse();
  void fermer_mauvaise_reponse();
  // A justified text and its frame, the text's top centre at (x, y); they become texte_ok and graph_cadre.
  void poser_boite(const std::string& texte, double x, double y, moteur::Couleur fond);
};
