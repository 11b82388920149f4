#include "Moteur/image.hpp"

namespace moteur {

Image::Image(std::string chemin) : chemin_(std::move(chemin)), graphisme_(Images::instance().prendre(chemin_)) {
  w_ = graphisme_->largeur();
  h_ = graphisme_->hauteur();
}

void Image::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible || w_ == 0) return;
  dessiner_texture(rendu, monde * transformation_locale(), alpha_parent * alpha, graphisme_->texture(rendu.renderer),
                   boite_locale(), {}, graphisme_->opaque());
}

}  // namespace moteur
