#include "Moteur/polices.hpp"

#include <algorithm>
#include <filesystem>

#include "Moteur/journal.hpp"

namespace moteur {
namespace {
constexpr int epaisseur_contour = 2;
const char* const fichier_systeme = "Polices/DejaVuSans.ttf";
// Last resort when the resources lack fonts (a bare build folder).
const char* const secours_systeme = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

Polices& Polices::instance() {
  static Polices polices;
  return polices;
}

void Polices::configurer(const std::string& dossier_ressources) {
  fermer();
  dossier_ = dossier_ressources;
  registre_ = {
      {"Comic Sans MS", {"Polices/ComicNeue-Bold.otf", false}},
      {"#44 Font", {"Polices/LeckerliOne-Regular.ttf", false}},
      {"#44 Font Shadow", {"Polices/LeckerliOne-Regular.ttf", true}},
      {"Trebuchet MS", {"Polices/Cabin-SemiBold.otf", false}},
      {police_systeme, {fichier_systeme, false}},
  };
  if (TTF_WasInit() == 0 && TTF_Init() != 0)
    journal(std::string("ERREUR TARVEX : polices indisponibles : ") + TTF_GetError());
}

const Polices::Entree& Polices::entree(const std::string& police) const {
  auto it = registre_.find(police);
  if (it == registre_.end()) it = registre_.find(police_systeme);
  return it->second;
}

bool Polices::presente(const std::string& police) const {
  std::error_code ec;
  return std::filesystem::exists(dossier_ + "/" + entree(police).fichier, ec);
}

// An outlined font is a font of its own: setting the outline on the plain one would empty its glyph cache twice
// a text.
TTF_Font* Polices::ouvrir(const std::string& fichier, int taille_px, int contour_px) {
  const auto cle = std::make_tuple(fichier, taille_px, contour_px);
  if (auto it = ouvertes_.find(cle); it != ouvertes_.end()) return it->second;
  std::string chemin = dossier_ + "/" + fichier;
  if (!std::filesystem::exists(chemin)) {
    journal("ERREUR TARVEX : police introuvable : " + chemin);
    chemin = secours_systeme;
  }
  TTF_Font* police = TTF_OpenFont(chemin.c_str(), std::max(1, taille_px));
  if (police == nullptr) journal(std::string("ERREUR TARVEX : police illisible : ") + chemin + " : " + TTF_GetError());
  if (police != nullptr && contour_px > 0) TTF_SetFontOutline(police, contour_px);
  ouvertes_[cle] = police;
  return police;
}

std::pair<int, int> Polices::mesurer(const std::string& police, int taille, const std::string& texte_utf8) {
  TTF_Font* f = ouvrir(entree(police).fichier, taille);
  if (f == nullptr) return {0, 0};
  int w = 0, h = 0;
  if (texte_utf8.empty()) {
    h = TTF_FontHeight(f);
  } else if (TTF_SizeUTF8(f, texte_utf8.c_str(), &w, &h) != 0) {
    return {0, 0};
  }
  // Texts are drawn finer than their size (Rendu::finesse) and hinting widens them there: the widest of
  // these drawings is the width, so a line laid out to a width never spills past it.
  for (int finesse = 2; finesse <= finesse_mesuree && !texte_utf8.empty(); ++finesse) {
    TTF_Font* fine = ouvrir(entree(police).fichier, taille * finesse);
    int wf = 0, hf = 0;
    if (fine != nullptr && TTF_SizeUTF8(fine, texte_utf8.c_str(), &wf, &hf) == 0) {
      w = std::max(w, (wf + finesse - 1) / finesse);
    }
  }
  return {w, h};
}

bool Polices::preparee(const std::string& police, int taille, int finesse, const std::string& lettres_utf8,
                       bool dessinees) const {
  return preparees_.contains({entree(police).fichier, taille * finesse, dessinees, lettres_utf8});
}

// The outlined twin of a font is opened by the drawing (`rendre`), only at the size a text is drawn at.
void Polices::preparer(const std::string& police, int taille, int finesse, const std::string& lettres_utf8,
                       bool dessinees) {
  const Entree& e = entree(police);
  TTF_Font* f = ouvrir(e.fichier, taille * finesse);
  if (f == nullptr || lettres_utf8.empty()) return;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, lettres_utf8.c_str(), &w, &h);
  if (dessinees) SDL_FreeSurface(rendre(police, taille, lettres_utf8, {255, 255, 255, 255}, finesse));
  preparees_.insert({e.fichier, taille * finesse, dessinees, lettres_utf8});
}

SDL_Surface* Polices::rendre(const std::string& police, int taille, const std::string& texte_utf8, SDL_Color couleur,
                             int finesse, int* marge) {
  if (marge != nullptr) *marge = 0;
  const Entree& e = entree(police);
  TTF_Font* f = ouvrir(e.fichier, taille * finesse);
  if (f == nullptr || texte_utf8.empty()) return nullptr;
  SDL_Surface* plein = TTF_RenderUTF8_Blended(f, texte_utf8.c_str(), couleur);
  if (plein == nullptr || !e.contour_seul) return plein;

  // Outline only: the glyphs drawn with an outline, minus the glyphs themselves, leaves the band.
  const int bord = epaisseur_contour * finesse;
  TTF_Font* fc = ouvrir(e.fichier, taille * finesse, bord);
  SDL_Surface* epais = fc != nullptr ? TTF_RenderUTF8_Blended(fc, texte_utf8.c_str(), couleur) : nullptr;
  if (epais == nullptr) return plein;
  SDL_Surface* a = SDL_ConvertSurfaceFormat(epais, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(plein, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(epais);
  SDL_FreeSurface(plein);
  if (a == nullptr || b == nullptr) {
    SDL_FreeSurface(b);
    return a;
  }
  for (int y = 0; y < b->h; ++y) {
    for (int x = 0; x < b->w; ++x) {
      const int ax = x + bord, ay = y + bord;
      if (ax >= a->w || ay >= a->h) continue;
      auto* pa = static_cast<Uint8*>(a->pixels) + ay * a->pitch + ax * 4;
      const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
      pa[3] = static_cast<Uint8>(std::max(0, pa[3] - pb[3]));
    }
  }
  SDL_FreeSurface(b);
  if (marge != nullptr) *marge = bord;
  return a;
}

void Polices::fermer() {
  for (auto& [cle, police] : ouvertes_) {
    if (police != nullptr) TTF_CloseFont(police);
  }
  ouvertes_.clear();
  preparees_.clear();  // their glyphs went with the fonts
}

}  // namespace moteur
