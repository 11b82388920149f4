#pragma once
#include <SDL.h>

#include <functional>
#include <vector>

#include "Moteur/affichage.hpp"

namespace moteur {

// The pixels that may differ between two frames drawn as these traces: the old and new places of every drawing
// that changed, came or went, and of every one drawn in another order than before.
[[nodiscard]] std::vector<SDL_Rect> zones_changees(const std::vector<Trace>& avant, const std::vector<Trace>& apres);
// The areas cut to the screen, with those that cost no more drawn as one joined, and at most `maximum` of them.
[[nodiscard]] std::vector<SDL_Rect> regrouper_zones(std::vector<SDL_Rect> zones, int largeur, int hauteur,
                                                    std::size_t maximum = 8);

// Draws a frame onto a renderer's own target over only what changed since the frame before. The drawings that
// reach a changed area are made whole on a scratch picture, then only the areas are copied: a picture cut by an
// area's edge comes out as in a full drawing, whatever the scaling.
class DessinParZones {
 public:
  DessinParZones() = default;
  ~DessinParZones();
  DessinParZones(const DessinParZones&) = delete;
  DessinParZones& operator=(const DessinParZones&) = delete;

  // `dessin` draws the whole frame into the `Rendu` it is given. `tout`: the target's pixels are lost or stale.
  // Returns the areas that changed on the target, in pixels.
  std::vector<SDL_Rect> dessiner(const Rendu& rendu, Uint32 format, const std::function<void(Rendu&)>& dessin,
                                 bool tout);
  // Before its renderer goes.
  void oublier();

 private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* brouillon_ = nullptr;
  int largeur_ = 0, hauteur_ = 0;
  std::vector<Trace> traces_;
};

}  // namespace moteur
