#include "Moteur/application.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#elif defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#endif

#include "Moteur/journal.hpp"
#include "Moteur/polices.hpp"
#ifdef __EMSCRIPTEN__
#include "Moteur/web.hpp"
#endif

namespace moteur {
namespace {
Application* courante = nullptr;

#ifndef ORIBELLE_RESSOURCES_INSTALLEES
#define ORIBELLE_RESSOURCES_INSTALLEES "../share/oribelle"
#endif

// Beside the program in a build tree; once installed, where the install put them relative to the program,
// so neither the working directory nor the prefix matters.
std::string dossier_par_defaut_ressources() {
  char* base = SDL_GetBasePath();
  if (base == nullptr) return "res";
  const std::filesystem::path dossier(base);
  SDL_free(base);
  std::error_code ec;
  const auto a_cote = dossier / "res";
  const auto installe = (dossier / ORIBELLE_RESSOURCES_INSTALLEES).lexically_normal();
  if (!std::filesystem::is_directory(a_cote, ec) && std::filesystem::is_directory(installe, ec)) {
    return installe.string();
  }
  return a_cote.string();
}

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

std::string dossier_par_defaut_documents() {
  char* pref = SDL_GetPrefPath("oribelle", "Oribelle");
  std::string dossier = pref != nullptr ? pref : "documents";
  SDL_free(pref);
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return dossier;
}
}  // namespace

namespace {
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

// Digits only, without sign or leading zero: 1 to 5 of them.
bool lire_dimension(const std::string& texte, int& n) {
  if (texte.empty() || texte.size() > 5 || texte[0] == '0') return false;
  for (const char c : texte) {
    if (c < '0' || c > '9') return false;
  }
  n = std::stoi(texte);
  return true;
}
}  // namespace

Options Options::lire(int argc, const char* const* argv) {
  Options o;
  // Each refusal names the option and what it accepts.
  auto valeur = [&](int& i, const std::string& nom, const char* attendu) -> std::string {
    if (i + 1 >= argc || argv[i + 1][0] == 0) {
      o.erreur = nom + " attend " + attendu;
      if (i + 1 < argc) ++i;
      return "";
    }
    return argv[++i];
  };
  for (int i = 1; i < argc && o.erreur.empty(); ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      o.aide = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.sans_fenetre = true;
    } else if (a == "--frames") {
      static constexpr const char* attendu = "un nombre d'images de 0 a 100000000";
      const std::string v = valeur(i, a, attendu);
      if (!o.erreur.empty()) break;
      const bool chiffres = v.size() <= 9 && v.find_first_not_of("0123456789") == std::string::npos;
      if (!chiffres || std::stol(v) > 100000000) {
        o.erreur = a + " attend " + attendu;
      } else {
        o.images = std::stol(v);
      }
    } else if (a == "--screenshot") {
      o.capture = valeur(i, a, "un nom de fichier PNG");
    } else if (a == "--window") {
      static constexpr const char* attendu = "une taille LARGEURxHAUTEUR de 48x32 a 10000x10000, par exemple 960x640";
      const std::string v = valeur(i, a, attendu);
      if (!o.erreur.empty()) break;
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !lire_dimension(v.substr(0, x), w) || !lire_dimension(v.substr(x + 1), h) ||
          w < 48 || h < 32 || w > 10000 || h > 10000) {
        o.erreur = a + " attend " + attendu;
      } else {
        o.largeur = w;
        o.hauteur = h;
        o.taille_donnee = true;
      }
    } else if (a == "--resources") {
      o.ressources = valeur(i, a, "un dossier");
    } else if (a == "--documents") {
      o.documents = valeur(i, a, "un dossier");
    } else if (a == "--platform") {
      static constexpr const char* attendu = "\"Android\" ou \"iPhone OS\"";
      o.plateforme = valeur(i, a, attendu);
      if (o.erreur.empty() && o.plateforme != "Android" && o.plateforme != "iPhone OS")
        o.erreur = a + " attend " + attendu;
    } else if (a == "--model") {
      o.modele = valeur(i, a, "un nom de modele");
    } else if (a == "--push-token") {
      o.jeton_push = valeur(i, a, "un jeton");
    } else if (a == "--notification") {
      o.notification = valeur(i, a, "un texte");
    } else {
      o.erreur = "option inconnue : " + a;
    }
  }
  return o;
}

