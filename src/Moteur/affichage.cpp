#include "Moteur/affichage.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <numbers>
#include <string>
#include <tuple>

#include "Moteur/journal.hpp"
#include "Moteur/polices.hpp"
#include "Moteur/zones.hpp"

namespace moteur {

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

void Affine::appliquer(double px, double py, double& ox, double& oy) const {
  ox = a * px + c * py + tx;
  oy = b * px + d * py + ty;
}

namespace {
Limites englober(const Affine& m, const Limites& boite) {
  const double xs[2] = {boite.xMin, boite.xMax}, ys[2] = {boite.yMin, boite.yMax};
  Limites l{1e18, 1e18, -1e18, -1e18};
  for (double bx : xs) {
    for (double by : ys) {
      double wx = 0, wy = 0;
      m.appliquer(bx, by, wx, wy);
      l.xMin = std::min(l.xMin, wx);
      l.yMin = std::min(l.yMin, wy);
      l.xMax = std::max(l.xMax, wx);
      l.yMax = std::max(l.yMax, wy);
    }
  }
  return l;
}

Uint8 octet(double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }
}  // namespace

// ---- ObjetAffichage ----

Affine ObjetAffichage::transformation_locale() const {
  const double r = rotation * std::numbers::pi / 180.0;
  const double cs = std::cos(r), sn = std::sin(r);
  Affine m{cs * echelle_x, sn * echelle_x, -sn * echelle_y, cs * echelle_y, x, y};
  if (ancre_sur_boite()) {
    const Limites b = boite_locale();
    const double ox = b.xMin + ancre_x * b.largeur(), oy = b.yMin + ancre_y * b.hauteur();
    m = m * Affine{1, 0, 0, 1, -ox, -oy};
  }
  return m;
}

Affine ObjetAffichage::transformation_monde() const {
  Affine m = transformation_locale();
  for (const Groupe* p = parent_; p != nullptr; p = p->parent()) m = p->transformation_locale() * m;
  return m;
}

Limites ObjetAffichage::limites() const { return englober(transformation_monde(), boite_locale()); }

bool ObjetAffichage::releve_changement() {
  const std::array<double, 9> etat = {
      x, y, ancre_x, ancre_y, echelle_x, echelle_y, rotation, alpha, visible ? 1.0 : 0.0};
  const bool contenu = contenu_change();  // always asked, so that it remembers what it saw
  const bool cache = !visible || alpha <= 0, etait_cache = vu_[8] == 0 || vu_[7] <= 0;
  const bool change = !(cache && etait_cache) && (contenu || etat != vu_);
  vu_ = etat;
  return change;
}

void ObjetAffichage::retirer() {
  retire_ = true;
  if (parent_ != nullptr) parent_->enlever(this);
}

void ObjetAffichage::devant() {
  if (parent_ != nullptr) parent_->mettre_devant(this);
}

void ObjetAffichage::derriere() {
  if (parent_ != nullptr) parent_->mettre_derriere(this);
}

SDL_Texture* creer_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
  static Uint64 derniere = 0;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  if (t != nullptr) SDL_SetTextureUserData(t, reinterpret_cast<void*>(static_cast<std::uintptr_t>(++derniere)));
  return t;
}

namespace {
// Live renderers and their numbers; a number is never given twice, an address may be.
std::vector<std::pair<SDL_Renderer*, Uint64>>& renderers_vivants() {
  static std::vector<std::pair<SDL_Renderer*, Uint64>> vivants;
  return vivants;
}

Uint64 numero_renderer(SDL_Renderer* renderer) {
  static Uint64 dernier = 0;
  auto& vivants = renderers_vivants();
  for (const auto& [r, n] : vivants) {
    if (r == renderer) return n;
  }
  vivants.emplace_back(renderer, ++dernier);
  return dernier;
}

bool renderer_vit(Uint64 numero) {
  const auto& vivants = renderers_vivants();
  return std::any_of(vivants.begin(), vivants.end(), [numero](const auto& v) { return v.second == numero; });
}
}  // namespace

namespace {
struct TexturesBoites {
  std::map<std::pair<Uint64, std::array<double, 12>>, std::weak_ptr<TextureDeRendu>> vues;
  // The last small ones stay a while after their box goes: the next question's frames come a moment later.
  std::deque<std::shared_ptr<TextureDeRendu>> recentes;
};
// Never destroyed: what it holds goes with its renderer (`renderer_detruit`), not after SDL has closed.
TexturesBoites& textures_boites() {
  static auto* boites = new TexturesBoites;
  return *boites;
}
}  // namespace

void renderer_detruit(SDL_Renderer* renderer) {
  auto& boites = textures_boites();
  std::erase_if(boites.recentes, [renderer](const auto& t) { return t->pour(renderer) != nullptr; });
  auto& vivants = renderers_vivants();
  std::erase_if(vivants, [renderer](const auto& v) { return v.first == renderer; });
}

SDL_Texture* TextureDeRendu::pour(SDL_Renderer* renderer) const {
  return texture_ != nullptr && renderer_ == numero_renderer(renderer) ? texture_ : nullptr;
}

