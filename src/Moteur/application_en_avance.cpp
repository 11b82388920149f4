#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Moteur/application.hpp"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "Moteur/polices.hpp"

namespace moteur {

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

}  // namespace moteur
