#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Moteur/ecran.hpp"
#include "Moteur/entrees.hpp"
#include "Moteur/objet.hpp"

namespace moteur {

class Groupe;

// x' = a x + c y + tx ; y' = b x + d y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  [[nodiscard]] Affine operator*(const Affine& o) const;
  void appliquer(double x, double y, double& ox, double& oy) const;
};

struct Couleur {
  double r = 1, g = 1, b = 1, a = 1;  // components from 0 to 1
  static Couleur octets(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
};

using EcouteurToucher = std::function<bool(const EvenementToucher&)>;

// One drawing of a frame, with all that decides its pixels: two equal traces draw the same pixels.
struct Trace {
  const void* objet = nullptr;
  SDL_Texture* texture = nullptr;
  Uint64 numero_texture = 0;  // textures are never changed in place; a new one has a new number
  SDL_Rect source{};
  std::array<float, 8> sommets{};  // corners in pixels
  std::array<float, 4> uv{};
  SDL_Color couleur{};
  int mode = 0;     // how it is drawn: straight copy or triangles, and the blending
  SDL_Rect zone{};  // every pixel it may touch
  bool operator==(const Trace& o) const;
};

class CopiesALEchelle;

// Drawing target of one frame: the renderer and the letterbox transform.
struct Rendu {
  SDL_Renderer* renderer = nullptr;
  const Ecran* ecran = nullptr;
  int finesse = 1;                       // pixels per content unit used for texts and shapes
  std::vector<Trace>* traces = nullptr;  // when set, each drawing is noted here
  bool sans_dessin = false;              // note only: textures are made, nothing is drawn
  // When set, only the drawings that reach these areas are made, and the clear covers only them.
  const std::vector<SDL_Rect>* zones = nullptr;
  // When set, the target's clip: straight copies are cut by it, and scaled ones come from `echelles` at their drawn
  // size so that cutting them changes no pixel; turned ones are drawn whole.
  const SDL_Rect* coupe = nullptr;
  CopiesALEchelle* echelles = nullptr;
};

// A texture numbered for `Trace`.
SDL_Texture* creer_texture(SDL_Renderer* renderer, SDL_Surface* surface);

// A rounded box drawn at its pixel size, its outline of `trait_px` inside its edge, smoothed over one pixel.
SDL_Surface* surface_boite_arrondie(int pw, int ph, double rayon_px, double trait_px, Couleur fond, Couleur trait);

// Say it before SDL_DestroyRenderer: the textures kept by `TextureDeRendu` for that renderer are dead with it.
void renderer_detruit(SDL_Renderer* renderer);

// A texture kept across frames for one renderer. Textures die with their renderer, and a later renderer may be
// given the dead one's address: the texture is used or freed only while the renderer that made it lives.
class TextureDeRendu {
 public:
  TextureDeRendu() = default;
  ~TextureDeRendu() { liberer(); }
  TextureDeRendu(const TextureDeRendu&) = delete;
  TextureDeRendu& operator=(const TextureDeRendu&) = delete;
  // The texture if this renderer made it and still lives, else nothing.
  [[nodiscard]] SDL_Texture* pour(SDL_Renderer* renderer) const;
  // Keeps a texture of this renderer, freeing the previous one if its renderer still lives.
  void garder(SDL_Renderer* renderer, SDL_Texture* texture);
  void liberer();

 private:
  SDL_Texture* texture_ = nullptr;
  Uint64 renderer_ = 0;  // the renderer's number, never reused
};

class ObjetAffichage : public Objet, public std::enable_shared_from_this<ObjetAffichage> {
 public:
  double x = 0, y = 0;
  double ancre_x = 0.5, ancre_y = 0.5;  // reference point, 0..1 of the object's box
  double echelle_x = 1, echelle_y = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  EcouteurToucher ecouteur_toucher;  // touch phases on this object; true stops the propagation
  EcouteurToucher ecouteur_tap;      // a touch that begins and ends on this object
  // When the layout's area changes: horizontal places are the content's own unless laid out from a visible edge,
  // vertical ones are all laid out from the visible edges and the centre.
  Suivi suivi_x = Suivi::contenu, suivi_y = Suivi::proportion;
  bool couvre_visible = false;  // a box as large as the visible area, which it keeps covering