void TextureDeRendu::garder(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (texture != texture_) liberer();
  texture_ = texture;
  renderer_ = numero_renderer(renderer);
}

void TextureDeRendu::liberer() {
  if (texture_ != nullptr && renderer_vit(renderer_)) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = 0;
}

bool Trace::operator==(const Trace& o) const {
  const auto cle = [](const Trace& t) {
    return std::tie(t.objet, t.texture, t.numero_texture, t.source.x, t.source.y, t.source.w, t.source.h, t.sommets,
                    t.uv, t.couleur.r, t.couleur.g, t.couleur.b, t.couleur.a, t.mode);
  };
  return cle(*this) == cle(o);
}

namespace {
enum : int { trace_copie = 1, trace_triangles = 2, trace_remplissage = 3, trace_tournee = 4, trace_melange = 16 };

// Notes the drawing when asked, and says whether to draw it.
bool noter(Rendu& rendu, Trace&& t) {
  if (rendu.traces == nullptr && rendu.zones == nullptr) return !rendu.sans_dessin;
  float x0 = t.sommets[0], y0 = t.sommets[1], x1 = x0, y1 = y0;
  for (std::size_t i = 2; i < t.sommets.size(); i += 2) {
    x0 = std::min(x0, t.sommets[i]);
    x1 = std::max(x1, t.sommets[i]);
    y0 = std::min(y0, t.sommets[i + 1]);
    y1 = std::max(y1, t.sommets[i + 1]);
  }
  // Two pixels beyond the corners cover the renderers' rounding and filtering.
  const int zx = static_cast<int>(std::floor(x0)) - 2, zy = static_cast<int>(std::floor(y0)) - 2;
  t.zone = {zx, zy, static_cast<int>(std::ceil(x1)) + 2 - zx, static_cast<int>(std::ceil(y1)) + 2 - zy};
  bool dessiner = !rendu.sans_dessin;
  if (dessiner && rendu.zones != nullptr) {
    dessiner = std::any_of(rendu.zones->begin(), rendu.zones->end(),
                           [&](const SDL_Rect& z) { return SDL_HasIntersection(&z, &t.zone) == SDL_TRUE; });
  }
  if (rendu.traces != nullptr) rendu.traces->push_back(t);
  return dessiner;
}

Uint64 numero_texture(SDL_Texture* t) {
  return static_cast<Uint64>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(t)));
}

// An unturned, unflipped picture is copied as a rectangle, which the software renderer blits many times faster
// than it fills two textured triangles.
bool copier_droit(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const SDL_Rect* source,
                  const Limites& boite, SDL_Color c, bool opaque = false) {
  if (std::abs(monde.b) > 1e-9 || std::abs(monde.c) > 1e-9 || monde.a <= 0 || monde.d <= 0) return false;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  monde.appliquer(boite.xMin, boite.yMin, x0, y0);
  monde.appliquer(boite.xMax, boite.yMax, x1, y1);
  const double px0 = rendu.ecran->vers_px_x(x0), py0 = rendu.ecran->vers_px_y(y0);
  const SDL_FRect dst{static_cast<float>(px0), static_cast<float>(py0),
                      static_cast<float>(rendu.ecran->vers_px_x(x1) - px0),
                      static_cast<float>(rendu.ecran->vers_px_y(y1) - py0)};
  const SDL_BlendMode melange = opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (!noter(rendu,
             {.objet = objet,
              .texture = texture,
              .numero_texture = numero_texture(texture),
              .source = source != nullptr ? *source : SDL_Rect{},
              .sommets = {dst.x, dst.y, dst.x + dst.w, dst.y, dst.x + dst.w, dst.y + dst.h, dst.x, dst.y + dst.h},
              .couleur = c,
              .mode = trace_copie | (melange == SDL_BLENDMODE_BLEND ? trace_melange : 0)}))
    return true;
  SDL_Texture* copiee = texture;
  const SDL_Rect* partie = source;
  SDL_FRect ou = dst;
  int sw = 0, sh = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &sw, &sh);
  if (source != nullptr) sw = source->w, sh = source->h;
  // The renderer works in whole pixels: its rectangle is the truncated one.
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  const bool a_l_echelle = w != sw || h != sh;
  if (a_l_echelle && rendu.echelles != nullptr) {
    copiee = rendu.echelles->copie(rendu.renderer, texture, numero_texture(texture), source, w, h);
    if (rendu.coupe != nullptr) SDL_RenderSetClipRect(rendu.renderer, rendu.coupe);  // the copy moved the target
    if (copiee != nullptr) {
      partie = nullptr;
      ou.w = static_cast<float>(w);
      ou.h = static_cast<float>(h);
    } else {
      copiee = texture;
    }
  }
  const bool entiere = copiee == texture && a_l_echelle && rendu.coupe != nullptr;
  if (entiere) SDL_RenderSetClipRect(rendu.renderer, nullptr);
  SDL_SetTextureColorMod(copiee, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(copiee, c.a);
  SDL_SetTextureBlendMode(copiee, melange);
  SDL_RenderCopyF(rendu.renderer, copiee, partie, &ou);
  if (entiere) SDL_RenderSetClipRect(rendu.renderer, rendu.coupe);
  return true;
}

