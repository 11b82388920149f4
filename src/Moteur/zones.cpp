#include "Moteur/zones.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace moteur {

namespace {
long aire(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Of the drawings kept in another order, those outside the heaviest run still in the old order (by area): every
// swapped pair has one of them, and a picture sent behind the background marks itself, not the background.
std::vector<std::size_t> deplacees(const std::vector<std::size_t>& places, const std::vector<long>& poids) {
  const std::size_t n = places.size();
  std::vector<long> meilleur(n);
  std::vector<std::size_t> precedent(n, n);
  std::size_t fin = n;
  for (std::size_t i = 0; i < n; ++i) {
    meilleur[i] = poids[i];
    for (std::size_t j = 0; j < i; ++j) {
      if (places[j] < places[i] && meilleur[j] + poids[i] > meilleur[i]) {
        meilleur[i] = meilleur[j] + poids[i];
        precedent[i] = j;
      }
    }
    if (fin == n || meilleur[i] > meilleur[fin]) fin = i;
  }
  std::vector<bool> garde(n, false);
  for (std::size_t i = fin; i < n; i = precedent[i]) garde[i] = true;
  std::vector<std::size_t> autres;
  for (std::size_t i = 0; i < n; ++i) {
    if (!garde[i]) autres.push_back(i);
  }
  return autres;
}
}  // namespace

std::vector<SDL_Rect> zones_changees(const std::vector<Trace>& avant, const std::vector<Trace>& apres) {
  // An object is known by its drawings in order: its first, its second...
  std::map<std::pair<const void*, int>, std::size_t> places;
  std::map<const void*, int> comptes;
  for (std::size_t i = 0; i < avant.size(); ++i) places[{avant[i].objet, comptes[avant[i].objet]++}] = i;
  comptes.clear();
  std::vector<bool> retrouvee(avant.size(), false);
  std::vector<SDL_Rect> zones;
  std::vector<std::size_t> places_gardees;  // old places of the unchanged drawings, in the new order
  std::vector<long> poids;
  std::vector<SDL_Rect> zones_gardees;
  bool dans_l_ordre = true;
  for (const Trace& t : apres) {
    const auto it = places.find({t.objet, comptes[t.objet]++});
    if (it == places.end() || !(avant[it->second] == t)) {
      zones.push_back(t.zone);
      continue;
    }
    retrouvee[it->second] = true;
    dans_l_ordre = dans_l_ordre && (places_gardees.empty() || places_gardees.back() < it->second);
    places_gardees.push_back(it->second);
    poids.push_back(aire(t.zone));
    zones_gardees.push_back(t.zone);
  }
  if (!dans_l_ordre) {
    for (const std::size_t i : deplacees(places_gardees, poids)) zones.push_back(zones_gardees[i]);
  }
  for (std::size_t i = 0; i < avant.size(); ++i) {
    if (!retrouvee[i]) zones.push_back(avant[i].zone);
  }
  return zones;
}

namespace {
SDL_Rect reunion(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u{};
  SDL_UnionRect(&a, &b, &u);
  return u;
}
}  // namespace

std::vector<SDL_Rect> regrouper_zones(std::vector<SDL_Rect> zones, int largeur, int hauteur, std::size_t maximum) {
  const SDL_Rect ecran{0, 0, largeur, hauteur};
  std::vector<SDL_Rect> r;
  for (const SDL_Rect& z : zones) {
    SDL_Rect dedans{};
    if (SDL_IntersectRect(&z, &ecran, &dedans) == SDL_TRUE) r.push_back(dedans);
  }
  // Two areas become one when the joined box is no larger than both together.
  for (bool joint = true; joint;) {
    joint = false;
    for (std::size_t i = 0; i < r.size() && !joint; ++i) {
      for (std::size_t j = i + 1; j < r.size() && !joint; ++j) {
        const SDL_Rect u = reunion(r[i], r[j]);
        if (aire(u) > aire(r[i]) + aire(r[j])) continue;
        r[i] = u;
        r.erase(r.begin() + static_cast<long>(j));
        joint = true;
      }
    }
  }
  if (r.size() > maximum) {
    SDL_Rect u = r.front();
    for (const SDL_Rect& z : r) u = reunion(u, z);
    r = {u};
  }
  return r;
}

SDL_Texture* CopiesALEchelle::copie(SDL_Renderer* renderer, SDL_Texture* texture, Uint64 numero, const SDL_Rect* source,
                                    int w, int h) {
  const SDL_Rect partie = source != nullptr ? *source : SDL_Rect{};
  for (const Copie& c : copies_) {
    if (c.numero == numero && c.w == w && c.h == h && SDL_RectEquals(&c.source, &partie) == SDL_TRUE) return c.texture;
  }
  Uint32 format = 0;
  if (w <= 0 || h <= 0 || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t == nullptr) return nullptr;
  // As the renderer scales for a drawing: opaque and unmodulated first, the colour and blending at the copy.
  SDL_Texture* cible = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, t);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderCopy(renderer, texture, source, nullptr);
  SDL_SetRenderTarget(renderer, cible);
  copies_.push_back({numero, partie, w, h, t});
  return t;
}

