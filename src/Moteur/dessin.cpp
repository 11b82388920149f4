#include "Moteur/dessin.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Moteur/zones.hpp"

namespace moteur {

namespace {
// Notes the drawing when asked, and says whether to draw it.
bool noter(Rendu& rendu, Trace&& t) {
  if (rendu.passe == Passe::entiere) return true;
  float x0 = t.sommets[0], y0 = t.sommets[1], x1 = x0, y1 = y0;
  for (std::size_t i = 2; i < t.sommets.size(); i += 2) {
    x0 = std::min(x0, t.sommets[i]);
    x1 = std::max(x1, t.sommets[i]);
    y0 = std::min(y0, t.sommets[i + 1]);
    y1 = std::max(y1, t.sommets[i + 1]);
  }
  // Two pixels beyond the corners cover the renderers' rounding and filtering.
  const int zx = static_cast<int>(std::floor(x0)) - 2, zy = static_cast<int>(std::floor(y0)) - 2;
  t.zone = {zx, zy, static_cast<int>(std::ceil(x1)) + 2 - zx, static_cast<int>(std::ceil(y1)) + 2 - zy};
  bool dessiner = rendu.dessine();
  if (dessiner && rendu.coupe()) dessiner = SDL_HasIntersection(&rendu.zone, &t.zone) == SDL_TRUE;
  if (rendu.note()) rendu.traces->push_back(t);
  return dessiner;
}

// Turned pictures and triangles are drawn whole: cut, their pixels could shift.
void sans_coupe(Rendu& rendu, bool oui) {
  if (rendu.coupe()) SDL_RenderSetClipRect(rendu.renderer, oui ? nullptr : &rendu.zone);
}
}  // namespace

Uint64 numero_texture(SDL_Texture* t) {
  return static_cast<Uint64>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(t)));
}

// An unturned, unflipped picture is copied as a rectangle, which the software renderer blits many times faster
// than it fills two textured triangles.
bool copier_droit(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const SDL_Rect* source,
                  const Limites& boite, SDL_Color c, bool opaque) {
  if (std::abs(monde.b) > 1e-9 || std::abs(monde.c) > 1e-9 || monde.a <= 0 || monde.d <= 0) return false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  monde.appliquer(boite.xMin, boite.yMin, x0, y0);
  monde.appliquer(boite.xMax, boite.yMax, x1, y1);
  const double px0 = rendu.ecran->vers_px_x(x0), py0 = rendu.ecran->vers_px_y(y0);
  const SDL_FRect dst{static_cast<float>(px0), static_cast<float>(py0),
                      static_cast<float>(rendu.ecran->vers_px_x(x1) - px0),
                      static_cast<float>(rendu.ecran->vers_px_y(y1) - py0)};
  const SDL_BlendMode melange = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (!noter(rendu,
             {.objet = objet,
              .texture = texture,
              .numero_texture = numero_texture(texture),
              .source = source != nullptr ? *source : SDL_Rect{},
              .sommets = {dst.x, dst.y, dst.x + dst.w, dst.y, dst.x + dst.w, dst.y + dst.h, dst.x, dst.y + dst.h},
              .couleur = c,
              .mode = trace_copie | (melange == SDL_BLENDMODE_BLEND ? trace_melange : 0)}))
    return true;
  SDL_Texture* copiee = texture;
  const SDL_Rect* partie = source;
  SDL_FRect ou = dst;
  int sw = 0, sh = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &sw, &sh);
  if (source != nullptr) sw = source->w, sh = source->h;
  // The renderer works in whole pixels: its rectangle is the truncated one.
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  const bool a_l_echelle = w != sw || h != sh;
  if (a_l_echelle && rendu.echelles != nullptr) {
    copiee = rendu.echelles->copie(rendu.renderer, texture, numero_texture(texture), source, w, h);
    if (rendu.coupe()) SDL_RenderSetClipRect(rendu.renderer, &rendu.zone);  // the copy moved the target
    if (copiee != nullptr) {
      partie = nullptr;
      ou.w = static_cast<float>(w);
      ou.h = static_cast<float>(h);
    } else {
      copiee = texture;
    }
  }
  const bool entiere = copiee == texture && a_l_echelle && rendu.coupe();
  if (entiere) SDL_RenderSetClipRect(rendu.renderer, nullptr);
  SDL_SetTextureColorMod(copiee, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(copiee, c.a);
  SDL_SetTextureBlendMode(copiee, melange);
  SDL_RenderCopyF(rendu.renderer, copiee, partie, &ou);
  if (entiere) SDL_RenderSetClipRect(rendu.renderer, &rendu.zone);
  return true;
}