// Turned pictures and triangles are drawn whole: cut, their pixels could shift.
void sans_coupe(Rendu& rendu, bool oui) {
  if (rendu.coupe != nullptr) SDL_RenderSetClipRect(rendu.renderer, oui ? nullptr : rendu.coupe);
}

// Turned, or flipped, but not sheared: SDL's turned copy, which the software renderer filters as a GPU does (its
// triangles take the nearest texel and leave turned pictures jagged).
bool copier_tourne(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const SDL_Rect* source,
                   const Limites& boite, SDL_Color c) {
  const double sx = std::hypot(monde.a, monde.b), sy = std::hypot(monde.c, monde.d);
  if (sx < 1e-9 || sy < 1e-9 || std::abs(monde.a * monde.c + monde.b * monde.d) > 1e-9 * sx * sy) return false;
  const double angle = std::atan2(monde.b, monde.a) * 180.0 / std::numbers::pi;
  const bool retourne = monde.a * monde.d - monde.b * monde.c < 0;
  double cx = 0, cy = 0;
  monde.appliquer((boite.xMin + boite.xMax) / 2, (boite.yMin + boite.yMax) / 2, cx, cy);
  const double e = rendu.ecran->echelle();
  const double w = sx * boite.largeur() * e, h = sy * boite.hauteur() * e;
  const double px = rendu.ecran->vers_px_x(cx) - w / 2, py = rendu.ecran->vers_px_y(cy) - h / 2;
  const SDL_FRect dst{static_cast<float>(px), static_cast<float>(py), static_cast<float>(w), static_cast<float>(h)};
  // The corners as drawn, for the areas: the box turned about its centre.
  Trace t{.objet = objet,
          .texture = texture,
          .numero_texture = numero_texture(texture),
          .source = source != nullptr ? *source : SDL_Rect{},
          .uv = {static_cast<float>(angle), retourne ? 1.0F : 0.0F},
          .couleur = c,
          .mode = trace_tournee | trace_melange};
  const double xs[4] = {boite.xMin, boite.xMax, boite.xMax, boite.xMin};
  const double ys[4] = {boite.yMin, boite.yMin, boite.yMax, boite.yMax};
  for (std::size_t i = 0; i < 4; ++i) {
    double wx = 0, wy = 0;
    monde.appliquer(xs[i], ys[i], wx, wy);
    t.sommets[2 * i] = static_cast<float>(rendu.ecran->vers_px_x(wx));
    t.sommets[2 * i + 1] = static_cast<float>(rendu.ecran->vers_px_y(wy));
  }
  if (!noter(rendu, std::move(t))) return true;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  sans_coupe(rendu, true);
  SDL_RenderCopyExF(rendu.renderer, texture, source, &dst, angle, nullptr,
                    retourne ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  sans_coupe(rendu, false);
  return true;
}

void remplir_triangles(Rendu& rendu, const void* objet, const Affine& monde, SDL_Texture* texture, const Limites& boite,
                       const std::array<float, 4>& uv, SDL_Color c) {
  const double xs[4] = {boite.xMin, boite.xMax, boite.xMax, boite.xMin};
  const double ys[4] = {boite.yMin, boite.yMin, boite.yMax, boite.yMax};
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]}, vs[4] = {uv[1], uv[1], uv[3], uv[3]};
  SDL_Vertex sommets[4];
  Trace t{.objet = objet,
          .texture = texture,
          .numero_texture = numero_texture(texture),
          .uv = uv,
          .couleur = c,
          .mode = trace_triangles | trace_melange};
  for (int i = 0; i < 4; ++i) {
    double wx = 0, wy = 0;
    monde.appliquer(xs[i], ys[i], wx, wy);
    sommets[i].position = {static_cast<float>(rendu.ecran->vers_px_x(wx)),
                           static_cast<float>(rendu.ecran->vers_px_y(wy))};
    sommets[i].color = c;
    sommets[i].tex_coord = {us[i], vs[i]};
    t.sommets[static_cast<std::size_t>(2 * i)] = sommets[i].position.x;
    t.sommets[static_cast<std::size_t>(2 * i + 1)] = sommets[i].position.y;
  }
  if (!noter(rendu, std::move(t))) return;
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  // The colour comes with the vertices here: the texture's own modulation stays neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  sans_coupe(rendu, true);
  SDL_RenderGeometry(rendu.renderer, texture, sommets, 4, indices, 6);
  sans_coupe(rendu, false);
}
}  // namespace

void ObjetAffichage::dessiner_texture(Rendu& rendu, const Affine& monde, double alpha_total, SDL_Texture* texture,
                                      const Limites& boite, Couleur teinte, bool opaque) {
  if (texture == nullptr || alpha_total <= 0) return;
  const SDL_Color c{octet(teinte.r), octet(teinte.g), octet(teinte.b), octet(alpha_total * teinte.a)};
  if (copier_droit(rendu, this, monde, texture, nullptr, boite, c, opaque)) return;
  if (copier_tourne(rendu, this, monde, texture, nullptr, boite, c)) return;
  remplir_triangles(rendu, this, monde, texture, boite, {0, 0, 1, 1}, c);
}

