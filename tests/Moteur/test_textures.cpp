#include <SDL.h>
#include <gtest/gtest.h>

#include "Moteur/affichage.hpp"

namespace {

// SDL frees a renderer's textures with it, and a later renderer may be given the same address: a kept texture is
// neither reused nor freed once its renderer is said gone, whatever address comes next.
TEST(TextureDeRendu, AKeptTextureDiesWithItsRendererEvenWhenTheAddressComesBack) {
  SDL_Surface* cible = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(cible, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(cible);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
  ASSERT_NE(texture, nullptr);
  {
    moteur::TextureDeRendu gardee;
    gardee.garder(renderer, texture);
    EXPECT_EQ(gardee.pour(renderer), texture);
    // Said gone, while the same address is still handed over: as if a new renderer had taken the old one's place.
    moteur::renderer_detruit(renderer);
    EXPECT_EQ(gardee.pour(renderer), nullptr);
    gardee.liberer();
  }
  int w = 0;
  EXPECT_EQ(SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr), 0);  // not freed behind its renderer's back
  EXPECT_EQ(w, 4);
  moteur::TextureDeRendu nouvelle;  // the renderer, known again under a new number, is served again
  nouvelle.garder(renderer, texture);
  EXPECT_EQ(nouvelle.pour(renderer), texture);
  nouvelle.liberer();
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(cible);
}

}  // namespace
