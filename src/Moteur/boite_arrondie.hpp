#pragma once
#include <SDL.h>

#include <array>
#include <memory>

#include "Moteur/objet_affichage.hpp"
#include "Moteur/textures.hpp"

namespace moteur {

// A rounded box drawn at its pixel size, its outline of `trait_px` inside its edge, smoothed over one pixel.
SDL_Surface* surface_boite_arrondie(int pw, int ph, double rayon_px, double trait_px, Couleur fond, Couleur trait);

class RectangleArrondi : public ObjetAffichage {
 public:
  RectangleArrondi(double largeur, double hauteur, double rayon);
  ~RectangleArrondi() override;
  Couleur remplissage{1, 1, 1, 1};
  Couleur trait{0, 0, 0, 1};
  double epaisseur_trait = 0;
  double rayon;
  double w, h;
  [[nodiscard]] double largeur() const override { return w; }
  [[nodiscard]] double hauteur() const override { return h; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;

 protected:
  bool contenu_change() override;

 private:
  // Shared with the boxes that look the same (a question's four option frames, the next question's).
  std::shared_ptr<TextureDeRendu> texture_;
  std::array<double, 12> cle_{}, vue_{};
};

}  // namespace moteur
