#include "vue_jeu_couronnes.hpp"

void Vue_Couronnes_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "couronne flottante") {
    anim_couronne_flottante();
  } else {
    Vue_Rangee_Flottante_Jeu::recepteur(nom, p);
  }
}

void Vue_Couronnes_Jeu::anim_couronne_flottante() { envoler("Graphismes/couronne_enorme.png", envol); }