std::string Options::texte_aide() {
  return "Utilisation : oribelle [options]\n"
         "  --help                 cette aide\n"
         "  --version              la version du jeu\n"
         "  --window LxH           taille de la fenetre en pixels (sinon la derniere, 960x640 au depart)\n"
         "  --headless             sans fenetre : l'horloge avance d'une image (1/60 s) par pas\n"
         "  --frames N             joue N images puis quitte comme a la fermeture de la fenetre\n"
         "                         (sans fenetre et sans --frames : 60 images)\n"
         "  --screenshot FICHIER   ecrit la derniere image dessinee en PNG\n"
         "  --resources DOSSIER    dossier des ressources (images, sons, polices, bases)\n"
         "  --documents DOSSIER    dossier prive des documents (sauvegarde, fichiers)\n"
         "  --platform NOM         plateforme simulee : \"Android\" ou \"iPhone OS\"\n"
         "  --model NOM            modele d'appareil simule (par exemple iPad)\n"
         "  --push-token JETON     simule l'enregistrement aux notifications avec ce jeton\n"
         "  --notification TEXTE   simule une notification a l'ouverture\n"
         "Touches :\n"
         "  1 a 4 (ou A a D)       les options d'une question, les epoques du menu\n"
         "  Espace ou Entree       le bouton principal : jouer, continuer, repondre, fermer une bulle ou un panneau\n"
         "  Echap                  retour : ferme une bulle ou une fenetre, du menu des epoques a l'accueil,\n"
         "                         d'une question au menu ; en plein ecran, quitte le plein ecran\n"
         "  J joker, I indice, F fuir\n"
         "  M                      le mode sur le menu des epoques, ailleurs la musique\n"
         "  S bruitages, F11 plein ecran\n";
}

Application::Application(Options options) : options_(std::move(options)), scene_(std::make_shared<Scene>()) {
  courante = this;
  ecran_.disposer(options_.largeur, options_.hauteur);
  largeur_fenetre_ = options_.largeur;
  hauteur_fenetre_ = options_.hauteur;
}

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

Application::~Application() {
  en_avance_.clear();
  scene_.reset();
  animations_.vider();
  Images::instance().vider();
  Polices::instance().fermer();
  audio_.fermer();
  zones_.oublier();
  for (SDL_Renderer* r : {renderer_hors_ecran_, renderer_}) {
    if (r == nullptr) continue;
    renderer_detruit(r);
    SDL_DestroyRenderer(r);
  }
  if (surface_hors_ecran_ != nullptr) SDL_FreeSurface(surface_hors_ecran_);
  renderer_hors_ecran_ = renderer_ = nullptr;
  if (fenetre_ != nullptr) SDL_DestroyWindow(fenetre_);
  if (TTF_WasInit() != 0) TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  if (courante == this) courante = nullptr;
}

Application& Application::instance() { return *courante; }
bool Application::existe() { return courante != nullptr; }

