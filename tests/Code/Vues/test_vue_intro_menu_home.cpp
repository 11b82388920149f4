/*
 * Plays the home menu inside a whole simulated game: which buttons a saved game brings, where they
 * stand, and what each one sets off. The save is written before the start, because the menu
 * chooses its buttons from it. A test then waits a little over a second for the pictures to arrive
 * and the buttons to slide in, taps one, and waits again for the exit animation before it reads
 * the result. Results are read from the signals a probe recorded, the director's fields, the scene
 * and the save file itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "gestionnaire_json.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"
#include "vue_intro_ecran.hpp"
#include "vue_intro_menu_home.hpp"

namespace {

struct Point {
  double x, y;
};
Point centre(const moteur::Limites& l) { return {(l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2}; }
// Middle of the touchable area, whose slots 1 to 4 are left, top, right and bottom, the order in
// which Limites takes them.
Point centre(const tarvex::Brisquet_Bouton& b) {
  const auto& l = *b.localisation;
  return centre(moteur::Limites{l.at(1).nombre(), l.at(2).nombre(), l.at(3).nombre(), l.at(4).nombre()});
}

// A game in progress: theme "moderne" in slot 1, level 3 in slot 2. The records near the end,
// [4,0] for that theme, are what a restart must leave untouched.
const char* const sauvegarde_moderne =
    R"(["moderne",3,2,4,1,0,1,["nil"],false,["good"],["moyen"],"moyen",0,0,{"challenge":{"moderne":[4,0]}},0] )";

// The cast is unchecked, so the entry "vue menu home" must hold a Vue_Menu_Home_Intro.
Vue_Menu_Home_Intro& vue_home(test::Harnais& h) {
  return static_cast<Vue_Menu_Home_Intro&>(*h.regisseur().manager.at("vue menu home"));
}

// Finds a button by the picture it shows, as the buttons present depend on the save. Returns null
// when no button has that picture, which callers must test before going on.
std::shared_ptr<tarvex::Brisquet_Bouton> bouton(test::Harnais& h, const std::string& image) {
  for (const auto& b : vue_home(h).greffon_manager->liste_boutons) {
    if (b->graph->graphisme == image) return b;
  }
  return nullptr;
}

// The first slot of the saved game as it stands in the file.
tarvex::Valeur premier_slot(const test::Harnais& h) {
  // Reads the file and not the director, so the tests see what the next launch would find. Slots
  // count from 1. The parser throws if the file is empty or is not JSON, and a content that is not
  // a list gives an empty value.
  const auto l = tarvex::Gestionnaire_Json::decoder(nlohmann::json::parse(h.lire_document("sauvegarde"))).liste();
  return l ? l->at(1) : tarvex::Valeur();
}

// A save and the menu expected from it: pictures that must be there once, and pictures that must
// be missing.
struct Libelle {
  const char* nom;
  const char* sauvegarde;  // nullptr: none
  std::vector<const char*> montres, absents;
};

class MenuHome_Boutons : public ::testing::TestWithParam<Libelle> {};

TEST_P(MenuHome_Boutons, FollowTheSavedGame) {
  const auto& c = GetParam();
  test::Harnais h;
  if (c.sauvegarde != nullptr) h.ecrire_document("sauvegarde", c.sauvegarde);
  h.demarrer();
  h.millisecondes(1050);
  for (const char* image : c.montres) EXPECT_EQ(h.images_de(image).size(), 1u) << image;
  for (const char* image : c.absents) EXPECT_TRUE(h.images_de(image).empty()) << image;
  // Equal sizes mean that the menu holds no button beyond the ones listed in montres.
  EXPECT_EQ(vue_home(h).greffon_manager->liste_boutons.size(), c.montres.size());
}

// "SansPartie" has a save, but with 0 where the theme would be: it counts as no game to resume and
// gives the same menu as having no file.
INSTANTIATE_TEST_SUITE_P(
    Sauvegardes, MenuHome_Boutons,
    ::testing::Values(Libelle{"SansSauvegarde",
                              nullptr,
                              {"Graphismes/bouton_jouer.png"},
                              {"Graphismes/bouton_continuer.png", "Graphismes/bouton_relancer.png"}},
                      Libelle{"SansPartie",
                              R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,null,0] )",
                              {"Graphismes/bouton_jouer.png"},
                              {"Graphismes/bouton_continuer.png", "Graphismes/bouton_relancer.png"}},
                      Libelle{"PartieEnCours",
                              sauvegarde_moderne,
                              {"Graphismes/bouton_continuer.png", "Graphismes/bouton_relancer.png"},
                              {"Graphismes/bouton_jouer.png"}}),
    [](const auto& i) { return std::string(i.param.nom); });

// Unlike a fixture that starts the game in SetUp, this one leaves the start to each test, so that
// the test can first write its documents.
class MenuHome : public ::testing::Test {
 protected:
  // The save has to be on disk before h.demarrer(). The probe comes last and so does not hear the
  // signals of the start.
  void demarrer(const char* sauvegarde = nullptr) {
    if (sauvegarde != nullptr) h.ecrire_document("sauvegarde", sauvegarde);
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  // Taps a button once it has slid into place, then lets the exit animation run out.
  void choisir(const std::string& image) {
    // Before this delay the buttons are still sliding, and the hit area is measured again only
    // once they have arrived.
    h.millisecondes(1050);
    auto b = bouton(h, image);
    // A failure here leaves choisir only; the test that called it goes on.
    ASSERT_TRUE(b) << image;
    const Point p = centre(*b);
    h.taper(p.x, p.y);
    h.millisecondes(1100);
  }
  // The exchanges of managers in the order they came, each as "old > new". The two names are the
  // arguments in slots 2 and 3, after the signal's own name.
  std::vector<std::string> remplacements() const {
    std::vector<std::string> r;
    for (const auto& recu : sonde->recus) {
      if (recu.nom == "supprimer/remplacer manager")
        r.push_back(recu.charge->at(2).texte() + " > " + recu.charge->at(3).texte());
    }
    return r;
  }
  // Declared before the probe, so the game is destroyed after it.
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

// Looks at the menu at three moments: at 950 ms, before the title; at 1050 ms, with the buttons in
// place; and 1500 ms later, when the title has stopped moving.
TEST_F(MenuHome, TheMenuIsLaidOutAsItsPicturesArriveAndTheTitleRestsTilted) {
  demarrer();
  h.millisecondes(950);
  EXPECT_TRUE(h.images_de("Graphismes/titre XX.png").empty()) << "the title comes a second after the drawing";
  h.millisecondes(100);
  auto& v = vue_home(h);
  ASSERT_TRUE(v.perso);
  const auto perso = v.perso->graph->limites();
  EXPECT_NEAR(perso.xMin, tools::bord_gauche_abs, 1e-9);
  EXPECT_NEAR(perso.yMax, tools::bord_bas + 20, 1e-9);
  EXPECT_NEAR(perso.largeur(), 180, 1e-9) << "half size";

  // The ten letters along the top edge, each by its top-right corner.
  const double dx[10] = {400, 374, 341, 295, 245, 172, 109, 84, 46, 8};
  // Distances down from the top edge, while dx goes left from the right edge. Entry i belongs to
  // picture i + 1: for i = 1, "2.png" has its right side at bord_droit - 374 and its top at
  // bord_haut + 10.
  const double dy[10] = {0, 10, 10, 13, 16, 12, 17, 24, 32, 38};
  for (int i = 0; i < 10; ++i) {
    const auto lettre = h.images_de("Graphismes/titre/" + std::to_string(i + 1) + ".png");
    ASSERT_EQ(lettre.size(), 1u) << i + 1;
    EXPECT_NEAR(lettre[0]->limites().xMax, tools::bord_droit - dx[i], 1e-9) << i + 1;
    EXPECT_NEAR(lettre[0]->limites().yMin, tools::bord_haut + dy[i], 1e-9) << i + 1;
    EXPECT_DOUBLE_EQ(lettre[0]->echelle_x, 0.25);
  }

  // Height from which the buttons are placed: the play button is centred 50 above it, at milieuY -
  // 5.
  const double hb = tools::milieuY + 45;
  auto jouer = bouton(h, "Graphismes/bouton_jouer.png");
  ASSERT_TRUE(jouer);
  EXPECT_NEAR(centre(jouer->graph->graph->limites()).x, tools::bord_droit - 110, 1e-9);
  EXPECT_NEAR(centre(jouer->graph->graph->limites()).y, hb - 50, 1e-9);
  EXPECT_NEAR(centre(*jouer).x, tools::bord_droit - 110, 1e-9) << "the hit area is measured again after the slide";
  EXPECT_EQ(jouer->fonc, "bouton_out");
  EXPECT_EQ(jouer->paramIn->elements, std::vector<tarvex::Valeur>{"jouer"});

  const auto version = h.textes(tools::version);
  ASSERT_EQ(version.size(), 1u);
  EXPECT_NEAR(version[0]->limites().xMin, 0, 1e-9);
  EXPECT_NEAR(version[0]->limites().yMin, tools::bord_bas - 13, 1e-9);
  EXPECT_EQ(version[0]->taille(), 11);

  // The intro's bottom row stays above the menu.
  const auto& enfants = h.app().scene().enfants();
  // Place among the scene's children; the higher one is drawn later and lies in front.
  const auto rang = [&](const moteur::ObjetRef& o) {
    return std::find(enfants.begin(), enfants.end(), o) - enfants.begin();
  };
  auto& intro = static_cast<Vue_Ecran_Intro&>(*h.regisseur().manager.at("vue intro"));
  EXPECT_GT(rang(intro.bouton_facebook->graph->graph), rang(v.perso->graph));

  const auto titre = h.images_de("Graphismes/titre XX.png");
  ASSERT_EQ(titre.size(), 1u);
  EXPECT_EQ(enfants.back(), titre[0]) << "in front of everything";
  h.millisecondes(1500);
  EXPECT_NEAR(titre[0]->x, tools::milieuX - 5, 1e-9);
  EXPECT_NEAR(titre[0]->y, tools::milieuY - 75, 1e-9);
  EXPECT_DOUBLE_EQ(titre[0]->echelle_x, 0.8);
  EXPECT_NEAR(titre[0]->rotation, 10, 1e-9) << "it rests tilted, not upright";
}

// The restart button is centred 70 below the continue button and 20 further right. Continue
// carries the same "jouer" as the play button, so the save, and not the button, decides whether a
// game is resumed.
TEST_F(MenuHome, ContinueAndRestartTakeTheirPlaces) {
  demarrer(sauvegarde_moderne);
  h.millisecondes(1050);
  const double hb = tools::milieuY + 45;
  auto continuer = bouton(h, "Graphismes/bouton_continuer.png");
  auto relancer = bouton(h, "Graphismes/bouton_relancer.png");
  ASSERT_TRUE(continuer && relancer);
  EXPECT_NEAR(centre(*continuer).x, tools::bord_droit - 130, 1e-9);
  EXPECT_NEAR(centre(*continuer).y, hb - 70, 1e-9);
  EXPECT_NEAR(centre(*relancer).x, tools::bord_droit - 110, 1e-9);
  EXPECT_NEAR(centre(*relancer).y, hb, 1e-9);
  EXPECT_EQ(continuer->paramIn->elements, std::vector<tarvex::Valeur>{"jouer"});
  EXPECT_EQ(relancer->paramIn->elements, std::vector<tarvex::Valeur>{"recommencer"});
}

TEST_F(MenuHome, PlayWithoutASaveOpensTheThemeMenuOnce) {
  demarrer();
  // Set to something other than 1, so that the check below shows the level being reset and not
  // merely left alone.
  h.director().niveau = 4;
  choisir("Graphismes/bouton_jouer.png");
  EXPECT_EQ(sonde->compte("bloquerBTNicone"), 1);
  EXPECT_EQ(sonde->compte("jouer"), 1) << "once, whatever the number of slides";
  EXPECT_EQ(h.director().niveau, 1) << "a fresh record";
  EXPECT_EQ(remplacements(), std::vector<std::string>{"menu home > menu themes"});
  EXPECT_EQ(sonde->compte("lancer menu themes"), 1);
  EXPECT_EQ(vue_home(h).greffon_manager->etat, "inactif");
  EXPECT_TRUE(h.images_de("Graphismes/bouton_jouer.png").empty());
}

TEST_F(MenuHome, ContinueResumesTheSavedGameWithoutTheThemeMenu) {
  // Written to contradict the save, whose records belong to "challenge": the test shows which of
  // the two wins.
  h.ecrire_document("mode", "blitz ");
  demarrer(sauvegarde_moderne);
  choisir("Graphismes/bouton_continuer.png");
  EXPECT_EQ(sonde->compte("jouer"), 1);
  EXPECT_EQ(sonde->compte("stop gigote"), 1);
  // A single exchange, straight from the intro to the game. The theme menu would have shown up
  // here as "menu home > menu themes".
  EXPECT_EQ(remplacements(), std::vector<std::string>{"admin intro > admin jeu"});
  EXPECT_EQ(sonde->compte("lancer menu themes"), 0);
  EXPECT_EQ(sonde->compte("reinitialiser variables"), 0);
  EXPECT_EQ(h.director().bdd, "moderne");
  EXPECT_EQ(h.director().niveau, 3);
  // A game at level 3 with crowns can only be a challenge game: it goes on as one, whatever the mode file says.
  EXPECT_EQ(h.director().mode, "challenge");
  EXPECT_EQ(premier_slot(h), tarvex::Valeur("moderne"));
}

TEST_F(MenuHome, RestartOverwritesTheSaveBeforeTheThemeMenuAndKeepsTheRecords) {
  demarrer(sauvegarde_moderne);
  choisir("Graphismes/bouton_relancer.png");
  EXPECT_EQ(sonde->compte("recommencer"), 1);
  EXPECT_EQ(sonde->compte("jouer"), 0);
  // The 0 in place of the theme is the value that makes the next launch offer the play button.
  EXPECT_EQ(premier_slot(h), tarvex::Valeur(0));
  EXPECT_TRUE(h.director().bdd.empty());
  ASSERT_TRUE(h.director().records);
  EXPECT_NE(h.lire_document("sauvegarde").find(R"("moderne":[4,0])"), std::string::npos) << "the records stay";
  EXPECT_EQ(remplacements(), std::vector<std::string>{"menu home > menu themes"});
  EXPECT_EQ(sonde->compte("lancer menu themes"), 1);
  // The save written before the theme menu opened.
  const auto noms = sonde->noms();
  // Compares first occurrences. If nothing had been saved, the first search would give end() and
  // the comparison would fail.
  EXPECT_LT(std::find(noms.begin(), noms.end(), "sauvegarder"),
            std::find(noms.begin(), noms.end(), "lancer menu themes"));
}

// The relancer flag serves once: the start that finds it set clears it and goes on to the theme
// menu, and the start after that draws the home menu as usual.
TEST_F(MenuHome, AfterAFinishedGameTheMenuIsSkippedOnce) {
  demarrer();
  // A probe of its own beside the fixture's, replaced further down so that its counts start again
  // from zero.
  auto s = std::make_unique<test::Sonde>();
  h.director().relancer = true;
  s->envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
  s->envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
  EXPECT_FALSE(h.director().relancer);
  EXPECT_EQ(s->compte("afficher menu home"), 0);
  EXPECT_EQ(s->compte("recommencer"), 1);
  EXPECT_EQ(s->compte("lancer menu themes"), 1);
  const bool home = std::any_of(s->recus.begin(), s->recus.end(), [](const test::Sonde::Recu& r) {
    // The sound's name alone is not enough: the argument after it must be 0 as well.
    return r.nom == "jouer son" && r.charge->at(2) == tarvex::Valeur("home") && r.charge->at(3) == tarvex::Valeur(0);
  });
  EXPECT_TRUE(home) << "the home music plays";
  EXPECT_TRUE(vue_home(h).greffon_manager->liste_graphismes.empty());

  // The new probe has heard nothing yet, so a count of 1 below belongs to this start alone.
  s = std::make_unique<test::Sonde>();
  s->envoyer({"supprimer/remplacer manager", "admin intro", "admin intro"});
  EXPECT_EQ(s->compte("afficher menu home"), 1) << "the next start draws the menu";
}

TEST_F(MenuHome, BlockingAndReleasingTheButtons) {
  demarrer(sauvegarde_moderne);
  h.millisecondes(1050);
  sonde->envoyer({"bloquerBTN"});
  // A copy of the list, so that the same buttons are followed from the blocking to the release.
  const auto boutons = vue_home(h).greffon_manager->liste_boutons;
  ASSERT_EQ(boutons.size(), 2u);
  for (const auto& b : boutons) EXPECT_TRUE(b->stop);
  h.taper(centre(*boutons[0]).x, centre(*boutons[0]).y);
  EXPECT_EQ(sonde->compte("bouton_out"), 0);
  sonde->envoyer({"relancerBTN"});
  for (const auto& b : boutons) EXPECT_FALSE(b->stop);
  h.taper(centre(*boutons[0]).x, centre(*boutons[0]).y);
  // One in total, so the tap made while blocked was dropped and not kept for later.
  EXPECT_EQ(sonde->compte("bouton_out"), 1);
}

// A restart has to reach the disk before the player picks a theme. If it were saved only when the
// new game begins, quitting in between would bring the old game back.
TEST(MenuHomeRelance, RestartThenQuittingInTheThemeMenuShowsPlayAtTheNextStart) {
  const std::string dossier = test::dossier_temporaire("oribelle-home");
  {
    test::Harnais h({.documents = dossier});
    h.ecrire_document("sauvegarde", sauvegarde_moderne);
    h.demarrer();
    h.millisecondes(1050);
    auto b = bouton(h, "Graphismes/bouton_relancer.png");
    ASSERT_TRUE(b);
    h.taper(centre(*b).x, centre(*b).y);
    // Lets the exit animation end, so that the window is closed with the theme menu open.
    h.millisecondes(1100);
    h.fermer_fenetre();
  }
  // A second launch on the same folder; the first game was destroyed at the end of its block, so
  // only the files link the two.
  test::Harnais h({.documents = dossier});
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1u);
  EXPECT_TRUE(h.images_de("Graphismes/bouton_continuer.png").empty());
  std::filesystem::remove_all(dossier);
}

struct Format {
  const char* nom;
  int largeur;
};

class MenuHome_Captures : public ::testing::TestWithParam<Format> {};

// Goes through both menus, play alone and then continue with restart, at each screen width.
TEST_P(MenuHome_Captures, BothSetsOfButtonsStandOnScreen) {
  const auto c = GetParam();
  // The cast gives both entries the type const char*; with a bare nullptr the list would have no
  // common type and would not compile.
  for (const char* sauvegarde : {static_cast<const char*>(nullptr), sauvegarde_moderne}) {
    test::Harnais h({.largeur = c.largeur, .hauteur = 640});
    if (sauvegarde != nullptr) h.ecrire_document("sauvegarde", sauvegarde);
    h.demarrer();
    // Well past the slide, so the buttons are measured at rest.
    h.millisecondes(2500);
    const auto visible = h.app().ecran().visible();
    for (const auto& b : vue_home(h).greffon_manager->liste_boutons) {
      const auto l = b->graph->graph->limites();
      EXPECT_TRUE(visible.xMin <= l.xMin && l.xMax <= visible.xMax && visible.yMin <= l.yMin && l.yMax <= visible.yMax)
          << b->graph->graphisme;
    }
    // The save and the format both go into the name, so that no capture replaces another:
    // "menu_home_jouer_3x2", for instance.
    const std::string nom = std::string("menu_home_") + (sauvegarde ? "continuer_" : "jouer_") + c.nom;
    EXPECT_TRUE(std::filesystem::exists(h.capture(nom)));
  }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, MenuHome_Captures,
                         ::testing::Values(Format{"3x2", 960}, Format{"16x9", 1138}, Format{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