  // Natural size in content units, before scaling.
  [[nodiscard]] virtual double largeur() const = 0;
  [[nodiscard]] virtual double hauteur() const = 0;

  [[nodiscard]] Groupe* parent() const { return parent_; }
  [[nodiscard]] bool retire() const { return retire_; }
  void retirer();
  void devant();
  void derriere();
  // On-screen bounds in content units.
  [[nodiscard]] virtual Limites limites() const;
  [[nodiscard]] Affine transformation_locale() const;
  [[nodiscard]] Affine transformation_monde() const;

  virtual void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) = 0;
  // True when what the object shows differs from what it showed at the last call; remembers it.
  virtual bool releve_changement();

 protected:
  friend class Groupe;
  // The own content (picture frame, text, colours) changed since the last call.
  virtual bool contenu_change() { return false; }
  [[nodiscard]] virtual bool ancre_sur_boite() const { return true; }
  [[nodiscard]] virtual Limites boite_locale() const { return {0, 0, largeur(), hauteur()}; }
  void dessiner_texture(Rendu& rendu, const Affine& monde, double alpha_total, SDL_Texture* texture,
                        const Limites& boite, Couleur teinte = {}, bool opaque = false);
  Groupe* parent_ = nullptr;
  bool retire_ = false;

 private:
  std::array<double, 9> vu_{};
};

using ObjetRef = std::shared_ptr<ObjetAffichage>;

class Groupe : public ObjetAffichage {
 public:
  Groupe() {
    ancre_x = 0;
    ancre_y = 0;
  }
  // Children kept alive elsewhere no longer name this group as their parent.
  ~Groupe() override;
  Groupe(const Groupe&) = delete;
  Groupe& operator=(const Groupe&) = delete;
  void inserer(const ObjetRef& enfant);
  // Inserts just behind a child of this group; on top when the reference is not one of its children.
  void inserer_sous(const ObjetRef& enfant, const ObjetAffichage* repere);
  void enlever(ObjetAffichage* enfant);
  void mettre_devant(ObjetAffichage* enfant);
  void mettre_derriere(ObjetAffichage* enfant);
  [[nodiscard]] const std::vector<ObjetRef>& enfants() const { return enfants_; }
  [[nodiscard]] double largeur() const override { return limites_enfants().largeur(); }
  [[nodiscard]] double hauteur() const override { return limites_enfants().hauteur(); }
  [[nodiscard]] Limites limites() const override;
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;
  bool releve_changement() override;
  // When true the reference point applies to the children's box, else the origin is the reference.
  bool ancrer_enfants = false;

 protected:
  [[nodiscard]] bool ancre_sur_boite() const override { return ancrer_enfants; }
  [[nodiscard]] Limites boite_locale() const override { return limites_enfants(); }
  [[nodiscard]] Limites limites_enfants() const;
  bool contenu_change() override;

 private:
  std::vector<ObjetRef> enfants_;
  bool liste_changee_ = true;  // a child added, removed or moved in the drawing order
};