bool Application::demarrer() {
  if (options_.sans_fenetre) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    journal(std::string("ERREUR TARVEX : SDL ne demarre pas : ") + SDL_GetError());
    return false;
  }
  const std::string ressources = options_.ressources.empty() ? dossier_par_defaut_ressources() : options_.ressources;
  const std::string documents = options_.documents.empty() ? dossier_par_defaut_documents() : options_.documents;
  stockage_.configurer(ressources, documents);
  if (!options_.sans_fenetre) {
    // The last window comes back, unless the command line names a size.
    Fenetre retenue{options_.largeur, options_.hauteur, false};
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas: nothing to remember.
    const bool affichage = true;
#else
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
    const bool affichage = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr ||
                           std::getenv("SDL_VIDEODRIVER") != nullptr;
#endif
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
#ifdef __EMSCRIPTEN__
    renderer_ = SDL_CreateRenderer(fenetre_, -1, SDL_RENDERER_ACCELERATED);
    // Without WebGL, SDL's software picture covers the canvas only at one pixel per CSS pixel.
    if (renderer_ == nullptr) {
      journal(std::string("TARVEX : pas de WebGL (") + SDL_GetError() + ") : rendu logiciel");
      SDL_DestroyWindow(fenetre_);
      fenetre_ = SDL_CreateWindow("Oribelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, largeur_fenetre_,
                                  hauteur_fenetre_, drapeaux & ~static_cast<Uint32>(SDL_WINDOW_ALLOW_HIGHDPI));
      if (fenetre_ != nullptr) renderer_ = SDL_CreateRenderer(fenetre_, -1, SDL_RENDERER_SOFTWARE);
    }
#else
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
#endif
    if (renderer_ == nullptr) {
      journal(std::string("ERREUR TARVEX : rendu impossible : ") + SDL_GetError());
      return false;
    }
    int w = 0, h = 0;
    bool vraie = true;
    taille_de_dessin(fenetre_, renderer_, w, h, vraie);
    ecran_.disposer(w, h);
    if (plein_ecran_) verification_plein_ecran_ = images_verification_plein_ecran;
  }
  IMG_Init(IMG_INIT_PNG);
  Images::instance().configurer(ressources);
  Polices::instance().configurer(ressources);
  systeme_.fenetre = fenetre_ != nullptr;
  systeme_.afficheur = [this](const Alerte& a, std::size_t) { afficher_alerte(a); };
  systeme_.masqueur = [this] {
    for (const auto& e : std::vector<ObjetRef>(scene_->systeme->enfants())) e->retirer();
  };
  systeme_.detecter();
  if (!options_.plateforme.empty()) systeme_.plateforme = options_.plateforme;
  if (!options_.modele.empty()) {
    systeme_.modele = options_.modele;
  } else if (systeme_.plateforme == "Android") {
    systeme_.modele = "Android";
  } else if (systeme_.plateforme == "iPhone OS") {
    systeme_.modele = "iPhone";
  }
  audio_.ouvrir();
#ifdef __EMSCRIPTEN__
  // A tab sent to the background may never come back (closed, or killed by a phone): the game is saved then.
  // The browser stops the frames of a hidden tab, so this cannot wait for the next one.
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* application) -> EM_BOOL {
        if (e->hidden == 0) return EM_FALSE;
        static_cast<Application*>(application)->evenement_suspension();  // its writes reach IndexedDB
        return EM_FALSE;
      });
#endif
  if (!options_.jeton_push.empty()) push_.recevoir({"remoteRegistration", options_.jeton_push, ""});
  if (!options_.notification.empty()) push_.recevoir({"remote", "", options_.notification});
  return true;
}

// An alert in the manner of a phone's: a veil, a panel, the title, the message and a row of buttons.
void Application::afficher_alerte(const Alerte& a) {
  const Limites v = ecran_.visible();
  auto voile = std::make_shared<RectangleArrondi>(v.largeur(), v.hauteur(), 0);
  voile->remplissage = {0, 0, 0, 0.4};
  voile->x = (v.xMin + v.xMax) / 2;
  voile->y = (v.yMin + v.yMax) / 2;
  voile->ecouteur_toucher = [](const EvenementToucher&) { return true; };
  voile->couvre_visible = true;
  scene_->systeme->inserer(voile);

  auto titre = std::make_shared<Texte>(a.titre, "systeme", 15, Couleur{0, 0, 0, 1});
  auto message = std::make_shared<Texte>(a.message, "systeme", 12, Couleur{0.15, 0.15, 0.15, 1});
  const double largeur = std::max({220.0, titre->largeur() + 40, message->largeur() + 40});
  const double hauteur = 110;
  auto panneau = std::make_shared<RectangleArrondi>(largeur, hauteur, 10);
  panneau->remplissage = {0.96, 0.96, 0.96, 1};
  panneau->x = 240;
  panneau->y = 160;
  scene_->systeme->inserer(panneau);
  titre->x = 240;
  titre->y = 160 - 30;
  message->x = 240;
  message->y = 160 - 6;
  scene_->systeme->inserer(titre);
  scene_->systeme->inserer(message);
  const double n = static_cast<double>(std::max<std::size_t>(1, a.boutons.size()));
  for (std::size_t i = 0; i < a.boutons.size(); ++i) {
    auto zone = std::make_shared<RectangleArrondi>(largeur / n - 8, 30, 6);
    zone->remplissage = {0.85, 0.88, 0.95, 1};
    zone->x = 240 - largeur / 2 + (static_cast<double>(i) + 0.5) * largeur / n;
    zone->y = 160 + 32;
    const int numero = static_cast<int>(i) + 1;
    zone->ecouteur_toucher = [this, numero, z = std::weak_ptr<ObjetAffichage>(zone)](const EvenementToucher& e) {
      const auto o = z.lock();
      const Limites l = o ? o->limites() : Limites{};
      const bool dessus = e.x >= l.xMin && e.x <= l.xMax && e.y >= l.yMin && e.y <= l.yMax;
      if (e.phase == "ended" && dessus) systeme_.repondre_alerte(0, numero);
      return true;
    };
    auto libelle = std::make_shared<Texte>(a.boutons[i], "systeme", 13, Couleur{0.1, 0.3, 0.8, 1});
    libelle->x = zone->x;
    libelle->y = zone->y;
    scene_->systeme->inserer(zone);
    scene_->systeme->inserer(libelle);
  }
}

