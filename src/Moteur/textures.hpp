#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <memory>

namespace moteur {

// A texture numbered for `Trace`.
SDL_Texture* creer_texture(SDL_Renderer* renderer, SDL_Surface* surface);

// Say it before SDL_DestroyRenderer: the textures kept by `TextureDeRendu` for that renderer are dead with it.
void renderer_detruit(SDL_Renderer* renderer);

// A texture kept across frames for one renderer. Textures die with their renderer, and a later renderer may be
// given the dead one's address: the texture is used or freed only while the renderer that made it lives.
class TextureDeRendu {
 public:
  TextureDeRendu() = default;
  ~TextureDeRendu() { liberer(); }
  TextureDeRendu(const TextureDeRendu&) = delete;
  TextureDeRendu& operator=(const TextureDeRendu&) = delete;
  // The texture if this renderer made it and still lives, else nothing.
  [[nodiscard]] SDL_Texture* pour(SDL_Renderer* renderer) const;
  // Keeps a texture of this renderer, freeing the previous one if its renderer still lives.
  void garder(SDL_Renderer* renderer, SDL_Texture* texture);
  void liberer();

 private:
  SDL_Texture* texture_ = nullptr;
  Uint64 renderer_ = 0;  // the renderer's number, never reused
};

// The texture of the drawings that look as `cle` says on this renderer, made by `creer` when none lives; `petite`
// ones stay a while after their last user goes.
std::shared_ptr<TextureDeRendu> texture_partagee(SDL_Renderer* renderer, const std::array<double, 12>& cle, bool petite,
                                                 const std::function<SDL_Texture*()>& creer);

}  // namespace moteur
