/*
 * Draws the scene to a given renderer or to an offscreen surface of the same pixel size. Both ways
 * end in dessiner(Rendu&), which paints the scene and then covers the margins; capture goes
 * through dessiner_hors_ecran, which first makes sure the surface and its renderer exist.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"

namespace moteur {

Rendu Application::rendu(SDL_Renderer* renderer) {
  // Rounds the scale up to a whole number of at least 1: 1.5 gives 2. The small margin keeps a 2
  // that arithmetic left a hair too big from becoming 3.
  return {renderer, &ecran_, std::max(1, static_cast<int>(std::ceil(ecran_.echelle() - 1e-9)))};
}

void Application::dessiner(SDL_Renderer* renderer) {
  Rendu r = rendu(renderer);
  dessiner(r);
}

void Application::dessiner(Rendu& rendu) {
  SDL_Renderer* renderer = rendu.renderer;
  scene_->dessiner_tout(rendu);
  if (!rendu.dessine()) return;
  // The bands beyond the layout's area stay black, whatever was drawn there.
  const int bx = static_cast<int>(std::floor(ecran_.bande_x())), by = static_cast<int>(std::floor(ecran_.bande_y()));
  if (bx <= 0 && by <= 0) return;
  const int w = ecran_.largeur_px(), h = ecran_.hauteur_px();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Left, right, top, bottom; a side without a band has no width or height and is skipped below.
  // With w 1000 and bx 20, the right band starts at 980.
  const SDL_Rect bandes[] = {{0, 0, bx, h}, {w - bx, 0, bx, h}, {0, 0, w, by}, {0, h - by, w, by}};
  for (const auto& b : bandes) {
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer, &b);
  }
}

bool Application::rendu_hors_ecran() {
  if (surface_hors_ecran_ != nullptr &&
      (surface_hors_ecran_->w != ecran_.largeur_px() || surface_hors_ecran_->h != ecran_.hauteur_px())) {
    // Textures belong to their renderer, so they are forgotten before it goes, and it goes before
    // the surface it draws into.
    Images::instance().oublier_textures(renderer_hors_ecran_);
    renderer_detruit(renderer_hors_ecran_);
    SDL_DestroyRenderer(renderer_hors_ecran_);
    SDL_FreeSurface(surface_hors_ecran_);
    renderer_hors_ecran_ = nullptr;
    surface_hors_ecran_ = nullptr;
  }
  if (surface_hors_ecran_ == nullptr) {
    surface_hors_ecran_ =
        SDL_CreateRGBSurfaceWithFormat(0, ecran_.largeur_px(), ecran_.hauteur_px(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_hors_ecran_ == nullptr) return false;
    renderer_hors_ecran_ = SDL_CreateSoftwareRenderer(surface_hors_ecran_);
  }
  return renderer_hors_ecran_ != nullptr;
}

bool Application::dessiner_hors_ecran() {
  if (!rendu_hors_ecran()) return false;
  dessiner(renderer_hors_ecran_);
  // SDL may queue drawing commands; the surface's pixels are complete only after this.
  SDL_RenderFlush(renderer_hors_ecran_);
  return true;
}

bool Application::capture(const std::string& fichier) {
  if (!dessiner_hors_ecran()) return false;
  if (IMG_SavePNG(surface_hors_ecran_, fichier.c_str()) != 0) {
    journal("ERREUR TARVEX : capture impossible : " + fichier + " : " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace moteur
