/*
 * Runs the theme menu inside the whole application and checks what a player would see, hear of in
 * the signals, or find written on disk. Signals go in through a probe or as taps at screen
 * positions, and time moves when a test advances it, so each stage of the opening can be looked at
 * between two waits. The fixture starts the harness, then creates the probe, and a test calls
 * ouvrir before it reads the view, unless it comes in by the home menu's button. The restart and
 * screen-format tests build their own harness, because they need another document folder or width.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"
#include "vue_intro_menu_themes.hpp"

using tarvex::Valeur;

namespace {

// Counted before and after a theme is chosen: an unchanged count shows that the replacement found
// its target manager.
constexpr const char* ligne_sans_jeu = "ERREUR TARVEX : lancement de manager impossible - pas de manager cible";

// The game with its theme menu opened the way the home menu hands over to it.
class MenuThemes : public ::testing::Test {
 protected:
  // The options go straight to the harness, whose size must be known when it is built; a derived
  // fixture passes another screen this way, and nothing starts before SetUp.
  explicit MenuThemes(test::Options_Harnais o = {}) : h(o) {}
  void SetUp() override { demarrer(); }
  void demarrer() {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  void ouvrir() {
    // The hand-over has to come first, so that the theme menu is in place when the launch signal
    // arrives. No time is advanced here, so a test sees the buttons at the very start of their
    // growth.
    sonde->envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    sonde->envoyer({"lancer menu themes"});
  }
  Vue_Menu_Themes_Intro& vue() {
    // The cast is unchecked: the manager under this key must really be of that type.
    return static_cast<Vue_Menu_Themes_Intro&>(*h.regisseur().manager.at("vue menu themes"));
  }
  // Derived from the view's own table and the top edge, so taps and expected positions follow the
  // screen size.
  static double y_theme(std::size_t i) { return tools::bord_haut + Vue_Menu_Themes_Intro::themes[i].dy; }
  static double x_themes() { return tools::bord_droit - 125; }
  void taper_changer() { h.taper(tools::bord_gauche + 112, tools::bord_haut + 223); }
  // Counts the texts shown that contain the given piece, so "Vous êtes" finds any level and hidden
  // labels are left out.
  std::size_t visibles(const std::string& texte) const { return h.textes(texte).size(); }

  test::Harnais h;
  // Declared after h and therefore destroyed before it, while the harness still exists.
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(MenuThemes, FourThemeButtonsWithTheirHeadsGrowToHalfSizeAndAreMeasuredAgain) {
  ouvrir();
  // The same button objects are read again after the waits, which is how the growth is followed.
  const auto boutons = vue().boutons_themes();
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& t = Vue_Menu_Themes_Intro::themes[i];
    ASSERT_TRUE(boutons[i]) << t.cle;
    const auto& image = *boutons[i]->graph->graph;
    EXPECT_EQ(boutons[i]->graph->graphisme, t.image);
    EXPECT_EQ(boutons[i]->fonc, "loading");
    // These lists count from 1: at(1) is the first argument, the theme's signal that goes out
    // after the loading screen.
    EXPECT_EQ(boutons[i]->paramIn->at(1), Valeur(t.signal));
    EXPECT_DOUBLE_EQ(image.x, x_themes());
    EXPECT_DOUBLE_EQ(image.y, y_theme(i));
    EXPECT_DOUBLE_EQ(image.alpha, 0.95);
    EXPECT_DOUBLE_EQ(image.echelle_x, 0.001);
    const auto& tete = *vue().tetes[i]->graph;
    EXPECT_EQ(vue().tetes[i]->graphisme, "Graphismes/tete_cont.png");
    EXPECT_DOUBLE_EQ(tete.x, tools::bord_droit - 230);
    EXPECT_DOUBLE_EQ(tete.y, y_theme(i) - (i == 3 ? 3 : 5));
    EXPECT_DOUBLE_EQ(tete.echelle_x, 0.001);
  }
  EXPECT_TRUE(vue().ouverture);
  // Growth runs evenly from almost 0 to 0.5 in about 500 ms, so 250 ms gives about 0.25; the
  // bounds 0.2 and 0.3 leave room for the frame step.
  h.millisecondes(250);
  EXPECT_TRUE(vue().ouverture);
  EXPECT_GT(boutons[0]->graph->graph->echelle_x, 0.2);
  EXPECT_LT(boutons[0]->graph->graph->echelle_x, 0.3);
  // 510 ms in total, just past the end of the growth, when the view clears its opening flag.
  h.millisecondes(260);
  EXPECT_FALSE(vue().ouverture);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& image = *boutons[i]->graph->graph;
    EXPECT_DOUBLE_EQ(image.echelle_x, 0.5);
    EXPECT_DOUBLE_EQ(vue().tetes[i]->graph->echelle_y, 0.5);
    // Measured again at half size: a quarter of the picture on each side of the centre.
    const auto& l = *boutons[i]->localisation;
    // largeur() is the unscaled width. A picture 200 wide at scale 0.5 is drawn 100 wide, so its
    // edges lie 50, that is 200 / 4, from the centre. Entries 1, 2 and 3 are the left, top and
    // right edges.
    EXPECT_NEAR(l.at(1).nombre(), x_themes() - image.largeur() / 4, 0.01);
    EXPECT_NEAR(l.at(3).nombre(), x_themes() + image.largeur() / 4, 0.01);
    EXPECT_NEAR(l.at(2).nombre(), y_theme(i) - image.hauteur() / 4, 0.01);
  }
}

TEST_F(MenuThemes, TheModeWindowGrowsThenTheChangeButtonComesInFront) {
  ouvrir();
  auto& v = vue();
  ASSERT_TRUE(v.fenetre_challenge && v.fenetre_blitz && v.bouton_changer);
  EXPECT_EQ(v.fenetre_challenge->graphisme, "Graphismes/fenetre mode1.png");
  EXPECT_EQ(v.fenetre_blitz->graphisme, "Graphismes/fenetre mode2.png");
  // Both windows stand at the same place and both grow, so that a change of mode has only to swap
  // which one is visible.
  for (const auto& f : {v.fenetre_challenge, v.fenetre_blitz}) {
    EXPECT_DOUBLE_EQ(f->graph->x, tools::bord_gauche + 110);
    EXPECT_DOUBLE_EQ(f->graph->y, tools::bord_haut + 140);
    EXPECT_DOUBLE_EQ(f->graph->alpha, 0.95);
  }
  EXPECT_TRUE(v.fenetre_challenge->graph->visible) << "challenge is the mode of a fresh install";
  EXPECT_FALSE(v.fenetre_blitz->graph->visible);
  const auto& changer = *v.bouton_changer->graph->graph;
  EXPECT_EQ(v.bouton_changer->fonc, "changer mode");
  EXPECT_DOUBLE_EQ(changer.x, tools::bord_gauche + 112);
  EXPECT_DOUBLE_EQ(changer.y, tools::bord_haut + 223);
  EXPECT_FALSE(changer.visible);
  // The button is still hidden at 330 ms, visible by 370 ms and at its final size by 400 ms: it
  // appears late in the windows' growth, not with them.
  h.millisecondes(330);
  EXPECT_FALSE(changer.visible);
  h.millisecondes(40);
  EXPECT_TRUE(changer.visible);
  h.millisecondes(30);
  EXPECT_DOUBLE_EQ(changer.echelle_x, 0.5);
  EXPECT_DOUBLE_EQ(v.fenetre_challenge->graph->echelle_x, 0.5);
  EXPECT_DOUBLE_EQ(v.fenetre_blitz->graph->echelle_x, 0.5);
  const auto& scene = h.app().scene().enfants();
  // The last child of the scene is drawn last, hence in front.
  EXPECT_EQ(scene.back().get(), &changer) << "in front of everything";
  // The touch area must match the button at scale 0.5, so right edge minus left edge is half the
  // unscaled width.
  EXPECT_NEAR(v.bouton_changer->localisation->at(3).nombre() - v.bouton_changer->localisation->at(1).nombre(),
              changer.largeur() / 2, 0.01);
}

TEST_F(MenuThemes, SwitchingTheModeSwapsWindowAndLabelsAndWritesTheFileAtOnce) {
  ouvrir();
  // Long enough for the growth to end and the labels to be placed; from here on a change of mode
  // shows its labels at once.
  h.millisecondes(600);
  ASSERT_EQ(visibles("Vous êtes niveau 1"), 4u);
  ASSERT_EQ(visibles("0/8"), 0u);
  taper_changer();
  EXPECT_EQ(h.director().mode, "blitz");
  // The comparison is exact: the file holds the mode followed by one space. No save signal is
  // sent, so the change itself must have written it.
  EXPECT_EQ(h.lire_document("mode"), "blitz ");
  EXPECT_TRUE(vue().fenetre_blitz->graph->visible);
  EXPECT_FALSE(vue().fenetre_challenge->graph->visible);
  EXPECT_EQ(visibles("0/8"), 4u);
  EXPECT_EQ(visibles("Vous êtes"), 0u);
  taper_changer();
  EXPECT_EQ(h.director().mode, "challenge");
  EXPECT_EQ(h.lire_document("mode"), "challenge ");
  EXPECT_TRUE(vue().fenetre_challenge->graph->visible);
  EXPECT_EQ(visibles("Vous êtes niveau 1"), 4u);
  EXPECT_EQ(visibles("0/8"), 0u);
}

// On a 667 x 375 phone "Changer de mode" is 36 CSS pixels high: a tap just above or below its picture counts.
class MenuThemesTelephone : public MenuThemes {
 protected:
  MenuThemesTelephone() : MenuThemes({.largeur = 667, .hauteur = 375}) {}
};

TEST_F(MenuThemesTelephone, TheChangeButtonTakesAFingerSizedTap) {
  ouvrir();
  h.millisecondes(600);
  // Taken after the growth, so these are the bounds of the picture as it is finally drawn.
  const moteur::Limites image = vue().bouton_changer->graph->graph->limites();
  // Converts from points on the phone to scene units: 24 points on each side of the centre make a
  // touch zone 48 points high.
  const double point = h.app().unites_par_point(), demi_doigt = 24 * point;
  ASSERT_LT(image.hauteur() / point, 40) << "the picture is lower than a finger";
  const double cx = (image.xMin + image.xMax) / 2, cy = (image.yMin + image.yMax) / 2;
  // Halfway between the picture's edge and the edge of the touch zone. For a picture 36 points
  // high that is (18 + 24) / 2 = 21 points from the centre: 3 outside the picture, 3 inside the
  // zone.
  const double hors_image = (image.hauteur() / 2 + demi_doigt) / 2;
  // The order matters, since each tap that counts toggles the mode. From challenge, the tap above
  // gives blitz and the one below gives challenge again; the third lies one unit beyond the zone
  // and must leave challenge as it is.
  const std::vector<std::pair<double, std::string>> cas = {
      {cy - hors_image, "blitz"}, {cy + hors_image, "challenge"}, {cy - demi_doigt - 1, "challenge"}};
  for (const auto& [y, mode] : cas) {
    h.taper(cx, y);
    h.millisecondes(400);  // the menu's buttons answer again a moment after a release
    EXPECT_EQ(h.director().mode, mode) << y - cy;
  }
}

TEST_F(MenuThemes, SwitchingDuringTheOpeningPlacesTheLabelsWhenTheButtonsHaveGrown) {
  ouvrir();
  h.millisecondes(100);
  // Sent as a signal because the change button is still hidden 100 ms into the opening. The
  // windows swap at once, but the labels wait for the buttons to reach their size.
  sonde->envoyer({"changer mode"});
  EXPECT_TRUE(vue().fenetre_blitz->graph->visible);
  EXPECT_EQ(visibles("0/8"), 0u) << "not at once";
  // 450 ms in total, with the buttons still growing; the next wait brings it to 550 ms, after the
  // placement.
  h.millisecondes(350);
  EXPECT_EQ(visibles("0/8"), 0u);
  h.millisecondes(100);
  EXPECT_EQ(visibles("0/8"), 4u);
  EXPECT_EQ(visibles("Vous êtes"), 0u);
}

// bouton is an index into the view's theme table, signal is what goes out after the loading
// screen, and cle is the value the director's bdd then holds.
struct Choix {
  std::size_t bouton;
  const char* signal;
  const char* cle;
};

// MenuThemes already brings the Test base, so only the parameter interface is added; TestWithParam
// would bring that base a second time.
class ChoixTheme : public MenuThemes, public ::testing::WithParamInterface<Choix> {};

TEST_P(ChoixTheme, ShowsTheLoadingScreenForASecondThenReplacesTheIntro) {
  const Choix c = GetParam();
  ouvrir();
  h.millisecondes(600);
  // Kept from before the tap, so that the replaced manager's state can still be read at the end.
  const auto intro = h.regisseur().manager.at("admin intro");
  // From here the probe's list holds only what the tap sets off.
  sonde->recus.clear();
  h.taper(x_themes(), y_theme(c.bouton));
  const auto noms = sonde->noms();
  EXPECT_NE(std::find(noms.begin(), noms.end(), "detruire textes records"), noms.end());
  EXPECT_NE(std::find(noms.begin(), noms.end(), "boutons couic"), noms.end());
  for (const auto& t : Vue_Menu_Themes_Intro::themes) EXPECT_TRUE(h.images_de(t.image).empty()) << t.image;
  EXPECT_TRUE(h.images_de("Graphismes/fenetre mode1.png").empty());
  EXPECT_TRUE(h.images_de("Graphismes/bouton changer.png").empty());
  EXPECT_EQ(visibles("Vous êtes"), 0u);
  const auto chargement = h.images_de("Graphismes/loading.png");
  ASSERT_EQ(chargement.size(), 1u);
  EXPECT_DOUBLE_EQ(chargement[0]->x, tools::milieuX);
  EXPECT_DOUBLE_EQ(chargement[0]->y, tools::milieuY);
  EXPECT_DOUBLE_EQ(chargement[0]->echelle_x, 0.5);
  const auto decor = h.images_de("Graphismes/ecran_accueil.png");
  ASSERT_EQ(decor.size(), 1u);
  EXPECT_DOUBLE_EQ(decor[0]->alpha, 0.5);

  const int erreurs = h.lignes_contenant(ligne_sans_jeu);
  // The two waits bracket the delay: nothing has gone out after 930 ms, and the signal has gone
  // out exactly once after 980 ms.
  h.millisecondes(930);  // the tap itself took a frame after the release
  EXPECT_EQ(sonde->compte(c.signal), 0);
  EXPECT_TRUE(h.director().bdd.empty());
  h.millisecondes(50);
  EXPECT_EQ(sonde->compte(c.signal), 1);
  EXPECT_EQ(h.director().bdd, c.cle);
  const auto apres = sonde->noms();
  const auto gigote = std::find(apres.begin(), apres.end(), "stop gigote");
  const auto remplacer = std::find(apres.begin(), apres.end(), "supprimer/remplacer manager");
  ASSERT_NE(remplacer, apres.end());
  // If the wiggle were never stopped, gigote would be the end of the list and this comparison
  // would fail too.
  EXPECT_LT(gigote, remplacer) << "the wiggle stops before its button goes";
  // The names stand in the same order as the received signals, so a position in one serves as an
  // index in the other. The charge counts from 1 with the signal's name first, which puts the old
  // manager at 2 and the new one at 3.
  const auto& charge = *sonde->recus[static_cast<std::size_t>(remplacer - apres.begin())].charge;
  EXPECT_EQ(charge.at(2), Valeur("admin intro"));
  EXPECT_EQ(charge.at(3), Valeur("admin jeu"));
  // The intro is gone and the game has taken its place.
  EXPECT_EQ(h.lignes_contenant(ligne_sans_jeu), erreurs);
  EXPECT_EQ(intro->greffon_manager->etat, "inactif");
  EXPECT_EQ(h.regisseur().manager.at("admin jeu")->greffon_manager->etat, "actif");
  EXPECT_TRUE(h.images_de("Graphismes/loading.png").empty());
}

INSTANTIATE_TEST_SUITE_P(QuatreThemes, ChoixTheme,
                         ::testing::Values(Choix{0, "theme antique", "antique"}, Choix{1, "theme medieval", "medieval"},
                                           Choix{2, "theme moderne", "moderne"},
                                           Choix{3, "theme contemporain", "contemporain"}),
                         [](const auto& i) { return std::string(i.param.cle); });

TEST_F(MenuThemes, AThemeChosenBeforeTheLabelsShowRemovesThemAndTheLatePlacementDoesNothing) {
  ouvrir();
  h.millisecondes(100);
  // The buttons still grow; their hit areas are those of the full-size pictures.
  h.taper(x_themes(), y_theme(1));
  ASSERT_EQ(h.images_de("Graphismes/loading.png").size(), 1u);
  sonde->recus.clear();
  // Runs past the moment when the labels would have been placed, so a count of zero means the
  // placement was dropped and not merely late.
  h.millisecondes(600);
  EXPECT_EQ(sonde->compte("afficher texte record"), 0);
  EXPECT_EQ(visibles("Vous êtes"), 0u);
  EXPECT_EQ(visibles("/8"), 0u);
  // Sent anyway, a placement finds no labels and does nothing.
  auto bouton =
      sonde->demander({"creer bouton", "Graphismes/bouton antique.png", 300, 100, "rien", tarvex::liste(), "court", 1});
  sonde->envoyer({"afficher texte record", bouton, "antique"});
  EXPECT_EQ(visibles("Vous êtes"), 0u);
  // With the 600 ms above this makes a full second since the tap, so the chosen theme has gone
  // out, and only once.
  h.millisecondes(400);
  EXPECT_EQ(sonde->compte("theme medieval"), 1);
}

TEST_F(MenuThemes, ACleanedMenuIgnoresItsLateGrowth) {
  ouvrir();
  h.millisecondes(50);
  h.taper(x_themes(), y_theme(0));
  // 550 ms after the opening, later than the moment the change button would have appeared, yet
  // short of the second after which the intro is replaced.
  h.millisecondes(500);
  EXPECT_TRUE(h.images_de("Graphismes/bouton changer.png").empty());
  EXPECT_EQ(vue().bouton_changer, nullptr);
}

TEST_F(MenuThemes, BlockedButtonsAnswerAgain300msAfterTheRelease) {
  ouvrir();
  h.millisecondes(600);
  sonde->envoyer({"bloquerBTN"});
  taper_changer();
  h.taper(x_themes(), y_theme(0));
  EXPECT_EQ(h.director().mode, "challenge");
  EXPECT_TRUE(h.images_de("Graphismes/loading.png").empty());
  sonde->envoyer({"relancerBTN"});
  // The wait is counted from the release signal: a tap after 250 ms is still ignored, while 60 ms
  // more takes it past 300 ms and the next tap counts.
  h.millisecondes(250);
  taper_changer();
  EXPECT_EQ(h.director().mode, "challenge");
  h.millisecondes(60);
  taper_changer();
  EXPECT_EQ(h.director().mode, "blitz");
}

TEST_F(MenuThemes, ThePlayButtonOfTheHomeMenuLeadsHere) {
  // Here the home menu's own button makes the hand-over that ouvrir imitates elsewhere; the first
  // wait lets that menu settle before the tap.
  h.millisecondes(1100);
  h.taper(tools::bord_droit - 110, tools::milieuY + 45 - 50);
  h.millisecondes(1100);
  EXPECT_EQ(h.regisseur().manager.at("menu home")->greffon_manager->etat, "inactif");
  EXPECT_EQ(h.images_de("Graphismes/bouton antique.png").size(), 1u);
  h.millisecondes(500);
  EXPECT_EQ(visibles("Vous êtes niveau 1"), 4u);
}

// The mode chosen is what the next start of the application opens in.
TEST(MenuThemesRedemarrage, TheModeSurvivesARestart) {
  const std::string dossier = test::dossier_temporaire("oribelle-mode");
  {
    // The inner blocks destroy the first application before the second starts on the same folder,
    // so only the files on disk can carry the mode over.
    test::Harnais h({.documents = dossier});
    h.demarrer();
    test::Sonde s;
    s.envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    s.envoyer({"lancer menu themes"});
    h.millisecondes(600);
    s.envoyer({"changer mode"});
  }
  {
    test::Harnais h({.documents = dossier});
    h.demarrer();
    test::Sonde s;
    s.envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    s.envoyer({"lancer menu themes"});
    h.millisecondes(600);
    EXPECT_EQ(h.director().mode, "blitz");
    EXPECT_EQ(h.textes("0/8").size(), 4u);
    EXPECT_EQ(h.textes("Vous êtes").size(), 0u);
  }
  std::filesystem::remove_all(dossier);
}

// Widths go with a height of 640: 960 / 640 is 3:2, 1138 / 640 is about 16:9 and 1387 / 640 is
// about 19.5:9.
struct Ecran {
  const char* nom;
  int largeur;
};

class CapturesMenuThemes : public ::testing::TestWithParam<Ecran> {};

TEST_P(CapturesMenuThemes, BothModes) {
  const Ecran e = GetParam();
  test::Harnais h({.largeur = e.largeur, .hauteur = 640});
  h.demarrer();
  test::Sonde s;
  s.envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
  s.envoyer({"lancer menu themes"});
  h.millisecondes(900);
  // Every theme button stays inside the visible screen, its label with it.
  for (const auto& t : Vue_Menu_Themes_Intro::themes) {
    const auto images = h.images_de(t.image);
    ASSERT_EQ(images.size(), 1u);
    const auto l = images[0]->limites();
    EXPECT_GE(l.yMin, tools::bord_haut);
    EXPECT_LE(l.yMax, tools::bord_bas);
  }
  for (const auto& label : h.textes("Vous êtes niveau 1")) EXPECT_LE(label->limites().yMax, tools::bord_bas);
  h.capture(std::string("menu_themes_challenge_") + e.nom);
  s.envoyer({"changer mode"});
  // One frame passes so that the swapped window and labels are drawn before the capture.
  h.images(1);
  EXPECT_EQ(h.textes("0/8").size(), 4u);
  h.capture(std::string("menu_themes_blitz_") + e.nom);
}

INSTANTIATE_TEST_SUITE_P(TroisFormats, CapturesMenuThemes,
                         ::testing::Values(Ecran{"3x2", 960}, Ecran{"16x9", 1138}, Ecran{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