double Application::unites_par_point() const {
  int w = 0, h = 0;
  if (fenetre_ != nullptr) SDL_GetWindowSize(fenetre_, &w, &h);
  const double pixels_par_point = w > 0 ? static_cast<double>(ecran_.largeur_px()) / w : 1.0;
  return pixels_par_point / ecran_.echelle();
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

void Application::avancer_en_avance() {
#ifdef __EMSCRIPTEN__
  // At least one piece, then more while the frame has spent less than a quarter of its time on them: a slow phone
  // gets through the loading screen's work in as few of its frames as it can bear.
  const double debut = emscripten_get_now();
  // Only the pieces there when the frame began: one asked again (a file still on its way) waits for the next.
  std::size_t restants = en_avance_.size();
  do {
    auto travail = std::move(en_avance_.front());
    en_avance_.pop_front();
    travail();
  } while (--restants > 0 && !en_avance_.empty() && emscripten_get_now() - debut < duree_image_ms / 4);
#else
  // One piece a frame: what a frame does never depends on the time it took, so a seeded game plays the same.
  auto travail = std::move(en_avance_.front());
  en_avance_.pop_front();
  travail();
#endif
}

void Application::en_avance(std::function<void()> travail) {
  if (travail) en_avance_.push_back(std::move(travail));
}

// Work ahead takes only files already there: in a browser a lot may still be on its way, and a picture or font
// tried before it arrives would be remembered as missing for the whole run. Such a piece waits for its lot, asked
// again a frame later; a file that no lot brings is left to its user.
void Application::preparer_image(const std::string& chemin) {
  en_avance([this, chemin] {
    std::error_code ec;
    if (std::filesystem::exists(Images::instance().dossier() + "/" + chemin, ec)) {
      Images::instance().reserver(chemin);
      en_avance([this, chemin] {
        if (renderer_ == nullptr) return;
        // Only while it waits for its user: one already shown has its texture, one gone is not brought back.
        if (const auto g = Images::instance().reservee(chemin)) g->texture(renderer_);
      });
    } else if (Stockage::ressources_en_route()) {
      preparer_image(chemin);
    }
  });
}

// A size's first glyphs are what a text costs: its distinct letters a few at a time, at each size the text is
// measured at and the one it is drawn at, so that no piece holds a slow phone's frame.
void Application::preparer_texte(const std::string& police, int taille, const std::string& texte_utf8) {
  std::vector<std::string> lettres;
  for (std::size_t i = 0; i < texte_utf8.size();) {
    std::size_t n = 1;
    while (i + n < texte_utf8.size() && (static_cast<unsigned char>(texte_utf8[i + n]) & 0xC0) == 0x80) ++n;
    std::string l = texte_utf8.substr(i, n);
    if (std::find(lettres.begin(), lettres.end(), l) == lettres.end()) lettres.push_back(std::move(l));
    i += n;
  }
  const int finesse_dessin = rendu(renderer_).finesse;
  for (int finesse = 1; finesse <= Polices::finesse_mesuree; ++finesse) {
    // A glyph costs as its pixels, and drawn more than measured: fewer letters a piece at the big sizes and at the
    // drawing's own.
    const bool dessinees = finesse == finesse_dessin;
    const int budget = dessinees ? 240 : 480;
    const auto par_morceau = static_cast<std::size_t>(std::clamp(budget / std::max(1, taille * finesse), 1, 24));
    for (std::size_t i = 0; i < lettres.size(); i += par_morceau) {
      std::string morceau;
      for (std::size_t j = i; j < std::min(lettres.size(), i + par_morceau); ++j) morceau += lettres[j];
      // The home menu and each game ask again for what an earlier one loaded: nothing left to do.
      if (!Polices::instance().preparee(police, taille, finesse, morceau, dessinees))
        preparer_lettres(police, taille, finesse, morceau, dessinees);
    }
  }
}

void Application::preparer_lettres(const std::string& police, int taille, int finesse, const std::string& lettres,
                                   bool dessinees) {
  en_avance([this, police, taille, finesse, lettres, dessinees] {
    if (Polices::instance().presente(police))
      Polices::instance().preparer(police, taille, finesse, lettres, dessinees);
    else if (Stockage::ressources_en_route())
      preparer_lettres(police, taille, finesse, lettres, dessinees);
  });
}

Rendu Application::rendu(SDL_Renderer* renderer) {
  return {renderer, &ecran_, std::max(1, static_cast<int>(std::ceil(ecran_.echelle() - 1e-9)))};
}

void Application::dessiner(SDL_Renderer* renderer) {
  Rendu r = rendu(renderer);
  dessiner(r);
}

void Application::dessiner(Rendu& rendu) {
  SDL_Renderer* renderer = rendu.renderer;
  scene_->dessiner_tout(rendu);
  if (!rendu.dessine()) return;
  // The bands beyond the layout's area stay black, whatever was drawn there.
  const int bx = static_cast<int>(std::floor(ecran_.bande_x())), by = static_cast<int>(std::floor(ecran_.bande_y()));
  if (bx <= 0 && by <= 0) return;
  const int w = ecran_.largeur_px(), h = ecran_.hauteur_px();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  const SDL_Rect bandes[] = {{0, 0, bx, h}, {w - bx, 0, bx, h}, {0, 0, w, by}, {0, h - by, w, by}};
  for (const auto& b : bandes) {
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer, &b);
  }
}

