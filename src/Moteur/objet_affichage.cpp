#include "Moteur/objet_affichage.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "Moteur/dessin.hpp"
#include "Moteur/groupe.hpp"

namespace moteur {

Affine ObjetAffichage::transformation_locale() const {
  const double r = rotation * std::numbers::pi / 180.0;
  const double cs = std::cos(r), sn = std::sin(r);
  Affine m{cs * echelle_x, sn * echelle_x, -sn * echelle_y, cs * echelle_y, x, y};
  if (ancre_sur_boite()) {
    const Limites b = boite_locale();
    const double ox = b.xMin + ancre_x * b.largeur(), oy = b.yMin + ancre_y * b.hauteur();
    m = m * Affine{1, 0, 0, 1, -ox, -oy};
  }
  return m;
}

Affine ObjetAffichage::transformation_monde() const {
  Affine m = transformation_locale();
  for (const Groupe* p = parent_; p != nullptr; p = p->parent()) m = p->transformation_locale() * m;
  return m;
}

Limites ObjetAffichage::limites() const { return englober(transformation_monde(), boite_locale()); }

bool ObjetAffichage::releve_changement() {
  const std::array<double, 9> etat = {
      x, y, ancre_x, ancre_y, echelle_x, echelle_y, rotation, alpha, visible ? 1.0 : 0.0};
  const bool contenu = contenu_change();  // always asked, so that it remembers what it saw
  const bool cache = !visible || alpha <= 0, etait_cache = vu_[8] == 0 || vu_[7] <= 0;
  const bool change = !(cache && etait_cache) && (contenu || etat != vu_);
  vu_ = etat;
  return change;
}

void ObjetAffichage::retirer() {
  retire_ = true;
  if (parent_ != nullptr) parent_->enlever(this);
}

void ObjetAffichage::devant() {
  if (parent_ != nullptr) parent_->mettre_devant(this);
}

void ObjetAffichage::derriere() {
  if (parent_ != nullptr) parent_->mettre_derriere(this);
}

void ObjetAffichage::dessiner_texture(Rendu& rendu, const Affine& monde, double alpha_total, SDL_Texture* texture,
                                      const Limites& boite, Couleur teinte, bool opaque) {
  if (texture == nullptr || alpha_total <= 0) return;
  const SDL_Color c{octet(teinte.r), octet(teinte.g), octet(teinte.b), octet(alpha_total * teinte.a)};
  if (copier_droit(rendu, this, monde, texture, nullptr, boite, c, opaque)) return;
  if (copier_tourne(rendu, this, monde, texture, nullptr, boite, c)) return;
  remplir_triangles(rendu, this, monde, texture, boite, {0, 0, 1, 1}, c);
}

}  // namespace moteur
