#include "Moteur/boite_arrondie.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace moteur {

RectangleArrondi::RectangleArrondi(double largeur, double hauteur, double r) : rayon(r), w(largeur), h(hauteur) {}

RectangleArrondi::~RectangleArrondi() = default;

bool RectangleArrondi::contenu_change() {
  const std::array<double, 12> vue = {
      w,       h,       rayon,   epaisseur_trait, remplissage.r, remplissage.g, remplissage.b, remplissage.a,
      trait.r, trait.g, trait.b, trait.a};
  const bool c = vue != vue_;
  vue_ = vue;
  return c;
}

void RectangleArrondi::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible || w <= 0 || h <= 0) return;
  // A clear box (a touch area) shows nothing: blending it over the screen would cost for nothing.
  if (remplissage.a <= 0 && (epaisseur_trait <= 0 || trait.a <= 0)) return;
  const int f = rendu.finesse;
  const int pw = std::max(1, static_cast<int>(std::lround(w * f))),
            ph = std::max(1, static_cast<int>(std::lround(h * f)));
  // The picture is redrawn only when what it shows changes, not every frame.
  const std::array<double, 12> cle = {
      static_cast<double>(pw), static_cast<double>(ph), rayon,   epaisseur_trait, remplissage.r, remplissage.g,
      remplissage.b,           remplissage.a,           trait.r, trait.g,         trait.b,       trait.a};
  SDL_Texture* texture = texture_ ? texture_->pour(rendu.renderer) : nullptr;
  if (texture == nullptr || cle != cle_) {
    constexpr double petite = 400.0 * 200.0;  // pixels: an option's frame, kept for the next question
    texture_ = texture_partagee(rendu.renderer, cle, cle[0] * cle[1] <= petite, [&] {
      SDL_Surface* s = surface_boite_arrondie(pw, ph, rayon * f, epaisseur_trait * f, remplissage, trait);
      if (s == nullptr) return static_cast<SDL_Texture*>(nullptr);
      SDL_Texture* t = creer_texture(rendu.renderer, s);
      SDL_FreeSurface(s);
      return t;
    });
    texture = texture_ ? texture_->pour(rendu.renderer) : nullptr;
    if (texture == nullptr) return;
    cle_ = cle;
  }
  dessiner_texture(rendu, monde * transformation_locale(), alpha_parent * alpha, texture, boite_locale());
}

SDL_Surface* surface_boite_arrondie(int pw, int ph, double rayon_px, double trait_px, Couleur fond, Couleur trait) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  const double r = std::clamp(rayon_px, 0.0, std::min(pw, ph) / 2.0), t = trait_px;
  // Coverage of the fill and of the whole box at a pixel; 1 and 1 deep inside.
  const auto couverture = [&](int px, int py, double& dedans, double& dans_fond) {
    // Signed distance to the rounded box, negative inside.
    const double cx = px + 0.5, cy = py + 0.5;
    const double qx = std::abs(cx - pw / 2.0) - (pw / 2.0 - r);
    const double qy = std::abs(cy - ph / 2.0) - (ph / 2.0 - r);
    const double dist = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    dedans = std::clamp(0.5 - dist, 0.0, 1.0);
    dans_fond = t > 0 ? std::clamp(0.5 - (dist + t), 0.0, 1.0) : dedans;
  };
  const auto ecrire = [&](Uint8* p, double dedans, double dans_fond) {
    const double a_fond = fond.a * dans_fond, a_trait = trait.a * (dedans - dans_fond);
    const double a = a_fond + a_trait;
    if (a <= 0) {
      p[0] = p[1] = p[2] = p[3] = 0;
      return;
    }
    p[0] = octet((fond.r * a_fond + trait.r * a_trait) / a);
    p[1] = octet((fond.g * a_fond + trait.g * a_trait) / a);
    p[2] = octet((fond.b * a_fond + trait.b * a_trait) / a);
    p[3] = octet(a);
  };
  std::array<Uint8, 4> plein{};
  ecrire(plein.data(), 1, 1);
  // The distance grows from a row's middle to its ends, so the pixels wholly inside make one run: only the edges
  // are worked out, the run between them is the same pixel.
  for (int py = 0; py < ph; ++py) {
    auto* ligne = static_cast<Uint8*>(s->pixels) + py * s->pitch;
    double dedans = 0, dans_fond = 0;
    int debut = 0;
    for (; debut < pw; ++debut) {
      couverture(debut, py, dedans, dans_fond);
      if (dedans == 1 && dans_fond == 1) break;
      ecrire(ligne + debut * 4, dedans, dans_fond);
    }
    int fin = pw - 1;
    for (; fin > debut; --fin) {
      couverture(fin, py, dedans, dans_fond);
      if (dedans == 1 && dans_fond == 1) break;
      ecrire(ligne + fin * 4, dedans, dans_fond);
    }
    for (int px = debut; px <= fin && px < pw; ++px) std::memcpy(ligne + px * 4, plein.data(), 4);
  }
  return s;
}

}  // namespace moteur
