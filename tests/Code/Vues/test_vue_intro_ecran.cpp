/*
 * Plays the intro screen inside a whole simulated game and checks what comes out of it: journal
 * lines, files in the documents folder, objects of the scene, addresses opened and signals sent. A
 * test builds a harness, writes the documents the start will read, calls demarrer(), and then,
 * where it needs one, creates a probe that sends signals and records those that follow. Taps go
 * through the harness to the buttons' hit areas, and waits are asked of it in milliseconds or
 * frames. Tests about what one launch leaves to the next run two harnesses, one after the other,
 * on a shared folder. The last suites repeat the layout checks on several screen widths and save
 * captures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Moteur/services_bureau.hpp"
#include "fb.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "reglages.hpp"
#include "tools.hpp"
#include "vue_intro_ecran.hpp"

namespace {

// The cast is unchecked, so the entry "vue intro" must hold a Vue_Ecran_Intro. The lookup is made
// again at each call.
Vue_Ecran_Intro& vue_intro(test::Harnais& h) {
  return static_cast<Vue_Ecran_Intro&>(*h.regisseur().manager.at("vue intro"));
}

// A position in the units that the harness's taps and the objects' bounds share.
struct Point {
  double x, y;
};
// Middle of the button's hit area, not of its picture. The slots count from 1 and hold left, top,
// right and bottom: with a left edge at 200 and a right edge at 260, x is 230.
Point centre(const tarvex::Brisquet_Bouton& b) {
  const auto& l = *b.localisation;
  return {(l.at(1).nombre() + l.at(3).nombre()) / 2, (l.at(2).nombre() + l.at(4).nombre()) / 2};
}
// Middle of the object as drawn. It is taken from the bounds rather than from x and y, so the
// result does not depend on which point of the object those two place.
Point centre(const moteur::ObjetAffichage& o) {
  const auto l = o.limites();
  return {(l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2};
}

// The signals a probe received among those asked for, in order, each with its first argument.
std::vector<std::string> parmi(const test::Sonde& s, const std::vector<std::string>& noms) {
  // Repeated signals are kept as often as they came, so comparing the result with a list checks
  // the order and the number of times at once.
  std::vector<std::string> r;
  for (const auto& recu : s.recus) {
    if (std::find(noms.begin(), noms.end(), recu.nom) == noms.end()) continue;
    // Slot 1 of a signal is its name, so the first argument is in slot 2. Without an argument the
    // text is empty and the bare name is listed, as for "creer ecran intro"; with one, "stopper
    // son" and "perdu" become "stopper son perdu".
    const std::string arg = recu.charge->at(2).en_texte();
    r.push_back(arg.empty() ? recu.nom : recu.nom + " " + arg);
  }
  return r;
}

// What the game does when the player leaves a game for the menus.
void retour_de_partie(test::Sonde& s) {
  // The tests call this from the intro, so the game has to take its place first; the second
  // exchange then brings the intro back and starts it anew.
  s.envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
  s.envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
}

// A documents folder that outlives one run of the game, for starts that follow one another.
struct Dossier {
  // Made when the object is built. Declare a Dossier before the harnesses that use it: locals are
  // destroyed in reverse order, so the folder then outlives them.
  std::string chemin = test::dossier_temporaire("oribelle-intro");
  ~Dossier() {
    std::error_code ec;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program.
    std::filesystem::remove_all(chemin, ec);
  }
};

// A platform and the event its first start must report; evenement is the text that follows
// "capture event : " in the journal.
struct PremierDemarrage {
  const char* plateforme;
  const char* evenement;
};

class Intro_PremierDemarrage : public ::testing::TestWithParam<PremierDemarrage> {};

// Two launches on one folder. The first must report a new user and leave the "firstplay" file; the
// second finds that file and must report only the session.
TEST_P(Intro_PremierDemarrage, IsReportedOnceAndRecordedInFirstplay) {
  const auto c = GetParam();
  Dossier d;
  {
    // The inner block destroys this first game before the second one opens the same folder.
    test::Harnais h({.plateforme = c.plateforme, .documents = d.chemin});
    h.demarrer();
    EXPECT_EQ(h.lire_document("firstplay"), "playok ");
    // Counts the lines that contain this text, so the Android and iOs events both match: a single
    // line means that the platform's event came once and the other one not at all.
    EXPECT_EQ(h.lignes_contenant("capture event : New user"), 1);
    const auto& j = h.journal();
    const auto session = std::find(j.begin(), j.end(), "capture event : Demarrage Session");
    // Searches for the full line, which tells the platforms' events apart where the count above
    // does not.
    const auto nouveau = std::find(j.begin(), j.end(), std::string("capture event : ") + c.evenement);
    ASSERT_NE(nouveau, j.end());
    // If the session line were missing, its search would give end(), which is not before nouveau,
    // so this fails in that case too.
    EXPECT_LT(session, nouveau) << "the start of the session comes first";

    // A return from a game runs the start sequence again, without a new report.
    test::Sonde s;
    retour_de_partie(s);
    EXPECT_EQ(h.lignes_contenant("capture event : New user"), 1);
  }
  // Same folder, new game: what differs from the first launch is the documents left behind.
  test::Harnais h({.plateforme = c.plateforme, .documents = d.chemin});
  h.demarrer();
  EXPECT_EQ(h.lignes_contenant("capture event : Demarrage Session"), 1);
  EXPECT_EQ(h.lignes_contenant("capture event : New user"), 0) << "a later start is no first start";
}

// Linux stands for a platform that is neither of the two phones; it is expected to report the same
// event as the iPhone.
INSTANTIATE_TEST_SUITE_P(Plateformes, Intro_PremierDemarrage,
                         ::testing::Values(PremierDemarrage{"Android", "New user Android"},
                                           PremierDemarrage{"iPhone OS", "New user iOs"},
                                           PremierDemarrage{"Linux", "New user iOs"}),
                         [](const auto& i) {
                           // Google Test accepts only letters, digits and underscores in these
                           // names, so the space of "iPhone OS" has to go. Comparing with a
                           // std::string compares the text, not the pointers.
                           return std::string(i.param.plateforme == std::string("iPhone OS") ? "iPhoneOS"
                                                                                             : i.param.plateforme);
                         });

// What the "mode" document holds before the start, and the mode the director must then have.
struct FichierMode {
  const char* contenu;  // nullptr: no file
  const char* mode;
};

class Intro_Mode : public ::testing::TestWithParam<FichierMode> {};

// The file is written before demarrer(), since the mode is checked as soon as the start is over.
TEST_P(Intro_Mode, IsTheFirstWordOfTheModeFile) {
  const auto c = GetParam();
  test::Harnais h;
  if (c.contenu != nullptr) h.ecrire_document("mode", c.contenu);
  h.demarrer();
  EXPECT_EQ(h.director().mode, c.mode);
  // A value no file of the table gives. Without it, the mode left by the first start would satisfy
  // the last check even if nothing were read again.
  h.director().mode = "rien";
  test::Sonde s;
  retour_de_partie(s);
  EXPECT_EQ(h.director().mode, c.mode) << "read again on every start of the intro";
}

// A missing file, an empty one and an unknown word all give "challenge". "blitz" is tried with and
// without its final space, so the word must be recognised either way.
INSTANTIATE_TEST_SUITE_P(Fichiers, Intro_Mode,
                         ::testing::Values(FichierMode{nullptr, "challenge"}, FichierMode{"blitz ", "blitz"},
                                           FichierMode{"challenge ", "challenge"}, FichierMode{"blitz", "blitz"},
                                           FichierMode{"", "challenge"}, FichierMode{"turbo ", "challenge"}),
                         [](const auto& i) {
                           // The file's content, spaces shown: Absent, blitz_, Vide...
                           if (i.param.contenu == nullptr) return std::string("Absent");
                           // Reached only with a real pointer, as building a std::string from a
                           // null one is undefined.
                           std::string n = i.param.contenu;
                           if (n.empty()) return std::string("Vide");
                           // Turns "blitz " into "blitz_", which keeps it distinct from "blitz":
                           // two cases of a suite may not bear the same name.
                           for (char& c : n) c = c == ' ' ? '_' : c;
                           return n;
                         });

// A started game with a probe attached, for the tests that need neither a special platform nor a
// document written before the start.
class Intro : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    // Created after the start, so the counts and lists of a test begin with what the test itself
    // sets off.
    sonde = std::make_unique<test::Sonde>();
  }
  Vue_Ecran_Intro& vue() { return vue_intro(h); }
  // The button's graph is a wrapper; the object on the scene, which is the one that turns, is the
  // graph inside it.
  double rotation_pub() { return vue().bouton_pub->graph->graph->rotation; }
  // Declared before the probe and so destroyed after it: the probe goes while the game still
  // stands.
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

// Compares the return with one exact list of signals. A step that is added, dropped or moved among
// the names asked for makes the test fail.
TEST_F(Intro, ReturningFromAGameRunsTheStartSequenceInOrder) {
  // Written after the start and before the return, so the level 3 checked below can only come from
  // the intro loading the save again. Slot 1 is the theme, slot 2 the level.
  h.ecrire_document("sauvegarde", R"(["moderne",3,2,4,1,1,1,["nil"],false,[],[],"moyen",0,0,null,0] )");
  // Kept from before the return, to tell a newly made background from the old one left in place.
  const auto ancien_decor = vue().decor;
  h.director().bdd = "moderne";
  sonde->envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
  // Drops the signals of the way into the game, so the list compared below covers the way back
  // alone.
  sonde->recus.clear();
  sonde->envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
  // The game's end panel stops its sounds as it goes; the view reads "boutonPub1" while it draws, before the
  // probe hears of the drawing.
  EXPECT_EQ(parmi(*sonde,
                  {"recuperer fichier", "stopper son", "charger sauvegarde", "creer ecran intro", "lancer menu home"}),
            (std::vector<std::string>{"stopper son perdu", "stopper son level", "recuperer fichier firstplay",
                                      "stopper son victoire", "charger sauvegarde", "recuperer fichier mode",
                                      "recuperer fichier boutonPub1", "creer ecran intro", "lancer menu home"}));
  EXPECT_EQ(h.director().bdd, "moderne");
  EXPECT_EQ(h.director().niveau, 3);
  EXPECT_NE(vue().decor, ancien_decor) << "the screen is drawn again";
  EXPECT_TRUE(vue().timerGigote) << "and the promotion button wiggles again";
}

// The three centres are 55 units apart, at 175, 230 and 285, and 30 above the bottom edge. The
// edges come from tools rather than from fixed numbers, so they follow the screen in use.
TEST_F(Intro, TheScreenIsTheBackgroundAndABottomRowOfThreeButtons) {
  auto& v = vue();
  ASSERT_TRUE(v.decor);
  // The scene draws its children in order, so the first one lies behind all the others.
  EXPECT_EQ(h.app().scene().enfants().front(), v.decor->graph) << "behind everything";
  EXPECT_DOUBLE_EQ(v.decor->graph->x, tools::milieuX);
  EXPECT_DOUBLE_EQ(v.decor->graph->y, tools::milieuY);
  const auto fond = v.decor->graph->limites();
  EXPECT_TRUE(fond.xMin <= tools::bord_gauche_abs && fond.xMax >= tools::bord_droit_abs &&
              fond.yMin <= tools::bord_haut && fond.yMax >= tools::bord_bas)
      << "the background covers the screen";
  // Right edge of the previous picture. It starts at the screen's left edge, so the first button
  // is checked against the screen and the others against their neighbour.
  double droite_precedent = tools::bord_gauche_abs;
  struct Attendu {
    std::shared_ptr<tarvex::Brisquet_Bouton> bouton;
    const char* image;
    const char* fonction;
    double x;
  };
  for (const auto& a : {Attendu{v.bouton_facebook, "Graphismes/fb.png", "facebook", 175},
                        Attendu{v.bouton_mail, "Graphismes/mail.png", "tweeter", 230},
                        Attendu{v.bouton_pub, "Graphismes/ob2.png", "obnew", 285}}) {
    // Stops the test here, since the lines below go through the pointer.
    ASSERT_TRUE(a.bouton) << a.image;
    EXPECT_EQ(a.bouton->graph->graphisme, a.image);
    EXPECT_EQ(a.bouton->fonc, a.fonction);
    EXPECT_EQ(a.bouton->btype, "court");
    const Point p = centre(*a.bouton);
    EXPECT_DOUBLE_EQ(p.x, a.x) << a.image;
    EXPECT_DOUBLE_EQ(p.y, tools::bord_bas - 30) << a.image;
    const auto& l = *a.bouton->localisation;
    const auto dessin = a.bouton->graph->graph->limites();
    EXPECT_NEAR(l.at(3).nombre() - l.at(1).nombre(), dessin.largeur(), 1e-9) << "the hit area is the picture drawn";
    EXPECT_GT(dessin.xMin, droite_precedent) << a.image << ": the row's buttons stand apart, on screen";
    EXPECT_LE(dessin.yMax, tools::bord_bas) << a.image;
    droite_precedent = dessin.xMax;
  }
  EXPECT_LE(droite_precedent, tools::bord_droit_abs);
  // Other parts of the game get the background by this signal; the answer must be the very object
  // the view holds, not a copy.
  EXPECT_EQ(sonde->demander({"recup decor intro"}).objet_de<tarvex::Brisquet_Affichage>(), v.decor);
}

// The lambda plays one burst and returns its first non-zero angle, whose sign tells the side it
// began on.
TEST_F(Intro, ThePromotionButtonWigglesInBurstsThatCarryTheAlternationOn) {
  // Every 3 s a burst of 15 turns of 40 ms, +10 first, then back to 0; the next burst starts at -10.
  auto salve = [&](double debut_ms) {
    // Stops 20 ms before the burst is due, whatever time the start has used: with the clock at 100
    // ms and a burst at 3000, it waits 2880 ms.
    h.millisecondes(debut_ms - h.app().temps_ms() - 20);
    EXPECT_EQ(rotation_pub(), 0);
    double premier = 0, plus = 0, moins = 0;
    // These frames must outlast the 20 ms of lead and the 600 ms of the burst (15 x 40 ms),
    // because the button is expected upright right after the loop.
    for (int i = 0; i < 45; ++i) {
      h.images(1);
      const double r = rotation_pub();
      // Passes over the upright frames before the burst, then keeps the first angle seen.
      if (premier == 0) premier = r;
      plus = std::max(plus, r);
      moins = std::min(moins, r);
    }
    EXPECT_DOUBLE_EQ(rotation_pub(), 0) << "set back upright after the burst";
    EXPECT_NEAR(plus, 10, 1e-9);
    EXPECT_NEAR(moins, -10, 1e-9);
    return premier;
  };
  // Fifteen is odd: a burst that starts at +10 and alternates also ends at +10, so the next turn,
  // the first of the second burst, goes to -10. An even number would make every burst start on the
  // same side.
  EXPECT_GT(salve(3000), 0);
  EXPECT_LT(salve(6000), 0);

  sonde->envoyer({"stop gigote"});
  // Long enough for two more bursts at 3 s intervals, had the timer gone on.
  h.millisecondes(7000);
  EXPECT_EQ(rotation_pub(), 0);
  EXPECT_FALSE(vue().timerGigote);
}

// Stopped at any frame of a burst, the button stands upright and stays so.
TEST(IntroGigote, StopWiggleAtAnyFrameOfABurstLeavesTheButtonUpright) {
  // Frames 0, 3, 6 up to 39, each in a new game, so that the stop falls before, between and after
  // different turns of the first burst.
  for (int image = 0; image < 40; image += 3) {
    test::Harnais h;
    h.demarrer();
    test::Sonde sonde;
    // Brings the clock to the moment the first burst is due; the loop's frames are counted from
    // there.
    h.millisecondes(3000 - h.app().temps_ms());
    h.images(image);
    sonde.envoyer({"stop gigote"});
    EXPECT_EQ(vue_intro(h).bouton_pub->graph->graph->rotation, 0) << image;
    // Goes past 6000 ms, when the second burst would have come, and past any turn still waiting
    // from the first.
    h.millisecondes(4000);
    EXPECT_EQ(vue_intro(h).bouton_pub->graph->graph->rotation, 0) << image;
  }
}

// Follows the row through its states: blocked, sliding, back in service further left, then hidden.
TEST_F(Intro, SlidingTheRowMovesItLeftAndItAnswersAgainAtItsNewPlace) {
  auto& v = vue();
  // This one signal must do two things: stop the three buttons of the row and pass "bloquerBTN" on
  // once to the menus.
  sonde->envoyer({"bloquerBTNicone"});
  EXPECT_EQ(sonde->compte("bloquerBTN"), 1);
  for (const auto& b : {v.bouton_facebook, v.bouton_mail, v.bouton_pub}) EXPECT_TRUE(b->stop);
  sonde->envoyer({"bouger boutons"});
  h.millisecondes(200);
  EXPECT_TRUE(v.bouton_pub->stop) << "still moving";
  // 450 ms in all since the slide began; by now it must be over and the buttons released.
  h.millisecondes(250);
  // Each button has moved 120 to the left: 175, 230 and 285 have become 55, 110 and 165.
  double x = 55;
  for (const auto& b : {v.bouton_facebook, v.bouton_mail, v.bouton_pub}) {
    EXPECT_FALSE(b->stop);
    EXPECT_DOUBLE_EQ(centre(*b).x, x) << "the hit area follows";
    x += 55;
  }
  // 110 is the new centre of the mail button, so the signal proves that touches are looked for at
  // the new place.
  h.taper(110, tools::bord_bas - 30);
  EXPECT_EQ(sonde->compte("tweeter"), 1);

  // Hides the pictures without blocking the buttons: a touch depends on the hit area and the stop
  // flag, not on what is visible.
  sonde->envoyer({"boutons couic"});
  EXPECT_FALSE(v.bouton_mail->graph->graph->visible);
  h.taper(110, tools::bord_bas - 30);
  EXPECT_EQ(sonde->compte("tweeter"), 2) << "hidden, the row still answers";
}

// A picture made after the row gives the row something to pass in front of.
TEST_F(Intro, BottomButtonsComeToTheFront) {
  auto g = sonde->demander({"creer graphisme", "Graphismes/loading.png", 240, 160, 1});
  sonde->envoyer({"boutons devant"});
  const auto& enfants = h.app().scene().enfants();
  // Place among the scene's children; a higher one is drawn later and so nearer the front.
  const auto rang = [&](const moteur::ObjetRef& o) {
    return std::find(enfants.begin(), enfants.end(), o) - enfants.begin();
  };
  EXPECT_GT(rang(vue().bouton_facebook->graph->graph), rang(g.objet_de<tarvex::Brisquet_Affichage>()->graph));
  EXPECT_GT(rang(vue().bouton_pub->graph->graph), rang(g.objet_de<tarvex::Brisquet_Affichage>()->graph));
}

// A Facebook service that grants every login at once and keeps the dialogs it opens.
class Facebook_Essai : public moteur::Facebook {
 public:
  // The fields of each "feed" dialog, in the order they were opened.
  std::vector<std::map<std::string, std::string>> dialogues;
  // Calls fin before returning, so whatever waits for the login goes on within the same call. The
  // test on fin is needed because calling an empty std::function throws.
  void connexion(const std::string& /*id*/, bool /*publier*/, std::function<void(bool)> fin) override {
    if (fin) fin(true);
  }
  void dialogue(const std::string& nom, const std::map<std::string, std::string>& champs) override {
    // Dialogs of other kinds are let through without a record, so the sizes checked below speak of
    // posts only.
    if (nom == "feed") dialogues.push_back(champs);
  }
};

