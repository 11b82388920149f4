#include "brisquet_affichage.hpp"

#include "Moteur/application.hpp"
#include "gestionnaire_affichage.hpp"

namespace tarvex {

Brisquet_Affichage::Brisquet_Affichage(Gestionnaire_Affichage* service, std::string chemin, double px, double py,
                                       Valeur prio, std::optional<int> cx, std::optional<int> cy, int pos1, int pos_der)
    : manager(service),
      graphisme(std::move(chemin)),
      x(px),
      y(py),
      carre_x(cx),
      carre_y(cy),
      Pos1(pos1),
      PosDer(pos_der),
      priorite(std::move(prio)) {
  if (carre_x) {
    graph_type = "anim";
    sheet = std::make_shared<moteur::FeuilleSprites>();
    sheet->chemin = graphisme;
    sheet->largeur_image = *carre_x;
    sheet->hauteur_image = carre_y.value_or(*carre_x);
    int w = 0, h = 0;
    if (moteur::Images::instance().taille(graphisme, w, h) && sheet->largeur_image > 0 && sheet->hauteur_image > 0)
      sheet->nombre_images = (w / sheet->largeur_image) * (h / sheet->hauteur_image);
    // The sprite set: the frames Pos1 .. Pos1 + PosDer - 1.
    moteur::Sequence defaut;
    defaut.nom = "defaut";
    defaut.debut = Pos1;
    defaut.nombre = std::max(1, PosDer);
    spriteSet = std::make_shared<moteur::Sprite>(sheet, std::vector<moteur::Sequence>{defaut});
    graph = spriteSet;
  } else {
    graph_type = "fixe";
    graph = std::make_shared<moteur::Image>(graphisme);
  }
  graph->ancre_x = 0.5;
  graph->ancre_y = 0.5;
  graph->x = x;
  graph->y = y;
  moteur::Application::instance().scene().inserer(graph);
  taille_base_x = graph->echelle_x;
  taille_base_y = graph->echelle_y;
}

void Brisquet_Affichage::config_anim(const std::string& nom, int debut, int nombre, double duree_ms, int boucles) {
  if (!spriteSet) return;
  moteur::Sequence s;
  s.nom = nom;
  s.debut = Pos1 + debut - 1;  // frames count from the first frame of the element's set
  s.nombre = nombre;
  s.duree_ms = duree_ms;
  s.boucles = boucles;
  spriteSet->definir_sequence(s);
}

void Brisquet_Affichage::preparer(const std::string& nom) {
  sequence = nom;
  if (spriteSet) spriteSet->choisir_sequence(nom);
}

void Brisquet_Affichage::animer(const std::string& nom) {
  if (manager->stop_graph) return;
  sequence = nom;
  if (spriteSet) {
    if (spriteSet->sequence() != nom) spriteSet->choisir_sequence(nom);
    spriteSet->jouer();  // a paused sequence goes on where it stopped
  }
}

void Brisquet_Affichage::pause(const std::string& nom) {
  sequence = nom;
  if (spriteSet) spriteSet->pause();
}

void Brisquet_Affichage::deplacer(double dx, double dy) {
  if (stop) return;
  graph->x += dx;
  graph->y += dy;
  x = graph->x;
  y = graph->y;
}

void Brisquet_Affichage::positionner(double nx, double ny) {
  graph->x = nx;
  graph->y = ny;
  x = nx;
  y = ny;
}

void Brisquet_Affichage::redimensionner(double sx, double sy) {
  graph->echelle_x *= sx;
  graph->echelle_y *= sy;
}

void Brisquet_Affichage::dessus() { graph->devant(); }
void Brisquet_Affichage::dessous() { graph->derriere(); }

ListeRef Brisquet_Affichage::localiser() {
  const moteur::Limites l = graph->limites();
  xMin = l.xMin;
  yMin = l.yMin;
  xMax = l.xMax;
  yMax = l.yMax;
  return liste({xMin, yMin, xMax, yMax});
}

void Brisquet_Affichage::immobiliser() {
  stop = true;
  if (graph_type == "anim") pause(sequence);
}

void Brisquet_Affichage::rendre_mobile() {
  stop = false;
  if (graph_type == "anim" && !sequence.empty()) animer(sequence);
}

void Brisquet_Affichage::rendre_visible() { graph->visible = true; }
void Brisquet_Affichage::rendre_invisible() { graph->visible = false; }

void Brisquet_Affichage::supprimer() {
  if (remove) return;
  // A deleted picture stops moving: its completions must not fire into a screen that has gone.
  moteur::Application::instance().animations().annuler_transitions(graph.get());
  graph->retirer();
  if (graph_type == "anim") {
    spriteSet.reset();
    sheet.reset();
  }
  remove = true;
}

}  // namespace tarvex
