#include "Moteur/affine.hpp"

#include <algorithm>

namespace moteur {

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

void Affine::appliquer(double px, double py, double& ox, double& oy) const {
  ox = a * px + c * py + tx;
  oy = b * px + d * py + ty;
}

Limites englober(const Affine& m, const Limites& boite) {
  const double xs[2] = {boite.xMin, boite.xMax}, ys[2] = {boite.yMin, boite.yMax};
  Limites l{1e18, 1e18, -1e18, -1e18};
  for (double bx : xs) {
    for (double by : ys) {
      double wx = 0, wy = 0;
      m.appliquer(bx, by, wx, wy);
      l.xMin = std::min(l.xMin, wx);
      l.yMin = std::min(l.yMin, wy);
      l.xMax = std::max(l.xMax, wx);
      l.yMax = std::max(l.yMax, wy);
    }
  }
  return l;
}

}  // namespace moteur
