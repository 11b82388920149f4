#include "vue_jeu_niveau.hpp"

#include <vector>

#include "Moteur/application.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "ges_text.hpp"
#include "tools.hpp"

namespace {
const moteur::Couleur orange = moteur::Couleur::octets(253, 183, 61);
}  // namespace

const tarvex::Signaux<Vue_Niveau_Jeu> Vue_Niveau_Jeu::signaux{
    {"afficher niveau", &Vue_Niveau_Jeu::afficher_niveau},
    {"effacer vue niveau", &Vue_Niveau_Jeu::effacer_vue_niveau},
};

void Vue_Niveau_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Niveau_Jeu::supprimer() {
  const auto minuteurs = std::move(greffon_manager->liste_timer);
  greffon_manager->liste_timer.clear();
  for (const auto& m : minuteurs) moteur::Animations::annuler(m);
  cadre = nullptr;
}

void Vue_Niveau_Jeu::nettoyer() {
  greffon_manager->nettoyer();
  cadre = nullptr;
}

std::pair<moteur::ObjetRef, moteur::ObjetRef> Vue_Niveau_Jeu::texte_contour(const std::string& texte, int taille,
                                                                            double x, double y) {
  auto& scene = moteur::Application::instance().scene();
  auto fond = std::make_shared<moteur::Texte>(tools::UTF8(texte), director->font2, taille, orange);
  auto contour = std::make_shared<moteur::Texte>(tools::UTF8(texte), director->font3, taille - 1,
                                                 moteur::Couleur::octets(0, 0, 0));
  for (const auto& t : {fond, contour}) {
    t->x = x;
    t->y = y;
    scene.inserer(t);
    greffon_manager->liste_textes.push_back(t);
  }
  return {fond, contour};
}

void Vue_Niveau_Jeu::afficher_niveau(const tarvex::Paquet& p) {
  const std::string recompense = p.arg(2).texte();
  if (cadre) nettoyer();  // a second call replaces the screen instead of stacking another one
  auto& scene = moteur::Application::instance().scene();
  const double cx = tools::milieuX + decalage_x;

  cadre = std::make_shared<moteur::RectangleArrondi>(300, 265, 8);
  cadre->remplissage = moteur::Couleur::octets(0, 0, 0, 0.8);
  cadre->trait = orange;
  cadre->epaisseur_trait = 4;
  cadre->x = cx;
  cadre->y = tools::milieuY + 10;
  scene.inserer(cadre);
  greffon_manager->liste_textes.push_back(cadre);

  envoyer({"assombrir decor"});

  const std::string titre = "Niveau " + std::to_string(director->niveau);
  std::vector<moteur::ObjetRef> associes;
  auto associer = [&associes](const std::pair<moteur::ObjetRef, moteur::ObjetRef>& textes) {
    associes.push_back(textes.first);
    associes.push_back(textes.second);
  };
  auto image = [this, &associes](const std::string& chemin, double x, double y, double echelle) {
    auto g = demander({"creer graphisme", chemin, x, y, 1}).objet_de<tarvex::Brisquet_Affichage>();
    if (!g) return;
    g->redimensionner(echelle, echelle);
    greffon_manager->liste_graphismes.push_back(g);
    associes.push_back(g->graph);
  };

  std::pair<moteur::ObjetRef, moteur::ObjetRef> textes_titre;
  if (recompense != "aucun") {
    textes_titre = texte_contour(titre, 60, cx, tools::milieuY - 71);
    associer(textes_titre);
    if (recompense != "vide") {
      associer(texte_contour("Vous gagnez", 35, cx, tools::milieuY - 11));
      image("Graphismes/" + recompense + ".png", cx, tools::milieuY + 68, recompense == "bouton indice" ? 1 : 0.5);
    }
  } else {
    envoyer({"afficher last couronne"});
    if (director->niveau == 1 && director->couronnes == 0) {
      if (director->trefles == 5 && !director->options_affichees && demander({"get nombre fuir"}).nombre(0) > 0) {
        director->tuto_ok = true;
      }
      image("Graphismes/niveau 1.png", cadre->x, cadre->y, 0.45);
    } else {
      cadre->x -= 20;
      cadre->y -= 20;
      cadre->h /= 3;
      associer(texte_contour(titre, 60, cadre->x, cadre->y));
    }
  }

  if (recompense == "vide") {
    cadre->h /= 3;
    for (const auto& t : {textes_titre.first, textes_titre.second}) {
      t->x = cadre->x;
      t->y = cadre->y;
    }
  }
  auto l_associes = tarvex::liste();
  for (const auto& o : associes) l_associes->ajouter(o);
  auto bouton = demander({"creer bouton graph", cadre, tarvex::Valeur(), tarvex::Valeur(), "effacer vue niveau",
                          tarvex::liste(), "court", 1, l_associes})
                    .objet_de<tarvex::Brisquet_Bouton>();
  if (bouton) greffon_manager->liste_boutons.push_back(bouton);
  tools::garder_au_centre(*greffon_manager);

  envoyer({"jouer son", "level"});
  afficher_bulle();
}

