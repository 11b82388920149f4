#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace moteur {

// One picture file, decoded once and shared by every object showing it; its texture is made at its first
// drawing and both go with its last user.
class Graphisme {
 public:
  // Unreadable files are tried once only: `lire` false makes an empty picture.
  Graphisme(std::string chemin, bool lire);
  // The largest picture read: well over any the game ships (1800 pixels wide, 1.1 million pixels), well under
  // what would exhaust a phone's memory. The size is read from the header, so a larger one is never decoded.
  static constexpr std::uint32_t cote_max = 4096;
  static constexpr std::uint64_t pixels_max = std::uint64_t{4} << 20;
  ~Graphisme();
  Graphisme(const Graphisme&) = delete;
  Graphisme& operator=(const Graphisme&) = delete;
  [[nodiscard]] int largeur() const { return w_; }
  [[nodiscard]] int hauteur() const { return h_; }
  [[nodiscard]] bool lu() const { return w_ > 0; }
  // No pixel lets the background through: drawn at full opacity, it is copied without blending.
  [[nodiscard]] bool opaque() const { return opaque_; }
  SDL_Texture* texture(SDL_Renderer* renderer);
  void oublier_texture(SDL_Renderer* renderer);

 private:
  std::string chemin_;
  int w_ = 0, h_ = 0;
  bool opaque_ = false;
  SDL_Surface* surface_ = nullptr;  // kept only until the texture is made
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

class Images {
 public:
  static Images& instance();
  void configurer(const std::string& dossier_ressources);
  // The shared picture of this path, loaded when no object holds it.
  std::shared_ptr<Graphisme> prendre(const std::string& chemin);
  // Pixel size of the picture; false when it cannot be read.
  bool taille(const std::string& chemin, int& w, int& h);
  // Before a renderer goes: the textures it made go first.
  void oublier_textures(SDL_Renderer* renderer);
  // Decodes the picture now, ahead of its first user, and holds it until an object takes it (or `vider`): the
  // screen that shows it then finds it ready.
  std::shared_ptr<Graphisme> reserver(const std::string& chemin);
  // The picture held for its first user, if it still waits for one.
  [[nodiscard]] std::shared_ptr<Graphisme> reservee(const std::string& chemin) const;
  [[nodiscard]] std::size_t reservees() const { return reserve_.size(); }
  // Lets go of the pictures still waiting for a user that never came (a game prepared, then not played that way).
  void lacher_reserve() { reserve_.clear(); }
  void vider();
  [[nodiscard]] const std::string& dossier() const { return dossier_; }
  [[nodiscard]] std::size_t en_memoire() const;  // pictures held by at least one object

 private:
  std::string dossier_;
  std::map<std::string, std::weak_ptr<Graphisme>> graphismes_;
  std::map<std::string, std::pair<int, int>> tailles_;
  std::map<std::string, std::shared_ptr<Graphisme>> reserve_;
};

}  // namespace moteur
