#include "Moteur/ecran.hpp"

#include <algorithm>

namespace moteur {

void Ecran::disposer(int largeur_px, int hauteur_px) {
  const double w = std::max(1, largeur_px), h = std::max(1, hauteur_px);
  const double aspect = std::clamp(w / h, aspect_min, aspect_max);
  // The content area always shows whole; the aspect decides which side gains margins.
  if (aspect >= largeur_contenu / hauteur_contenu) {
    hauteur_zone_ = hauteur_contenu;
    largeur_zone_ = hauteur_contenu * aspect;
  } else {
    largeur_zone_ = largeur_contenu;
    hauteur_zone_ = largeur_contenu / aspect;
  }
  origine_x_ = -(largeur_zone_ - largeur_contenu) / 2;
  origine_y_ = -(hauteur_zone_ - hauteur_contenu) / 2;
  redimensionner(largeur_px, hauteur_px);
}

void Ecran::redimensionner(int largeur_px, int hauteur_px) {
  largeur_px_ = std::max(1, largeur_px);
  hauteur_px_ = std::max(1, hauteur_px);
  echelle_ = std::min(largeur_px_ / largeur_zone_, hauteur_px_ / hauteur_zone_);
  bande_x_ = (largeur_px_ - largeur_zone_ * echelle_) / 2;
  bande_y_ = (hauteur_px_ - hauteur_zone_ * echelle_) / 2;
}

namespace {
// Piecewise: each side of the centre stretches to its new edge.
double proportion(double v, double centre, double min_avant, double max_avant, double min_apres, double max_apres) {
  if (v < centre && min_avant < centre) return centre - (centre - v) * (centre - min_apres) / (centre - min_avant);
  if (v > centre && max_avant > centre) return centre + (v - centre) * (max_apres - centre) / (max_avant - centre);
  return v;
}

double suivre(double v, Suivi s, double centre, double min_avant, double max_avant, double min_apres,
              double max_apres) {
  switch (s) {
    case Suivi::contenu:
      return v;
    case Suivi::bord_min:
      return v + min_apres - min_avant;
    case Suivi::bord_max:
      return v + max_apres - max_avant;
    case Suivi::proportion:
      return proportion(v, centre, min_avant, max_avant, min_apres, max_apres);
  }
  return v;
}
}  // namespace

double Disposition::x(double x, Suivi s) const {
  return suivre(x, s, Ecran::largeur_contenu / 2, avant.xMin, avant.xMax, apres.xMin, apres.xMax);
}

double Disposition::y(double y, Suivi s) const {
  return suivre(y, s, Ecran::hauteur_contenu / 2, avant.yMin, avant.yMax, apres.yMin, apres.yMax);
}

Limites Ecran::visible() const {
  return {origine_x_, origine_y_, origine_x_ + largeur_zone_, origine_y_ + hauteur_zone_};
}

}  // namespace moteur