// The same tap signal has two outcomes. On Android a post is prepared and no address opens; on
// iPhone no post is made and the page's address is the only one opened.
TEST(IntroFacebook, OnAndroidPostsAndElsewhereOpensTheGamesPage) {
  for (const char* plateforme : {"Android", "iPhone OS"}) {
    SCOPED_TRACE(plateforme);
    auto service = std::make_shared<Facebook_Essai>();
    // Installed before the game is built, so the game meets the test's service from its start.
    fb::utiliser_service(service);
    test::Harnais h({.plateforme = plateforme});
    h.demarrer();
    test::Sonde s;
    s.envoyer({"facebook"});
    // Leaves the game two frames to carry the request through before its result is read.
    h.images(2);
    if (std::string(plateforme) == "Android") {
      ASSERT_FALSE(service->dialogues.empty());
      const auto& d = service->dialogues.front();
      EXPECT_EQ(d.at("name"),
                "Je joue en ce moment a Oribelle spécial 20e siècle sur mon mobile Android et je vous le recommande !");
      EXPECT_EQ(d.at("description"), "Oribelle 20e siècle, le jeu mobile gratuit qui vous fera aimer l'histoire !");
      EXPECT_EQ(d.at("link"), reglages::valeur("boutique_jeu_android"));
      EXPECT_TRUE(h.app().systeme().adresses_ouvertes.empty());
    } else {
      EXPECT_TRUE(service->dialogues.empty());
      EXPECT_EQ(h.app().systeme().adresses_ouvertes, std::vector<std::string>{reglages::valeur("facebook_page")});
    }
    // The service is set through a free function and not through the harness, so it would remain
    // for the next platform and for later tests.
    fb::utiliser_service(nullptr);
  }
}