// ---- Groupe ----

Groupe::~Groupe() {
  for (const auto& e : enfants_) e->parent_ = nullptr;
}

void Groupe::inserer(const ObjetRef& enfant) {
  if (!enfant) return;
  if (enfant->parent_ != nullptr) enfant->parent_->enlever(enfant.get());
  enfant->parent_ = this;
  enfant->retire_ = false;
  enfants_.push_back(enfant);
  liste_changee_ = true;
}

void Groupe::inserer_sous(const ObjetRef& enfant, const ObjetAffichage* repere) {
  inserer(enfant);
  if (!enfant || repere == nullptr || repere == enfant.get()) return;
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == repere; });
  if (it == enfants_.end()) return;
  std::rotate(it, enfants_.end() - 1, enfants_.end());
}

void Groupe::enlever(ObjetAffichage* enfant) {
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == enfant; });
  if (it == enfants_.end()) return;
  (*it)->parent_ = nullptr;
  enfants_.erase(it);
  liste_changee_ = true;
}

void Groupe::mettre_devant(ObjetAffichage* enfant) {
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == enfant; });
  if (it == enfants_.end() || it + 1 == enfants_.end()) return;
  std::rotate(it, it + 1, enfants_.end());
  liste_changee_ = true;
}

void Groupe::mettre_derriere(ObjetAffichage* enfant) {
  auto it = std::find_if(enfants_.begin(), enfants_.end(), [&](const ObjetRef& e) { return e.get() == enfant; });
  if (it == enfants_.end() || it == enfants_.begin()) return;
  std::rotate(enfants_.begin(), it, it + 1);
  liste_changee_ = true;
}

bool Groupe::contenu_change() {
  const bool c = liste_changee_;
  liste_changee_ = false;
  return c;
}

bool Groupe::releve_changement() {
  const bool soi = ObjetAffichage::releve_changement();
  bool enfants = false;
  for (const auto& e : enfants_) enfants = e->releve_changement() || enfants;
  // Children of a hidden group show nothing; showing the group again is its own change.
  return soi || (enfants && visible && alpha > 0);
}

Limites Groupe::limites_enfants() const {
  if (enfants_.empty()) return {0, 0, 0, 0};
  Limites l{1e18, 1e18, -1e18, -1e18};
  for (const auto& e : enfants_) {
    const Limites b = englober(e->transformation_locale(), e->boite_locale());
    l.xMin = std::min(l.xMin, b.xMin);
    l.yMin = std::min(l.yMin, b.yMin);
    l.xMax = std::max(l.xMax, b.xMax);
    l.yMax = std::max(l.yMax, b.yMax);
  }
  return l;
}

Limites Groupe::limites() const {
  if (enfants_.empty()) {
    double wx = 0, wy = 0;
    transformation_monde().appliquer(0, 0, wx, wy);
    return {wx, wy, wx, wy};
  }
  return englober(transformation_monde(), limites_enfants());
}

void Groupe::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible) return;
  const Affine m = monde * transformation_locale();
  const double a = alpha_parent * alpha;
  // A child may remove itself while drawn (it does not here, but copy to be safe).
  const auto copie = enfants_;
  for (const auto& e : copie) e->dessiner(rendu, m, a);
}

// ---- Graphisme, Images ----

