#include "Moteur/application.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "Moteur/journal.hpp"
#include "Moteur/polices.hpp"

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

std::string dossier_par_defaut_documents() {
  char* pref = SDL_GetPrefPath("oribelle", "Oribelle");
  std::string dossier = pref != nullptr ? pref : "documents";
  SDL_free(pref);
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  return dossier;
}
}  // namespace

Application::Application(Options options) : options_(std::move(options)), scene_(std::make_shared<Scene>()) {
  courante = this;
  ecran_.disposer(options_.largeur, options_.hauteur);
  largeur_fenetre_ = options_.largeur;
  hauteur_fenetre_ = options_.hauteur;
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
  if (!ouvrir_sdl()) return false;
  const std::string ressources = options_.ressources.empty() ? dossier_par_defaut_ressources() : options_.ressources;
  const std::string documents = options_.documents.empty() ? dossier_par_defaut_documents() : options_.documents;
  stockage_.configurer(ressources, documents);
  if (!options_.sans_fenetre && !ouvrir_fenetre()) return false;
  IMG_Init(IMG_INIT_PNG);
  Images::instance().configurer(ressources);
  Polices::instance().configurer(ressources);
  configurer_systeme();
  audio_.ouvrir();
#ifdef __EMSCRIPTEN__
  suivre_visibilite();
#endif
  if (!options_.jeton_push.empty()) push_.recevoir({"remoteRegistration", options_.jeton_push, ""});
  if (!options_.notification.empty()) push_.recevoir({"remote", "", options_.notification});
  return true;
}

bool Application::ouvrir_sdl() {
  if (options_.sans_fenetre) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    journal(std::string("ERREUR TARVEX : SDL ne demarre pas : ") + SDL_GetError());
    return false;
  }
  return true;
}

void Application::configurer_systeme() {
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

}  // namespace moteur
