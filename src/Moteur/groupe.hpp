#pragma once
#include <vector>

#include "Moteur/objet_affichage.hpp"

namespace moteur {

class Groupe : public ObjetAffichage {
 public:
  Groupe() {
    ancre_x = 0;
    ancre_y = 0;
  }
  // Children kept alive elsewhere no longer name this group as their parent.
  ~Groupe() override;
  Groupe(const Groupe&) = delete;
  Groupe& operator=(const Groupe&) = delete;
  void inserer(const ObjetRef& enfant);
  // Inserts just behind a child of this group; on top when the reference is not one of its children.
  void inserer_sous(const ObjetRef& enfant, const ObjetAffichage* repere);
  void enlever(ObjetAffichage* enfant);
  void mettre_devant(ObjetAffichage* enfant);
  void mettre_derriere(ObjetAffichage* enfant);
  [[nodiscard]] const std::vector<ObjetRef>& enfants() const { return enfants_; }
  [[nodiscard]] double largeur() const override { return limites_enfants().largeur(); }
  [[nodiscard]] double hauteur() const override { return limites_enfants().hauteur(); }
  [[nodiscard]] Limites limites() const override;
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;
  bool releve_changement() override;
  // When true the reference point applies to the children's box, else the origin is the reference.
  bool ancrer_enfants = false;

 protected:
  [[nodiscard]] bool ancre_sur_boite() const override { return ancrer_enfants; }
  [[nodiscard]] Limites boite_locale() const override { return limites_enfants(); }
  [[nodiscard]] Limites limites_enfants() const;
  bool contenu_change() override;

 private:
  std::vector<ObjetRef> enfants_;
  bool liste_changee_ = true;  // a child added, removed or moved in the drawing order
};

}  // namespace moteur
