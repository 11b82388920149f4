#include "Moteur/textures.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace moteur {

SDL_Texture* creer_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
  static Uint64 derniere = 0;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (t != nullptr) SDL_SetTextureUserData(t, reinterpret_cast<void*>(static_cast<std::uintptr_t>(++derniere)));
  return t;
}

namespace {
// Live renderers and their numbers; a number is never given twice, an address may be.
std::vector<std::pair<SDL_Renderer*, Uint64>>& renderers_vivants() {
  static std::vector<std::pair<SDL_Renderer*, Uint64>> vivants;
  return vivants;
}

Uint64 numero_renderer(SDL_Renderer* renderer) {
  static Uint64 dernier = 0;
  auto& vivants = renderers_vivants();
  for (const auto& [r, n] : vivants) {
    if (r == renderer) return n;
  }
  vivants.emplace_back(renderer, ++dernier);
  return dernier;
}

bool renderer_vit(Uint64 numero) {
  const auto& vivants = renderers_vivants();
  return std::any_of(vivants.begin(), vivants.end(), [numero](const auto& v) { return v.second == numero; });
}
}  // namespace

namespace {
// The shared textures by renderer and look.
struct TexturesBoites {
  std::map<std::pair<Uint64, std::array<double, 12>>, std::weak_ptr<TextureDeRendu>> vues;
  // The last small ones stay a while after their user goes: the next question's frames come a moment later.
  std::deque<std::shared_ptr<TextureDeRendu>> recentes;
};
// Never destroyed: what it holds goes with its renderer (`renderer_detruit`), not after SDL has closed.
TexturesBoites& textures_boites() {
  static auto* boites = new TexturesBoites;
  return *boites;
}
}  // namespace

void renderer_detruit(SDL_Renderer* renderer) {
  auto& boites = textures_boites();
  std::erase_if(boites.recentes, [renderer](const auto& t) { return t->pour(renderer) != nullptr; });
  auto& vivants = renderers_vivants();
  std::erase_if(vivants, [renderer](const auto& v) { return v.first == renderer; });
}

SDL_Texture* TextureDeRendu::pour(SDL_Renderer* renderer) const {
  return texture_ != nullptr && renderer_ == numero_renderer(renderer) ? texture_ : nullptr;
}

void TextureDeRendu::garder(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (texture != texture_) liberer();
  texture_ = texture;
  renderer_ = numero_renderer(renderer);
}

void TextureDeRendu::liberer() {
  if (texture_ != nullptr && renderer_vit(renderer_)) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = 0;
}

std::shared_ptr<TextureDeRendu> texture_partagee(SDL_Renderer* renderer, const std::array<double, 12>& cle, bool petite,
                                                 const std::function<SDL_Texture*()>& creer) {
  const Uint64 numero = numero_renderer(renderer);
  auto& boites = textures_boites();
  auto& place = boites.vues[{numero, cle}];
  if (auto t = place.lock(); t && t->pour(renderer) != nullptr) return t;
  SDL_Texture* texture = creer();
  if (texture == nullptr) return nullptr;
  auto t = std::make_shared<TextureDeRendu>();
  t->garder(renderer, texture);
  place = t;
  constexpr std::size_t gardees = 8;
  if (petite) {
    boites.recentes.push_back(t);
    if (boites.recentes.size() > gardees) boites.recentes.pop_front();
  }
  if (boites.vues.size() > 64) std::erase_if(boites.vues, [](const auto& v) { return v.second.expired(); });
  return t;
}

}  // namespace moteur
