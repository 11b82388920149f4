#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Moteur/affichage.hpp"

namespace fs = std::filesystem;

namespace {

const std::string ressources = ORIBELLE_RES_DIR;

// Every resource path written whole in the game's sources ("Graphismes/...", "Sons/...", "Polices/...").
std::set<std::string> chemins_du_code(bool prefixes) {
  std::set<std::string> chemins;
  const std::regex motif(R"re("((?:Graphismes|Sons|Polices|Donnees)/[^"]*)")re");
  for (const auto& e : fs::recursive_directory_iterator(fs::path(ORIBELLE_SOURCE_DIR) / "src")) {
    const auto ext = e.path().extension();
    if (ext != ".cpp" && ext != ".hpp") continue;
    std::ifstream f(e.path());
    std::stringstream contenu;
    contenu << f.rdbuf();
    const std::string texte = contenu.str();
    for (std::sregex_iterator it(texte.begin(), texte.end(), motif), fin; it != fin; ++it) {
      const std::string chemin = (*it)[1];
      const bool prefixe = chemin.back() == '/';
      if (prefixe == prefixes) chemins.insert(chemin);
    }
  }
  return chemins;
}

TEST(Ressources, EveryPathNamedInTheCodeIsBuilt) {
  const auto chemins = chemins_du_code(false);
  EXPECT_GT(chemins.size(), 20u);
  for (const auto& c : chemins) EXPECT_TRUE(fs::exists(ressources + "/" + c)) << c;
  // Paths the code completes itself ("Graphismes/titre/" + number) name a folder of the resources.
  for (const auto& p : chemins_du_code(true)) {
    ASSERT_TRUE(fs::is_directory(ressources + "/" + p)) << p;
    EXPECT_FALSE(fs::is_empty(ressources + "/" + p)) << p;
  }
}

TEST(Ressources, EveryPictureHasTheSizeTheLayoutAssumes) {
  std::ifstream inventaire(fs::path(ORIBELLE_SOURCE_DIR) / "assets/graphismes/inventaire.txt");
  ASSERT_TRUE(inventaire);
  std::string ligne;
  int n = 0;
  while (std::getline(inventaire, ligne)) {
    const auto tab = ligne.find('\t');
    ASSERT_NE(tab, std::string::npos) << ligne;
    const std::string chemin = ligne.substr(0, tab);
    int w = 0, h = 0;
    ASSERT_EQ(std::sscanf(ligne.c_str() + tab + 1, "%dx%d", &w, &h), 2) << ligne;
    SDL_Surface* s = IMG_Load((ressources + "/" + chemin).c_str());
    ASSERT_NE(s, nullptr) << chemin;
    EXPECT_EQ(s->w, w) << chemin;
    EXPECT_EQ(s->h, h) << chemin;
    // Within what the game reads, or it would be left out as too large.
    EXPECT_LE(static_cast<std::uint32_t>(w), moteur::Graphisme::cote_max) << chemin;
    EXPECT_LE(static_cast<std::uint32_t>(h), moteur::Graphisme::cote_max) << chemin;
    EXPECT_LE(static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h), moteur::Graphisme::pixels_max) << chemin;
    SDL_FreeSurface(s);
    ++n;
  }
  EXPECT_GE(n, 77);
}

TEST(Ressources, EveryThemeHasItsSceneryCharacterAndDatabases) {
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    EXPECT_TRUE(fs::exists(ressources + "/Graphismes/" + theme + "/decor.png")) << theme;
    int planches = 0;
    for (const auto& e : fs::directory_iterator(ressources + "/Graphismes/" + theme))
      planches += e.path().filename() != "decor.png";
    EXPECT_EQ(planches, 5) << theme << ": the five character sheets";
    for (const char* d : {"facile", "moyen", "difficile"})
      EXPECT_TRUE(fs::exists(ressources + "/Donnees/" + theme + d + ".db")) << theme << d;
  }
  for (const char* licence : {"fonts-comic-neue", "fonts-leckerli-one", "fonts-cabin", "fonts-dejavu-core"})
    EXPECT_TRUE(fs::exists(ressources + "/Polices/licences/" + licence + ".txt")) << licence;
}

}  // namespace
