/*
 * Checks the JSON state that the game reports to its web page. The fixture starts a game in a test
 * harness, and each test plays to a screen, reads the state through etat() and compares it with
 * what the game itself holds or shows. Positions come back in CSS pixels of the page, so taper_css
 * turns them back into content units to prove that a tap on a reported centre reaches its button.
 * Screens get simulated time to run before most reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "boutons_visibles.hpp"
#include "etat_web.hpp"
#include "gestionnaire_boutons.hpp"
#include "harnais.hpp"
#include "partie.hpp"

namespace {

// A window far wider than 21:9, so the picture is letterboxed, shown in a page at half its pixels, moved off the
// viewport's corner: the way a phone with a device pixel ratio of 2 shows the canvas.
class EtatPage : public ::testing::Test {
 protected:
  EtatPage() : h(test::Options_Harnais{.largeur = 1200, .hauteur = 400}), p(h) {}
  void SetUp() override { h.demarrer(); }

  nlohmann::json etat() { return oribelle::etat_page(h.app(), h.regisseur(), cadre, 3.5); }

  // The page's CSS point back to content units, as the browser's touch would reach the game.
  void taper_css(double x, double y) {
    // The offset inside the canvas is scaled to window pixels, then to content units. With 1200
    // pixels shown over 600 CSS pixels, x = 330 gives (330 - 30) * 1200 / 600 = 600, the middle of
    // the window.
    const auto& e = h.app().ecran();
    const double px = (x - cadre.gauche) * e.largeur_px() / cadre.largeur;
    const double py = (y - cadre.haut) * e.hauteur_px() / cadre.hauteur;
    h.taper(e.depuis_px_x(px), e.depuis_px_y(py));
  }

  oribelle::Cadre_Page cadre{30, 12, 600, 200};
  // Members are built in the order they are declared, and p takes h in its constructor, so h has
  // to stay above p.
  test::Harnais h;
  test::Partie p;
};

TEST_F(EtatPage, TheRightOptionsCentreInCssPixelsTapsTheRightAnswer) {
  p.nouvelle_partie("antique");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(300);
  // The answers may already be on screen; otherwise the respond button has to be tapped before
  // they appear.
  if (!p.bouton("lancer reponse")) {
    ASSERT_TRUE(p.attendre_bouton("presser bouton repondre", 3000));
    ASSERT_TRUE(p.taper_bouton("presser bouton repondre"));
  }
  ASSERT_TRUE(p.attendre_bouton("lancer reponse", 3000));
  h.millisecondes(1000);

  const auto e = etat();
  const std::string bonne = test::Partie::reponse_juste();
  // Without this, two empty answers would compare equal below and the test would prove nothing.
  ASSERT_FALSE(bonne.empty());
  EXPECT_EQ(e.at("reponse_juste"), bonne);
  EXPECT_EQ(e.at("temps_image_ms"), 3.5);
  EXPECT_EQ(e.at("images"), h.app().images_dessinees());
  EXPECT_EQ(e.at("temps_ms"), h.app().temps_ms());
  EXPECT_EQ(e.at("plateforme"), h.app().systeme().plateforme);
  const nlohmann::json* juste = nullptr;
  int options = 0;
  for (const auto& b : e.at("boutons")) {
    const double x = b.at("x"), y = b.at("y");
    EXPECT_TRUE(x >= cadre.gauche && x <= cadre.gauche + cadre.largeur && y >= cadre.haut &&
                y <= cadre.haut + cadre.hauteur)
        << b.dump() << " lies outside the canvas";
    if (b.at("signal") != "lancer reponse") continue;
    ++options;
    // The pointer leads into e, which works because b is a reference and e lives until the end of
    // the test.
    if (b.at("parametre") == bonne) juste = &b;
  }
  EXPECT_GE(options, 2);
  ASSERT_NE(juste, nullptr) << e.dump();

  test::Sonde sonde;
  taper_css(juste->at("x"), juste->at("y"));
  h.millisecondes(100);
  ASSERT_EQ(sonde.compte("lancer reponse"), 1) << "the tap at the reported centre reaches that very button";
  for (const auto& r : sonde.recus) {
    if (r.nom == "lancer reponse") {
      // Lists count from 1 here, so at(2) is the second element of the signal, the answer it
      // carries.
      EXPECT_EQ(r.charge->at(2).texte(), bonne);
    }
  }
}

TEST_F(EtatPage, TheContentUnitsPlaceInCssPixelsAgreesWithEveryButtonsCentre) {
  p.nouvelle_partie("moderne");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(1000);
  const auto e = etat();
  // Holds origin and scale for x, then origin and scale for y: a CSS position is r[0] + r[1] * x,
  // and likewise r[2] + r[3] * y.
  const auto& r = e.at("repere");
  ASSERT_EQ(r.size(), 4u);
  auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*h.regisseur().gestionnaire.at("boutons"));
  const auto visibles = tarvex::boutons_visibles(service);
  // Both lists are walked with one index below, so they must agree in length as well as in order.
  ASSERT_EQ(visibles.size(), e.at("boutons").size());
  for (std::size_t i = 0; i < visibles.size(); ++i) {
    const auto& b = e.at("boutons")[i];
    EXPECT_NEAR(r[0].get<double>() + r[1].get<double>() * visibles[i].x, b.at("x").get<double>(), 1e-6) << b.dump();
    EXPECT_NEAR(r[2].get<double>() + r[3].get<double>() * visibles[i].y, b.at("y").get<double>(), 1e-6) << b.dump();
  }
  EXPECT_GT(r[0].get<double>(), cadre.gauche) << "the letterbox's band lies left of the content";
}

TEST_F(EtatPage, OnTheMenusNoAnswerAndOnlyWhatShows) {
  // Back from a question, the menus must not report the answer of the question left behind.
  p.nouvelle_partie("contemporain");
  ASSERT_TRUE(p.fermer_niveau());
  ASSERT_TRUE(p.attendre_bouton("retour menu", 3000));
  // Proves that there was an answer to forget; otherwise the empty one expected on the menus would
  // show nothing.
  ASSERT_FALSE(test::Partie::reponse_juste().empty());
  ASSERT_TRUE(p.taper_bouton("retour menu"));
  ASSERT_TRUE(p.attendre_bouton("bouton_out", 5000));
  h.millisecondes(1000);
  const auto e = etat();
  EXPECT_EQ(e.at("reponse_juste"), "");
  EXPECT_FALSE(e.at("boutons").empty());
  ASSERT_FALSE(e.at("textes").empty());
  for (const auto& t : e.at("textes")) EXPECT_TRUE(h.texte_visible(t.get<std::string>())) << t;
}

TEST_F(EtatPage, ThePlayersSignalsAndWhatClosesComeFromTheGamesOwnList) {
  namespace signaux = tarvex::signaux_joueur;
  p.nouvelle_partie("antique");
  ASSERT_TRUE(p.attendre_bouton(signaux::fermer_niveau, 3000));
  const auto e = etat();
  // Equal sizes, together with the lookup of each role, rule out an extra entry as well as a
  // missing one.
  ASSERT_EQ(e.at("signaux").size(), signaux::tous.size());
  for (const auto& [role, signal] : signaux::tous) EXPECT_EQ(e.at("signaux").at(role), signal) << role;
  int fermants = 0;
  for (const auto& b : e.at("boutons")) {
    const bool ferme = b.at("ferme");
    EXPECT_EQ(ferme, signaux::ferme_un_ecran(b.at("signal").get<std::string>())) << b.dump();
    fermants += ferme ? 1 : 0;
  }
  EXPECT_GE(fermants, 1) << "the level screen's button closes it: " << e.dump();
}

TEST_F(EtatPage, ReadingItSendsNothingAndDrawsNothing) {
  p.nouvelle_partie("medieval");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(1000);
  test::Sonde sonde;
  const long images = h.app().images_dessinees();
  (void)etat();
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(sonde.recus.empty()) << "first signal: " << sonde.recus.front().nom;
  h.images(1);
  EXPECT_EQ(h.app().images_dessinees(), images) << "nothing on screen changed for a read";
}

}  // namespace
