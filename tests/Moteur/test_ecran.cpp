#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Code/partie_essai.hpp"
#include "gestionnaire_boutons.hpp"
#include "harnais.hpp"
#include "partie.hpp"
#include "tools.hpp"
#include "vue_jeu_perso.hpp"
#include "vue_jeu_question.hpp"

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

// Rescaling alone keeps the area: the layout does not move, the window letterboxes it.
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

// The layout's area follows the window's aspect when its size settles, within 4:3 and 21:9.
TEST(EcranDisposition, TheAreaFollowsTheSettledSizeAndTheEdgesMoveWithIt) {
  struct Cas {
    int largeur, hauteur;
    double xMin, yMin, bande_x, bande_y;
  };
  for (const Cas c : {Cas{1387, 640, -106.75, 0, 0, 0}, Cas{1138, 640, -44.5, 0, 0, 0}, Cas{960, 720, 0, -20, 0, 0},
                      Cas{3000, 900, -133.3333333333333, 0, 450, 0}, Cas{960, 640, 0, 0, 0, 0}}) {
    moteur::Ecran e;
    e.disposer(960, 640);
    e.disposer(c.largeur, c.hauteur);
    EXPECT_NEAR(e.visible().xMin, c.xMin, 1e-3) << c.largeur << "x" << c.hauteur;
    EXPECT_NEAR(e.visible().yMin, c.yMin, 1e-9);
    EXPECT_NEAR(e.bande_x(), c.bande_x, 1e-9);
    EXPECT_NEAR(e.bande_y(), c.bande_y, 1e-9);
  }
}

struct CasSuivi {
  const char* nom;
  moteur::Suivi suivi;
  double avant, apres;  // an x from 3:2 to 21:9, whose area reaches 133.33 beyond each side
};

class EcranSuivi : public ::testing::TestWithParam<CasSuivi> {};

TEST_P(EcranSuivi, APlaceFollowsItsEdge) {
  const auto& c = GetParam();
  const moteur::Disposition d{{0, 0, 480, 320}, {-133.3333333333333, 0, 613.3333333333333, 320}};
  EXPECT_NEAR(d.x(c.avant, c.suivi), c.apres, 1e-9);
  EXPECT_NEAR(d.y(100, c.suivi), 100, 1e-9) << "the height did not change";
}

INSTANTIATE_TEST_SUITE_P(
    Places, EcranSuivi,
    ::testing::Values(CasSuivi{"Contenu", moteur::Suivi::contenu, 55, 55},
                      CasSuivi{"BordGauche", moteur::Suivi::bord_min, 55, 55 - 133.3333333333333},
                      CasSuivi{"BordDroit", moteur::Suivi::bord_max, 475, 475 + 133.3333333333333},
                      CasSuivi{"ProportionAuCentre", moteur::Suivi::proportion, 240, 240},
                      CasSuivi{"ProportionAuBord", moteur::Suivi::proportion, 0, -133.3333333333333},
                      CasSuivi{"ProportionAuQuart", moteur::Suivi::proportion, 120, 120 - 133.3333333333333 / 2}),
    [](const ::testing::TestParamInfo<CasSuivi>& i) { return std::string(i.param.nom); });

// A taller area: top and bottom rows go to the new edges, the centre stays.
TEST(EcranDisposition, VerticalPlacesStretchOnTheirSideOfTheCentre) {
  const moteur::Disposition d{{0, 0, 480, 320}, {0, -20, 480, 340}};
  EXPECT_NEAR(d.y(0, moteur::Suivi::proportion), -20, 1e-9);
  EXPECT_NEAR(d.y(320, moteur::Suivi::proportion), 340, 1e-9);
  EXPECT_NEAR(d.y(160, moteur::Suivi::proportion), 160, 1e-9);
  EXPECT_NEAR(d.y(280, moteur::Suivi::bord_max), 300, 1e-9);
  EXPECT_NEAR(d.y(2, moteur::Suivi::bord_min), -18, 1e-9);
  // And back: a place goes where it came from.
  const moteur::Disposition retour{d.apres, d.avant};
  EXPECT_NEAR(retour.y(d.y(37, moteur::Suivi::proportion), moteur::Suivi::proportion), 37, 1e-9);
}

