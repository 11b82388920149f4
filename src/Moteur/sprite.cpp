#include "Moteur/sprite.hpp"

#include <algorithm>

#include "Moteur/dessin.hpp"

namespace moteur {

Sprite::Sprite(std::shared_ptr<FeuilleSprites> feuille, std::vector<Sequence> sequences)
    : feuille_(std::move(feuille)), graphisme_(Images::instance().prendre(feuille_->chemin)) {
  for (auto& s : sequences) definir_sequence(s);
}

bool Sprite::contenu_change() {
  const bool c = image_ != image_vue_;
  image_vue_ = image_;
  return c;
}

void Sprite::definir_sequence(const Sequence& s) {
  sequences_[s.nom] = s;
  if (courante_.empty()) {
    courante_ = s.nom;
    image_ = s.image(0);
  }
}

const Sequence* Sprite::sequence_courante() const {
  auto it = sequences_.find(courante_);
  return it == sequences_.end() ? nullptr : &it->second;
}

void Sprite::choisir_sequence(const std::string& nom) {
  if (sequences_.count(nom) == 0) return;
  courante_ = nom;
  temps_ms_ = 0;
  lecture_ = fini_ = false;
  image_ = sequences_[nom].image(0);
}

void Sprite::jouer() {
  if (fini_) {  // a sequence that has ended plays again from its start
    temps_ms_ = 0;
    fini_ = false;
  }
  lecture_ = sequence_courante() != nullptr;
}
void Sprite::pause() { lecture_ = false; }

void Sprite::avancer(double dt_ms) {
  const Sequence* s = sequence_courante();
  if (!lecture_ || s == nullptr || s->taille() <= 0) return;
  temps_ms_ += dt_ms;
  const int n = s->taille();
  const bool rebond = s->direction == "bounce" && n > 1;
  const int pas_par_boucle = rebond ? 2 * n - 2 : n;
  const double par_image = s->duree_ms / std::max(1, pas_par_boucle);
  long pas = static_cast<long>(temps_ms_ / std::max(1.0, par_image) + 1e-9);
  bool fini = false;
  if (s->boucles > 0 && pas >= static_cast<long>(pas_par_boucle) * s->boucles) {
    pas = static_cast<long>(pas_par_boucle) * s->boucles - 1;
    fini = true;
  }
  int k = static_cast<int>(pas % pas_par_boucle);
  if (rebond && k >= n) k = pas_par_boucle - k;
  if (fini && rebond) k = 0;  // a bounce comes back to its first frame
  image_ = s->image(k);
  if (fini) {
    lecture_ = false;
    fini_ = true;
    if (ecouteur_sprite) ecouteur_sprite("ended");
  }
}

void Sprite::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible) return;
  SDL_Texture* t = graphisme_->texture(rendu.renderer);
  int tw = 0, th = 0;
  if (t == nullptr || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return;
  const int par_ligne = std::max(1, tw / std::max(1, feuille_->largeur_image));
  const int i = image_ - 1;
  const float u0 = static_cast<float>((i % par_ligne) * feuille_->largeur_image) / static_cast<float>(tw);
  const float v0 = static_cast<float>((i / par_ligne) * feuille_->hauteur_image) / static_cast<float>(th);
  const float du = static_cast<float>(feuille_->largeur_image) / static_cast<float>(tw);
  const float dv = static_cast<float>(feuille_->hauteur_image) / static_cast<float>(th);
  const Affine m = monde * transformation_locale();
  const SDL_Color c{255, 255, 255, octet(alpha_parent * alpha)};
  if (c.a == 0) return;
  const Limites boite{0, 0, largeur(), hauteur()};
  const SDL_Rect source{(i % par_ligne) * feuille_->largeur_image, (i / par_ligne) * feuille_->hauteur_image,
                        feuille_->largeur_image, feuille_->hauteur_image};
  if (copier_droit(rendu, this, m, t, &source, boite, c)) return;
  if (copier_tourne(rendu, this, m, t, &source, boite, c)) return;
  remplir_triangles(rendu, this, m, t, boite, {u0, v0, u0 + du, v0 + dv}, c);
}

}  // namespace moteur