// Subject and body are escaped one by one before they are joined, so that the "?" and "&" between
// the parts keep their meaning in the address.
TEST_F(Intro, TheMailButtonWritesToSupport) {
  h.taper(230, tools::bord_bas - 30);
  const auto& ouvertes = h.app().systeme().adresses_ouvertes;
  // An assertion rather than an expectation: front() on an empty list is undefined.
  ASSERT_EQ(ouvertes.size(), 1u);
  EXPECT_EQ(ouvertes.front(), "mailto:" + moteur::echapper_adresse(reglages::valeur("mail_support")) +
                                  "?subject=" + moteur::echapper_adresse("A propos d'Oribelle 20e siècle") + "&body=" +
                                  moteur::echapper_adresse("Un bug ? Un commentaire ? Une suggestion ? Ecrivez-nous "
                                                           "ici en précisant le modèle de votre mobile\n\n"));
}

// A link the desktop cannot open says so in an alert; a headless run opens nothing and says nothing.
TEST_F(Intro, ALinkThatCannotBeOpenedSaysSoInAnAlert) {
  // The first two fields set the scene, with a window or without and the opener's answer; the last
  // two are the alerts and opening attempts expected from one tap.
  struct Cas {
    bool fenetre, ouvert;
    std::size_t alertes, essais;
  };
  auto& systeme = h.app().systeme();
  for (const Cas c : {Cas{true, false, 1, 1}, Cas{true, true, 0, 1}, Cas{false, false, 0, 0}}) {
    systeme.fenetre = c.fenetre;
    // Starts again for each case, so essais counts the attempts of a single tap.
    std::size_t essais = 0;
    systeme.ouvreur = [&](const std::string&) {
      ++essais;
      return c.ouvert;
    };
    h.taper(230, tools::bord_bas - 30);
    EXPECT_EQ(essais, c.essais);
    ASSERT_EQ(systeme.alertes_ouvertes.size(), c.alertes) << c.fenetre << c.ouvert;
    if (c.alertes == 1) {
      EXPECT_EQ(systeme.alertes_ouvertes[0].titre, "Lien impossible a ouvrir");
      EXPECT_TRUE(h.texte_visible("Aucune application n'a pu ouvrir ce lien."));
      EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : ouverture impossible"), 1);
      h.capture("lien_impossible");
      // The alert has to be closed before the next case, which expects an empty list of alerts.
      h.taper(240, 192, 2);  // its one button closes it
      EXPECT_TRUE(systeme.alertes_ouvertes.empty());
    }
  }
  // The opener refers to variables of the loop, which are gone by now, so it must not stay in
  // place.
  systeme.ouvreur = nullptr;
  systeme.fenetre = false;
}