namespace {
bool est_opaque(SDL_Surface* s) {
  if (s->format->Amask == 0) return s->format->palette == nullptr;
  if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* ligne = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((ligne[x] & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}
}  // namespace

namespace {
// A PNG decoded only once its header has given a size the game can hold; nullptr, with its line when `dire`.
SDL_Surface* lire_png(const std::string& chemin, bool dire) {
  auto illisible = [&]() -> SDL_Surface* {
    if (dire) journal("ERREUR TARVEX : image illisible : " + chemin);
    return nullptr;
  };
  const std::string complet = Images::instance().dossier() + "/" + chemin;
  SDL_RWops* f = SDL_RWFromFile(complet.c_str(), "rb");
  if (f == nullptr) return illisible();
  // Signature, then the IHDR chunk: its length, its name, the width and height in big-endian order.
  std::array<unsigned char, 24> e{};
  if (SDL_RWread(f, e.data(), 1, e.size()) != e.size() || std::memcmp(e.data(), "\x89PNG\r\n\x1a\n", 8) != 0 ||
      std::memcmp(e.data() + 12, "IHDR", 4) != 0 || SDL_RWseek(f, 0, RW_SEEK_SET) != 0) {
    SDL_RWclose(f);
    return illisible();
  }
  auto mot = [&](std::size_t i) {
    return (std::uint32_t{e[i]} << 24) | (std::uint32_t{e[i + 1]} << 16) | (std::uint32_t{e[i + 2]} << 8) |
           std::uint32_t{e[i + 3]};
  };
  const std::uint32_t w = mot(16), h = mot(20);
  if (w > Graphisme::cote_max || h > Graphisme::cote_max || std::uint64_t{w} * h > Graphisme::pixels_max) {
    SDL_RWclose(f);
    if (dire)
      journal("ERREUR TARVEX : image trop grande : " + chemin + " (" + std::to_string(w) + " x " + std::to_string(h) +
              ")");
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadTyped_RW(f, 1, "PNG");
  return s != nullptr ? s : illisible();
}
}  // namespace

Graphisme::Graphisme(std::string chemin, bool lire) : chemin_(std::move(chemin)) {
  if (!lire) return;
  surface_ = lire_png(chemin_, true);
  if (surface_ == nullptr) return;
  w_ = surface_->w;
  h_ = surface_->h;
  opaque_ = est_opaque(surface_);
}

Graphisme::~Graphisme() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

SDL_Texture* Graphisme::texture(SDL_Renderer* renderer) {
  if (texture_ != nullptr && renderer_ == renderer) return texture_;
  if (w_ == 0) return nullptr;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  if (surface_ == nullptr) {  // made already for another target: read the file again
    surface_ = lire_png(chemin_, false);
    if (surface_ == nullptr) return nullptr;
  }
  texture_ = creer_texture(renderer, surface_);
  renderer_ = renderer;
  if (texture_ != nullptr) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface_);  // the texture holds the pixels now
    surface_ = nullptr;
  }
  return texture_;
}

void Graphisme::oublier_texture(SDL_Renderer* renderer) {
  if (texture_ == nullptr || (renderer != nullptr && renderer != renderer_)) return;
  SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

Images& Images::instance() {
  static Images images;
  return images;
}

void Images::configurer(const std::string& dossier_ressources) {
  vider();
  dossier_ = dossier_ressources;
}

std::shared_ptr<Graphisme> Images::prendre(const std::string& chemin) {
  if (const auto r = reserve_.empty() ? reserve_.end() : reserve_.find(chemin); r != reserve_.end()) {
    auto g = std::move(r->second);  // its user holds it from now on
    reserve_.erase(r);
    return g;
  }
  auto& place = graphismes_[chemin];
  if (auto g = place.lock()) return g;
  const auto connue = tailles_.find(chemin);
  auto g = std::make_shared<Graphisme>(chemin, connue == tailles_.end() || connue->second.first > 0);
  place = g;
  tailles_[chemin] = {g->largeur(), g->hauteur()};
  return g;
}

bool Images::taille(const std::string& chemin, int& w, int& h) {
  auto it = tailles_.find(chemin);
  if (it == tailles_.end()) {
    prendre(chemin);  // read once; its size stays known after the picture goes
    it = tailles_.find(chemin);
  }
  w = it->second.first;
  h = it->second.second;
  return w > 0;
}

void Images::oublier_textures(SDL_Renderer* renderer) {
  for (auto& [chemin, place] : graphismes_) {
    if (auto g = place.lock()) g->oublier_texture(renderer);
  }
}

std::shared_ptr<Graphisme> Images::reserver(const std::string& chemin) {
  if (const auto r = reserve_.find(chemin); r != reserve_.end()) return r->second;
  auto g = prendre(chemin);
  reserve_[chemin] = g;
  return g;
}

std::shared_ptr<Graphisme> Images::reservee(const std::string& chemin) const {
  const auto r = reserve_.find(chemin);
  return r == reserve_.end() ? nullptr : r->second;
}

void Images::vider() {
  reserve_.clear();
  oublier_textures(nullptr);
  graphismes_.clear();
  tailles_.clear();
}

std::size_t Images::en_memoire() const {
  return static_cast<std::size_t>(
      std::count_if(graphismes_.begin(), graphismes_.end(), [](const auto& p) { return !p.second.expired(); }));
}

// ---- Image ----

Image::Image(std::string chemin) : chemin_(std::move(chemin)), graphisme_(Images::instance().prendre(chemin_)) {
  w_ = graphisme_->largeur();
  h_ = graphisme_->hauteur();
}

void Image::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible || w_ == 0) return;
  dessiner_texture(rendu, monde * transformation_locale(), alpha_parent * alpha, graphisme_->texture(rendu.renderer),
                   boite_locale(), {}, graphisme_->opaque());
}

// ---- Sprite ----

Sprite::Sprite(std::shared_ptr<FeuilleSprites> feuille, std::vector<Sequence> sequences)
    : feuille_(std::move(feuille)), graphisme_(Images::instance().prendre(feuille_->chemin)) {
  for (auto& s : sequences) definir_sequence(s);
}

bool Sprite::contenu_change() {
  const bool c = image_ != image_vue_;
  image_vue_ = image_;
  return c;
}

void Sprite::definir_sequence(const Sequence& s) {
  sequences_[s.nom] = s;
  if (courante_.empty()) {
    courante_ = s.nom;
    image_ = s.image(0);
  }
}

const Sequence* Sprite::sequence_courante() const {
  auto it = sequences_.find(courante_);
  return it == sequences_.end() ? nullptr : &it->second;
}

void Sprite::choisir_sequence(const std::string& nom) {
  if (sequences_.count(nom) == 0) return;
  courante_ = nom;
  temps_ms_ = 0;
  lecture_ = fini_ = false;
  image_ = sequences_[nom].image(0);
}

