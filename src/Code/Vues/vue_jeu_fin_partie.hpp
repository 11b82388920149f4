#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The end panel: score, record, the character's comment on a blitz, the share window; a tap goes back to the menus.
class Vue_Fin_Partie : public tarvex::Manager {
 public:
  explicit Vue_Fin_Partie(Director* d) : tarvex::Manager(d, "vue fin partie") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<moteur::RectangleArrondi> panneau;
  std::shared_ptr<moteur::Texte> titre, ligne1, ligne2;
  std::shared_ptr<moteur::Texte> ligne_record;  // the best of this mode and era, this game counted
  std::shared_ptr<tarvex::Brisquet_Affichage> icone_menu, fleche;
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton;

  // The character's comment on a blitz score, in Latin-1; empty for a perfect score.
  [[nodiscard]] static std::string commentaire_blitz(int score);
  // The ready-made message of the share window, in UTF-8.
  [[nodiscard]] static std::string texte_partage(const std::string& cas, int score, bool android);
  // The best of the mode beside the score, in Latin-1.
  [[nodiscard]] static std::string texte_record(bool blitz, int meilleur);

 private:
  // The end of a game as the end manager tells it.
  struct Fin {
    int score;
    int precedent;  // the best of this mode and era before this game
    bool toutes;    // a challenge that ran out of questions
    static Fin lire(const tarvex::Paquet& p);
  };
  static const tarvex::Signaux<Vue_Fin_Partie> signaux;
  void ecran_fin_partie(const tarvex::Paquet& paquet);
  void commenter(int score);
  std::shared_ptr<moteur::Texte> texte(const std::string& contenu, int taille, double dy);
  void changer_titre(const std::string& contenu, int taille);
  void partager(const std::string& cas, int score);
  void oublier();
};
