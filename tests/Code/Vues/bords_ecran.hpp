#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tools.hpp"

namespace test {

// Taps at the very edges of the visible screen, on the shapes whose visible screen passes the layout's 480 x 320.
struct Bord {
  const char* nom;
  int largeur, hauteur;
  char cote;  // 'g', 'd', 'h' or 'b'
};

// A point 2 units inside the given edge, at the middle of it.
inline std::pair<double, double> point_du_bord(char cote) {
  switch (cote) {
    case 'g':
      return {tools::bord_gauche_abs + 2, tools::milieuY};
    case 'd':
      return {tools::bord_droit_abs - 2, tools::milieuY};
    case 'h':
      return {tools::milieuX, tools::bord_haut + 2};
    default:
      return {tools::milieuX, tools::bord_bas - 2};
  }
}

inline const auto bords =
    ::testing::Values(Bord{"Large_Gauche", 1387, 640, 'g'}, Bord{"Large_Droite", 1387, 640, 'd'},
                      Bord{"QuatreTiers_Haut", 960, 720, 'h'}, Bord{"QuatreTiers_Bas", 960, 720, 'b'});

}  // namespace test