void Sprite::jouer() {
  if (fini_) {  // a sequence that has ended plays again from its start
    temps_ms_ = 0;
    fini_ = false;
  }
  lecture_ = sequence_courante() != nullptr;
}
void Sprite::pause() { lecture_ = false; }

void Sprite::avancer(double dt_ms) {
  const Sequence* s = sequence_courante();
  if (!lecture_ || s == nullptr || s->taille() <= 0) return;
  temps_ms_ += dt_ms;
  const int n = s->taille();
  const bool rebond = s->direction == "bounce" && n > 1;
  const int pas_par_boucle = rebond ? 2 * n - 2 : n;
  const double par_image = s->duree_ms / std::max(1, pas_par_boucle);
  long pas = static_cast<long>(temps_ms_ / std::max(1.0, par_image) + 1e-9);
  bool fini = false;
  if (s->boucles > 0 && pas >= static_cast<long>(pas_par_boucle) * s->boucles) {
    pas = static_cast<long>(pas_par_boucle) * s->boucles - 1;
    fini = true;
  }
  int k = static_cast<int>(pas % pas_par_boucle);
  if (rebond && k >= n) k = pas_par_boucle - k;
  if (fini && rebond) k = 0;  // a bounce comes back to its first frame
  image_ = s->image(k);
  if (fini) {
    lecture_ = false;
    fini_ = true;
    if (ecouteur_sprite) ecouteur_sprite("ended");
  }
}

void Sprite::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible) return;
  SDL_Texture* t = graphisme_->texture(rendu.renderer);
  int tw = 0, th = 0;
  if (t == nullptr || SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return;
  const int par_ligne = std::max(1, tw / std::max(1, feuille_->largeur_image));
  const int i = image_ - 1;
  const float u0 = static_cast<float>((i % par_ligne) * feuille_->largeur_image) / static_cast<float>(tw);
  const float v0 = static_cast<float>((i / par_ligne) * feuille_->hauteur_image) / static_cast<float>(th);
  const float du = static_cast<float>(feuille_->largeur_image) / static_cast<float>(tw);
  const float dv = static_cast<float>(feuille_->hauteur_image) / static_cast<float>(th);
  const Affine m = monde * transformation_locale();
  const SDL_Color c{255, 255, 255, octet(alpha_parent * alpha)};
  if (c.a == 0) return;
  const Limites boite{0, 0, largeur(), hauteur()};
  const SDL_Rect source{(i % par_ligne) * feuille_->largeur_image, (i / par_ligne) * feuille_->hauteur_image,
                        feuille_->largeur_image, feuille_->hauteur_image};
  if (copier_droit(rendu, this, m, t, &source, boite, c)) return;
  if (copier_tourne(rendu, this, m, t, &source, boite, c)) return;
  remplir_triangles(rendu, this, m, t, boite, {u0, v0, u0 + du, v0 + dv}, c);
}

// ---- Texte ----

Texte::Texte(std::string texte_utf8, std::string police, int taille, Couleur couleur)
    : texte_(std::move(texte_utf8)), police_(std::move(police)), taille_(taille), couleur_(couleur) {
  invalider();
}

Texte::~Texte() = default;

void Texte::invalider() {
  const auto [w, h] = Polices::instance().mesurer(police_, taille_, texte_);
  w_ = w;
  h_ = h;
  texture_.liberer();
  modifie_ = true;
}

bool Texte::contenu_change() {
  const bool c = modifie_;
  modifie_ = false;
  return c;
}

void Texte::changer_texte(const std::string& texte_utf8) {
  if (texte_utf8 == texte_) return;
  texte_ = texte_utf8;
  invalider();
}

void Texte::changer_couleur(Couleur c) {
  couleur_ = c;
  modifie_ = true;
  texture_.liberer();
}

void Texte::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible || texte_.empty()) return;
  // Rendered once per change of content (or of the drawing target), never once per frame.
  SDL_Texture* texture = texture_.pour(rendu.renderer);
  if (texture == nullptr || finesse_texture_ != rendu.finesse) {
    texture = nullptr;
    SDL_Surface* s = Polices::instance().rendre(police_, taille_, texte_, {255, 255, 255, 255}, rendu.finesse, &marge_);
    if (s != nullptr) {
      texture = creer_texture(rendu.renderer, s);
      SDL_FreeSurface(s);
    }
    texture_.garder(rendu.renderer, texture);
    finesse_texture_ = rendu.finesse;
  }
  if (texture == nullptr) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const double f = rendu.finesse, m = marge_ / f;
  const Limites boite{-m, -m, tw / f - m, th / f - m};
  dessiner_texture(rendu, monde * transformation_locale(), alpha_parent * alpha, texture, boite,
                   {couleur_.r, couleur_.g, couleur_.b, couleur_.a});
}

// ---- RectangleArrondi ----

RectangleArrondi::RectangleArrondi(double largeur, double hauteur, double r) : rayon(r), w(largeur), h(hauteur) {}

RectangleArrondi::~RectangleArrondi() = default;

