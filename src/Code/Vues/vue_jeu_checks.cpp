#include "vue_jeu_checks.hpp"

void Vue_Checks_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "check flottante") {
    anim_check_flottante(p.arg(2).texte());
  } else {
    Vue_Rangee_Flottante_Jeu::recepteur(nom, p);
  }
}

std::string Vue_Checks_Jeu::image_marque(int k) const {
  const auto& verdicts = director->recap_reponses;
  const bool bonne = verdicts && verdicts->at(static_cast<std::size_t>(k)).texte() == "good";
  return bonne ? "Graphismes/check.png" : "Graphismes/checkred.png";
}

void Vue_Checks_Jeu::anim_check_flottante(const std::string& verdict) {
  envoler(verdict == "bonne" ? "Graphismes/check_enorme.png" : "Graphismes/checkred_enorme.png", envol);
}
