#pragma once
#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Moteur/affichage.hpp"
#include "Moteur/animation.hpp"
#include "Moteur/audio.hpp"
#include "Moteur/ecran.hpp"
#include "Moteur/entrees.hpp"
#include "Moteur/options.hpp"
#include "Moteur/push.hpp"
#include "Moteur/reseau.hpp"
#include "Moteur/stockage.hpp"
#include "Moteur/systeme.hpp"
#include "Moteur/zones.hpp"

namespace moteur {

// The platform: one window (or none), one frame clock, and everything the game calls on.
class Application {
 public:
  static constexpr double duree_image_ms = 1000.0 / 60.0;
  // How long a window manager may take to give a full-screen window the screen's size.
  static constexpr long images_verification_plein_ecran = 90;
  // A finger covers this many points (CSS pixels in a browser): no target takes a tap on less, each way.
  static constexpr double cote_doigt_points = 48;

  explicit Application(Options options);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  static Application& instance();
  [[nodiscard]] static bool existe();

  // False when no display is available for a window (the reason is logged).
  bool demarrer();
  [[nodiscard]] bool sans_ecran() const { return sans_ecran_; }
  // One frame: input, timers, transitions, sprites, network, frame listeners, drawing.
  void pas();
  // Window: until the window closes. Headless: the number of frames asked, then the exit event.
  // In a browser: hands the frames to the browser's own loop and returns at once.
  int executer();
  void arreter() { en_marche_ = false; }
  // Nothing of this run goes to the documents folder, not even the window's size (a copy refused at start).
  void sans_ecriture() { sans_ecriture_ = true; }

  // Events as the platform would deliver them (tests and headless runs).
  void toucher(const std::string& phase, long doigt, double x, double y);
  void touche(const std::string& nom, const std::string& phase);
  void evenement_sortie();
  // The window minimised or the system sending the application to the background.
  void evenement_suspension();
  bool capture(const std::string& fichier);
  // F11: the window fills the screen, or goes back to its size; the state is remembered for the next start.
  void basculer_plein_ecran();
  [[nodiscard]] bool plein_ecran() const { return plein_ecran_; }

  // The remembered window, the words "LARGEUR HAUTEUR PLEIN" of the document "fenetre" (PLEIN: 0 or 1).
  struct Fenetre {
    int largeur = 960, hauteur = 640;
    bool plein = false;
  };
  static constexpr const char* fichier_fenetre = "fenetre";
  [[nodiscard]] static std::string ecrire_fenetre(const Fenetre& f);
  // False, with `f` unchanged, when the words are not a valid window.
  [[nodiscard]] static bool lire_fenetre(const std::string& mots, Fenetre& f);
  // Draws the scene into the offscreen picture the size of the window (screenshots, benchmarks).
  bool dessiner_hors_ecran();
  // The window's drawing size settled: the layout's area follows its aspect and the scene is laid out again.
  void disposer(int largeur_px, int hauteur_px);
  // The next frame is drawn even if the scene did not change (the window was exposed or resized).
  void redessiner() { a_redessiner_ = true; }
  // Work done ahead of its need, one piece a frame (in a browser, in the first step of a frame it shows, more pieces
  // while they take under a quarter of a frame), after the frame's own work: a screen that would otherwise decode or
  // open all it needs in its first frame finds it ready.
  void en_avance(std::function<void()> travail);
  // Ahead: the picture decoded and held (`Images::reserver`), then its texture made for the window.
  void preparer_image(const std::string& chemin);
  // Ahead: the font opened at the sizes a text of this size is measured and drawn at, and these letters' glyphs loaded
  // there (drawn at the drawing's size), a few a piece; letters loaded already are not asked again.
  void preparer_texte(const std::string& police, int taille, const std::string& texte_utf8);
  [[nodiscard]] std::size_t travaux_en_avance() const { return en_avance_.size(); }
  // Frames in which the scene was drawn (headless: would have been drawn).
  [[nodiscard]] long images_dessinees() const { return images_dessinees_; }
  // Content units in one point of the window (a CSS pixel in a browser), whatever the display's pixel density.
  [[nodiscard]] double unites_par_point() const;
#ifdef __EMSCRIPTEN__
  // Time taken by the last frame that drew, in milliseconds.
  [[nodiscard]] double duree_derniere_image_ms() const { return duree_derniere_image_ms_; }
  // Called once, after the first frame that drew.
  std::function<void()> a_la_premiere_image;
#endif

