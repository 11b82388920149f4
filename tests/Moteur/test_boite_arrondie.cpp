#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Moteur/affichage.hpp"

namespace {

// The box's pixels, each worked out from its distance to the edge: the picture the fast drawing must give exactly.
std::vector<Uint8> boite_pixel_par_pixel(int pw, int ph, double rayon, double t, moteur::Couleur f, moteur::Couleur c) {
  const auto octet = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
  std::vector<Uint8> px(static_cast<std::size_t>(pw) * ph * 4);
  const double r = std::clamp(rayon, 0.0, std::min(pw, ph) / 2.0);
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      const double qx = std::abs(x + 0.5 - pw / 2.0) - (pw / 2.0 - r),
                   qy = std::abs(y + 0.5 - ph / 2.0) - (ph / 2.0 - r);
      const double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
      const double dedans = std::clamp(0.5 - d, 0.0, 1.0);
      const double fond = t > 0 ? std::clamp(0.5 - (d + t), 0.0, 1.0) : dedans;
      const double af = f.a * fond, at = c.a * (dedans - fond), a = af + at;
      Uint8* p = &px[(static_cast<std::size_t>(y) * pw + x) * 4];
      if (a <= 0) continue;
      p[0] = octet((f.r * af + c.r * at) / a);
      p[1] = octet((f.g * af + c.g * at) / a);
      p[2] = octet((f.b * af + c.b * at) / a);
      p[3] = octet(a);
    }
  }
  return px;
}

TEST(BoiteArrondie, DrawsEveryPixelAsItsDistanceToTheEdgeSays) {
  const moteur::Couleur sombre{0.1, 0.1, 0.12, 0.85}, vert{0.2, 0.9, 0.3, 1}, clair{1, 1, 1, 0};
  struct Cas {
    int w, h;
    double rayon, trait;
    moteur::Couleur fond, bord;
  };
  const Cas cas[] = {
      {1200, 330, 36, 6, sombre, vert},  // an option at three pixels a unit
      {97, 41, 12.5, 0, sombre, vert},   // no outline, odd sizes
      {60, 20, 40, 3, sombre, vert},     // a radius beyond half the height: round ends
      {50, 50, 0, 2, vert, sombre},      // square corners
      {40, 30, 8, 20, sombre, vert},     // an outline thicker than the box
      {80, 40, 10, 4, clair, vert},      // outline only
      {1, 1, 0.5, 0, vert, vert},        // one pixel
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " rayon " << c.rayon << " trait " << c.trait);
    SDL_Surface* s = moteur::surface_boite_arrondie(c.w, c.h, c.rayon, c.trait, c.fond, c.bord);
    ASSERT_NE(s, nullptr);
    const auto attendu = boite_pixel_par_pixel(c.w, c.h, c.rayon, c.trait, c.fond, c.bord);
    int differents = 0;
    for (int y = 0; y < c.h; ++y) {
      const auto* ligne = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
      differents +=
          std::memcmp(ligne, &attendu[static_cast<std::size_t>(y) * c.w * 4], static_cast<std::size_t>(c.w) * 4) != 0;
    }
    EXPECT_EQ(differents, 0) << "rows differ";
    SDL_FreeSurface(s);
  }
}

// Boxes that look the same are drawn from one texture, one that looks otherwise from its own; a small one's texture
// outlives its box a while (the next question's option frames), and all go with their renderer.
TEST(BoiteArrondie, BoxesThatLookTheSameShareOneTexture) {
  SDL_Surface* cible = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(cible, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(cible);
  ASSERT_NE(renderer, nullptr);
  moteur::Ecran ecran;
  ecran.disposer(200, 100);
  const auto boite = [](moteur::Couleur fond) {
    auto b = std::make_shared<moteur::RectangleArrondi>(40, 20, 4);
    b->remplissage = fond;
    b->epaisseur_trait = 1;
    return b;
  };
  const moteur::Couleur gris{0.2, 0.2, 0.2, 0.8}, rouge{0.9, 0.1, 0.1, 0.8};
  // The texture each box is drawn from, in their order.
  const auto textures = [&](const std::vector<std::shared_ptr<moteur::RectangleArrondi>>& boites) {
    std::vector<moteur::Trace> traces;
    moteur::Rendu r{renderer, &ecran, 2, moteur::Passe::notee, &traces};
    for (const auto& b : boites) b->dessiner(r, moteur::Affine{}, 1);
    std::vector<Uint64> n;
    for (const auto& t : traces) n.push_back(t.numero_texture);
    return n;
  };
  auto a = boite(gris), b = boite(gris), c = boite(rouge);
  const auto premieres = textures({a, b, c});
  ASSERT_EQ(premieres.size(), 3U);
  EXPECT_EQ(premieres[0], premieres[1]);
  EXPECT_NE(premieres[0], premieres[2]);
  b->remplissage = rouge;  // a box that changes takes the look it now has, the other keeps its own
  const auto apres = textures({a, b, c});
  EXPECT_EQ(apres, (std::vector<Uint64>{premieres[0], premieres[2], premieres[2]}));
  a.reset();
  b.reset();
  c.reset();
  EXPECT_EQ(textures({boite(gris)}), (std::vector<Uint64>{premieres[0]})) << "drawn again from the kept texture";
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  renderer = SDL_CreateSoftwareRenderer(cible);
  ASSERT_NE(renderer, nullptr);
  const auto neuves = textures({boite(gris)});
  ASSERT_EQ(neuves.size(), 1U);
  EXPECT_NE(neuves[0], premieres[0]) << "a new renderer makes its own";
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(cible);
}

}  // namespace
