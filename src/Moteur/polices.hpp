#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace moteur {

// Maps the game's font names to font files of the resources folder.
class Polices {
 public:
  static Polices& instance();

  void configurer(const std::string& dossier_ressources);
  // "Comic Sans MS", "#44 Font", "#44 Font Shadow", "Trebuchet MS"; anything else is the system font.
  static constexpr const char* police_systeme = "systeme";

  // The font's file is there (in a browser, its lot may still be on its way).
  [[nodiscard]] bool presente(const std::string& police) const;
  // A text is measured at its size and at these multiples of it (the drawing's finesse), the widest wins.
  static constexpr int finesse_mesuree = 3;
  // Ahead of a text: the font opened at `taille * finesse`, these letters' glyphs loaded, and drawn if `dessinees`.
  void preparer(const std::string& police, int taille, int finesse, const std::string& lettres_utf8, bool dessinees);
  // Already done since the fonts were opened: the glyphs are still in their fonts' caches.
  [[nodiscard]] bool preparee(const std::string& police, int taille, int finesse, const std::string& lettres_utf8,
                              bool dessinees) const;
  // Width and height, in content units, of a one-line text at this size.
  std::pair<int, int> mesurer(const std::string& police, int taille, const std::string& texte_utf8);
  // Renders one line, `finesse` times larger than its size in content units. An outline-only
  // font gives a surface larger by `marge` pixels on every side.
  SDL_Surface* rendre(const std::string& police, int taille, const std::string& texte_utf8, SDL_Color couleur,
                      int finesse, int* marge = nullptr);
  void fermer();

 private:
  struct Entree {
    std::string fichier;
    bool contour_seul = false;
  };
  const Entree& entree(const std::string& police) const;
  TTF_Font* ouvrir(const std::string& fichier, int taille_px, int contour_px = 0);

  std::string dossier_;
  std::map<std::string, Entree> registre_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> ouvertes_;
  std::set<std::tuple<std::string, int, bool, std::string>> preparees_;  // file, pixel size, drawn, letters
};

}  // namespace moteur
