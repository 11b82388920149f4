// The menus' pictures against one another on screen: what each drawing covers, at the screen shapes of phones.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"
#include "vue_intro_ecran.hpp"
#include "vue_intro_menu_home.hpp"

namespace {

// A built picture's pixels, as RGBA bytes.
class Pixels {
 public:
  explicit Pixels(const std::string& chemin) {
    SDL_Surface* brute = IMG_Load((std::string(ORIBELLE_RES_DIR) + "/" + chemin).c_str());
    if (brute == nullptr) return;
    surface_ = SDL_ConvertSurfaceFormat(brute, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(brute);
  }
  ~Pixels() { SDL_FreeSurface(surface_); }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  [[nodiscard]] bool lue() const { return surface_ != nullptr; }
  [[nodiscard]] int largeur() const { return surface_->w; }
  [[nodiscard]] int hauteur() const { return surface_->h; }
  [[nodiscard]] const Uint8* pixel(int x, int y) const {
    return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

const Pixels& pixels(const std::string& chemin) {
  static std::map<std::string, std::unique_ptr<Pixels>> deja;
  auto& p = deja[chemin];
  if (!p) p = std::make_unique<Pixels>(chemin);
  return *p;
}

bool se_coupent(const moteur::Limites& a, const moteur::Limites& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

std::string decrire(const moteur::Limites& l) {
  return "(" + std::to_string(l.xMin) + ", " + std::to_string(l.yMin) + ") - (" + std::to_string(l.xMax) + ", " +
         std::to_string(l.yMax) + ")";
}

// On-screen bounds of what a picture really draws: its pixels that show, not its whole canvas.
moteur::Limites dessin(const moteur::ObjetAffichage& o) {
  const auto* image = dynamic_cast<const moteur::Image*>(&o);
  if (image == nullptr) return o.limites();
  const Pixels& p = pixels(image->chemin());
  if (!p.lue()) {
    ADD_FAILURE() << image->chemin() << " cannot be read";
    return o.limites();
  }
  int x0 = p.largeur(), y0 = p.hauteur(), x1 = -1, y1 = -1;
  for (int y = 0; y < p.hauteur(); ++y) {
    for (int x = 0; x < p.largeur(); ++x) {
      if (p.pixel(x, y)[3] < 32) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x + 1);
      y1 = std::max(y1, y + 1);
    }
  }
  moteur::Limites l{1e18, 1e18, -1e18, -1e18};
  if (x1 < 0) return l;
  const auto m = o.transformation_monde();
  for (int px : {x0, x1}) {
    for (int py : {y0, y1}) {
      double wx = 0, wy = 0;
      m.appliquer(px, py, wx, wy);
      l = {std::min(l.xMin, wx), std::min(l.yMin, wy), std::max(l.xMax, wx), std::max(l.yMax, wy)};
    }
  }
  return l;
}

moteur::Limites dessin(const std::vector<std::shared_ptr<moteur::ObjetAffichage>>& trouves, const std::string& nom) {
  if (trouves.size() != 1) {
    ADD_FAILURE() << nom << " shown " << trouves.size() << " times";
    return {};
  }
  return dessin(*trouves[0]);
}

// Pixels of a picture's outline ink (the dark brown every drawing is outlined with), fully opaque.
bool encre(const Uint8* p) {
  return p[3] >= 128 && std::abs(p[0] - 0x2a) <= 24 && std::abs(p[1] - 0x1a) <= 24 && std::abs(p[2] - 0x12) <= 24;
}

// Ink pixels of a picture shown unturned, within a screen area.
int encre_sous(const moteur::Image& image, const moteur::Limites& zone) {
  const Pixels& p = pixels(image.chemin());
  if (!p.lue()) {
    ADD_FAILURE() << image.chemin() << " cannot be read";
    return 0;
  }
  const auto l = image.limites();
  // Pixel columns and rows, kept within the picture (an empty drawing has inverted, huge bounds).
  const auto colonne = [&](double x) {
    return static_cast<int>(std::clamp((x - l.xMin) / l.largeur() * p.largeur(), 0.0, double(p.largeur())));
  };
  const auto rangee = [&](double y) {
    return static_cast<int>(std::clamp((y - l.yMin) / l.hauteur() * p.hauteur(), 0.0, double(p.hauteur())));
  };
  const int x0 = colonne(zone.xMin), x1 = std::min(p.largeur(), colonne(zone.xMax) + 1);
  const int y0 = rangee(zone.yMin), y1 = std::min(p.hauteur(), rangee(zone.yMax) + 1);
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += encre(p.pixel(x, y));
  }
  return n;
}

struct Objet_Visible {
  moteur::ObjetRef objet;
  std::string nom;
};

// Everything shown on the screen, group contents one by one.
void visibles(const moteur::ObjetRef& o, std::vector<Objet_Visible>& r) {
  if (!o->visible || o->alpha <= 0) return;
  if (const auto* groupe = dynamic_cast<const moteur::Groupe*>(o.get())) {
    for (const auto& e : groupe->enfants()) visibles(e, r);
    return;
  }
  std::string nom = "a shape";
  if (const auto* i = dynamic_cast<const moteur::Image*>(o.get())) nom = i->chemin();
  if (const auto* t = dynamic_cast<const moteur::Texte*>(o.get())) nom = "the text \"" + t->texte() + "\"";
  r.push_back({o, nom});
}

struct Format {
  const char* nom;
  int largeur;
};

// The phones' screen shapes, and the 4:3 of tablets.
const auto formats =
    ::testing::Values(Format{"3x2", 960}, Format{"16x9", 1138}, Format{"19_5x9", 1387}, Format{"4x3", 853});
const auto nom_format = [](const auto& i) { return std::string(i.param.nom); };

const char* const sauvegarde_en_cours =
    R"(["moderne",3,2,4,1,0,1,["nil"],false,["good"],["moyen"],"moyen",0,0,{"challenge":{"moderne":[4,0]}},0] )";

Vue_Menu_Home_Intro& vue_home(test::Harnais& h) {
  return static_cast<Vue_Menu_Home_Intro&>(*h.regisseur().manager.at("vue menu home"));
}
Vue_Ecran_Intro& vue_intro(test::Harnais& h) {
  return static_cast<Vue_Ecran_Intro&>(*h.regisseur().manager.at("vue intro"));
}

// ---- the home menu, once everything has arrived and the badge rests tilted ----

class DessinsMenuHome : public ::testing::TestWithParam<Format> {};

TEST_P(DessinsMenuHome, TheBadgeRestsUnderTheTitleClearOfTheButtonsAndTheCharacter) {
  for (const char* sauvegarde : {static_cast<const char*>(nullptr), sauvegarde_en_cours}) {
    test::Harnais h({.largeur = GetParam().largeur, .hauteur = 640});
    if (sauvegarde != nullptr) h.ecrire_document("sauvegarde", sauvegarde);
    h.demarrer();
    h.millisecondes(2500);
    const auto badge = h.images_de("Graphismes/titre XX.png");
    ASSERT_EQ(badge.size(), 1u);
    ASSERT_DOUBLE_EQ(badge[0]->rotation, 10) << "at rest";
    const auto b = dessin(*badge[0]);
    double bas_du_titre = -1e18;
    for (int i = 1; i <= 10; ++i) {
      const std::string lettre = "Graphismes/titre/" + std::to_string(i) + ".png";
      const auto l = dessin(h.images_de(lettre), lettre);
      EXPECT_FALSE(se_coupent(b, l)) << lettre << " " << decrire(l) << " under the badge " << decrire(b);
      if (l.xMin < b.xMax && b.xMin < l.xMax) bas_du_titre = std::max(bas_du_titre, l.yMax);
    }
    EXPECT_GT(b.yMin, bas_du_titre) << "the badge hangs below the letters above it";
    for (const auto& bouton : vue_home(h).greffon_manager->liste_boutons) {
      const auto l = dessin(*bouton->graph->graph);
      EXPECT_FALSE(se_coupent(b, l)) << bouton->graph->graphisme << " " << decrire(l) << " under the badge "
                                     << decrire(b);
    }
    const auto perso = dessin(*vue_home(h).perso->graph);
    EXPECT_FALSE(se_coupent(b, perso)) << "the character " << decrire(perso) << " under the badge " << decrire(b);
  }
}

TEST_P(DessinsMenuHome, TheVersionLabelStaysClearOfTheCharacter) {
  test::Harnais h({.largeur = GetParam().largeur, .hauteur = 640});
  h.demarrer();
  h.millisecondes(1100);
  const auto version = h.textes(tools::version);
  ASSERT_EQ(version.size(), 1u);
  const auto perso = dessin(*vue_home(h).perso->graph);
  EXPECT_FALSE(se_coupent(perso, version[0]->limites()))
      << "the character " << decrire(perso) << " over the version " << decrire(version[0]->limites());
}

INSTANTIATE_TEST_SUITE_P(Ecrans, DessinsMenuHome, formats, nom_format);

// ---- the intro's background under both menus ----

class DessinsFondIntro : public ::testing::TestWithParam<Format> {
 protected:
  // No outline or lettering of the background shows under anything the menus put over it.
  static void fond_calme(test::Harnais& h, const std::string& ecran) {
    const auto decor = std::dynamic_pointer_cast<moteur::Image>(vue_intro(h).decor->graph);
    ASSERT_TRUE(decor);
    std::vector<Objet_Visible> objets;
    for (const auto& e : h.app().scene().enfants()) visibles(e, objets);
    int vus = 0;
    for (const auto& o : objets) {
      if (o.objet == decor) continue;
      ++vus;
      const auto l = dessin(*o.objet);
      EXPECT_EQ(encre_sous(*decor, l), 0)
          << ecran << ": the background's lines show under " << o.nom << " " << decrire(l);
    }
    EXPECT_GE(vus, 5) << ecran;
  }
};

TEST_P(DessinsFondIntro, IsCalmUnderTheHomeMenu) {
  for (const char* sauvegarde : {static_cast<const char*>(nullptr), sauvegarde_en_cours}) {
    test::Harnais h({.largeur = GetParam().largeur, .hauteur = 640});
    if (sauvegarde != nullptr) h.ecrire_document("sauvegarde", sauvegarde);
    h.demarrer();
    h.millisecondes(2500);
    fond_calme(h, sauvegarde != nullptr ? "continue or restart" : "play");
  }
}

TEST_P(DessinsFondIntro, IsCalmUnderTheThemeMenuInBothModes) {
  test::Harnais h({.largeur = GetParam().largeur, .hauteur = 640});
  h.demarrer();
  test::Sonde s;
  s.envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
  s.envoyer({"lancer menu themes"});
  h.millisecondes(900);
  ASSERT_FALSE(h.textes("Vous êtes niveau").empty());
  fond_calme(h, "challenge");
  s.envoyer({"changer mode"});
  h.images(1);
  ASSERT_FALSE(h.textes("0/8").empty());
  fond_calme(h, "blitz");
}

INSTANTIATE_TEST_SUITE_P(Ecrans, DessinsFondIntro, formats, nom_format);

// ---- the other-edition window ----

struct Fenetre {
  Format format;
  const char* plateforme;  // every platform but Android is taken for iOS
  const char* nom;
};

class DessinsFenetreAutreEdition : public ::testing::TestWithParam<Fenetre> {};

TEST_P(DessinsFenetreAutreEdition, TheDownloadButtonTouchesNothingOfThePicture) {
  const auto c = GetParam();
  test::Harnais h({.largeur = c.format.largeur, .hauteur = 640, .plateforme = c.plateforme});
  h.demarrer();
  h.millisecondes(1100);
  auto& v = vue_intro(h);
  const auto& l = *v.bouton_pub->localisation;
  h.taper((l.at(1).nombre() + l.at(3).nombre()) / 2, (l.at(2).nombre() + l.at(4).nombre()) / 2);
  ASSERT_TRUE(v.fenetre_pub);
  const auto image = std::dynamic_pointer_cast<moteur::Image>(v.fenetre_pub->image);
  ASSERT_TRUE(image);
  // A little more than the button: touching counts too.
  auto zone = v.fenetre_pub->telecharger->limites();
  zone = {zone.xMin - 2, zone.yMin - 2, zone.xMax + 2, zone.yMax + 2};
  EXPECT_EQ(encre_sous(*image, zone), 0) << "an outline of the picture meets the button " << decrire(zone);
  h.capture(std::string("dessins_fenetre_autre_edition_") + c.nom + "_" + c.format.nom);
}

INSTANTIATE_TEST_SUITE_P(
    Ecrans, DessinsFenetreAutreEdition,
    ::testing::Values(Fenetre{{"3x2", 960}, "Android", "Android"}, Fenetre{{"3x2", 960}, "iPhone OS", "iOS"},
                      Fenetre{{"16x9", 1138}, "iPhone OS", "iOS"}, Fenetre{{"19_5x9", 1387}, "iPhone OS", "iOS"},
                      Fenetre{{"4x3", 853}, "Android", "Android"}, Fenetre{{"4x3", 853}, "iPhone OS", "iOS"}),
    [](const auto& i) { return std::string(i.param.nom) + "_" + i.param.format.nom; });

}  // namespace
