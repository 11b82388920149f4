#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Moteur/application.hpp"
#if !defined(__EMSCRIPTEN__) && defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#endif

#include "Moteur/journal.hpp"

namespace moteur {

namespace {
#ifndef __EMSCRIPTEN__
// Without a GPU device GL could only be drawn by the processor, and loading it costs more than the rest of the
// start (80 ms under Xvfb).
bool gpu_possible() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const char* appareil : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}) {
    if (std::filesystem::exists(appareil, ec)) return true;
  }
  return false;
#else
  return true;
#endif
}

// GL drawn by the processor (llvmpipe under Xvfb or in a virtual machine) pays for every pixel of every frame;
// SDL's own software renderer lets a frame pay only for the areas that changed.
bool gl_logiciel(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GlGetString = const unsigned char* (*)(unsigned int);
  void* adresse = SDL_GL_GetProcAddress("glGetString");
  if (adresse == nullptr) return false;
  GlGetString gl_get_string = nullptr;
  std::memcpy(&gl_get_string, &adresse, sizeof adresse);
  constexpr unsigned int gl_renderer = 0x1F01;
  const unsigned char* nom = gl_get_string(gl_renderer);
  if (nom == nullptr) return false;
  const std::string n(reinterpret_cast<const char*>(nom));
  for (const char* logiciel : {"llvmpipe", "softpipe", "Software", "swrast"}) {
    if (n.find(logiciel) != std::string::npos) return true;
  }
  return false;
}
#endif

#if !defined(__EMSCRIPTEN__) && defined(SDL_VIDEO_DRIVER_X11)
// The X server's own size of the window. Without a window manager full screen changes nothing, yet SDL reports the
// screen's size; libX11 is asked directly, loaded as SDL loads it.
bool taille_x11(SDL_Window* fenetre, int& largeur, int& hauteur) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(fenetre, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  using Attributs = int (*)(Display*, Window, XWindowAttributes*);
  static const Attributs lire = [] {
    Attributs f = nullptr;
    void* bibliotheque = SDL_LoadObject("libX11.so.6");
    void* adresse = bibliotheque != nullptr ? SDL_LoadFunction(bibliotheque, "XGetWindowAttributes") : nullptr;
    if (adresse != nullptr) std::memcpy(&f, &adresse, sizeof adresse);
    return f;
  }();
  XWindowAttributes a{};
  if (lire == nullptr || lire(info.info.x11.display, info.info.x11.window, &a) == 0) return false;
  largeur = a.width;
  hauteur = a.height;
  return true;
}
#endif

// The size drawn to: the renderer's, unless the window is smaller than SDL believes (then its own, so that the
// frame shows whole in it).
void taille_de_dessin(SDL_Window* fenetre, SDL_Renderer* renderer, int& largeur, int& hauteur, bool& vraie) {
  SDL_GetRendererOutputSize(renderer, &largeur, &hauteur);
  vraie = true;
#if !defined(__EMSCRIPTEN__) && defined(SDL_VIDEO_DRIVER_X11)
  int sw = 0, sh = 0, xw = 0, xh = 0;
  SDL_GetWindowSize(fenetre, &sw, &sh);
  if (taille_x11(fenetre, xw, xh) && (xw != sw || xh != sh) && sw > 0 && sh > 0) {
    largeur = largeur * xw / sw;
    hauteur = hauteur * xh / sh;
    vraie = false;
  }
#else
  (void)fenetre;
#endif
}
}  // namespace

std::string Application::ecrire_fenetre(const Fenetre& f) {
  return std::to_string(f.largeur) + " " + std::to_string(f.hauteur) + " " + (f.plein ? "1" : "0");
}

bool Application::lire_fenetre(const std::string& mots, Fenetre& f) {
  std::vector<std::string> m;
  std::string mot;
  for (const char c : mots) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      if (!mot.empty()) m.push_back(std::move(mot));
      mot.clear();
    } else {
      mot += c;
    }
  }
  if (!mot.empty()) m.push_back(std::move(mot));
  int w = 0, h = 0;
  if (m.size() != 3 || !lire_dimension(m[0], w) || !lire_dimension(m[1], h) || w < 48 || h < 32 || w > 10000 ||
      h > 10000 || (m[2] != "0" && m[2] != "1"))
    return false;
  f = {w, h, m[2] == "1"};
  return true;
}

void Application::retenir_fenetre() {
  if (stockage_.documents().empty() || sans_ecriture_) return;
  const std::string chemin = stockage_.chemin_document(fichier_fenetre);
  if (!Stockage::ecrire(chemin, ecrire_fenetre({largeur_fenetre_, hauteur_fenetre_, plein_ecran_})))
    journal("ERREUR TARVEX : fenetre non retenue : " + chemin);
}

void Application::disposer(int largeur_px, int hauteur_px) {
  const Limites avant = ecran_.visible();
  ecran_.disposer(largeur_px, hauteur_px);
  const Limites apres = ecran_.visible();
  redessiner();
  if (std::fabs(apres.xMin - avant.xMin) < 1e-9 && std::fabs(apres.yMin - avant.yMin) < 1e-9) return;
  const Disposition d{avant, apres};
  scene_->redisposer(d);
  animations_.redisposer(d);
  if (a_la_disposition) a_la_disposition(d);
}

void Application::taille_changee() {
  if (fenetre_ == nullptr || renderer_ == nullptr) return;
  int w = 0, h = 0;
  bool vraie = true;
  taille_de_dessin(fenetre_, renderer_, w, h, vraie);
  if (w != ecran_.largeur_px() || h != ecran_.hauteur_px()) disposer(w, h);
  const Uint32 etat = SDL_GetWindowFlags(fenetre_);
  const Uint32 pleine = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED;
  if (vraie && !plein_ecran_ && (etat & pleine) == 0) SDL_GetWindowSize(fenetre_, &largeur_fenetre_, &hauteur_fenetre_);
}

