#include "Moteur/application.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>
#include <thread>
#endif

namespace moteur {

void Application::pas() {
  pas_image();
  if (avance_permise_ && !en_avance_.empty()) avancer_en_avance();
}

void Application::pas_image() {
#ifdef __EMSCRIPTEN__
  const double debut = emscripten_get_now();
#endif
  if (fenetre_ != nullptr || SDL_WasInit(SDL_INIT_EVENTS) != 0) lire_evenements_sdl();
  verifier_plein_ecran();
  ++numero_image_;
  temps_ms_ += duree_image_ms;
  push_.distribuer();
  reseau_.pomper();
  audio_.avancer();
  animations_.avancer(temps_ms_);
  scene_->avancer_sprites(duree_image_ms);
  if (par_image) par_image();
#ifdef __EMSCRIPTEN__
  // A step whose own work took a frame's time (a screen built) draws in the next browser frame, not in the same task:
  // the page shows its last picture a frame longer rather than freezing for both. Never twice in a row.
  dessin_reporte_ = !dessin_reporte_ && emscripten_get_now() - debut > duree_image_ms;
  if (dessin_reporte_) return;
#endif
  // Drawn only when something visible changed; the window keeps showing the last frame otherwise.
  const bool tout = a_redessiner_;
  const bool change = scene_->releve_changement() || tout;
  a_redessiner_ = false;
  if (!change) return;
  ++images_dessinees_;
  if (renderer_ == nullptr) return;
  SDL_Surface* surface = par_zones_ ? SDL_GetWindowSurface(fenetre_) : nullptr;
  if (surface == nullptr) {
    zones_.oublier();  // what it last drew is no longer what the window shows
    dessiner(renderer_);
    SDL_RenderPresent(renderer_);
    return;
  }
  const auto zones = zones_.dessiner(
      rendu(renderer_), surface->format->format, [this](Rendu& r) { dessiner(r); }, tout);
  SDL_RenderFlush(renderer_);
  if (!zones.empty()) SDL_UpdateWindowSurfaceRects(fenetre_, zones.data(), static_cast<int>(zones.size()));
}

#ifndef __EMSCRIPTEN__
int Application::executer() {
  using horloge = std::chrono::steady_clock;
  const long limite = options_.images >= 0 ? options_.images : (fenetre_ != nullptr ? -1 : 60);
  auto prochaine = horloge::now();
  while (en_marche_ && (limite < 0 || numero_image_ < limite)) {
    pas();
    if (fenetre_ != nullptr) {
      prochaine += std::chrono::microseconds(16667);
      const auto maintenant = horloge::now();
      if (prochaine > maintenant) {
        std::this_thread::sleep_until(prochaine);
      } else if (maintenant - prochaine > std::chrono::milliseconds(100)) {
        prochaine = maintenant;  // do not race to catch up after a stall
      }
    }
  }
  if (!options_.capture.empty()) capture(options_.capture);
  evenement_sortie();
  return 0;
}
#endif

}  // namespace moteur