  [[nodiscard]] const Options& options() const { return options_; }
  Scene& scene() { return *scene_; }
  Ecran& ecran() { return ecran_; }
  Animations& animations() { return animations_; }
  Audio& audio() { return audio_; }
  Stockage& stockage() { return stockage_; }
  Systeme& systeme() { return systeme_; }
  Reseau& reseau() { return reseau_; }
  Push& push() { return push_; }
  [[nodiscard]] double temps_ms() const { return temps_ms_; }
  [[nodiscard]] long numero_image() const { return numero_image_; }
  [[nodiscard]] bool fenetre() const { return fenetre_ != nullptr; }

  // Listeners of the run-time events.
  std::vector<std::function<void(const EvenementToucher&)>> ecouteurs_toucher;
  std::vector<std::function<void(const EvenementTouche&)>> ecouteurs_touche;
  std::function<void()> par_image;
  std::function<void()> a_la_sortie;
  std::function<void()> a_la_suspension;
  // After the layout's area changed with the window's size, once the scene and its moves follow it.
  std::function<void(const Disposition&)> a_la_disposition;

 private:
  bool ouvrir_sdl();
  // The window and its renderer; false, with the reason logged, when there is none.
  bool ouvrir_fenetre();
  // The size and state the window opens at; `affichage` false when no display can show it.
  Fenetre fenetre_voulue(bool& affichage);
  void creer_renderer(Uint32 drapeaux);
  void configurer_systeme();
  void lire_evenements_sdl();
  void afficher_alerte(const Alerte& a);
  void dessiner(SDL_Renderer* renderer);
  void dessiner(Rendu& rendu);
  Rendu rendu(SDL_Renderer* renderer);
  void retenir_fenetre();
  void taille_changee();
  void verifier_plein_ecran();
  bool rendu_hors_ecran();
  void avancer_en_avance();
  void preparer_lettres(const std::string& police, int taille, int finesse, const std::string& lettres, bool dessinees);
  void pas_image();  // a frame without the work ahead
#ifdef __EMSCRIPTEN__
  static void image_navigateur(void* application);
  void suivre_visibilite();
  bool dessin_reporte_ = false;  // the last step's drawing waits for the next browser frame
  double derniere_image_ms_ = -1, retard_ms_ = 0, duree_derniere_image_ms_ = 0;
#endif

  Options options_;
  bool sans_ecriture_ = false;
  Ecran ecran_;
  std::shared_ptr<Scene> scene_;
  Animations animations_;
  Audio audio_;
  Stockage stockage_;
  Systeme systeme_;
  Reseau reseau_;
  Push push_;
  SDL_Window* fenetre_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_hors_ecran_ = nullptr;
  SDL_Renderer* renderer_hors_ecran_ = nullptr;
  // SDL's software renderer: only the areas that changed are drawn and sent to the window.
  bool par_zones_ = false;
  DessinParZones zones_;
  double temps_ms_ = 0;
  long numero_image_ = 0;
  long images_dessinees_ = 0;
  bool a_redessiner_ = true;
  bool en_marche_ = true, sortie_envoyee_ = false, sans_ecran_ = false;
  bool plein_ecran_ = false;
  long verification_plein_ecran_ = -1;  // the frame at which full screen must have given the window its size
  int largeur_fenetre_ = 960, hauteur_fenetre_ = 640;  // the window's size out of full screen
  std::deque<std::function<void()>> en_avance_;
  bool avance_permise_ = true;  // false for the catching-up steps of a browser frame
  std::map<long, std::shared_ptr<EvenementToucher>> doigts_;
  std::map<long, std::vector<ObjetRef>> taps_;
  std::map<long, std::weak_ptr<ObjetAffichage>> focus_;
};

}  // namespace moteur
