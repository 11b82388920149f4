#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "harnais.hpp"

namespace {

struct CasAspect {
  const char* nom;
  int largeur, hauteur;
  double xMin, yMin, xMax, yMax;  // the layout's visible area, in content units
  double bande_x, bande_y;        // black bands, in pixels, on each side
};

class EcranAspect : public ::testing::TestWithParam<CasAspect> {};

TEST_P(EcranAspect, TheLayoutAreaHoldsBetweenFourThirdsAndTwentyOneNinths) {
  const auto& c = GetParam();
  moteur::Ecran e;
  e.disposer(c.largeur, c.hauteur);
  EXPECT_NEAR(e.visible().xMin, c.xMin, 1e-9);
  EXPECT_NEAR(e.visible().yMin, c.yMin, 1e-9);
  EXPECT_NEAR(e.visible().xMax, c.xMax, 1e-9);
  EXPECT_NEAR(e.visible().yMax, c.yMax, 1e-9);
  EXPECT_NEAR(e.bande_x(), c.bande_x, 1e-9);
  EXPECT_NEAR(e.bande_y(), c.bande_y, 1e-9);
  // The area's corners land on the inner edges of the bands, and pixels map back to the same point.
  EXPECT_NEAR(e.vers_px_x(e.visible().xMin), c.bande_x, 1e-9);
  EXPECT_NEAR(e.vers_px_y(e.visible().yMax), c.hauteur - c.bande_y, 1e-9);
  EXPECT_NEAR(e.depuis_px_x(e.vers_px_x(123.5)), 123.5, 1e-9);
  EXPECT_NEAR(e.depuis_px_y(e.vers_px_y(-7.25)), -7.25, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Fenetres, EcranAspect,
    ::testing::Values(CasAspect{"TroisDemis", 960, 640, 0, 0, 480, 320, 0, 0},
                      CasAspect{"SeizeDixiemes", 1280, 800, -16, 0, 496, 320, 0, 0},
                      CasAspect{"QuatreTiers", 960, 720, 0, -20, 480, 340, 0, 0},
                      CasAspect{"VingtEtUnNeuviemes", 2100, 900, -133.3333333333333, 0, 613.3333333333333, 320, 0, 0},
                      // Beyond 21:9 the area stops growing and the window shows bands at the sides.
                      CasAspect{"TropLarge", 3000, 900, -133.3333333333333, 0, 613.3333333333333, 320, 450, 0},
                      // A portrait window gets the 4:3 area, with bands above and below.
                      CasAspect{"Portrait", 640, 1136, 0, -20, 480, 340, 0, 328}),
    [](const ::testing::TestParamInfo<CasAspect>& i) { return std::string(i.param.nom); });

// A resize keeps the area chosen at start: the layout does not move, the window letterboxes it.
TEST(EcranAspect, AResizeKeepsTheAreaAndLetterboxes) {
  moteur::Ecran e;
  e.disposer(960, 640);
  e.redimensionner(960, 960);
  EXPECT_NEAR(e.visible().yMin, 0, 1e-9);
  EXPECT_NEAR(e.visible().yMax, 320, 1e-9);
  EXPECT_DOUBLE_EQ(e.echelle(), 2);
  EXPECT_NEAR(e.bande_y(), 160, 1e-9);
  EXPECT_NEAR(e.vers_px_y(0), 160, 1e-9);
  e.redimensionner(1920, 640);
  EXPECT_DOUBLE_EQ(e.echelle(), 2);
  EXPECT_NEAR(e.bande_x(), 480, 1e-9);
  EXPECT_NEAR(e.depuis_px_x(480), 0, 1e-9) << "a click on the area's left edge is content x = 0";
}

// In a taller window the game's edges, computed once at start, stay where the area is drawn.
TEST(EcranAspect, APortraitGameFillsTheFourThirdsAreaAndTheBandsStayBlack) {
  test::Harnais h(test::Options_Harnais{.largeur = 640, .hauteur = 1136});
  h.demarrer();
  h.millisecondes(500);
  const std::string png = h.capture("ecran-portrait");
  ASSERT_FALSE(png.empty());
  EXPECT_NEAR(h.app().ecran().visible().yMin, -20, 1e-9);
  EXPECT_NEAR(h.app().ecran().bande_y(), 328, 1e-9);
  SDL_Surface* brute = IMG_Load(png.c_str());
  ASSERT_NE(brute, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(brute, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(brute);
  ASSERT_NE(s, nullptr);
  auto clair = [s](int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return p[0] + p[1] + p[2];
  };
  int bande = 0, zone = 0;
  for (int x = 0; x < 640; x += 8) {
    bande += clair(x, 20) + clair(x, 1116);
    zone += clair(x, 568);
  }
  SDL_FreeSurface(s);
  EXPECT_EQ(bande, 0) << "the bands above and below the area are black";
  EXPECT_GT(zone, 0) << "the intro is drawn inside the area";
}

struct CasFenetre {
  const char* nom;
  const char* mots;
  bool valide;
  int largeur, hauteur;
  bool plein;
};

class EcranFenetreRetenue : public ::testing::TestWithParam<CasFenetre> {};

TEST_P(EcranFenetreRetenue, TheWordsOfTheWindowFile) {
  const auto& c = GetParam();
  moteur::Application::Fenetre f{111, 222, false};
  EXPECT_EQ(moteur::Application::lire_fenetre(c.mots, f), c.valide);
  EXPECT_EQ(f.largeur, c.valide ? c.largeur : 111);
  EXPECT_EQ(f.hauteur, c.valide ? c.hauteur : 222);
  EXPECT_EQ(f.plein, c.valide && c.plein);
  if (c.valide) {
    moteur::Application::Fenetre relue;
    ASSERT_TRUE(moteur::Application::lire_fenetre(moteur::Application::ecrire_fenetre(f), relue));
    EXPECT_EQ(relue.largeur, f.largeur);
    EXPECT_EQ(relue.plein, f.plein);
  }
}

INSTANTIATE_TEST_SUITE_P(Mots, EcranFenetreRetenue,
                         ::testing::Values(CasFenetre{"Fenetre", "1280 800 0", true, 1280, 800, false},
                                           CasFenetre{"PleinEcran", "960 640 1\n", true, 960, 640, true},
                                           CasFenetre{"Vide", "", false, 0, 0, false},
                                           CasFenetre{"TropPetite", "47 640 0", false, 0, 0, false},
                                           CasFenetre{"TropGrande", "960 10001 0", false, 0, 0, false},
                                           CasFenetre{"EtatInconnu", "960 640 oui", false, 0, 0, false},
                                           CasFenetre{"Negative", "-960 640 0", false, 0, 0, false},
                                           CasFenetre{"MotEnTrop", "960 640 0 0", false, 0, 0, false},
                                           CasFenetre{"Enorme", "99999999999 640 0", false, 0, 0, false}),
                         [](const ::testing::TestParamInfo<CasFenetre>& i) { return std::string(i.param.nom); });

// F11 switches full screen and remembers it at once, with the window's size.
TEST(EcranFenetreRetenue, F11IsRememberedAndTheGameNeverHearsIt) {
  test::Harnais h;
  h.demarrer();
  test::Sonde s;
  h.app().touche("f11", "down");
  h.app().touche("f11", "up");
  EXPECT_TRUE(h.app().plein_ecran());
  EXPECT_EQ(h.lire_document("fenetre"), "960 640 1");
  h.app().touche("f11", "down");
  EXPECT_FALSE(h.app().plein_ecran());
  EXPECT_EQ(h.lire_document("fenetre"), "960 640 0");
  EXPECT_EQ(s.compte("PROD quitter appli"), 0);
}

}  // namespace
