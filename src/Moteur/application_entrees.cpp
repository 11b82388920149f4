#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Moteur/application.hpp"
#ifdef __EMSCRIPTEN__
#include "Moteur/web.hpp"
#endif

namespace moteur {

// Digits by their place on the keyboard (AZERTY types them with Shift), letters by their label.
std::string nom_touche(const SDL_Keysym& k) {
  switch (k.scancode) {
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      return "1";
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      return "2";
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      return "3";
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      return "4";
    case SDL_SCANCODE_F11:
      return "f11";
    default:
      break;
  }
  switch (k.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return "back";
    case SDLK_SPACE:
      return "espace";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "entree";
    default:
      break;
  }
  // Ctrl+S and the like belong to the desktop, not to the game.
  if ((k.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return "";
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return std::string(1, static_cast<char>(k.sym));
  return "";
}

void Application::toucher(const std::string& phase, long doigt, double x, double y) {
  auto e = std::make_shared<EvenementToucher>(phase, doigt, x, y);
  const bool fin = phase == "ended" || phase == "cancelled";
  if (phase == "began") {
    e->x_debut = x;
    e->y_debut = y;
    doigts_[doigt] = e;
    taps_[doigt] = scene_->sous_le_point(x, y, true, cote_doigt_points * unites_par_point());
    focus_.erase(doigt);
  } else if (auto it = doigts_.find(doigt); it != doigts_.end()) {
    e->x_debut = it->second->x_debut;
    e->y_debut = it->second->y_debut;
  }
  std::vector<ObjetRef> debut_tap;
  if (fin) {
    doigts_.erase(doigt);
    debut_tap = std::move(taps_[doigt]);
    taps_.erase(doigt);
  }

  // An object that took a touch when it began hears the rest of it wherever the finger goes, and only it.
  std::shared_ptr<ObjetAffichage> tenu;
  if (auto it = focus_.find(doigt); it != focus_.end()) {
    tenu = it->second.lock();
    if (fin) focus_.erase(it);
  }
  if (tenu) {
    if (!tenu->retire() && tenu->ecouteur_toucher && tenu->ecouteur_toucher(*e)) return;
  } else {
    // Objects with a listener of their own come first, front to back; true stops the event there.
    for (const auto& o : scene_->sous_le_point(x, y, false)) {
      if (o->retire() || !o->ecouteur_toucher || !o->ecouteur_toucher(*e)) continue;
      if (phase == "began") focus_[doigt] = o;
      return;
    }
  }
  // A tap goes to the object it began and ended on; the global listeners still see the touch end, since
  // they saw it begin.
  if (phase == "ended") {
    for (const auto& o : scene_->sous_le_point(x, y, true, cote_doigt_points * unites_par_point())) {
      const bool meme = std::find(debut_tap.begin(), debut_tap.end(), o) != debut_tap.end();
      if (meme && !o->retire() && o->ecouteur_tap && o->ecouteur_tap(*e)) break;
    }
  }
  if (tenu) return;  // the rest of a touch the game never saw begin
  const auto ecouteurs = ecouteurs_toucher;
  for (const auto& f : ecouteurs) f(*e);
}

void Application::touche(const std::string& nom, const std::string& phase) {
  // The platform's own keys: F11, and Escape while the window fills the screen.
  if (nom == "f11") {
    if (phase == "down") basculer_plein_ecran();
    return;
  }
  if (nom == "back" && plein_ecran_ && fenetre_ != nullptr) {
    if (phase == "down") basculer_plein_ecran();
    return;
  }
  const EvenementTouche e{nom, phase};
  const auto ecouteurs = ecouteurs_touche;
  for (const auto& f : ecouteurs) f(e);
}

void Application::evenement_sortie() {
  if (sortie_envoyee_) return;
  sortie_envoyee_ = true;
  if (fenetre_ != nullptr) retenir_fenetre();
  if (a_la_sortie) a_la_sortie();
  en_marche_ = false;
}

void Application::evenement_suspension() {
  if (a_la_suspension) a_la_suspension();
}

void Application::lire_evenements_sdl() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev) != 0) {
    switch (ev.type) {
      case SDL_QUIT:
        evenement_sortie();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        evenement_suspension();
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) evenement_suspension();
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) taille_changee();
        // The window's pixels may be lost or stale: draw again even if the scene is as it was.
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
            ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED) {
          redessiner();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // already reported as a finger
        if (ev.type == SDL_MOUSEMOTION && (ev.motion.state & SDL_BUTTON_LMASK) == 0) break;
        if (ev.type != SDL_MOUSEMOTION && ev.button.button != SDL_BUTTON_LEFT) break;
        int ww = 1, wh = 1;
        SDL_GetWindowSize(fenetre_, &ww, &wh);
        const int mx = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
        const int my = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
        // Window points to drawing pixels (a high-density screen has more of them). The drawing may be smaller than
        // SDL believes the window is (full screen without a window manager): the pointer is in the window's own.
        int ow = ww, oh = wh;
        if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        const double px = mx * static_cast<double>(ow) / ww;
        const double py = my * static_cast<double>(oh) / wh;
        const char* phase = ev.type == SDL_MOUSEBUTTONDOWN ? "began" : ev.type == SDL_MOUSEBUTTONUP ? "ended" : "moved";
        toucher(phase, 0, ecran_.depuis_px_x(px), ecran_.depuis_px_y(py));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        const char* phase = ev.type == SDL_FINGERDOWN ? "began" : ev.type == SDL_FINGERUP ? "ended" : "moved";
#ifdef __EMSCRIPTEN__
        // SDL reports a touch the browser took back as lifted where it was: it must not tap there.
        if (ev.type == SDL_FINGERUP && web::doigt_annule(static_cast<double>(ev.tfinger.fingerId))) phase = "cancelled";
#endif
        const double px = static_cast<double>(ev.tfinger.x) * ecran_.largeur_px();
        const double py = static_cast<double>(ev.tfinger.y) * ecran_.hauteur_px();
        toucher(phase, static_cast<long>(ev.tfinger.fingerId) + 1, ecran_.depuis_px_x(px), ecran_.depuis_px_y(py));
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const std::string nom = nom_touche(ev.key.keysym);
        if (!nom.empty() && ev.key.repeat == 0) touche(nom, ev.type == SDL_KEYDOWN ? "down" : "up");
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace moteur
