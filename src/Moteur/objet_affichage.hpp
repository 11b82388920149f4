#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <memory>

#include "Moteur/affine.hpp"
#include "Moteur/couleur.hpp"
#include "Moteur/ecran.hpp"
#include "Moteur/entrees.hpp"
#include "Moteur/objet.hpp"
#include "Moteur/rendu.hpp"

namespace moteur {

class Groupe;

using EcouteurToucher = std::function<bool(const EvenementToucher&)>;

class ObjetAffichage : public Objet, public std::enable_shared_from_this<ObjetAffichage> {
 public:
  double x = 0, y = 0;
  double ancre_x = 0.5, ancre_y = 0.5;  // reference point, 0..1 of the object's box
  double echelle_x = 1, echelle_y = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  EcouteurToucher ecouteur_toucher;  // touch phases on this object; true stops the propagation
  EcouteurToucher ecouteur_tap;      // a touch that begins and ends on this object
  // When the layout's area changes: horizontal places are the content's own unless laid out from a visible edge,
  // vertical ones are all laid out from the visible edges and the centre.
  Suivi suivi_x = Suivi::contenu, suivi_y = Suivi::proportion;
  bool couvre_visible = false;  // a box as large as the visible area, which it keeps covering

  // Natural size in content units, before scaling.
  [[nodiscard]] virtual double largeur() const = 0;
  [[nodiscard]] virtual double hauteur() const = 0;

  [[nodiscard]] Groupe* parent() const { return parent_; }
  [[nodiscard]] bool retire() const { return retire_; }
  void retirer();
  void devant();
  void derriere();
  // On-screen bounds in content units.
  [[nodiscard]] virtual Limites limites() const;
  [[nodiscard]] Affine transformation_locale() const;
  [[nodiscard]] Affine transformation_monde() const;

  virtual void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) = 0;
  // True when what the object shows differs from what it showed at the last call; remembers it.
  virtual bool releve_changement();

 protected:
  friend class Groupe;
  // The own content (picture frame, text, colours) changed since the last call.
  virtual bool contenu_change() { return false; }
  [[nodiscard]] virtual bool ancre_sur_boite() const { return true; }
  [[nodiscard]] virtual Limites boite_locale() const { return {0, 0, largeur(), hauteur()}; }
  void dessiner_texture(Rendu& rendu, const Affine& monde, double alpha_total, SDL_Texture* texture,
                        const Limites& boite, Couleur teinte = {}, bool opaque = false);
  Groupe* parent_ = nullptr;
  bool retire_ = false;

 private:
  std::array<double, 9> vu_{};
};

using ObjetRef = std::shared_ptr<ObjetAffichage>;

}  // namespace moteur
