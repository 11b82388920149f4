/*
 * Draws one word twice at the same spot, coloured then black, captures the screen to a PNG and
 * counts reddish and near-black pixels to show that both layers remain visible.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "harnais.hpp"

namespace {

// The outlined difficulty word: "#44 Font" in colour under "#44 Font Shadow" in black gives an outline.
TEST(EcranEssai, OutlinedWordHasAColouredInsideAndABlackEdge) {
  test::Harnais h;
  h.demarrer();
  for (const auto& e : std::vector<moteur::ObjetRef>(h.app().scene().enfants())) e->visible = false;
  auto& scene = h.app().scene();
  auto plein = std::make_shared<moteur::Texte>("difficile", "#44 Font", 40, moteur::Couleur::octets(230, 60, 60));
  auto contour = std::make_shared<moteur::Texte>("difficile", "#44 Font Shadow", 40, moteur::Couleur::octets(0, 0, 0));
  // Insertion order matters: the black text goes in last, so it lies over the coloured one.
  for (const auto& t : {plein, contour}) {
    t->x = 240;
    t->y = 160;
    scene.inserer(t);
  }
  EXPECT_EQ(plein->largeur(), contour->largeur()) << "both are laid out as the same word";
  // White passes neither colour test below, so the background adds to neither count.
  scene.fond = {1, 1, 1, 1};
  const std::string fichier = h.capture("police-contour");
  SDL_Surface* png = IMG_Load(fichier.c_str());
  ASSERT_NE(png, nullptr);
  // RGBA32 fixes the byte order as R, G, B, A on every platform, which the p[0] to p[2] reads rely
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  int rouges = 0, noirs = 0;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      // The fill (230, 60, 60) counts as red; an edge pixel blended halfway to black, (115, 30,
      // 30), counts as neither.
      rouges += p[0] > 200 && p[1] < 90 && p[2] < 90;
      noirs += p[0] < 40 && p[1] < 40 && p[2] < 40;
    }
  }
  EXPECT_GT(rouges, 3000) << "the inside stays coloured";
  EXPECT_GT(noirs, 1500) << "a black band runs along the letters";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

}  // namespace