void CopiesALEchelle::garder(const std::vector<Trace>& traces) {
  std::vector<Uint64> utilisees;
  utilisees.reserve(traces.size());
  for (const Trace& t : traces) utilisees.push_back(t.numero_texture);
  std::sort(utilisees.begin(), utilisees.end());
  std::erase_if(copies_, [&](const Copie& c) {
    if (std::binary_search(utilisees.begin(), utilisees.end(), c.numero)) return false;
    SDL_DestroyTexture(c.texture);
    return true;
  });
}

void CopiesALEchelle::vider() {
  for (const Copie& c : copies_) SDL_DestroyTexture(c.texture);
  copies_.clear();
}

DessinParZones::~DessinParZones() { oublier(); }

void DessinParZones::oublier() {
  echelles_.vider();
  if (brouillon_ != nullptr) SDL_DestroyTexture(brouillon_);
  brouillon_ = nullptr;
  renderer_ = nullptr;
  traces_.clear();
}

std::vector<SDL_Rect> DessinParZones::dessiner(const Rendu& rendu, Uint32 format,
                                               const std::function<void(Rendu&)>& dessin, bool tout) {
  SDL_Renderer* r = rendu.renderer;
  SDL_SetRenderTarget(r, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  if (brouillon_ == nullptr || r != renderer_ || w != largeur_ || h != hauteur_) {
    if (r == renderer_) oublier();
    brouillon_ = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
    renderer_ = r;
    largeur_ = w;
    hauteur_ = h;
    traces_.clear();
    tout = true;
  }
  const SDL_Rect ecran{0, 0, w, h};
  if (brouillon_ == nullptr) {  // no scratch picture: the whole frame, straight onto the target
    Rendu direct = rendu;
    dessin(direct);
    return {ecran};
  }

  std::vector<Trace> traces;
  Rendu releve = rendu.pour_releve(traces);
  dessin(releve);
  std::vector<SDL_Rect> zones =
      tout ? std::vector<SDL_Rect>{ecran} : regrouper_zones(zones_changees(traces_, traces), w, h);
  traces_ = std::move(traces);
  if (zones.empty()) return zones;

  // One area at a time, copied at once: what a whole drawing spills beyond its area is covered by the next.
  SDL_SetTextureBlendMode(brouillon_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& z : zones) {
    SDL_SetRenderTarget(r, brouillon_);
    SDL_RenderSetClipRect(r, &z);
    Rendu partiel = rendu.pour_zone(z, echelles_);
    dessin(partiel);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderCopy(r, brouillon_, &z, &z);
  }
  echelles_.garder(traces_);
  return zones;
}

}  // namespace moteur
