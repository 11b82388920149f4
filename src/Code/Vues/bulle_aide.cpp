#include "bulle_aide.hpp"

#include <algorithm>
#include <cmath>

#include "Moteur/application.hpp"
#include "director.hpp"
#include "ges_text.hpp"
#include "tools.hpp"

namespace bulle_aide {

namespace {
const moteur::Couleur or_bulle = moteur::Couleur::octets(253, 183, 61);

std::shared_ptr<tarvex::Brisquet_Affichage> image(tarvex::Manager& vue, const std::string& chemin, double x, double y) {
  auto g = vue.demander({"creer graphisme", chemin, x, y, 1}).objet_de<tarvex::Brisquet_Affichage>();
  if (g) vue.greffon_manager->liste_graphismes.push_back(g);
  return g;
}

void oublier_graphisme(tarvex::Manager& vue, const std::shared_ptr<tarvex::Brisquet_Affichage>& g) {
  if (!g) return;
  std::erase(vue.greffon_manager->liste_graphismes, g);
  vue.envoyer({"supprimer graphisme", g});
}
}  // namespace

double Ecart::x() const { return tools::bord_droit - gauche; }
double Ecart::y() const { return tools::bord_bas - haut; }

Bouton_Aide afficher_bouton(tarvex::Manager& vue, const Modele_Bouton& m, int stock) {
  Bouton_Aide r;
  r.bouton = vue.demander({"creer bouton", m.image, m.place.x(), m.place.y(), m.action, tarvex::liste(), "court", 1})
                 .objet_de<tarvex::Brisquet_Bouton>();
  if (!r.bouton) return r;
  vue.greffon_manager->liste_boutons.push_back(r.bouton);
  r.bouton->graph->redimensionner(m.echelle, m.echelle);
  r.bouton->graph->graph->suivi_y = moteur::Suivi::bord_max;  // the aids' row along the bottom edge
  if (m.remesurer) r.bouton->localisation = r.bouton->localiser();
  if (stock <= 1) return r;
  r.rond = image(vue, "Graphismes/nombre.png", m.rond.x(), m.rond.y());
  if (r.rond) r.rond->graph->suivi_y = moteur::Suivi::bord_max;
  r.texte =
      std::make_shared<moteur::Texte>(std::to_string(stock), vue.director->font1, 10, moteur::Couleur{0, 0, 0, 1});
  r.texte->x = m.texte.x();
  r.texte->y = m.texte.y();
  r.texte->suivi_y = moteur::Suivi::bord_max;
  moteur::Application::instance().scene().inserer(r.texte);
  vue.greffon_manager->liste_textes.push_back(r.texte);
  return r;
}

void retirer_bouton(tarvex::Manager& vue, Bouton_Aide& b) {
  if (b.bouton) {
    std::erase(vue.greffon_manager->liste_boutons, b.bouton);
    vue.envoyer({"supprimer bouton", b.bouton});
  }
  oublier_graphisme(vue, b.rond);
  if (b.texte) b.texte->derriere();
  b.bouton = nullptr;
  b.rond = nullptr;
}

Bulle construire_bulle(tarvex::Manager& vue, const std::string& texte_utf8, double marge, double trait) {
  auto& g = *vue.greffon_manager;
  Bulle b;
  b.texte = ges_text::texteJustif(texte_utf8, vue.director->font1, 17, tarvex::liste({0, 0, 0}), 230);
  b.texte->ancrer_enfants = true;
  b.texte->ancre_x = 0.5;
  b.texte->ancre_y = 0;
  b.texte->x = tools::milieuX;
  b.texte->y = tools::milieuY;
  g.liste_textes.push_back(b.texte);

  b.cadre = std::make_shared<moteur::RectangleArrondi>(b.texte->largeur() + marge, b.texte->hauteur() + marge, 8);
  b.cadre->remplissage = or_bulle;
  b.cadre->trait = moteur::Couleur{0, 0, 0, 1};
  b.cadre->epaisseur_trait = trait;
  b.cadre->ancre_x = 0.5;
  b.cadre->ancre_y = 0;
  b.cadre->x = tools::milieuX;
  b.cadre->y = b.texte->y - 10;
  auto& scene = moteur::Application::instance().scene();
  scene.inserer(b.cadre);
  g.liste_textes.push_back(b.cadre);
  b.texte->devant();  // made first to be measured, the text would be hidden by its own frame

  b.queue = image(vue, "Graphismes/bulle.png", b.gauche() + 3, b.milieu());
  if (b.queue) {
    b.queue->redimensionner(0.5, 0.5);
    b.queue->graph->ancre_x = 1;
    b.queue->graph->ancre_y = 0.5;
    b.queue->dessus();
  }

  // Whole units first, so that the tail lands exactly on its point.
  const double qx = std::ceil(b.queue ? b.queue->graph->x : b.gauche() + 3);
  const double qy = std::ceil(b.queue ? b.queue->graph->y : b.milieu());
  b.texte->x = std::ceil(b.texte->x) + queue_x - qx;
  b.texte->y = std::ceil(b.texte->y) + queue_y - qy;
  b.cadre->x = std::ceil(b.cadre->x) + queue_x - qx;
  b.cadre->y = std::ceil(b.cadre->y) + queue_y - qy;
  if (b.queue) b.queue->positionner(queue_x, queue_y);
  return b;
}

Fermeture installer_fermeture(tarvex::Manager& vue, const std::string& action) {
  auto& g = *vue.greffon_manager;
  Fermeture f;
  // The whole visible screen, its sides beyond the layout's 480 units included.
  f.zone = std::make_shared<moteur::RectangleArrondi>(tools::bord_droit_abs - tools::bord_gauche_abs,
                                                      tools::bord_bas - tools::bord_haut, 8);
  f.zone->remplissage = moteur::Couleur{0, 0, 0, 0};
  f.zone->epaisseur_trait = 0;
  f.zone->ancre_x = 0;
  f.zone->ancre_y = 0;
  f.zone->x = tools::bord_gauche_abs;
  f.zone->y = tools::bord_haut;
  moteur::Application::instance().scene().inserer(f.zone);
  g.liste_textes.push_back(f.zone);  // the button service leaves a view's own object to the view
  f.bouton = vue.demander({"creer bouton graph", f.zone, tarvex::Valeur(), tarvex::Valeur(), action, tarvex::liste(),
                           "court", 1})
                 .objet_de<tarvex::Brisquet_Bouton>();
  if (f.bouton) g.liste_boutons.push_back(f.bouton);
  f.fleche = image(vue, "Graphismes/fleche.png", tools::bord_droit - 30, tools::bord_bas - 20);
  if (f.fleche) f.fleche->redimensionner(0.8, 0.8);
  return f;
}

}  // namespace bulle_aide