// "Touchez le cadre pour continuer" in a speech frame at the top left.
void Vue_Niveau_Jeu::afficher_bulle() {
  auto& scene = moteur::Application::instance().scene();
  const double gauche = tools::bord_gauche_abs + 13;
  constexpr int taille = 15;
  auto ligne = [&](const char* texte, double centre_y) {
    auto g = ges_text::texteJustif(tools::UTF8(texte), director->font1, taille, tarvex::liste({0, 0, 0}), 230);
    const double h = g->enfants().empty() ? 0 : g->enfants().front()->hauteur();
    g->x = gauche;
    g->y = centre_y - 1.3 * taille - h / 2;             // the first line stands one spacing below the group's origin
    g->suivi_x = g->suivi_y = moteur::Suivi::bord_min;  // the top left corner of the visible screen
    greffon_manager->liste_textes.push_back(g);
    return g;
  };
  auto l1 = ligne("Touchez le cadre", tools::bord_haut + 40);
  auto l2 = ligne("pour continuer", tools::bord_haut + 60);
  const double w1 = l1->enfants().empty() ? 0 : l1->enfants().front()->largeur();
  const double h1 = l1->enfants().empty() ? 0 : l1->enfants().front()->hauteur();

  // As much room right of the line as left of it, so the longer line stays clear of the border.
  auto boite = std::make_shared<moteur::RectangleArrondi>(w1 + 20, 2 * h1 + 10, 8);
  boite->remplissage = orange;
  boite->trait = moteur::Couleur::octets(0, 0, 0);
  boite->epaisseur_trait = 2;
  boite->ancre_x = 0;
  boite->x = gauche - 10;
  boite->y = tools::bord_haut + 40 + 10;
  boite->suivi_x = boite->suivi_y = moteur::Suivi::bord_min;
  scene.inserer(boite);
  greffon_manager->liste_textes.push_back(boite);

  auto queue = demander({"creer graphisme", "Graphismes/bulle.png", gauche + 20, boite->y + boite->h / 2 - 4, 1})
                   .objet_de<tarvex::Brisquet_Affichage>();
  if (queue) {
    queue->graph->ancre_x = 1;
    queue->graph->ancre_y = 0.5;
    queue->redimensionner(0.5, 0.5);
    queue->graph->rotation = 270;
    queue->graph->suivi_x = queue->graph->suivi_y = moteur::Suivi::bord_min;
    greffon_manager->liste_graphismes.push_back(queue);
  }
  // The box came after the lines: bring them back in front of it.
  l1->devant();
  l2->devant();
}

void Vue_Niveau_Jeu::effacer_vue_niveau() {
  if (!cadre) return;  // no screen shown: nothing to dismiss, no question to start
  nettoyer();
  envoyer({"demasquer score"});
  envoyer({"eclaircir decor"});
  envoyer({"lancer niveau"});
  envoyer({"jouer son", "tambour"});
  if (director->tuto_ok) {
    envoyer({"creer tuto"});
    director->tuto_ok = false;
  }
}
