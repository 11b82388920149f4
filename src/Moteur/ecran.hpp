#pragma once

namespace moteur {

struct Limites {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  [[nodiscard]] double largeur() const { return xMax - xMin; }
  [[nodiscard]] double hauteur() const { return yMax - yMin; }
};

// How a position follows the visible edges when the layout's area changes: fixed in the content area, with the
// low or the high edge (left or top, right or bottom), or in proportion on its side of the content's centre.
enum class Suivi { contenu, bord_min, bord_max, proportion };

// The layout's area before and after a change of the window's size.
struct Disposition {
  Limites avant, apres;
  [[nodiscard]] double x(double x, Suivi s) const;
  [[nodiscard]] double y(double y, Suivi s) const;
};

// Letterbox transform between the 480 x 320 content area and the window's pixels.
// The layout's visible area follows the window's aspect, held between 4:3 and 21:9 (the phones the layout is made
// for); beyond that the window letterboxes it.
class Ecran {
 public:
  static constexpr double largeur_contenu = 480;
  static constexpr double hauteur_contenu = 320;
  static constexpr double aspect_min = 4.0 / 3.0;
  static constexpr double aspect_max = 21.0 / 9.0;

  // Chooses the visible area for this window size, then fits the window to it.
  void disposer(int largeur_px, int hauteur_px);
  // Only the scale and the bands change: the visible area stays.
  void redimensionner(int largeur_px, int hauteur_px);
  [[nodiscard]] int largeur_px() const { return largeur_px_; }
  [[nodiscard]] int hauteur_px() const { return hauteur_px_; }
  [[nodiscard]] double echelle() const { return echelle_; }
  // Screen origin in content units: negative when the layout shows margins.
  [[nodiscard]] double origine_x() const { return origine_x_; }
  [[nodiscard]] double origine_y() const { return origine_y_; }
  // The visible area in content units.
  [[nodiscard]] Limites visible() const;
  // Width and height in pixels of the black band on each side of the visible area.
  [[nodiscard]] double bande_x() const { return bande_x_; }
  [[nodiscard]] double bande_y() const { return bande_y_; }
  [[nodiscard]] double vers_px_x(double x) const { return (x - origine_x_) * echelle_ + bande_x_; }
  [[nodiscard]] double vers_px_y(double y) const { return (y - origine_y_) * echelle_ + bande_y_; }
  [[nodiscard]] double depuis_px_x(double px) const { return (px - bande_x_) / echelle_ + origine_x_; }
  [[nodiscard]] double depuis_px_y(double py) const { return (py - bande_y_) / echelle_ + origine_y_; }

 private:
  int largeur_px_ = 960, hauteur_px_ = 640;
  double largeur_zone_ = largeur_contenu, hauteur_zone_ = hauteur_contenu;
  double echelle_ = 2, origine_x_ = 0, origine_y_ = 0, bande_x_ = 0, bande_y_ = 0;
};

}  // namespace moteur
