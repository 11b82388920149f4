#include "Moteur/rendu.hpp"

namespace moteur {

Rendu Rendu::pour_releve(std::vector<Trace>& t) const {
  Rendu r = *this;
  r.passe = Passe::releve;
  r.traces = &t;
  return r;
}

Rendu Rendu::pour_zone(const SDL_Rect& z, CopiesALEchelle& e) const {
  Rendu r = *this;
  r.passe = Passe::zone;
  r.traces = nullptr;
  r.zone = z;
  r.echelles = &e;
  return r;
}

}  // namespace moteur