// Full screen that could not give the window the screen's size is left, so that SDL and the window agree again.
void Application::verifier_plein_ecran() {
  if (verification_plein_ecran_ < 0 || fenetre_ == nullptr) return;
  taille_changee();  // a window manager's answer may come without any event from SDL
  if (numero_image_ < verification_plein_ecran_) return;
  verification_plein_ecran_ = -1;
  int w = 0, h = 0;
  bool vraie = true;
  taille_de_dessin(fenetre_, renderer_, w, h, vraie);
  if (vraie || !plein_ecran_) return;
  journal("TARVEX : plein ecran impossible ici (pas de gestionnaire de fenetres ?) : la fenetre garde sa taille " +
          std::to_string(w) + "x" + std::to_string(h));
  plein_ecran_ = false;
  SDL_SetWindowFullscreen(fenetre_, 0);
  SDL_SetWindowSize(fenetre_, largeur_fenetre_, hauteur_fenetre_);
  retenir_fenetre();
  taille_changee();
}

void Application::basculer_plein_ecran() {
  // In a browser, full screen is the browser's, and the canvas's size the page's.
#ifndef __EMSCRIPTEN__
  plein_ecran_ = !plein_ecran_;
  redessiner();
  if (fenetre_ != nullptr) {
    SDL_SetWindowFullscreen(fenetre_, plein_ecran_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Without a window manager nothing gives the window its size back.
    if (!plein_ecran_) SDL_SetWindowSize(fenetre_, largeur_fenetre_, hauteur_fenetre_);
    // The window manager answers later; without one the window never gets the screen's size.
    verification_plein_ecran_ = plein_ecran_ ? numero_image_ + images_verification_plein_ecran : -1;
    taille_changee();
  }
  retenir_fenetre();
#endif
}

bool Application::ouvrir_fenetre() {
  bool affichage = true;
  const Fenetre retenue = fenetre_voulue(affichage);
  largeur_fenetre_ = retenue.largeur;
  hauteur_fenetre_ = retenue.hauteur;
  plein_ecran_ = retenue.plein;
  if (!affichage || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    sans_ecran_ = true;
    journal_erreur("Oribelle : aucun ecran disponible (" + std::string(affichage ? SDL_GetError() : "DISPLAY vide") +
                   ") ; lancez le jeu sous Xvfb : xvfb-run -s \"-screen 0 1280x800x24\" make run, ou sans fenetre : "
                   "./build/default/oribelle --headless --frames 600 --screenshot ecran.png");
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 drapeaux = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                          (plein_ecran_ ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0U);
  fenetre_ = SDL_CreateWindow("Oribelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, largeur_fenetre_,
                              hauteur_fenetre_, drapeaux);
  if (fenetre_ == nullptr) {
    journal_erreur(std::string("Oribelle : fenetre impossible a ouvrir : ") + SDL_GetError() +
                   " ; essayez : xvfb-run make run");
    return false;
  }
  // No vsync: the loop paces itself at 60 frames per second, so a 50 Hz display does not slow the game.
  creer_renderer(drapeaux);
  if (renderer_ == nullptr) {
    journal(std::string("ERREUR TARVEX : rendu impossible : ") + SDL_GetError());
    return false;
  }
  int w = 0, h = 0;
  bool vraie = true;
  taille_de_dessin(fenetre_, renderer_, w, h, vraie);
  ecran_.disposer(w, h);
  if (plein_ecran_) verification_plein_ecran_ = images_verification_plein_ecran;
  return true;
}

#ifndef __EMSCRIPTEN__
Application::Fenetre Application::fenetre_voulue(bool& affichage) {
  // The last window comes back, unless the command line names a size.
  Fenetre retenue{options_.largeur, options_.hauteur, false};
  std::string erreur;
  const auto mots = Stockage::lire(stockage_.chemin_document(fichier_fenetre), &erreur);
  if (!erreur.empty()) journal("ERREUR TARVEX : " + erreur);
  if (mots && !lire_fenetre(*mots, retenue)) {
    journal("ERREUR TARVEX : fenetre illisible dans " + stockage_.chemin_document(fichier_fenetre) +
            " (attendu : LARGEUR HAUTEUR 0 ou 1) ; taille par defaut");
    retenue = {options_.largeur, options_.hauteur, false};
  }
  if (options_.taille_donnee) {
    retenue.largeur = options_.largeur;
    retenue.hauteur = options_.hauteur;
  }
  // A desktop window needs an X11 or Wayland display (or a driver chosen on purpose).
  affichage = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
              std::getenv("SDL_VIDEODRIVER") != nullptr;
  return retenue;
}

void Application::creer_renderer(Uint32 /*drapeaux*/) {
  const bool gl = gpu_possible() || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;  // or asked for by name
  renderer_ = gl ? SDL_CreateRenderer(fenetre_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer_ != nullptr && gl_logiciel(renderer_)) {
    renderer_detruit(renderer_);
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (renderer_ == nullptr) {
    // The window's pixels go straight to the display, by areas, not through a GL texture of the whole window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(fenetre_, -1, SDL_RENDERER_SOFTWARE);
  }
  SDL_RendererInfo info{};
  par_zones_ =
      renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
#endif

double Application::unites_par_point() const {
  int w = 0, h = 0;
  if (fenetre_ != nullptr) SDL_GetWindowSize(fenetre_, &w, &h);
  const double pixels_par_point = w > 0 ? static_cast<double>(ecran_.largeur_px()) / w : 1.0;
  return pixels_par_point / ecran_.echelle();
}

}  // namespace moteur
