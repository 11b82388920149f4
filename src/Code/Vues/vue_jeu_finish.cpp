#include "vue_jeu_finish.hpp"

#include "Moteur/application.hpp"
#include "tools.hpp"

const tarvex::Signaux<Vue_Finish_Jeu> Vue_Finish_Jeu::signaux{
    {"lancer finish", &Vue_Finish_Jeu::lancer_finish},
};

void Vue_Finish_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Finish_Jeu::lancer_finish(const tarvex::Paquet& p) {
  envoyer({"perso saut"});
  pluie = true;
  // Bringing a mark to the front then only reorders the layer: what was drawn after the reference stays
  // in front of the rain.
  if (!nappe) {
    nappe = std::make_shared<moteur::Groupe>();
    const auto repere = p.arg(2).objet_de<moteur::ObjetAffichage>();
    moteur::Application::instance().scene().inserer_sous(nappe, repere.get());
  }
}

void Vue_Finish_Jeu::boucle() {
  if (!actif() || !pluie) return;
  auto& marques = greffon_manager->liste_graphismes;
  // A mark past the bottom edge is deleted while the list is walked: the walk goes by position.
  for (std::size_t i = 0; i < marques.size();) {
    const auto m = marques[i];
    Chute& c = chutes[m.get()];
    if (!c.vue) {
      c.vue = true;
      c.vitesse = c.couronne ? 3 : tools::randomiser(2, 4);
      c.tourne = c.couronne ? 2 : tools::randomiser(1, 10);
    }
    m->deplacer(0, c.vitesse);
    m->graph->rotation += c.tourne;
    m->dessus();
    if (m->graph->y > tools::bord_bas) {
      chutes.erase(m.get());
      marques.erase(marques.begin() + static_cast<std::ptrdiff_t>(i));
      envoyer({"supprimer graphisme", m});
      continue;
    }
    ++i;
  }
  if (++compteur >= images_par_vague) {
    compteur = 0;
    for (int k = 0; k < marques_par_vague; ++k) nouvelle_marque();
  }
}

void Vue_Finish_Jeu::nouvelle_marque() {
  const bool couronne = tools::randomiser(1, 100) > 98;
  const double y = tools::bord_haut - tools::randomiser(20, 220);
  const double x = tools::randomiser(static_cast<int>(tools::bord_gauche), static_cast<int>(tools::bord_droit));
  auto m = demander({"creer graphisme", couronne ? "Graphismes/couronne_enorme.png" : "Graphismes/croix.png", x, y, 1})
               .objet_de<tarvex::Brisquet_Affichage>();
  if (!m) return;
  if (couronne) {
    m->redimensionner(0.125, 0.125);
    chutes[m.get()].couronne = true;  // its speed and spin are set when the rain first sees it
  }
  if (nappe) nappe->inserer(m->graph);
  greffon_manager->liste_graphismes.push_back(m);
}

// The marks themselves go with the plug-in's list.
void Vue_Finish_Jeu::supprimer() {
  pluie = false;
  compteur = 0;
  chutes.clear();
  if (nappe) nappe->retirer();
  nappe = nullptr;
}