struct CasRedisposition {
  const char* nom;
  int largeur, hauteur;  // the window's size after the resize, from 960 x 640
};

using test::Partie;
using test::PartieEssai;

std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> boutons_montres(test::Harnais& h) {
  auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*h.regisseur().gestionnaire.at("boutons"));
  std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> r;
  for (const auto& b : service.liste_boutons) {
    const auto o = b->objet();
    if (!b->stop && o && o->visible && !o->retire() && b->localisation && b->localisation->taille() >= 4)
      r.push_back(b);
  }
  return r;
}

bool se_chevauchent(const moteur::Limites& a, const moteur::Limites& b) {
  return a.xMin < b.xMax - 0.5 && b.xMin < a.xMax - 0.5 && a.yMin < b.yMax - 0.5 && b.yMin < a.yMax - 0.5;
}

// Where the game is after the resize: the edges of the new area, pictures inside it, hit areas on their pictures.
void verifier_disposition(test::Harnais& h, const std::string& quoi) {
  const moteur::Limites v = h.app().ecran().visible();
  EXPECT_DOUBLE_EQ(tools::bord_gauche_abs, v.xMin) << quoi;
  EXPECT_DOUBLE_EQ(tools::bord_droit_abs, v.xMax) << quoi;
  EXPECT_DOUBLE_EQ(tools::bord_haut, v.yMin) << quoi;
  EXPECT_DOUBLE_EQ(tools::bord_bas, v.yMax) << quoi;
  for (const auto& b : boutons_montres(h)) {
    const moteur::Limites l = b->objet()->limites();
    const double cx = (l.xMin + l.xMax) / 2, cy = (l.yMin + l.yMax) / 2;
    if (l.largeur() < v.largeur()) {
      EXPECT_GE(cx, v.xMin) << quoi << " " << b->fonc;
      EXPECT_LE(cx, v.xMax) << quoi << " " << b->fonc;
      EXPECT_GE(cy, v.yMin) << quoi << " " << b->fonc;
      EXPECT_LE(cy, v.yMax) << quoi << " " << b->fonc;
    }
    EXPECT_TRUE(b->contient(cx, cy)) << quoi << ": the hit area of " << b->fonc << " stays on its picture";
  }
}

class EcranRedisposition : public ::testing::TestWithParam<CasRedisposition> {};

