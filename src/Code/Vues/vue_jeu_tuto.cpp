#include "vue_jeu_tuto.hpp"

#include <algorithm>

#include "tools.hpp"

const tarvex::Signaux<Vue_Tuto_Jeu> Vue_Tuto_Jeu::signaux{
    {"creer tuto", &Vue_Tuto_Jeu::creer_tuto},
    {"supprimer tuto", &Vue_Tuto_Jeu::supprimer_tuto},
};

void Vue_Tuto_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Tuto_Jeu::supprimer() {
  annuler_glissements();
  tuto_repondre = tuto_fuir = nullptr;
}

void Vue_Tuto_Jeu::annuler_glissements() {
  for (auto* t : {&glisse_repondre_, &glisse_fuir_}) {
    if (*t) moteur::Animations::annuler(*t);
    *t = nullptr;
  }
}

void Vue_Tuto_Jeu::creer_tuto() {
  supprimer_tuto();  // never two pairs on screen
  auto glisser = [this](const char* chemin, double depart, double arrivee, moteur::TransitionRef& transition) {
    auto g = demander({"creer graphisme", chemin, depart, tools::bord_haut + hauteur, 1})
                 .objet_de<tarvex::Brisquet_Affichage>();
    if (!g) return g;
    g->redimensionner(0.5, 0.5);
    g->graph->suivi_y = moteur::Suivi::bord_min;  // above the buttons, laid out from the top edge
    greffon_manager->liste_graphismes.push_back(g);
    transition = animations().vers(g->graph, moteur::Cible{.x = arrivee}, duree_glissement_ms);
    return g;
  };
  tuto_repondre = glisser("Graphismes/tuto repondre.png", 505, tools::milieuX - 45, glisse_repondre_);
  tuto_fuir = glisser("Graphismes/tuto fuir.png", 615, tools::milieuX + 65, glisse_fuir_);
}

void Vue_Tuto_Jeu::supprimer_tuto() {
  annuler_glissements();
  for (auto* g : {&tuto_repondre, &tuto_fuir}) {
    if (!*g) continue;
    std::erase(greffon_manager->liste_graphismes, *g);
    envoyer({"supprimer graphisme", *g});
    *g = nullptr;
  }
}
