#pragma once
#include <map>
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

namespace tarvex {
class Brisquet_Bouton;
}

// The record labels of the theme buttons, one per mode and theme, each on a sand frame. Answers in every state.
class Vue_Records_Intro : public tarvex::Manager {
 public:
  explicit Vue_Records_Intro(Director* d) : tarvex::Manager(d, "vue records") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  // Keyed by the mode followed directly by the theme ("challengemedieval"); they exist only while the menu shows.
  std::map<std::string, std::shared_ptr<moteur::Texte>> texte_record;
  std::map<std::string, std::shared_ptr<moteur::RectangleArrondi>> liste_cadres;

  // Hides every label and frame, or only the two of one theme.
  void rendre_invisible(const std::string& theme = {});

 private:
  static const tarvex::Signaux<Vue_Records_Intro> signaux;
  void creer_textes_records();
  // The theme button's label, under the button (argument 2) for the theme (argument 3) of the current mode.
  void afficher_texte_record(const tarvex::Paquet& p);
  void detruire_textes_records();
  bool tables_ = false;
};