// One picture file, decoded once and shared by every object showing it; its texture is made at its first
// drawing and both go with its last user.
class Graphisme {
 public:
  // Unreadable files are tried once only: `lire` false makes an empty picture.
  Graphisme(std::string chemin, bool lire);
  // The largest picture read: well over any the game ships (1800 pixels wide, 1.1 million pixels), well under
  // what would exhaust a phone's memory. The size is read from the header, so a larger one is never decoded.
  static constexpr std::uint32_t cote_max = 4096;
  static constexpr std::uint64_t pixels_max = std::uint64_t{4} << 20;
  ~Graphisme();
  Graphisme(const Graphisme&) = delete;
  Graphisme& operator=(const Graphisme&) = delete;
  [[nodiscard]] int largeur() const { return w_; }
  [[nodiscard]] int hauteur() const { return h_; }
  [[nodiscard]] bool lu() const { return w_ > 0; }
  // No pixel lets the background through: drawn at full opacity, it is copied without blending.
  [[nodiscard]] bool opaque() const { return opaque_; }
  SDL_Texture* texture(SDL_Renderer* renderer);
  void oublier_texture(SDL_Renderer* renderer);

 private:
  std::string chemin_;
  int w_ = 0, h_ = 0;
  bool opaque_ = false;
  SDL_Surface* surface_ = nullptr;  // kept only until the texture is made
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

class Images {
 public:
  static Images& instance();
  void configurer(const std::string& dossier_ressources);
  // The shared picture of this path, loaded when no object holds it.
  std::shared_ptr<Graphisme> prendre(const std::string& chemin);
  // Pixel size of the picture; false when it cannot be read.
  bool taille(const std::string& chemin, int& w, int& h);
  // Before a renderer goes: the textures it made go first.
  void oublier_textures(SDL_Renderer* renderer);
  // Decodes the picture now, ahead of its first user, and holds it until an object takes it (or `vider`): the
  // screen that shows it then finds it ready.
  std::shared_ptr<Graphisme> reserver(const std::string& chemin);
  // The picture held for its first user, if it still waits for one.
  [[nodiscard]] std::shared_ptr<Graphisme> reservee(const std::string& chemin) const;
  [[nodiscard]] std::size_t reservees() const { return reserve_.size(); }
  // Lets go of the pictures still waiting for a user that never came (a game prepared, then not played that way).
  void lacher_reserve() { reserve_.clear(); }
  void vider();
  [[nodiscard]] const std::string& dossier() const { return dossier_; }
  [[nodiscard]] std::size_t en_memoire() const;  // pictures held by at least one object

