#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The level screen.
class Vue_Niveau_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Niveau_Jeu(Director* d) : tarvex::Manager(d, "vue niveau") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<moteur::RectangleArrondi> cadre;

  static constexpr double decalage_x = 65;  // the screen stands right of the centre, the character on the left

 private:
  static const tarvex::Signaux<Vue_Niveau_Jeu> signaux;
  // Argument 2: the reward's picture, "vide" when every stock is full, "aucun" when no level was won.
  void afficher_niveau(const tarvex::Paquet& p);
  void effacer_vue_niveau();
  void afficher_bulle();
  void nettoyer();
  // A text in font2 with its outline copy in font3 on top, centred on (x, y); both listed with the view.
  std::pair<moteur::ObjetRef, moteur::ObjetRef> texte_contour(const std::string& texte, int taille, double x, double y);
};
