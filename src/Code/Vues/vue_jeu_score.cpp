#include "vue_jeu_score.hpp"

#include "Moteur/application.hpp"
#include "tools.hpp"

namespace {
// Outline sizes fall between whole font sizes: the copy is drawn at twice the size and scaled by half.
std::shared_ptr<moteur::Texte> texte_demi_taille(const std::string& police, double taille, moteur::Couleur c) {
  auto t = std::make_shared<moteur::Texte>("", police, static_cast<int>(taille * 2), c);
  t->echelle_x = t->echelle_y = 0.5;
  return t;
}
}  // namespace

const tarvex::Signaux<Vue_Score_Jeu> Vue_Score_Jeu::signaux{
    {"afficher score jeu", &Vue_Score_Jeu::afficher_score_jeu},
    {"rafraichir score", &Vue_Score_Jeu::rafraichir_score},
    {"masquer score", &Vue_Score_Jeu::masquer_score},
    {"demasquer score", &Vue_Score_Jeu::demasquer_score},
};

void Vue_Score_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Score_Jeu::supprimer() { texte_score = texte_score2 = nullptr; }

// Idempotent: a game resumed on a won level has already made the line through the level change.
void Vue_Score_Jeu::afficher_score_jeu() {
  // After a game that ended during its start (a blitz resumed complete) the line would stand over the end panel.
  if (!director->partie_en_cours()) return;
  if (!texte_score) {
    const bool b = blitz();
    texte_score = std::make_shared<moteur::Texte>(
        "", director->font2, b ? 22 : 18,
        b ? moteur::Couleur::octets(0, 255, 0) : moteur::Couleur::octets(230, 255, 255));
    texte_score2 = texte_demi_taille(director->font3, b ? 21.5 : 17.5, moteur::Couleur::octets(100, 100, 100));
    auto& scene = moteur::Application::instance().scene();
    for (const auto& t : {texte_score, texte_score2}) {
      t->ancre_x = 0;
      t->ancre_y = 0;
      t->suivi_y = moteur::Suivi::bord_min;  // along the top edge
      scene.inserer(t);
      greffon_manager->liste_textes.push_back(t);
    }
  }
  mettre_a_jour();
  if (!blitz()) envoyer({"masquer score"});
}

void Vue_Score_Jeu::rafraichir_score() {
  if (texte_score) {
    mettre_a_jour();
  } else if (!blitz()) {
    afficher_score_jeu();
  }
}

void Vue_Score_Jeu::mettre_a_jour() {
  std::string texte;
  double x = 0, y = 0;
  if (blitz()) {
    texte = std::to_string(demander({"get checks"}).entier(0) + 1) + suffixe_blitz();
    x = tools::bord_droit - 45;
    y = tools::bord_haut + 1;
  } else {
    texte = "niveau " + std::to_string(director->niveau);
    const tarvex::ListeRef derniere = demander({"recup couronne"}).liste();
    x = derniere && derniere->at(1).est_nombre() ? derniere->at(1).nombre() + 20 : tools::bord_gauche + 10;
    y = tools::bord_haut + 2;
  }
  for (const auto& t : {texte_score, texte_score2}) {
    t->changer_texte(texte);
    t->x = x;
    t->y = y;
  }
}

void Vue_Score_Jeu::masquer_score() { masquer(true); }

void Vue_Score_Jeu::demasquer_score() { masquer(false); }

void Vue_Score_Jeu::masquer(bool cache) {
  if (!texte_score) return;
  texte_score->visible = texte_score2->visible = !cache;
}