bool RectangleArrondi::contenu_change() {
  const std::array<double, 12> vue = {
      w,       h,       rayon,   epaisseur_trait, remplissage.r, remplissage.g, remplissage.b, remplissage.a,
      trait.r, trait.g, trait.b, trait.a};
  const bool c = vue != vue_;
  vue_ = vue;
  return c;
}

void RectangleArrondi::dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) {
  if (!visible || w <= 0 || h <= 0) return;
  // A clear box (a touch area) shows nothing: blending it over the screen would cost for nothing.
  if (remplissage.a <= 0 && (epaisseur_trait <= 0 || trait.a <= 0)) return;
  const int f = rendu.finesse;
  const int pw = std::max(1, static_cast<int>(std::lround(w * f))),
            ph = std::max(1, static_cast<int>(std::lround(h * f)));
  // The picture is redrawn only when what it shows changes, not every frame.
  const std::array<double, 12> cle = {
      static_cast<double>(pw), static_cast<double>(ph), rayon,   epaisseur_trait, remplissage.r, remplissage.g,
      remplissage.b,           remplissage.a,           trait.r, trait.g,         trait.b,       trait.a};
  SDL_Texture* texture = texture_ ? texture_->pour(rendu.renderer) : nullptr;
  if (texture == nullptr || cle != cle_) {
    texture_ = texture_boite(rendu.renderer, cle, [&] {
      SDL_Surface* s = surface_boite_arrondie(pw, ph, rayon * f, epaisseur_trait * f, remplissage, trait);
      if (s == nullptr) return static_cast<SDL_Texture*>(nullptr);
      SDL_Texture* t = creer_texture(rendu.renderer, s);
      SDL_FreeSurface(s);
      return t;
    });
    texture = texture_ ? texture_->pour(rendu.renderer) : nullptr;
    if (texture == nullptr) return;
    cle_ = cle;
  }
  dessiner_texture(rendu, monde * transformation_locale(), alpha_parent * alpha, texture, boite_locale());
}

std::shared_ptr<TextureDeRendu> RectangleArrondi::texture_boite(SDL_Renderer* renderer,
                                                                const std::array<double, 12>& cle,
                                                                const std::function<SDL_Texture*()>& creer) {
  const Uint64 numero = numero_renderer(renderer);
  auto& boites = textures_boites();
  auto& place = boites.vues[{numero, cle}];
  if (auto t = place.lock(); t && t->pour(renderer) != nullptr) return t;
  SDL_Texture* texture = creer();
  if (texture == nullptr) return nullptr;
  auto t = std::make_shared<TextureDeRendu>();
  t->garder(renderer, texture);
  place = t;
  constexpr double petite = 400.0 * 200.0;  // pixels
  constexpr std::size_t gardees = 8;
  if (cle[0] * cle[1] <= petite) {
    boites.recentes.push_back(t);
    if (boites.recentes.size() > gardees) boites.recentes.pop_front();
  }
  if (boites.vues.size() > 64) std::erase_if(boites.vues, [](const auto& v) { return v.second.expired(); });
  return t;
}

SDL_Surface* surface_boite_arrondie(int pw, int ph, double rayon_px, double trait_px, Couleur fond, Couleur trait) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32);
  if (s == nullptr) return nullptr;
  const double r = std::clamp(rayon_px, 0.0, std::min(pw, ph) / 2.0), t = trait_px;
  // Coverage of the fill and of the whole box at a pixel; 1 and 1 deep inside.
  const auto couverture = [&](int px, int py, double& dedans, double& dans_fond) {
    // Signed distance to the rounded box, negative inside.
    const double cx = px + 0.5, cy = py + 0.5;
    const double qx = std::abs(cx - pw / 2.0) - (pw / 2.0 - r);
    const double qy = std::abs(cy - ph / 2.0) - (ph / 2.0 - r);
    const double dist = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    dedans = std::clamp(0.5 - dist, 0.0, 1.0);
    dans_fond = t > 0 ? std::clamp(0.5 - (dist + t), 0.0, 1.0) : dedans;
  };
  const auto ecrire = [&](Uint8* p, double dedans, double dans_fond) {
    const double a_fond = fond.a * dans_fond, a_trait = trait.a * (dedans - dans_fond);
    const double a = a_fond + a_trait;
    if (a <= 0) {
      p[0] = p[1] = p[2] = p[3] = 0;
      return;
    }
    p[0] = octet((fond.r * a_fond + trait.r * a_trait) / a);
    p[1] = octet((fond.g * a_fond + trait.g * a_trait) / a);
    p[2] = octet((fond.b * a_fond + trait.b * a_trait) / a);
    p[3] = octet(a);
  };
  std::array<Uint8, 4> plein{};
  ecrire(plein.data(), 1, 1);
  // The distance grows from a row's middle to its ends, so the pixels wholly inside make one run: only the edges
  // are worked out, the run between them is the same pixel.
  for (int py = 0; py < ph; ++py) {
    auto* ligne = static_cast<Uint8*>(s->pixels) + py * s->pitch;
    double dedans = 0, dans_fond = 0;
    int debut = 0;
    for (; debut < pw; ++debut) {
      couverture(debut, py, dedans, dans_fond);
      if (dedans == 1 && dans_fond == 1) break;
      ecrire(ligne + debut * 4, dedans, dans_fond);
    }
    int fin = pw - 1;
    for (; fin > debut; --fin) {
      couverture(fin, py, dedans, dans_fond);
      if (dedans == 1 && dans_fond == 1) break;
      ecrire(ligne + fin * 4, dedans, dans_fond);
    }
    for (int px = debut; px <= fin && px < pw; ++px) std::memcpy(ligne + px * 4, plein.data(), 4);
  }
  return s;
}

