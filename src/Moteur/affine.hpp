#pragma once
#include "Moteur/ecran.hpp"

namespace moteur {

// x' = a x + c y + tx ; y' = b x + d y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  [[nodiscard]] Affine operator*(const Affine& o) const;
  void appliquer(double x, double y, double& ox, double& oy) const;
};

// The axis-aligned box around a box's four corners once transformed.
[[nodiscard]] Limites englober(const Affine& m, const Limites& boite);

}  // namespace moteur