bool Application::rendu_hors_ecran() {
  if (surface_hors_ecran_ != nullptr &&
      (surface_hors_ecran_->w != ecran_.largeur_px() || surface_hors_ecran_->h != ecran_.hauteur_px())) {
    Images::instance().oublier_textures(renderer_hors_ecran_);
    renderer_detruit(renderer_hors_ecran_);
    SDL_DestroyRenderer(renderer_hors_ecran_);
    SDL_FreeSurface(surface_hors_ecran_);
    renderer_hors_ecran_ = nullptr;
    surface_hors_ecran_ = nullptr;
  }
  if (surface_hors_ecran_ == nullptr) {
    surface_hors_ecran_ =
        SDL_CreateRGBSurfaceWithFormat(0, ecran_.largeur_px(), ecran_.hauteur_px(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_hors_ecran_ == nullptr) return false;
    renderer_hors_ecran_ = SDL_CreateSoftwareRenderer(surface_hors_ecran_);
  }
  return renderer_hors_ecran_ != nullptr;
}

bool Application::dessiner_hors_ecran() {
  if (!rendu_hors_ecran()) return false;
  dessiner(renderer_hors_ecran_);
  SDL_RenderFlush(renderer_hors_ecran_);
  return true;
}

bool Application::capture(const std::string& fichier) {
  if (!dessiner_hors_ecran()) return false;
  if (IMG_SavePNG(surface_hors_ecran_, fichier.c_str()) != 0) {
    journal("ERREUR TARVEX : capture impossible : " + fichier + " : " + IMG_GetError());
    return false;
  }
  return true;
}

#ifdef __EMSCRIPTEN__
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
#else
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
