#pragma once
#include <SDL.h>

#include <array>

namespace moteur {

// One drawing of a frame, with all that decides its pixels: two equal traces draw the same pixels.
struct Trace {
  const void* objet = nullptr;
  SDL_Texture* texture = nullptr;
  Uint64 numero_texture = 0;  // textures are never changed in place; a new one has a new number
  SDL_Rect source{};
  std::array<float, 8> sommets{};  // corners in pixels
  std::array<float, 4> uv{};
  SDL_Color couleur{};
  int mode = 0;     // how it is drawn: straight copy or triangles, and the blending
  SDL_Rect zone{};  // every pixel it may touch
  bool operator==(const Trace& o) const;
};

// `Trace::mode`: one kind, with `trace_melange` when blended.
enum : int { trace_copie = 1, trace_triangles = 2, trace_remplissage = 3, trace_tournee = 4, trace_melange = 16 };

}  // namespace moteur
