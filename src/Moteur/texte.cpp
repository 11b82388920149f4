#include "Moteur/texte.hpp"

#include "Moteur/polices.hpp"

namespace moteur {

Texte::Texte(std::string texte_utf8, std::string police, int taille, Couleur couleur)
    : texte_(std::move(texte_utf8)), police_(std::move(police)), taille_(taille), couleur_(couleur) {
  invalider();
}

Texte::~Texte() = default;

void Texte::invalider() {
  const auto [w, h] = Polices::instance().mesurer(police_, taille_, texte_);
  w_ = w;
  h_ = h;
  texture_.liberer();
  modifie_ = true;
}

bool Texte::contenu_change() {
  const bool c = modifie_;
  modifie_ = false;
  return c;
}

void Texte::changer_texte(const std::string& texte_utf8) {
  if (texte_utf8 == texte_) return;
  texte_ = texte_utf8;
  invalider();
}

void Texte::changer_couleur(Couleur c) {
  couleur_ = c;
  modifie_ = true;
  texture_.liberer();
}

void Texte::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible || texte_.empty()) return;
  // Rendered once per change of content (or of the drawing target), never once per frame.
  SDL_Texture* texture = texture_.pour(rendu.renderer);
  if (texture == nullptr || finesse_texture_ != rendu.finesse) {
    texture = nullptr;
    SDL_Surface* s = Polices::instance().rendre(police_, taille_, texte_, {255, 255, 255, 255}, rendu.finesse, &marge_);
    if (s != nullptr) {
      texture = creer_texture(rendu.renderer, s);
      SDL_FreeSurface(s);
    }
    texture_.garder(rendu.renderer, texture);
    finesse_texture_ = rendu.finesse;
  }
  if (texture == nullptr) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const double f = rendu.finesse, m = marge_ / f;
  const Limites boite{-m, -m, tw / f - m, th / f - m};
  dessiner_texture(rendu, monde * transformation_locale(), alpha_parent * alpha, texture, boite,
                   {couleur_.r, couleur_.g, couleur_.b, couleur_.a});
}

}  // namespace moteur
