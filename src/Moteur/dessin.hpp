#pragma once
#include <SDL.h>

#include <array>

#include "Moteur/affine.hpp"
#include "Moteur/rendu.hpp"

// How the display objects put a texture on the target; for their own files only.
namespace moteur {

[[nodiscard]] Uint64 numero_texture(SDL_Texture* t);
// Each returns false when the transform is not of its kind, and draws nothing then.
bool copier_droit(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const SDL_Rect* source,
                  const Limites& boite, SDL_Color c, bool opaque = false);
bool copier_tourne(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const SDL_Rect* source,
                   const Limites& boite, SDL_Color c);
void remplir_triangles(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const Limites& boite,
                       const std::array<float, 4>& uv, SDL_Color c);

}  // namespace moteur