// Turned, or flipped, but not sheared: SDL's turned copy, which the software renderer filters as a GPU does (its
// triangles take the nearest texel and leave turned pictures jagged).
bool copier_tourne(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const SDL_Rect* source,
                   const Limites& boite, SDL_Color c) {
  const double sx = std::hypot(monde.a, monde.b), sy = std::hypot(monde.c, monde.d);
  if (sx < 1e-9 || sy < 1e-9 || std::abs(monde.a * monde.c + monde.b * monde.d) > 1e-9 * sx * sy) return false;
  const double angle = std::atan2(monde.b, monde.a) * 180.0 / std::numbers::pi;
  const bool retourne = monde.a * monde.d - monde.b * monde.c < 0;
  double cx = 0, cy = 0;
  monde.appliquer((boite.xMin + boite.xMax) / 2, (boite.yMin + boite.yMax) / 2, cx, cy);
  const double e = rendu.ecran->echelle();
  const double w = sx * boite.largeur() * e, h = sy * boite.hauteur() * e;
  const double px = rendu.ecran->vers_px_x(cx) - w / 2, py = rendu.ecran->vers_px_y(cy) - h / 2;
  const SDL_FRect dst{static_cast<float>(px), static_cast<float>(py), static_cast<float>(w), static_cast<float>(h)};
  // The corners as drawn, for the areas: the box turned about its centre.
  Trace t{.objet = objet,
          .texture = texture,
          .numero_texture = numero_texture(texture),
          .source = source != nullptr ? *source : SDL_Rect{},
          .uv = {static_cast<float>(angle), retourne ? 1.0F : 0.0F},
          .couleur = c,
          .mode = trace_tournee | trace_melange};
  const double xs[4] = {boite.xMin, boite.xMax, boite.xMax, boite.xMin};
  const double ys[4] = {boite.yMin, boite.yMin, boite.yMax, boite.yMax};
  for (std::size_t i = 0; i < 4; ++i) {
    double wx = 0, wy = 0;
    monde.appliquer(xs[i], ys[i], wx, wy);
    t.sommets[2 * i] = static_cast<float>(rendu.ecran->vers_px_x(wx));
    t.sommets[2 * i + 1] = static_cast<float>(rendu.ecran->vers_px_y(wy));
  }
  if (!noter(rendu, std::move(t))) return true;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  sans_coupe(rendu, true);
  SDL_RenderCopyExF(rendu.renderer, texture, source, &dst, angle, nullptr,
                    retourne ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  sans_coupe(rendu, false);
  return true;
}

void remplir_triangles(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const Limites& boite,
                       const std::array<float, 4>& uv, SDL_Color c) {
  const double xs[4] = {boite.xMin, boite.xMax, boite.xMax, boite.xMin};
  const double ys[4] = {boite.yMin, boite.yMin, boite.yMax, boite.yMax};
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]}, vs[4] = {uv[1], uv[1], uv[3], uv[3]};
  SDL_Vertex sommets[4];
  Trace t{.objet = objet,
          .texture = texture,
          .numero_texture = numero_texture(texture),
          .uv = uv,
          .couleur = c,
          .mode = trace_triangles | trace_melange};
  for (int i = 0; i < 4; ++i) {
    double wx = 0, wy = 0;
    monde.appliquer(xs[i], ys[i], wx, wy);
    sommets[i].position = {static_cast<float>(rendu.ecran->vers_px_x(wx)),
                           static_cast<float>(rendu.ecran->vers_px_y(wy))};
    sommets[i].color = c;
    sommets[i].tex_coord = {us[i], vs[i]};
    t.sommets[static_cast<std::size_t>(2 * i)] = sommets[i].position.x;
    t.sommets[static_cast<std::size_t>(2 * i + 1)] = sommets[i].position.y;
  }
  if (!noter(rendu, std::move(t))) return;
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // The colour comes with the vertices here: the texture's own modulation stays neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  sans_coupe(rendu, true);
  SDL_RenderGeometry(rendu.renderer, texture, sommets, 4, indices, 6);
  sans_coupe(rendu, false);
}

}  // namespace moteur
