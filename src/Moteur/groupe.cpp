#include "Moteur/groupe.hpp"

#include <algorithm>

namespace moteur {

Groupe::~Groupe() {
  for (const auto& e : enfants_) e->parent_ = nullptr;
}

void Groupe::inserer(const ObjetRef& enfant) {
  if (!enfant) return;
  if (enfant->parent_ != nullptr) enfant->parent_->enlever(enfant.get());
  enfant->parent_ = this;
  enfant->retire_ = false;
  enfants_.push_back(enfant);
  liste_changee_ = true;
}

void Groupe::inserer_sous(const ObjetRef& enfant, const ObjetAffichage* repere) {
  inserer(enfant);
  if (!enfant || repere == nullptr || repere == enfant.get()) return;
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == repere; });
  if (it == enfants_.end()) return;
  std::rotate(it, enfants_.end() - 1, enfants_.end());
}

void Groupe::enlever(ObjetAffichage* enfant) {
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == enfant; });
  if (it == enfants_.end()) return;
  (*it)->parent_ = nullptr;
  enfants_.erase(it);
  liste_changee_ = true;
}

void Groupe::mettre_devant(ObjetAffichage* enfant) {
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == enfant; });
  if (it == enfants_.end() || it + 1 == enfants_.end()) return;
  std::rotate(it, it + 1, enfants_.end());
  liste_changee_ = true;
}

void Groupe::mettre_derriere(ObjetAffichage* enfant) {
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == enfant; });
  if (it == enfants_.end() || it == enfants_.begin()) return;
  std::rotate(enfants_.begin(), it, it + 1);
  liste_changee_ = true;
}

bool Groupe::contenu_change() {
  const bool c = liste_changee_;
  liste_changee_ = false;
  return c;
}

bool Groupe::releve_changement() {
  const bool soi = ObjetAffichage::releve_changement();
  bool enfants = false;
  for (const auto& e : enfants_) enfants = e->releve_changement() || enfants;
  // Children of a hidden group show nothing; showing the group again is its own change.
  return soi || (enfants && visible && alpha > 0);
}

Limites Groupe::limites_enfants() const {
  if (enfants_.empty()) return {0, 0, 0, 0};
  Limites l{1e18, 1e18, -1e18, -1e18};
  for (const auto& e : enfants_) {
    const Limites b = englober(e->transformation_locale(), e->boite_locale());
    l.xMin = std::min(l.xMin, b.xMin);
    l.yMin = std::min(l.yMin, b.yMin);
    l.xMax = std::max(l.xMax, b.xMax);
    l.yMax = std::max(l.yMax, b.yMax);
  }
  return l;
}

Limites Groupe::limites() const {
  if (enfants_.empty()) {
    double wx = 0, wy = 0;
    transformation_monde().appliquer(0, 0, wx, wy);
    return {wx, wy, wx, wy};
  }
  return englober(transformation_monde(), limites_enfants());
}

void Groupe::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible) return;
  const Affine m = monde * transformation_locale();
  const double a = alpha_parent * alpha;
  // No drawing changes a list of children: the live one, by position, each child held while it draws.
  for (std::size_t i = 0; i < enfants_.size(); ++i) {
    const ObjetRef e = enfants_[i];
    e->dessiner(rendu, m, a);
  }
}

}  // namespace moteur