// ---- Scene ----

bool Scene::releve_changement() {
  const std::array<double, 4> fond_actuel = {fond.r, fond.g, fond.b, fond.a};
  bool c = fond_actuel != fond_vu_;
  fond_vu_ = fond_actuel;
  c = Groupe::releve_changement() || c;
  return systeme->releve_changement() || c;
}

void Scene::dessiner_tout(Rendu& rendu) {
  const SDL_Color c{octet(fond.r), octet(fond.g), octet(fond.b), 255};
  if (rendu.traces != nullptr) {
    // The clear stands for the whole screen: a new background or letterbox changes every pixel.
    const Ecran& e = *rendu.ecran;
    rendu.traces->push_back(
        {.objet = this,
         .sommets = {static_cast<float>(e.largeur_px()), static_cast<float>(e.hauteur_px()),
                     static_cast<float>(e.bande_x()), static_cast<float>(e.bande_y()), static_cast<float>(e.echelle()),
                     static_cast<float>(e.origine_x()), static_cast<float>(e.origine_y())},
         .couleur = c,
         .mode = trace_remplissage,
         .zone = {0, 0, e.largeur_px(), e.hauteur_px()}});
  }
  if (!rendu.sans_dessin) {
    SDL_SetRenderDrawColor(rendu.renderer, c.r, c.g, c.b, c.a);
    if (rendu.zones != nullptr) {
      SDL_SetRenderDrawBlendMode(rendu.renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRects(rendu.renderer, rendu.zones->data(), static_cast<int>(rendu.zones->size()));
    } else {
      SDL_RenderClear(rendu.renderer);
    }
  }
  dessiner(rendu, Affine{}, 1);
  systeme->dessiner(rendu, Affine{}, 1);
}

namespace {
void chercher(const ObjetRef& o, double px, double py, bool tap, double cote, std::vector<ObjetRef>& trouves) {
  if (!o->visible) return;
  if (auto* g = dynamic_cast<Groupe*>(o.get())) {
    const auto& enfants = g->enfants();
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) chercher(*it, px, py, tap, cote, trouves);
  }
  if (tap ? !o->ecouteur_tap : !o->ecouteur_toucher) return;
  Limites l = o->limites();
  const double dx = std::max(0.0, cote - l.largeur()) / 2, dy = std::max(0.0, cote - l.hauteur()) / 2;
  l = {l.xMin - dx, l.yMin - dy, l.xMax + dx, l.yMax + dy};
  if (px >= l.xMin && px <= l.xMax && py >= l.yMin && py <= l.yMax) trouves.push_back(o);
}

void avancer_tous(const ObjetRef& o, double dt) {
  if (auto* s = dynamic_cast<Sprite*>(o.get())) s->avancer(dt);
  if (auto* g = dynamic_cast<Groupe*>(o.get())) {
    const auto copie = g->enfants();
    for (const auto& e : copie) avancer_tous(e, dt);
  }
}
}  // namespace

std::vector<ObjetRef> Scene::sous_le_point(double px, double py, bool tap, double cote) const {
  std::vector<ObjetRef> trouves;
  if (!systeme->enfants().empty()) {
    // A system window is modal: nothing under it is touched.
    const auto haut = systeme->enfants();
    for (auto it = haut.rbegin(); it != haut.rend(); ++it) chercher(*it, px, py, tap, cote, trouves);
    return trouves;
  }
  const auto copie = enfants();
  for (auto it = copie.rbegin(); it != copie.rend(); ++it) chercher(*it, px, py, tap, cote, trouves);
  return trouves;
}

void Scene::redisposer(const Disposition& d) {
  for (Groupe* couche : {static_cast<Groupe*>(this), systeme.get()}) {
    for (const auto& o : couche->enfants()) {
      if (o.get() == systeme.get()) continue;
      auto* boite = o->couvre_visible ? dynamic_cast<RectangleArrondi*>(o.get()) : nullptr;
      if (boite == nullptr) {
        o->x = d.x(o->x, o->suivi_x);
        o->y = d.y(o->y, o->suivi_y);
        continue;
      }
      boite->w = d.apres.largeur();
      boite->h = d.apres.hauteur();
      boite->x = d.apres.xMin + boite->ancre_x * boite->w;
      boite->y = d.apres.yMin + boite->ancre_y * boite->h;
    }
  }
}

void Scene::avancer_sprites(double dt_ms) {
  const auto copie = enfants();
  for (const auto& e : copie) avancer_tous(e, dt_ms);
}

}  // namespace moteur
