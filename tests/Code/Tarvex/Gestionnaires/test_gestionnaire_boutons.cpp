/*
 * Presses buttons with simulated fingers and checks which signals they fire, in what order, and at
 * what scale the buttons stand meanwhile. A press inside an ordinary button's measured area
 * shrinks it to 0.8; the release decides whether its signal goes out, and moves, second fingers,
 * cancellations or deletions in between can call it off. The probe records the signals it
 * receives, and appuis() picks out the names of the buttons that fired. Later tests cover pictures
 * smaller than a finger, buttons built on an existing object, and a captured screen whose pixels
 * are counted.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "brisquet_bouton.hpp"
#include "ges_text.hpp"
#include "gestionnaire_boutons.hpp"
#include "harnais.hpp"
#include "tools.hpp"

using tarvex::Brisquet_Bouton;
using tarvex::Valeur;

namespace {

class Boutons : public test::AvecImagesEssai {
 protected:
  // A 100 x 50 button centred at (x, y), sending "appui" with the name given.
  std::shared_ptr<Brisquet_Bouton> bouton(double x, double y, const std::string& nom, Valeur priorite = 1) {
    // The list {nom, 7} comes back with the signal. Positions in the delivered packet count from 1
    // and the arguments begin at 2, so the name is at 2 and the 7 at 3.
    return sonde
        ->demander({"creer bouton", "Essais/rect100x50.png", x, y, "appui", tarvex::liste({nom, 7}), "court", priorite})
        .objet_de<Brisquet_Bouton>();
  }
  // Names of the buttons that fired, oldest first, since the start of the test: nothing here
  // clears the record, so later checks read back() or the full list.
  std::vector<std::string> appuis() const {
    std::vector<std::string> r;
    for (const auto& x : sonde->recus)
      if (x.nom == "appui") r.push_back(x.charge->at(2).texte());
    return r;
  }
};

TEST_F(Boutons, ATapClicksShrinksRestoresThenFiresWithItsArguments) {
  auto b = bouton(200, 100, "b");
  ASSERT_TRUE(b);
  // The area is 200 - 50, 100 - 25, 200 + 50, 100 + 25: the press at (150, 125) lands on its
  // bottom left corner and the release at (250, 75) on its top right one.
  EXPECT_EQ(b->localisation->elements, (std::vector<Valeur>{150, 75, 250, 125}));
  h.appuyer(150, 125);  // edges included
  EXPECT_EQ(sonde->compte("jouer son"), 1);
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 0.8);
  EXPECT_TRUE(appuis().empty());
  h.images(3);
  h.relacher(250, 75);  // lifting on another edge of the same picture
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 1.0);
  ASSERT_EQ(appuis(), std::vector<std::string>{"b"});
  const auto appui =
      std::find_if(sonde->recus.begin(), sonde->recus.end(), [](const auto& r) { return r.nom == "appui"; });
  EXPECT_EQ(appui->charge->at(3), Valeur(7));
  // The click is nested in the press, the button's signal in the release (deliveries nest depth first).
  const auto noms = sonde->noms();
  // Index of a signal's first arrival, so the comparisons below read as an order in time.
  const auto pos = [&](const std::string& n) { return std::find(noms.begin(), noms.end(), n) - noms.begin(); };
  EXPECT_LT(pos("jouer son"), pos("debut clic"));
  EXPECT_LT(pos("debut clic"), pos("appui"));
  EXPECT_LT(pos("appui"), pos("fin de clic"));
}

TEST_F(Boutons, BlockedHiddenFixedAndMovedButtons) {
  auto bloque = bouton(100, 100, "bloque");
  sonde->envoyer({"bloquer bouton", bloque});
  h.taper(100, 100);
  EXPECT_TRUE(appuis().empty());

  auto cache = bouton(300, 100, "cache");
  sonde->envoyer({"masquer bouton", cache});
  EXPECT_FALSE(cache->objet()->visible);
  h.taper(300, 100);
  EXPECT_EQ(appuis(), std::vector<std::string>{"cache"}) << "a hidden button that is not blocked still reacts";

  auto fixe = bouton(100, 250, "fixe", "boutonfixe");
  h.appuyer(100, 250);
  EXPECT_DOUBLE_EQ(fixe->objet()->echelle_x, 1.0);
  h.relacher(100, 250);
  EXPECT_EQ(appuis().back(), "fixe");

  auto deplace = bouton(400, 250, "deplace");
  deplace->objet()->x = 50;  // moved without measuring again: still reacts at its old place only
  h.taper(50, 250);
  EXPECT_EQ(appuis().back(), "fixe");
  h.taper(400, 250);
  EXPECT_EQ(appuis().back(), "deplace");
}

// A second finger while a button is held is a gesture (a pinch, a palm on the screen), not a tap.
struct Geste {
  const char* nom;
  double x2, y2;  // where the second finger lands
};

class BoutonsGeste : public Boutons, public ::testing::WithParamInterface<Geste> {};

TEST_P(BoutonsGeste, ASecondFingerCancelsTheHeldButtonAndPressesNothing) {
  auto b = bouton(100, 100, "tenu");
  auto autre = bouton(300, 200, "autre");
  h.appuyer(100, 100, 1);
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 0.8);
  // The cancellation comes with this press, not with a release, and holds even when the second
  // finger lands on the same button, at (110, 100).
  h.appuyer(GetParam().x2, GetParam().y2, 2);
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 1.0) << "back to its size as soon as the gesture shows";
  EXPECT_DOUBLE_EQ(autre->objet()->echelle_x, 1.0);
  h.relacher(100, 100, 1);
  h.relacher(GetParam().x2, GetParam().y2, 2);
  EXPECT_TRUE(appuis().empty());
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 1.0);
  h.taper(300, 200);
  EXPECT_EQ(appuis(), std::vector<std::string>{"autre"}) << "the next tap works";
}

INSTANTIATE_TEST_SUITE_P(Doigts, BoutonsGeste,
                         ::testing::Values(Geste{"MemeBouton", 110, 100}, Geste{"AutreBouton", 300, 200},
                                           Geste{"Dehors", 400, 300}),
                         [](const auto& i) { return std::string(i.param.nom); });

// One finger's path from its press on the button at (200, 100) to its release: the button fires only when the
// finger leaves the screen on it.
struct Trajet {
  const char* nom;
  std::vector<std::pair<double, double>> passages;
  std::pair<double, double> leve;
  bool tire;
  // Scale after the last move and before the release. It follows the finger: 0.8 while on the
  // button, 1.0 once it has left, 0.8 again if it returns.
  double echelle_avant_levee;
};

class BoutonsTrajet : public Boutons, public ::testing::WithParamInterface<Trajet> {};

TEST_P(BoutonsTrajet, TheButtonActsOnAReleaseInsideItsOwnArea) {
  auto b = bouton(200, 100, "b");
  auto voisin = bouton(200, 200, "voisin");
  h.appuyer(200, 100);
  for (const auto& [x, y] : GetParam().passages) h.deplacer(x, y);
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, GetParam().echelle_avant_levee);
  h.relacher(GetParam().leve.first, GetParam().leve.second);
  EXPECT_EQ(appuis(), GetParam().tire ? std::vector<std::string>{"b"} : std::vector<std::string>{});
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 1.0);
  EXPECT_DOUBLE_EQ(voisin->objet()->echelle_x, 1.0);
}

// The button covers x 150 to 250 and y 75 to 125, so (245, 120) is inside and (400, 110) outside.
// (200, 200) is the centre of the neighbour, which must not fire because the press did not begin
// on it. In the last case there is no move, so the button stays at 0.8 until the release at (400,
// 300) shows that the finger has left.
INSTANTIATE_TEST_SUITE_P(Doigt, BoutonsTrajet,
                         ::testing::Values(Trajet{"GlisseDessus", {{230, 110}, {245, 120}}, {245, 120}, true, 0.8},
                                           Trajet{"GlisseDehors", {{230, 110}, {400, 110}}, {400, 110}, false, 1.0},
                                           Trajet{"SortEtRevient", {{400, 110}, {210, 95}}, {210, 95}, true, 0.8},
                                           Trajet{"LeveSurUnAutre", {{200, 150}, {200, 200}}, {200, 200}, false, 1.0},
                                           Trajet{"LeveDehorsSansBouger", {}, {400, 300}, false, 0.8}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Boutons, AFingerAtRestElsewhereLeavesATapAloneButAPinchCancelsIt) {
  bouton(200, 100, "b");
  h.appuyer(20, 300, 2);  // a thumb resting on the screen's edge
  h.taper(200, 100, 1);
  EXPECT_EQ(appuis(), std::vector<std::string>{"b"});
  h.appuyer(200, 100, 1);
  // From (20, 300) to (60, 280) while finger 1 holds the button. The move makes the difference:
  // the tap above went through with finger 2 already down.
  h.deplacer(60, 280, 2);  // the other finger travels: a pinch
  h.relacher(200, 100, 1);
  EXPECT_EQ(appuis(), std::vector<std::string>{"b"}) << "the pinch landing on the button does not press it";
  h.relacher(60, 280, 2);
}

TEST_F(Boutons, ATouchTheSystemTakesBackNeitherFiresNorStaysDown) {
  auto b = bouton(200, 100, "b");
  h.appuyer(200, 100);
  // This phase ends the touch, so the release that follows must find no held button to fire.
  h.app().toucher("cancelled", 1, 200, 100);
  EXPECT_DOUBLE_EQ(b->objet()->echelle_x, 1.0);
  h.relacher(200, 100);
  EXPECT_TRUE(appuis().empty());
}

// A picture smaller than a finger takes the tap over 48 points each way; at 667 x 375 a point is 320/375 unit.
struct Toucher_Petit {
  const char* nom;
  double dx, dy;  // from the small picture's centre
  std::vector<std::string> tire;
};

class BoutonsPetits : public ::testing::TestWithParam<Toucher_Petit> {};

TEST_P(BoutonsPetits, ASmallPictureTakesAFingerSizedTapAndNeighboursShareTheGap) {
  test::Harnais h(test::Options_Harnais{.largeur = 667, .hauteur = 375, .images_essai = true});
  h.demarrer();
  test::Sonde sonde;
  // 320 units over 375 points give about 0.853 unit per point, so 48 points are 40.96 units and a
  // finger area reaches 20.48 units each way from a small picture's centre.
  const double unite = 320.0 / 375.0, cote = 48 * unite;
  ASSERT_NEAR(h.app().unites_par_point(), unite, 1e-9);
  auto petit = [&](double x, const std::string& nom) {
    auto rect = std::make_shared<moteur::RectangleArrondi>(20, 20, 4);
    rect->x = x;
    rect->y = 160;
    h.app().scene().inserer(rect);
    return sonde.demander({"creer bouton graph", rect, 0, 0, "appui", tarvex::liste({nom}), "court", 1})
        .objet_de<Brisquet_Bouton>();
  };
  ASSERT_TRUE(petit(200, "petit"));
  // With centres 36.96 units apart, the finger areas run from 179.52 to 220.48 and from 216.48 to
  // 257.44, while the 20-unit pictures themselves do not touch.
  ASSERT_TRUE(petit(200 + cote - 4, "voisin"));  // their finger areas overlap by 4 units
  h.taper(200 + GetParam().dx, 160 + GetParam().dy);
  std::vector<std::string> tire;
  for (const auto& r : sonde.recus)
    if (r.nom == "appui") tire.push_back(r.charge->at(2).texte());
  EXPECT_EQ(tire, GetParam().tire);
}

// 19.98 units from the centre still counts, 21.48 does not. In the shared strip the nearer centre
// wins, the midpoint being 18.48 from the first one: 17 goes to "petit" and 19 to "voisin". An
// offset of 36.96 is the neighbour's own centre.
INSTANTIATE_TEST_SUITE_P(Aux667x375, BoutonsPetits,
                         ::testing::Values(Toucher_Petit{"Centre", 0, 0, {"petit"}},
                                           Toucher_Petit{
                                               "AuDessusDeLImage", 0, -48 * 320.0 / 375.0 / 2 + 0.5, {"petit"}},
                                           Toucher_Petit{"AGauche", -48 * 320.0 / 375.0 / 2 + 0.5, 0, {"petit"}},
                                           Toucher_Petit{"TropHaut", 0, -48 * 320.0 / 375.0 / 2 - 1, {}},
                                           Toucher_Petit{"TropAGauche", -48 * 320.0 / 375.0 / 2 - 1, 0, {}},
                                           Toucher_Petit{"EntreLesDeuxPresDuVoisin", 19, 0, {"voisin"}},
                                           Toucher_Petit{"EntreLesDeuxPresDeLui", 17, 0, {"petit"}},
                                           Toucher_Petit{"SurLeVoisin", 48 * 320.0 / 375.0 - 4, 0, {"voisin"}}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST_F(Boutons, ATouchOutsideCancelsAnotherFingersButton) {
  bouton(100, 100, "tenu");
  h.appuyer(100, 100, 1);
  // Lands on no button, yet it ends finger 1's hold, so neither release fires.
  h.appuyer(400, 300, 2);
  EXPECT_EQ(sonde->compte("clic hors bouton"), 1);
  h.relacher(100, 100, 1);
  h.relacher(400, 300, 2);
  EXPECT_TRUE(appuis().empty());
}

TEST_F(Boutons, ADeletedButtonDoesNotFire) {
  auto b = bouton(100, 100, "efface");
  h.appuyer(100, 100);
  sonde->envoyer({"supprimer bouton", b});
  // The repeat must do nothing, and the release has to find the button gone although it was held
  // when deleted.
  sonde->envoyer({"supprimer bouton", b});
  h.relacher(100, 100);
  EXPECT_TRUE(appuis().empty());
  EXPECT_TRUE(b->graph->remove);
}

TEST_F(Boutons, AGraphButtonKeepsItsObjectWhenDeletedAndItsSignalMayDeleteItself) {
  auto rect = std::make_shared<moteur::RectangleArrondi>(60, 40, 8);
  rect->x = 240;
  rect->y = 160;
  h.app().scene().inserer(rect);
  auto b = sonde->demander({"creer bouton graph", rect, 0, 0, "graph", tarvex::liste(), "court", 1})
               .objet_de<Brisquet_Bouton>();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->type, "bouton graph");
  EXPECT_EQ(b->localisation->elements, (std::vector<Valeur>{210, 140, 270, 180}));
  // Deletes the button from inside its own signal, while the release that fired it is still being
  // handled. The test's own pointer keeps the element alive, so the count below can still look for
  // it.
  sonde->reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom == "graph") sonde->envoyer({"supprimer bouton", b});
  };
  h.taper(240, 160);
  EXPECT_EQ(sonde->compte("graph"), 1);
  // The caller made this object and put it in the scene, so deleting the button leaves it there,
  // unlike the picture of a button made by "creer bouton".
  EXPECT_FALSE(rect->retire());
  auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*h.regisseur().gestionnaire.at("boutons"));
  EXPECT_EQ(std::count(service.liste_boutons.begin(), service.liste_boutons.end(), b), 0);
}

// Positions 3 and 4 of "creer bouton graph" are kept for the callers and read by nobody: whatever they hold, the
// button stands where its picture is and fires its own signal.
TEST_F(Boutons, AGraphButtonIgnoresPositionsThreeAndFour) {
  const Valeur places[][2] = {{0, 0}, {Valeur(), Valeur()}, {999, -5}, {"x", tarvex::liste()}};
  int numero = 0;
  for (const auto& place : places) {
    auto rect = std::make_shared<moteur::RectangleArrondi>(60, 40, 8);
    rect->x = 240;
    rect->y = 160;
    h.app().scene().inserer(rect);
    const std::string nom = "graph " + std::to_string(++numero);
    auto b = sonde->demander({"creer bouton graph", rect, place[0], place[1], nom, tarvex::liste(), "court", 1})
                 .objet_de<Brisquet_Bouton>();
    ASSERT_TRUE(b) << nom;
    EXPECT_EQ(b->localisation->elements, (std::vector<Valeur>{210, 140, 270, 180})) << nom;
    h.taper(240, 160);
    EXPECT_EQ(sonde->compte(nom), 1);
    // The next round puts its picture on the same spot, so this button has to go first or both
    // would lie under one tap.
    sonde->envoyer({"supprimer bouton", b});
  }
}

// Pictures that take a tap of their own (the share icons) take it over a finger's size too.
TEST(Taps, ASmallTappablePictureTakesTheTapOverAFingersSize) {
  test::Harnais h(test::Options_Harnais{.largeur = 667, .hauteur = 375});
  h.demarrer();
  const double demi = 48 * 320.0 / 375.0 / 2;
  auto icone = std::make_shared<moteur::RectangleArrondi>(20, 20, 4);
  icone->x = 240;
  icone->y = 160;
  int taps = 0;
  icone->ecouteur_tap = [&](const moteur::EvenementToucher&) {
    ++taps;
    return false;
  };
  h.app().scene().inserer(icone);
  // Offset from the centre and running total, as taps is not reset: 19.98 units either way still
  // counts, and 21.48 leaves the total at 3.
  const std::vector<std::pair<double, int>> cas = {{0, 1}, {demi - 0.5, 2}, {-demi + 0.5, 3}, {demi + 1, 3}};
  for (const auto& [dx, attendus] : cas) {
    h.taper(240 + dx, 160);
    EXPECT_EQ(taps, attendus) << dx;
  }
  h.appuyer(240, 160);
  h.relacher(240 + demi + 1, 160);
  EXPECT_EQ(taps, 3) << "lifted off its area";
}

// The services drawn together: a picture, a button tapped through the input service, a justified paragraph.
TEST(EcranEssai, PictureButtonAndParagraphAreDrawn) {
  test::Options_Harnais o;
  o.images_essai = true;
  o.largeur = 1138;
  test::Harnais h(o);
  h.demarrer();
  for (const auto& e : std::vector<moteur::ObjetRef>(h.app().scene().enfants())) e->visible = false;  // the menus
  test::Sonde s;
  auto image = s.demander({"creer graphisme", "Essais/feuille.png", 80, 60, 1}).objet_de<tarvex::Brisquet_Affichage>();
  auto bouton = s.demander({"creer bouton", "Essais/rect100x50.png", 380, 260, "essai", tarvex::liste(), "court", 1})
                    .objet_de<tarvex::Brisquet_Bouton>();
  auto texte = ges_text::texteJustif(tools::UTF8("Un paragraphe justifi\xE9 sur deux lignes au moins, pour voir les "
                                                 "espaces s'\xE9largir comme dans les bulles du jeu. "),
                                     "Comic Sans MS", 15, tarvex::liste({255, 255, 255}), 230);
  texte->x = 150;
  texte->y = 90;
  ASSERT_TRUE(image && bouton);
  EXPECT_FALSE(h.textes("justifi").empty());
  h.appuyer(380, 260);
  // The button is still held during these frames, so the capture shows it shrunk; after the
  // release it would be back at full size.
  h.images(2);
  const std::string fichier = h.capture("services-bouton-presse");
  h.relacher(380, 260);
  EXPECT_EQ(s.compte("essai"), 1);

  // The pressed button is drawn at 0.8: its red area is 80 units wide, 160 pixels at scale 2.
  SDL_Surface* png = IMG_Load(fichier.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1138);
  // An image can load in various pixel formats. After this conversion a pixel is four bytes in the
  // order R, G, B, A, which the loop relies on. The result is a new surface, so both are freed at
  // the end.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const double echelle = 640.0 / 320.0;
  const int y = static_cast<int>((260 - tools::bord_haut) * echelle);
  int rouges = 0;
  for (int x = 0; x < rgba->w; ++x) {
    // Rows are pitch bytes apart, which can be more than 4 x width, so the row offset must not be
    // worked out from rgba->w.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    if (p[0] > 180 && p[1] < 80 && p[2] < 80) ++rouges;
  }
  // The tolerance of 8 pixels is far below the gap to the 200 pixels of a full-size button, so the
  // check tells a pressed button from one at rest.
  EXPECT_NEAR(rouges, 80 * echelle, 8);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

}  // namespace
