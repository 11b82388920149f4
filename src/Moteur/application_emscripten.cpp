#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"

namespace moteur {

Application::Fenetre Application::fenetre_voulue(bool& affichage) {
  // The page sizes the canvas: nothing to remember.
  affichage = true;
  return {options_.largeur, options_.hauteur, false};
}

void Application::creer_renderer(Uint32 drapeaux) {
  renderer_ = SDL_CreateRenderer(fenetre_, -1, SDL_RENDERER_ACCELERATED);
  // Without WebGL, SDL's software picture covers the canvas only at one pixel per CSS pixel.
  if (renderer_ == nullptr) {
    journal(std::string("TARVEX : pas de WebGL (") + SDL_GetError() + ") : rendu logiciel");
    SDL_DestroyWindow(fenetre_);
    fenetre_ = SDL_CreateWindow("Oribelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, largeur_fenetre_,
                                hauteur_fenetre_, drapeaux & ~static_cast<Uint32>(SDL_WINDOW_ALLOW_HIGHDPI));
    if (fenetre_ != nullptr) renderer_ = SDL_CreateRenderer(fenetre_, -1, SDL_RENDERER_SOFTWARE);
  }
}

void Application::suivre_visibilite() {
  // A tab sent to the background may never come back (closed, or killed by a phone): the game is saved then.
  // The browser stops the frames of a hidden tab, so this cannot wait for the next one.
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* application) -> EM_BOOL {
        if (e->hidden == 0) return EM_FALSE;
        static_cast<Application*>(application)->evenement_suspension();  // its writes reach IndexedDB
        return EM_FALSE;
      });
}

// The browser calls at its display's rate; the game's clock steps 1/60 s per frame, so frames are stepped by the
// time gone, a little early rather than a whole frame late.
void Application::image_navigateur(void* application) {
  auto& app = *static_cast<Application*>(application);
  const double maintenant = emscripten_get_now();
  if (app.derniere_image_ms_ < 0) app.derniere_image_ms_ = maintenant - duree_image_ms;
  app.retard_ms_ += maintenant - app.derniere_image_ms_;
  app.derniere_image_ms_ = maintenant;
  // A hidden tab gets no frames: do not race to catch up when it shows again.
  if (app.retard_ms_ > 100) app.retard_ms_ = duree_image_ms;
  for (int n = 0; n < 4 && app.en_marche_ && app.retard_ms_ >= duree_image_ms - 2; ++n) {
    const long avant = app.images_dessinees_;
    const double debut = emscripten_get_now();
    app.avance_permise_ = n == 0;  // work ahead adds to one step only, not to each step that catches up
    app.pas();
    app.avance_permise_ = true;
    app.retard_ms_ -= duree_image_ms;
    if (app.dessin_reporte_) {
      app.retard_ms_ = std::min(app.retard_ms_, 0.0);  // the drawing waits for the next browser frame
      break;
    }
    if (app.images_dessinees_ == avant) continue;
    app.duree_derniere_image_ms_ = emscripten_get_now() - debut;
    if (avant == 0 && app.a_la_premiere_image) app.a_la_premiere_image();
  }
  if (!app.en_marche_) emscripten_cancel_main_loop();
}

int Application::executer() {
  emscripten_set_main_loop_arg(image_navigateur, this, 0, 0);
  return 0;
}

}  // namespace moteur
