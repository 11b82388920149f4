/*
 * Compares two drawings field by field; `zone` takes no part, so any other field added to `Trace`
 * must be listed here.
 */
#include "Moteur/trace.hpp"

#include <tuple>

namespace moteur {

bool Trace::operator==(const Trace& o) const {
  const auto cle = [](const Trace& t) {
    return std::tie(t.objet, t.texture, t.numero_texture, t.source.x, t.source.y, t.source.w, t.source.h, t.sommets,
                    t.uv, t.couleur.r, t.couleur.g, t.couleur.b, t.couleur.a, t.mode);
  };
  return cle(*this) == cle(o);
}

}  // namespace moteur
