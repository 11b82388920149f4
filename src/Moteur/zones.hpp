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

// Scaled copies of textures at the size they are drawn, made by the renderer's own scaling as it would make them
// for one drawing: copied straight, they give the same pixels, and a straight copy can be cut at an area's edge.
class CopiesALEchelle {
 public:
  CopiesALEchelle() = default;
  ~CopiesALEchelle() { vider(); }
  CopiesALEchelle(const CopiesALEchelle&) = delete;
  CopiesALEchelle& operator=(const CopiesALEchelle&) = delete;
  // The part `source` (or all) of the texture numbered `numero`, at w x h; null when it cannot be made. The
  // renderer's target is left as it was, its clip is not.
  SDL_Texture* copie(SDL_Renderer* renderer, SDL_Texture* texture, Uint64 numero, const SDL_Rect* source, int w, int h);
  // Keeps only the copies of textures that these drawings use.
  void garder(const std::vector<Trace>& traces);
  void vider();
  [[nodiscard]] std::size_t nombre() const { return copies_.size(); }

 private:
  struct Copie {
    Uint64 numero = 0;
    SDL_Rect source{};
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
  };
  std::vector<Copie> copies_;
};

// Draws a frame onto a renderer's own target over only what changed since the frame before. Each changed area is
// drawn on a scratch picture, cut to the area (straight copies, scaled ones from `CopiesALEchelle`) or whole
// (turned ones), then copied: the area's pixels come out as in a full drawing, whatever the scaling.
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
  CopiesALEchelle echelles_;
};

}  // namespace moteur