// What differs between the platforms in the promotion window. boutique is the name of the setting
// that holds the store address, not the address itself.
struct Fenetre {
  const char* plateforme;
  const char* image_telecharger;
  double telecharger_y;  // bottom edge at 3:2
  const char* boutique;
};

class Intro_FenetrePub : public ::testing::TestWithParam<Fenetre> {};

// One long scenario, as each step depends on the one before: open the window, find the menus
// blocked, use the download button, close by the arrow, find the menus back. A second launch then
// reads what the first tap recorded.
TEST_P(Intro_FenetrePub, BlocksTheMenusUntilItsArrowIsTouched) {
  const auto c = GetParam();
  Dossier d;
  {
    test::Harnais h({.plateforme = c.plateforme, .documents = d.chemin});
    h.demarrer();
    h.millisecondes(1100);  // the home menu's button is in place
    test::Sonde s;
    auto& v = vue_intro(h);
    const Point pub = centre(*v.bouton_pub);
    // The right part of the play button, clear of the window's download button.
    const Point jouer{centre(*h.images_de("Graphismes/bouton_jouer.png").at(0)).x + 50,
                      centre(*h.images_de("Graphismes/bouton_jouer.png").at(0)).y};

    h.taper(pub.x, pub.y);
    // Recorded as soon as the window opens, not when it closes; this document keeps the wiggle off
    // at the next launch.
    EXPECT_EQ(h.lire_document("boutonPub1"), "ok ");
    EXPECT_FALSE(v.timerGigote);
    ASSERT_TRUE(v.fenetre_pub);
    // The veil is measured against the visible screen, which can be larger than the 480 x 320
    // layout.
    const auto& visible = h.app().ecran().visible();
    EXPECT_DOUBLE_EQ(v.fenetre_pub->voile->largeur(), visible.largeur());
    EXPECT_DOUBLE_EQ(v.fenetre_pub->voile->hauteur(), visible.hauteur());
    const auto voile = std::dynamic_pointer_cast<moteur::RectangleArrondi>(v.fenetre_pub->voile);
    ASSERT_TRUE(voile);
    // The fill and the object each have an opacity and what shows is their product, here about
    // 0.59. Only the product is checked, so it may be split between them in any way.
    EXPECT_NEAR(voile->remplissage.a * voile->alpha, 150.0 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(centre(*voile).x, tools::milieuX);
    EXPECT_DOUBLE_EQ(centre(*voile).y, tools::milieuY);
    ASSERT_EQ(h.images_de("Graphismes/OB2 pub.png").size(), 1u);
    EXPECT_DOUBLE_EQ(h.images_de("Graphismes/OB2 pub.png")[0]->limites().largeur(), 360);
    const auto fleche = h.images_de("Graphismes/fleche.png");
    ASSERT_EQ(fleche.size(), 1u);
    EXPECT_DOUBLE_EQ(fleche[0]->limites().xMax, 461);
    EXPECT_DOUBLE_EQ(fleche[0]->limites().yMax, 265);
    const auto telecharger = h.images_de(c.image_telecharger);
    ASSERT_EQ(telecharger.size(), 1u);
    EXPECT_DOUBLE_EQ(telecharger[0]->limites().xMax, 370);
    EXPECT_DOUBLE_EQ(telecharger[0]->limites().yMax, c.telecharger_y);

    // Nothing of the menus answers while the window is open.
    EXPECT_EQ(s.compte("bloquerBTN"), 1);
    h.taper(jouer.x, jouer.y);
    h.taper(centre(*v.bouton_facebook).x, centre(*v.bouton_facebook).y);
    EXPECT_EQ(s.compte("bouton_out"), 0);
    EXPECT_EQ(s.compte("facebook"), 0);

    // The download button dims under the finger and opens the other edition's store page; a finger that
    // slides off before lifting brightens it again and opens nothing.
    const Point t = centre(*telecharger[0]);
    h.appuyer(t.x, t.y);
    // Slides 100 units down, off the button. The picture stays dimmed until the finger lifts, and
    // where it lifts decides whether the store opens.
    h.deplacer(t.x, t.y + 100);
    EXPECT_DOUBLE_EQ(telecharger[0]->alpha, 0.5);
    h.relacher(t.x, t.y + 100);
    EXPECT_DOUBLE_EQ(telecharger[0]->alpha, 1);
    EXPECT_TRUE(h.app().systeme().adresses_ouvertes.empty());
    h.appuyer(t.x, t.y);
    EXPECT_DOUBLE_EQ(telecharger[0]->alpha, 0.5);
    h.relacher(t.x, t.y);
    EXPECT_DOUBLE_EQ(telecharger[0]->alpha, 1);
    EXPECT_EQ(h.app().systeme().adresses_ouvertes, std::vector<std::string>{reglages::valeur(c.boutique)});
    EXPECT_TRUE(v.fenetre_pub) << "the window stays open";

    const Point f = centre(*fleche[0]);
    // Keeps the signals of the closing alone, so that the positions compared below belong to it.
    s.recus.clear();
    // The checks that follow come before the finger lifts: the window closes on the press itself.
    h.appuyer(f.x, f.y);
    EXPECT_EQ(s.compte("relancerBTN"), 1);
    EXPECT_TRUE(h.images_de("Graphismes/OB2 pub.png").empty());
    EXPECT_TRUE(h.images_de("Graphismes/fleche.png").empty());
    EXPECT_TRUE(h.images_de(c.image_telecharger).empty());
    EXPECT_FALSE(v.fenetre_pub);
    h.relacher(f.x, f.y);
    // Closing: the menus answer again, then the click sounds, then the window goes.
    const auto noms = s.noms();
    const auto relance = std::find(noms.begin(), noms.end(), "relancerBTN");
    // The names alone cannot tell one sound from another, so this search goes through the full
    // signals to read the argument.
    const auto son = std::find_if(s.recus.begin(), s.recus.end(), [](const test::Sonde::Recu& r) {
      return r.nom == "jouer son" && r.charge->at(2) == tarvex::Valeur("clic");
    });
    ASSERT_NE(son, s.recus.end()) << "closing the window plays the click";
    // Both differences are positions in the same record, one counted in the names and one in the
    // signals, so they can be compared.
    EXPECT_LT(relance - noms.begin(), son - s.recus.begin());

    h.taper(jouer.x, jouer.y);
    EXPECT_EQ(s.compte("bouton_out"), 1) << "the menu answers again";
    h.millisecondes(4000);
    EXPECT_EQ(v.bouton_pub->graph->graph->rotation, 0);
  }
  // The wiggle is gone for good on this device.
  test::Harnais h({.plateforme = c.plateforme, .documents = d.chemin});
  h.demarrer();
  EXPECT_FALSE(vue_intro(h).timerGigote);
  // Passes the 3000 ms at which a first burst would have begun.
  h.millisecondes(3500);
  EXPECT_EQ(vue_intro(h).bouton_pub->graph->graph->rotation, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Plateformes, Intro_FenetrePub,
    ::testing::Values(Fenetre{"Android", "Graphismes/bouton telecharger.png", 140, "boutique_autre_edition_android"},
                      Fenetre{"iPhone OS", "Graphismes/bouton telecharger ios.png", 190, "boutique_autre_edition_ios"}),
    [](const auto& i) { return std::string(i.param.plateforme == std::string("Android") ? "Android" : "iOS"); });

}  // namespace

namespace {

// A screen width in pixels, for a height of 640: 960 gives 3:2, 1138 gives about 16:9 and 1387
// about 19.5:9.
struct Format {
  const char* nom;
  int largeur;
};

class Intro_Captures : public ::testing::TestWithParam<Format> {};

// True when dedans lies within dehors, edges included. The 1e-9 keeps edges that coincide from
// failing on rounding.
bool contient(const moteur::Limites& dehors, const moteur::Limites& dedans) {
  return dehors.xMin <= dedans.xMin + 1e-9 && dedans.xMax <= dehors.xMax + 1e-9 && dehors.yMin <= dedans.yMin + 1e-9 &&
         dedans.yMax <= dehors.yMax + 1e-9;
}

// The order of the arguments of contient matters: the background and the veil must contain the
// screen, while the buttons, the window and its arrow must be contained by it.
TEST_P(Intro_Captures, TheIntroAndTheOtherEditionWindow) {
  const auto c = GetParam();
  test::Harnais h({.largeur = c.largeur, .hauteur = 640});
  h.demarrer();
  h.images(1);
  const auto visible = h.app().ecran().visible();
  auto& v = vue_intro(h);
  EXPECT_TRUE(contient(v.decor->graph->limites(), visible)) << "the background fills the screen";
  for (const auto& b : {v.bouton_facebook, v.bouton_mail, v.bouton_pub})
    EXPECT_TRUE(contient(visible, b->graph->graph->limites()));
  EXPECT_TRUE(std::filesystem::exists(h.capture(std::string("intro_") + c.nom)));

  h.millisecondes(2500);
  h.taper(centre(*v.bouton_pub).x, centre(*v.bouton_pub).y);
  ASSERT_TRUE(v.fenetre_pub);
  EXPECT_TRUE(contient(v.fenetre_pub->voile->limites(), visible));
  EXPECT_TRUE(contient(visible, v.fenetre_pub->image->limites()));
  EXPECT_TRUE(contient(visible, v.fenetre_pub->telecharger->limites()));
  EXPECT_TRUE(contient(visible, v.fenetre_pub->fleche->limites())) << "the window can always be closed";
  EXPECT_TRUE(std::filesystem::exists(h.capture(std::string("fenetre_autre_edition_") + c.nom)));
  const Point f = centre(*v.fenetre_pub->fleche);
  h.taper(f.x, f.y);
  EXPECT_FALSE(v.fenetre_pub);
}

// The window resized under the open other-edition window: the veil covers the new screen, the background still
// fills it, and the arrow stays inside it and closes the window.
TEST_P(Intro_Captures, TheOtherEditionWindowFollowsAResize) {
  const auto c = GetParam();
  test::Harnais h({.largeur = 960, .hauteur = 640});
  h.demarrer();
  h.millisecondes(2500);
  auto& v = vue_intro(h);
  h.taper(centre(*v.bouton_pub).x, centre(*v.bouton_pub).y);
  ASSERT_TRUE(v.fenetre_pub);
  // Only the width changes, and only once the window is open, so the view has to move what it has
  // already drawn. At 960 the size stays the same, which gives the plain case to compare with.
  h.app().disposer(c.largeur, 640);
  h.images(1);
  const auto visible = h.app().ecran().visible();
  EXPECT_TRUE(contient(v.decor->graph->limites(), visible)) << "the background fills the screen";
  // Equality and not mere covering: the veil has to end exactly at the new edges.
  EXPECT_DOUBLE_EQ(v.fenetre_pub->voile->limites().xMin, visible.xMin);
  EXPECT_DOUBLE_EQ(v.fenetre_pub->voile->limites().xMax, visible.xMax);
  EXPECT_TRUE(contient(visible, v.fenetre_pub->telecharger->limites()));
  ASSERT_TRUE(contient(visible, v.fenetre_pub->fleche->limites())) << "the window can always be closed";
  const Point f = centre(*v.fenetre_pub->fleche);
  h.taper(f.x, f.y);
  EXPECT_FALSE(v.fenetre_pub);
}

INSTANTIATE_TEST_SUITE_P(Ecrans, Intro_Captures,
                         ::testing::Values(Format{"3x2", 960}, Format{"16x9", 1138}, Format{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
