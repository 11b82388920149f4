#pragma once
#include <SDL.h>

#include <vector>

#include "Moteur/ecran.hpp"
#include "Moteur/trace.hpp"

namespace moteur {

class CopiesALEchelle;

// What a drawing of the frame is for.
enum class Passe {
  entiere,  // every drawing is made
  notee,    // every drawing is made and noted in `traces`
  releve,   // every drawing is noted in `traces` and its texture made, nothing is drawn
  zone,     // only the drawings that reach `zone` are made, and the clear covers only it; the target is cut to it
};

// Drawing target of one frame: the renderer and the letterbox transform.
struct Rendu {
  SDL_Renderer* renderer = nullptr;
  const Ecran* ecran = nullptr;
  int finesse = 1;  // pixels per content unit used for texts and shapes
  Passe passe = Passe::entiere;
  std::vector<Trace>* traces = nullptr;  // notee, releve
  SDL_Rect zone{};                       // zone
  // When set, scaled straight copies come from here at their drawn size, so that cutting them to the zone changes
  // no pixel; turned ones are drawn whole.
  CopiesALEchelle* echelles = nullptr;

  [[nodiscard]] bool dessine() const { return passe != Passe::releve; }
  [[nodiscard]] bool note() const { return passe == Passe::notee || passe == Passe::releve; }
  [[nodiscard]] bool coupe() const { return passe == Passe::zone; }
  // The same target for another pass.
  [[nodiscard]] Rendu pour_releve(std::vector<Trace>& t) const;
  [[nodiscard]] Rendu pour_zone(const SDL_Rect& z, CopiesALEchelle& e) const;
};

}  // namespace moteur
