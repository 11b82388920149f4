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

Limites Ecran::visible() const {
  return {origine_x_, origine_y_, origine_x_ + largeur_zone_, origine_y_ + hauteur_zone_};
}

}  // namespace moteur
