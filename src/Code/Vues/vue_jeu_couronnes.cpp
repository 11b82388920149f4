#include "vue_jeu_couronnes.hpp"

const tarvex::Signaux<Vue_Couronnes_Jeu> Vue_Couronnes_Jeu::signaux{
    {"couronne flottante", &Vue_Couronnes_Jeu::anim_couronne_flottante},
    {"affichage couronnes", &Vue_Couronnes_Jeu::affichage},
    {"rafraichir affichage couronnes", &Vue_Couronnes_Jeu::rafraichir_affichage},
    {"recup couronne", &Vue_Couronnes_Jeu::recup},
    {"afficher last couronne", &Vue_Couronnes_Jeu::afficher_last},
};

void Vue_Couronnes_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Couronnes_Jeu::anim_couronne_flottante() { envoler("Graphismes/couronne_enorme.png", envol); }
