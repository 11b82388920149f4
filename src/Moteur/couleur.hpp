#pragma once
#include <SDL.h>

#include <algorithm>

namespace moteur {

struct Couleur {
  double r = 1, g = 1, b = 1, a = 1;  // components from 0 to 1
  static Couleur octets(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
};

// A component from 0 to 1 as a byte, rounded.
inline Uint8 octet(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

}  // namespace moteur