 private:
  std::string dossier_;
  std::map<std::string, std::weak_ptr<Graphisme>> graphismes_;
  std::map<std::string, std::pair<int, int>> tailles_;
  std::map<std::string, std::shared_ptr<Graphisme>> reserve_;
};

class Image : public ObjetAffichage {
 public:
  explicit Image(std::string chemin);
  [[nodiscard]] const std::string& chemin() const { return chemin_; }
  [[nodiscard]] bool chargee() const { return w_ > 0; }
  [[nodiscard]] double largeur() const override { return w_; }
  [[nodiscard]] double hauteur() const override { return h_; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;

 private:
  std::string chemin_;
  std::shared_ptr<Graphisme> graphisme_;
  int w_ = 0, h_ = 0;
};

// A picture cut into equal frames, row by row, numbered from 1.
struct FeuilleSprites {
  std::string chemin;
  int largeur_image = 0, hauteur_image = 0;
  int nombre_images = 0;
};

// Its frames are `images` when given (in any order), else `nombre` frames from `debut`.
struct Sequence {
  std::string nom;
  int debut = 1, nombre = 1;
  double duree_ms = 1000;
  int boucles = 0;                    // 0 = without end
  std::string direction = "forward";  // or "bounce": forward and backward in turn, ending where it began
  std::vector<int> images;
  [[nodiscard]] int taille() const { return images.empty() ? nombre : static_cast<int>(images.size()); }
  [[nodiscard]] int image(int k) const { return images.empty() ? debut + k : images[static_cast<std::size_t>(k)]; }
};

class Sprite : public ObjetAffichage {
 public:
  Sprite(std::shared_ptr<FeuilleSprites> feuille, std::vector<Sequence> sequences);
  void definir_sequence(const Sequence& s);
  void choisir_sequence(const std::string& nom);  // ready, not playing
  void jouer();
  void pause();
  [[nodiscard]] bool en_lecture() const { return lecture_; }
  [[nodiscard]] const std::string& sequence() const { return courante_; }
  [[nodiscard]] int image() const { return image_; }  // current frame number
  void avancer(double dt_ms);
  std::function<void(const std::string& phase)> ecouteur_sprite;  // "ended" at the end of a sequence
  [[nodiscard]] double largeur() const override { return feuille_->largeur_image; }
  [[nodiscard]] double hauteur() const override { return feuille_->hauteur_image; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;
  [[nodiscard]] const FeuilleSprites& feuille() const { return *feuille_; }

 protected:
  bool contenu_change() override;

 private:
  [[nodiscard]] const Sequence* sequence_courante() const;
  std::shared_ptr<FeuilleSprites> feuille_;
  std::shared_ptr<Graphisme> graphisme_;
  int image_vue_ = 0;
  std::map<std::string, Sequence> sequences_;
  std::string courante_;
  bool lecture_ = false, fini_ = false;
  double temps_ms_ = 0;
  int image_ = 1;
};

class Texte : public ObjetAffichage {
 public:
  Texte(std::string texte_utf8, std::string police, int taille, Couleur couleur = {0, 0, 0, 1});
  ~Texte() override;
  void changer_texte(const std::string& texte_utf8);
  void changer_couleur(Couleur c);
  [[nodiscard]] const std::string& texte() const { return texte_; }
  [[nodiscard]] const std::string& police() const { return police_; }
  [[nodiscard]] int taille() const { return taille_; }
  [[nodiscard]] double largeur() const override { return w_; }
  [[nodiscard]] double hauteur() const override { return h_; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;

 protected:
  bool contenu_change() override;

 private:
  void invalider();
  bool modifie_ = true;
  std::string texte_, police_;
  int taille_;
  Couleur couleur_;
  int w_ = 0, h_ = 0;
  TextureDeRendu texture_;
  int finesse_texture_ = 0, marge_ = 0;
};

class RectangleArrondi : public ObjetAffichage {
 public:
  RectangleArrondi(double largeur, double hauteur, double rayon);
  ~RectangleArrondi() override;
  Couleur remplissage{1, 1, 1, 1};
  Couleur trait{0, 0, 0, 1};
  double epaisseur_trait = 0;
  double rayon;
  double w, h;
  [[nodiscard]] double largeur() const override { return w; }
  [[nodiscard]] double hauteur() const override { return h; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;

 protected:
  bool contenu_change() override;

 private:
  static std::shared_ptr<TextureDeRendu> texture_boite(SDL_Renderer* renderer, const std::array<double, 12>& cle,
                                                       const std::function<SDL_Texture*()>& creer);
  // Shared with the boxes that look the same (a question's four option frames, the next question's).
  std::shared_ptr<TextureDeRendu> texture_;
  std::array<double, 12> cle_{}, vue_{};
};

// The stage: the root group, drawn over the whole window.
class Scene : public Groupe {
 public:
  Scene() : systeme(std::make_shared<Groupe>()) {}
  Couleur fond{0, 0, 0, 1};
  // The system's own layer (alerts): drawn above the game and touched first.
  std::shared_ptr<Groupe> systeme;
  void dessiner_tout(Rendu& rendu);
  // Whether anything visible changed (the game's layer, the system's, the background) since the last call.
  bool releve_changement() override;
  // The objects with a touch or tap listener under the point, front first.
  // `cote`: a tap's target is taken at least this wide and high about its centre (a finger's size, in units).
  [[nodiscard]] std::vector<ObjetRef> sous_le_point(double px, double py, bool tap, double cote = 0) const;
  void avancer_sprites(double dt_ms);
  // Moves every object of both layers to the new area, each as it follows the edges; the objects that cover the
  // visible area take its new size.
  void redisposer(const Disposition& d);

 private:
  std::array<double, 4> fond_vu_{-1, -1, -1, -1};
};

}  // namespace moteur