// A question with its options, the window resized: the same question, its options still shown, the character at
// the new left edge, nothing over anything, and the right option's picture answers a tap.
TEST_P(EcranRedisposition, AQuestionWithItsOptionsIsLaidOutAgainAndStaysTheSame) {
  const auto& c = GetParam();
  PartieEssai p("challenge", "antique");
  p.en_jeu();
  ASSERT_TRUE(Partie(p.h).taper_bouton("presser bouton repondre"));
  ASSERT_TRUE(Partie(p.h).attendre_bouton("lancer reponse", 3000));
  p.h.millisecondes(300);
  const auto question = Partie(p.h).question_affichee();
  ASSERT_TRUE(question);
  const std::string texte = question->at(1).en_texte();
  const std::size_t options = boutons_montres(p.h).size();
  const int jokers = p.director().nombre_joker, indices = p.director().nombre_indice;

  p.h.app().disposer(c.largeur, c.hauteur);
  p.h.images(2);
  p.h.capture(std::string("redisposition-question-") + c.nom);

  ASSERT_TRUE(Partie(p.h).question_affichee());
  EXPECT_EQ(Partie(p.h).question_affichee()->at(1).en_texte(), texte) << "the same question";
  EXPECT_TRUE(p.director().options_affichees);
  EXPECT_EQ(boutons_montres(p.h).size(), options) << "its options and aids still shown";
  EXPECT_EQ(p.director().nombre_joker, jokers);
  EXPECT_EQ(p.director().nombre_indice, indices);
  ASSERT_NO_FATAL_FAILURE(verifier_disposition(p.h, "question"));
  auto& perso = p.vue<Vue_Perso_Jeu>("vue perso");
  EXPECT_DOUBLE_EQ(perso.x, tools::bord_gauche_abs + 55) << "the character keeps to the lower left corner";
  ASSERT_TRUE(perso.perso_yeux);
  EXPECT_DOUBLE_EQ(perso.perso_yeux->x, tools::bord_gauche_abs + 55) << "the character on screen went there too";
  const auto boutons = boutons_montres(p.h);
  for (std::size_t i = 0; i < boutons.size(); ++i) {
    for (std::size_t j = i + 1; j < boutons.size(); ++j) {
      EXPECT_FALSE(se_chevauchent(boutons[i]->objet()->limites(), boutons[j]->objet()->limites()))
          << boutons[i]->fonc << " over " << boutons[j]->fonc;
    }
  }

  // The right option, tapped at the middle of its picture.
  const std::string bonne = Partie::reponse_juste();
  const auto b = Partie(p.h).bouton("lancer reponse", [&](const tarvex::Valeur& v) { return v.en_texte() == bonne; });
  ASSERT_TRUE(b);
  const moteur::Limites l = b->objet()->limites();
  p.sonde->recus.clear();
  p.h.taper((l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2);
  ASSERT_TRUE(p.premier("lancer reponse"));
  EXPECT_EQ(p.premier("lancer reponse")->at(2).en_texte(), bonne);
}

// The end panel, the window resized: its comment at the new top left, its way back to the menus under a tap.
TEST_P(EcranRedisposition, TheEndPanelIsLaidOutAgainAndItsWayBackAnswers) {
  const auto& c = GetParam();
  PartieEssai p("blitz", "antique");
  p.en_jeu();
  p.reponses({"good", "good", "bad", "good", "good", "bad", "good", "good"});
  p.director().checks = 8;
  p.sonde->envoyer({"virer bouton repondre"});
  p.sonde->envoyer({"virer bouton fuir"});
  p.sonde->envoyer({"fin de partie"});
  p.h.millisecondes(1500);
  ASSERT_TRUE(Partie(p.h).bouton("retour menu"));

  p.h.app().disposer(c.largeur, c.hauteur);
  p.h.images(2);
  p.h.capture(std::string("redisposition-fin-") + c.nom);
  ASSERT_NO_FATAL_FAILURE(verifier_disposition(p.h, "end panel"));
  for (const auto& t : p.h.textes("")) {
    const moteur::Limites l = t->limites();
    if (l.largeur() <= 0) continue;
    EXPECT_GE(l.xMin, tools::bord_gauche_abs - 0.5) << "a text beyond the left edge";
    EXPECT_LE(l.xMax, tools::bord_droit_abs + 0.5) << "a text beyond the right edge";
  }

  const auto b = Partie(p.h).bouton("retour menu");
  ASSERT_TRUE(b);
  const moteur::Limites l = b->objet()->limites();
  p.sonde->recus.clear();
  p.h.taper((l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2);
  EXPECT_EQ(p.sonde->compte("retour menu"), 1);
  EXPECT_TRUE(Partie(p.h).attendre_bouton("loading", 5000)) << "back in the menus, laid out at the new size";
  ASSERT_NO_FATAL_FAILURE(verifier_disposition(p.h, "theme menu"));
}

// The places a question with its options takes, to compare a game laid out again with one started at that size.
struct Places {
  std::map<std::string, std::pair<double, double>> boutons;  // aids and menu, by their signal
  double question_y = 0, perso_x = 0, perso_y = 0;
};

Places places_question(PartieEssai& p) {
  Places r;
  for (const auto& b : boutons_montres(p.h)) {
    if (b->fonc == "lancer reponse") continue;  // the options follow the question's own words
    const moteur::Limites l = b->objet()->limites();
    r.boutons[b->fonc] = {(l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2};
  }
  r.question_y = p.vue<Vue_Question_Jeu>("vue question").texte_question->y;
  const auto& perso = p.vue<Vue_Perso_Jeu>("vue perso");
  if (perso.perso_yeux) {
    r.perso_x = perso.perso_yeux->x;
    r.perso_y = perso.perso_yeux->y;
  }
  return r;
}

void aux_options(PartieEssai& p) {
  p.en_jeu();
  ASSERT_TRUE(Partie(p.h).taper_bouton("presser bouton repondre"));
  ASSERT_TRUE(Partie(p.h).attendre_bouton("lancer reponse", 3000));
  p.h.millisecondes(300);
}

// Laid out again, the screen is the one a game started at that size shows.
TEST_P(EcranRedisposition, ALaidOutAgainQuestionIsTheOneStartedAtThatSize) {
  const auto& c = GetParam();
  PartieEssai agrandie("challenge", "antique");
  ASSERT_NO_FATAL_FAILURE(aux_options(agrandie));
  agrandie.h.app().disposer(c.largeur, c.hauteur);
  agrandie.h.images(1);
  const Places apres = places_question(agrandie);

  PartieEssai neuve("challenge", "antique", test::Options_Harnais{.largeur = c.largeur, .hauteur = c.hauteur});
  ASSERT_NO_FATAL_FAILURE(aux_options(neuve));
  const Places attendu = places_question(neuve);

  ASSERT_EQ(apres.boutons.size(), attendu.boutons.size());
  for (const auto& [fonc, place] : attendu.boutons) {
    ASSERT_TRUE(apres.boutons.count(fonc)) << fonc;
    EXPECT_NEAR(apres.boutons.at(fonc).first, place.first, 1e-6) << fonc;
    EXPECT_NEAR(apres.boutons.at(fonc).second, place.second, 1e-6) << fonc;
  }
  EXPECT_NEAR(apres.question_y, attendu.question_y, 1e-6);
  EXPECT_NEAR(apres.perso_x, attendu.perso_x, 1e-6);
  EXPECT_NEAR(apres.perso_y, attendu.perso_y, 1e-6);
}

// The end panel laid out again is the one a game ended at that size shows: the panel, its way back, the share band
// and the comment's frame.
TEST_P(EcranRedisposition, ALaidOutAgainEndPanelIsTheOneEndedAtThatSize) {
  const auto& c = GetParam();
  auto finir = [](PartieEssai& p) {
    p.en_jeu();
    p.reponses({"good", "good", "bad", "good", "good", "bad", "good", "good"});
    p.director().checks = 8;
    p.sonde->envoyer({"virer bouton repondre"});
    p.sonde->envoyer({"virer bouton fuir"});
    p.sonde->envoyer({"fin de partie"});
    p.h.millisecondes(1500);
  };
  auto places = [](PartieEssai& p) {
    std::vector<moteur::Limites> r;
    for (const auto& b : boutons_montres(p.h)) r.push_back(b->objet()->limites());
    for (const char* image : {"Graphismes/twitter.png", "Graphismes/mailauto.png", "Graphismes/bulle.png"}) {
      for (const auto& o : p.h.images_de(image)) r.push_back(o->limites());
    }
    return r;
  };
  PartieEssai agrandie("blitz", "antique");
  finir(agrandie);
  agrandie.h.app().disposer(c.largeur, c.hauteur);
  agrandie.h.images(1);
  const auto apres = places(agrandie);
  PartieEssai neuve("blitz", "antique", test::Options_Harnais{.largeur = c.largeur, .hauteur = c.hauteur});
  finir(neuve);
  const auto attendu = places(neuve);
  ASSERT_EQ(apres.size(), attendu.size());
  ASSERT_GE(attendu.size(), 4u) << "the panel, both icons and the comment's tail";
  for (std::size_t i = 0; i < attendu.size(); ++i) {
    EXPECT_NEAR(apres[i].xMin, attendu[i].xMin, 1e-6) << i;
    EXPECT_NEAR(apres[i].yMin, attendu[i].yMin, 1e-6) << i;
    EXPECT_NEAR(apres[i].xMax, attendu[i].xMax, 1e-6) << i;
    EXPECT_NEAR(apres[i].yMax, attendu[i].yMax, 1e-6) << i;
  }
}

// The theme menu laid out again is the one opened at that size: the eras, the mode window and its button, the
// row of small buttons and the records at the eras.
TEST_P(EcranRedisposition, ALaidOutAgainThemeMenuIsTheOneOpenedAtThatSize) {
  const auto& c = GetParam();
  auto ouvrir = [](test::Harnais& h) {
    h.demarrer();
    ASSERT_TRUE(Partie(h).attendre_bouton("bouton_out"));
    h.millisecondes(1100);
    ASSERT_TRUE(Partie(h).taper_bouton("bouton_out"));
    ASSERT_TRUE(Partie(h).attendre_bouton("loading", 4000));
    h.millisecondes(1000);
  };
  auto places = [](test::Harnais& h) {
    std::map<std::string, moteur::Limites> r;
    for (const auto& b : boutons_montres(h))
      r[b->fonc + " " + (b->paramIn ? b->paramIn->at(1).en_texte() : "")] = b->objet()->limites();
    for (const auto& t : h.textes("Niveau")) r[t->texte()] = t->limites();
    return r;
  };
  test::Harnais agrandi;
  ASSERT_NO_FATAL_FAILURE(ouvrir(agrandi));
  agrandi.app().disposer(c.largeur, c.hauteur);
  agrandi.images(1);
  const auto apres = places(agrandi);
  test::Harnais neuf(test::Options_Harnais{.largeur = c.largeur, .hauteur = c.hauteur});
  ASSERT_NO_FATAL_FAILURE(ouvrir(neuf));
  const auto attendu = places(neuf);
  ASSERT_EQ(apres.size(), attendu.size());
  ASSERT_GE(attendu.size(), 8u) << "four eras, the mode button, the row, the records";
  // By their centres: the other edition's button wiggles now and then.
  for (const auto& [nom, l] : attendu) {
    ASSERT_TRUE(apres.count(nom)) << nom;
    EXPECT_NEAR(apres.at(nom).xMin + apres.at(nom).xMax, l.xMin + l.xMax, 1e-6) << nom;
    EXPECT_NEAR(apres.at(nom).yMin + apres.at(nom).yMax, l.yMin + l.yMax, 1e-6) << nom;
  }
}

INSTANTIATE_TEST_SUITE_P(Aspects, EcranRedisposition,
                         ::testing::Values(CasRedisposition{"TroisDemis", 1440, 960},
                                           CasRedisposition{"SeizeNeuviemes", 1138, 640},
                                           CasRedisposition{"DixNeufEtDemiNeuviemes", 1387, 640},
                                           CasRedisposition{"QuatreTiers", 960, 720}),
                         [](const ::testing::TestParamInfo<CasRedisposition>& i) { return std::string(i.param.nom); });

// A move under way when the window's size changes ends where the new layout puts it: the home menu's character
// rises to the new lower left corner.
TEST(EcranDisposition, AMoveUnderWayEndsAtTheNewPlace) {
  test::Harnais h;
  h.demarrer();
  ASSERT_TRUE(Partie(h).attendre_bouton("bouton_out"));
  h.millisecondes(300);  // the character and the buttons are on their way
  h.app().disposer(1387, 640);
  h.millisecondes(1000);
  const auto perso = h.images_de("Graphismes/bastiol_titre.png");
  ASSERT_EQ(perso.size(), 1u);
  EXPECT_NEAR(perso[0]->x, tools::bord_gauche_abs, 1e-6);
  EXPECT_NEAR(perso[0]->y, tools::bord_bas + 20, 1e-6);
  const auto jouer = Partie(h).bouton("bouton_out");
  ASSERT_TRUE(jouer);
  EXPECT_NEAR(jouer->objet()->x, tools::bord_droit - 110, 1e-6) << "the play button stands at its place";
  ASSERT_NO_FATAL_FAILURE(verifier_disposition(h, "home menu"));
  h.capture("redisposition-accueil-19.5-9");
}

// Back to the first size: every place comes back where it was.
TEST(EcranDisposition, ThereAndBackAgainPutsEverythingWhereItWas) {
  PartieEssai p("challenge", "antique");
  p.en_jeu();
  ASSERT_TRUE(Partie(p.h).taper_bouton("presser bouton repondre"));
  ASSERT_TRUE(Partie(p.h).attendre_bouton("lancer reponse", 3000));
  p.h.millisecondes(300);
  std::map<const moteur::ObjetAffichage*, std::pair<double, double>> places;
  for (const auto& o : p.h.app().scene().enfants()) places[o.get()] = {o->x, o->y};
  for (const auto& [w, h] : {std::pair{1387, 640}, std::pair{960, 720}, std::pair{1138, 640}, std::pair{960, 640}})
    p.h.app().disposer(w, h);
  for (const auto& o : p.h.app().scene().enfants()) {
    const auto it = places.find(o.get());
    if (it == places.end()) continue;
    EXPECT_NEAR(o->x, it->second.first, 1e-6);
    EXPECT_NEAR(o->y, it->second.second, 1e-6);
  }
}

// A real window on an X server without a window manager: full screen cannot give it the screen's size, yet SDL
// reports that size. The game says so, leaves full screen and draws at the window's own size, whole.
TEST(EcranPleinEcran, WithoutAWindowManagerFullScreenSaysSoAndTheWindowStaysWhole) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string docs = test::dossier_temporaire("plein-ecran");
  {
    std::ofstream f(docs + "/fenetre");
    f << "960 640 1";
  }
  // The headless games of this process asked SDL for its dummy video driver; this one needs X11.
  const std::string commande = "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 1920x1080x24' " +
                               std::string(ORIBELLE_BINAIRE) + " --documents " + docs + " --frames 150 --screenshot " +
                               docs + "/ecran.png > " + docs + "/journal.txt 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  std::ifstream j(docs + "/journal.txt");
  const std::string journal((std::istreambuf_iterator<char>(j)), std::istreambuf_iterator<char>());
  EXPECT_NE(journal.find("plein ecran impossible ici"), std::string::npos) << journal;
  std::ifstream f(docs + "/fenetre");
  const std::string fenetre((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(fenetre, "960 640 0") << "full screen is not remembered";
  SDL_Surface* png = IMG_Load((docs + "/ecran.png").c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 960) << "the frame is the window's size, not the screen's";
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
  std::filesystem::remove_all(docs);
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

TEST(Ecran, TheLetterboxMapsPixelsToContent) {
  moteur::Ecran e;
  e.disposer(1387, 640);
  EXPECT_DOUBLE_EQ(e.echelle(), 2);
  EXPECT_NEAR(e.origine_x(), -106.75, 1e-9);
  EXPECT_EQ(e.origine_y(), 0);
  EXPECT_NEAR(e.depuis_px_x(e.vers_px_x(240)), 240, 1e-9);
  EXPECT_NEAR(e.vers_px_x(0), 213.5, 1e-9);
  e.disposer(960, 720);
  EXPECT_NEAR(e.visible().yMin, -20, 1e-9);
  EXPECT_NEAR(e.visible().yMax, 340, 1e-9);
}

}  // namespace
