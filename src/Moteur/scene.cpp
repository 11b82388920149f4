#include "Moteur/scene.hpp"

#include <algorithm>

#include "Moteur/boite_arrondie.hpp"
#include "Moteur/sprite.hpp"

namespace moteur {

bool Scene::releve_changement() {
  const std::array<double, 4> fond_actuel = {fond.r, fond.g, fond.b, fond.a};
  bool c = fond_actuel != fond_vu_;
  fond_vu_ = fond_actuel;
  c = Groupe::releve_changement() || c;
  return systeme->releve_changement() || c;
}

void Scene::dessiner_tout(Rendu& rendu) {
  const SDL_Color c{octet(fond.r), octet(fond.g), octet(fond.b), 255};
  if (rendu.note()) {
    // The clear stands for the whole screen: a new background or letterbox changes every pixel.
    const Ecran& e = *rendu.ecran;
    rendu.traces->push_back(
        {.objet = this,
         .sommets = {static_cast<float>(e.largeur_px()), static_cast<float>(e.hauteur_px()),
                     static_cast<float>(e.bande_x()), static_cast<float>(e.bande_y()), static_cast<float>(e.echelle()),
                     static_cast<float>(e.origine_x()), static_cast<float>(e.origine_y())},
         .couleur = c,
         .mode = trace_remplissage,
         .zone = {0, 0, e.largeur_px(), e.hauteur_px()}});
  }
  if (rendu.dessine()) {
    SDL_SetRenderDrawColor(rendu.renderer, c.r, c.g, c.b, c.a);
    if (rendu.coupe()) {
      SDL_SetRenderDrawBlendMode(rendu.renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRects(rendu.renderer, &rendu.zone, 1);
    } else {
      SDL_RenderClear(rendu.renderer);
    }
  }
  dessiner(rendu, Affine{}, 1);
  systeme->dessiner(rendu, Affine{}, 1);
}

namespace {
void chercher(const ObjetRef& o, double px, double py, bool tap, double cote, std::vector<ObjetRef>& trouves) {
  if (!o->visible) return;
  if (auto* g = dynamic_cast<Groupe*>(o.get())) {
    const auto& enfants = g->enfants();
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) chercher(*it, px, py, tap, cote, trouves);
  }
  if (tap ? !o->ecouteur_tap : !o->ecouteur_toucher) return;
  Limites l = o->limites();
  const double dx = std::max(0.0, cote - l.largeur()) / 2, dy = std::max(0.0, cote - l.hauteur()) / 2;
  l = {l.xMin - dx, l.yMin - dy, l.xMax + dx, l.yMax + dy};
  if (px >= l.xMin && px <= l.xMax && py >= l.yMin && py <= l.yMax) trouves.push_back(o);
}

// Each group's children as they were when it was reached go on the buffer, after those of the groups above it, and
// are walked there: a sprite's listener may remove or add objects, and the walk holds what it goes over.
void avancer_enfants(const Groupe& g, double dt, std::vector<ObjetRef>& parcours) {
  const std::size_t debut = parcours.size();
  parcours.insert(parcours.end(), g.enfants().begin(), g.enfants().end());
  const std::size_t fin = parcours.size();
  for (std::size_t i = debut; i < fin; ++i) {
    const ObjetRef o = parcours[i];  // the buffer may grow below
    if (auto* s = dynamic_cast<Sprite*>(o.get())) s->avancer(dt);
    if (auto* sous = dynamic_cast<Groupe*>(o.get())) avancer_enfants(*sous, dt, parcours);
  }
  parcours.resize(debut);
}
}  // namespace

std::vector<ObjetRef> Scene::sous_le_point(double px, double py, bool tap, double cote) const {
  std::vector<ObjetRef> trouves;
  if (!systeme->enfants().empty()) {
    // A system window is modal: nothing under it is touched.
    const auto haut = systeme->enfants();
    for (auto it = haut.rbegin(); it != haut.rend(); ++it) chercher(*it, px, py, tap, cote, trouves);
    return trouves;
  }
  const auto copie = enfants();
  for (auto it = copie.rbegin(); it != copie.rend(); ++it) chercher(*it, px, py, tap, cote, trouves);
  return trouves;
}

void Scene::redisposer(const Disposition& d) {
  for (Groupe* couche : {static_cast<Groupe*>(this), systeme.get()}) {
    for (const auto& o : couche->enfants()) {
      if (o.get() == systeme.get()) continue;
      auto* boite = o->couvre_visible ? dynamic_cast<RectangleArrondi*>(o.get()) : nullptr;
      if (boite == nullptr) {
        o->x = d.x(o->x, o->suivi_x);
        o->y = d.y(o->y, o->suivi_y);
        continue;
      }
      boite->w = d.apres.largeur();
      boite->h = d.apres.hauteur();
      boite->x = d.apres.xMin + boite->ancre_x * boite->w;
      boite->y = d.apres.yMin + boite->ancre_y * boite->h;
    }
  }
}

void Scene::avancer_sprites(double dt_ms) { avancer_enfants(*this, dt_ms, parcours_); }

}  // namespace moteur
