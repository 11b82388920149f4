#include "Moteur/graphismes.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "Moteur/journal.hpp"
#include "Moteur/textures.hpp"

namespace moteur {

namespace {
bool est_opaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return s->format->palette == nullptr;
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* ligne = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((ligne[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

namespace {
// A PNG decoded only once its header has given a size the game can hold; nullptr, with its line when `dire`.
SDL_Surface* lire_png(const std::string& chemin, bool dire) {
  auto illisible = [&]() -> SDL_Surface* {
    if (dire) journal("ERREUR TARVEX : image illisible : " + chemin);
    return nullptr;
  };
  const std::string complet = Images::instance().dossier() + "/" + chemin;
  SDL_RWops* f = SDL_RWFromFile(complet.c_str(), "rb");
  if (f == nullptr) return illisible();
  // Signature, then the IHDR chunk: its length, its name, the width and height in big-endian order.
  std::array<unsigned char, 24> e{};
  if (SDL_RWread(f, e.data(), 1, e.size()) != e.size() || std::memcmp(e.data(), "\x89PNG\r\n\x1a\n", 8) != 0 ||
      std::memcmp(e.data() + 12, "IHDR", 4) != 0 || SDL_RWseek(f, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(f);
    return illisible();
  }
  auto mot = [&](std::size_t i) {
    return (std::uint32_t{e[i]} << 24) | (std::uint32_t{e[i + 1]} << 16) | (std::uint32_t{e[i + 2]} << 8) |
           std::uint32_t{e[i + 3]};
  };
  const std::uint32_t w = mot(16), h = mot(20);
  if (w > Graphisme::cote_max || h > Graphisme::cote_max || std::uint64_t{w} * h > Graphisme::pixels_max) {
    SDL_RWclose(f);
    if (dire)
      journal("ERREUR TARVEX : image trop grande : " + chemin + " (" + std::to_string(w) + " x " + std::to_string(h) +
              ")");
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadTyped_RW(f, 1, "PNG");
  return s != nullptr ? s : illisible();
}
}  // namespace

Graphisme::Graphisme(std::string chemin, bool lire) : chemin_(std::move(chemin)) {
  if (!lire) return;
  surface_ = lire_png(chemin_, true);
  if (surface_ == nullptr) return;
  w_ = surface_->w;
  h_ = surface_->h;
  opaque_ = est_opaque(surface_);
}

Graphisme::~Graphisme() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

SDL_Texture* Graphisme::texture(SDL_Renderer* renderer) {
  if (texture_ != nullptr && renderer_ == renderer) return texture_;
  if (w_ == 0) return nullptr;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  if (surface_ == nullptr) {  // made already for another target: read the file again
    surface_ = lire_png(chemin_, false);
    if (surface_ == nullptr) return nullptr;
  }
  texture_ = creer_texture(renderer, surface_);
  renderer_ = renderer;
  if (texture_ != nullptr) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface_);  // the texture holds the pixels now
    surface_ = nullptr;
  }
  return texture_;
}

void Graphisme::oublier_texture(SDL_Renderer* renderer) {
  if (texture_ == nullptr || (renderer != nullptr && renderer != renderer_)) return;
  SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

Images& Images::instance() {
  static Images images;
  return images;
}

void Images::configurer(const std::string& dossier_ressources) {
  vider();
  dossier_ = dossier_ressources;
}

std::shared_ptr<Graphisme> Images::prendre(const std::string& chemin) {
  if (const auto r = reserve_.empty() ? reserve_.end() : reserve_.find(chemin); r != reserve_.end()) {
    auto g = std::move(r->second);  // its user holds it from now on
    reserve_.erase(r);
    return g;
  }
  auto& place = graphismes_[chemin];
  if (auto g = place.lock()) return g;
  const auto connue = tailles_.find(chemin);
  auto g = std::make_shared<Graphisme>(chemin, connue == tailles_.end() || connue->second.first > 0);
  place = g;
  tailles_[chemin] = {g->largeur(), g->hauteur()};
  return g;
}

bool Images::taille(const std::string& chemin, int& w, int& h) {
  auto it = tailles_.find(chemin);
  if (it == tailles_.end()) {
    prendre(chemin);  // read once; its size stays known after the picture goes
    it = tailles_.find(chemin);
  }
  w = it->second.first;
  h = it->second.second;
  return w > 0;
}

void Images::oublier_textures(SDL_Renderer* renderer) {
  for (auto& [chemin, place] : graphismes_) {
    if (auto g = place.lock()) g->oublier_texture(renderer);
  }
}

std::shared_ptr<Graphisme> Images::reserver(const std::string& chemin) {
  if (const auto r = reserve_.find(chemin); r != reserve_.end()) return r->second;
  auto g = prendre(chemin);
  reserve_[chemin] = g;
  return g;
}

std::shared_ptr<Graphisme> Images::reservee(const std::string& chemin) const {
  const auto r = reserve_.find(chemin);
  return r == reserve_.end() ? nullptr : r->second;
}

void Images::vider() {
  reserve_.clear();
  oublier_textures(nullptr);
  graphismes_.clear();
  tailles_.clear();
}

std::size_t Images::en_memoire() const {
  return static_cast<std::size_t>(
      std::count_if(graphismes_.begin(), graphismes_.end(), [](const auto& p) { return !p.second.expired(); }));
}

}  // namespace moteur
