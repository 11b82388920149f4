#pragma once
#include <memory>
#include <string>

#include "Moteur/animation.hpp"
#include "brisquet_affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The two tutorial pictures of a fresh challenge game, over the answer and flee buttons.
class Vue_Tuto_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Tuto_Jeu(Director* d) : tarvex::Manager(d, "vue tuto") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<tarvex::Brisquet_Affichage> tuto_repondre, tuto_fuir;

  static constexpr double duree_glissement_ms = 1000;
  static constexpr double hauteur = 162;  // below the top edge

 private:
  static const tarvex::Signaux<Vue_Tuto_Jeu> signaux;
  void creer_tuto();
  void supprimer_tuto();
  void annuler_glissements();

  moteur::TransitionRef glisse_repondre_, glisse_fuir_;
};
