#pragma once
#include <array>
#include <memory>
#include <vector>

#include "Moteur/groupe.hpp"

namespace moteur {

// The stage: the root group, drawn over the whole window.
class Scene : public Groupe {
 public:
  Scene() : systeme(std::make_shared<Groupe>()) {}
  Couleur fond{0, 0, 0, 1};
  // The system's own layer (alerts): drawn above the game and touched first.
  std::shared_ptr<Groupe> systeme;
  void dessiner_tout(Rendu& rendu);
  // Whether anything visible changed (the game's layer, the system's, the background) since the last call.
  bool releve_changement() override;
  // The objects with a touch or tap listener under the point, front first.
  // `cote`: a tap's target is taken at least this wide and high about its centre (a finger's size, in units).
  [[nodiscard]] std::vector<ObjetRef> sous_le_point(double px, double py, bool tap, double cote = 0) const;
  void avancer_sprites(double dt_ms);
  // Moves every object of both layers to the new area, each as it follows the edges; the objects that cover the
  // visible area take its new size.
  void redisposer(const Disposition& d);

 private:
  std::array<double, 4> fond_vu_{-1, -1, -1, -1};
  // What `avancer_sprites` walks, kept from frame to frame so that a frame allocates nothing.
  std::vector<ObjetRef> parcours_;
};

}  // namespace moteur
