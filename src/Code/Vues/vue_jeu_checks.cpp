#include "vue_jeu_checks.hpp"

const tarvex::Signaux<Vue_Checks_Jeu> Vue_Checks_Jeu::signaux{
    {"check flottante", &Vue_Checks_Jeu::check_flottante},
    {"affichage checks", &Vue_Checks_Jeu::affichage},
    {"rafraichir affichage checks", &Vue_Checks_Jeu::rafraichir_affichage},
    {"recup check", &Vue_Checks_Jeu::recup},
    {"afficher last check", &Vue_Checks_Jeu::afficher_last},
};

void Vue_Checks_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Checks_Jeu::check_flottante(const tarvex::Paquet& p) { anim_check_flottante(p.arg(2).texte()); }

std::string Vue_Checks_Jeu::image_marque(int k) const {
  const auto& verdicts = director->recap_reponses;
  const bool bonne = verdicts && verdicts->at(static_cast<std::size_t>(k)).texte() == "good";
  return bonne ? "Graphismes/check.png" : "Graphismes/checkred.png";
}

void Vue_Checks_Jeu::anim_check_flottante(const std::string& verdict) {
  envoler(verdict == "bonne" ? "Graphismes/check_enorme.png" : "Graphismes/checkred_enorme.png", envol);
}
