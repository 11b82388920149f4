#include "../partie_compteurs.hpp"
#include "tools.hpp"
#include "vue_jeu_trefles.hpp"

using tarvex::Valeur;

namespace {

constexpr const char* croix = "Graphismes/croix.png";

class VueTrefles : public compteurs::Partie {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer("trefles");
  }
  Vue_Trefles_Jeu& vue() { return Partie::vue<Vue_Trefles_Jeu>("vue trefles"); }
  // Starts with a row of n clovers and loses one.
  std::shared_ptr<tarvex::Brisquet_Affichage> perdre_un(int n) {
    h.director().trefles = n;
    envoyer({"initialiser trefles"});
    auto tombe = vue().derniere_marque;
    envoyer({"ajouter trefles", -1});
    return tombe;
  }
};

TEST_F(VueTrefles, TheRowGrowsLeftFromTheTopRightCornerAtHalfSizeAllVisible) {
  h.director().trefles = 5;
  envoyer({"initialiser trefles"});
  const auto marques = vues(croix);
  ASSERT_EQ(marques.size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_DOUBLE_EQ(marques[k]->x, 465 - 30.0 * static_cast<double>(4 - k));
    EXPECT_DOUBLE_EQ(marques[k]->y, tools::bord_haut + 12);
    EXPECT_DOUBLE_EQ(marques[k]->echelle_x, 0.5);
    EXPECT_DOUBLE_EQ(marques[k]->alpha, 1);
  }
  EXPECT_EQ(vue().greffon_manager->liste_graphismes.size(), 5u);
  EXPECT_EQ(vue().derniere_marque->graph, marques.front()) << "the leftmost was created last";
}

// A clover won as a level reward is drawn over the row shown; the next loss takes that newest mark.
TEST_F(VueTrefles, ARewardAddsAMarkAtTheLeftEndAndTheNextLossTakesIt) {
  h.director().trefles = 5;
  envoyer({"initialiser trefles"});
  h.director().trefles = 6;
  envoyer({"affichage trefles", 6});
  EXPECT_EQ(vues(croix).front()->x, 465 - 150);
  EXPECT_EQ(vue().derniere_marque->x, 465 - 150);
  auto tombe = vue().derniere_marque;
  envoyer({"ajouter trefles", -1});
  h.millisecondes(600);
  EXPECT_GT(tombe->y, tools::bord_haut + 12);
  h.millisecondes(5000);
  const auto marques = vues(croix);
  ASSERT_EQ(marques.size(), 5u);
  EXPECT_EQ(marques.front()->x, 465 - 120);
}

// From a top edge at 0 to a bottom edge at 320, the clover passes the bottom on its 75th tick of 60 ms,
// 44.5 units right of its place, turning by 10 to 25 degrees a tick, in front of everything.
TEST_F(VueTrefles, TheLostCloverTumblesToTheBottomEdgeThenTheRowIsRebuilt) {
  ASSERT_DOUBLE_EQ(tools::bord_haut, 0);
  ASSERT_DOUBLE_EQ(tools::bord_bas, 320);
  const auto tombe = perdre_un(3);
  ASSERT_TRUE(tombe);
  const double x0 = tombe->x;
  EXPECT_EQ(vue().trefles, 2);
  EXPECT_EQ(vues(croix).size(), 3u) << "the lost clover falls from the row";

  const double debut = h.app().animations().maintenant();
  // Frame by frame up to the moment of a tick.
  auto jusqua_tic = [&](int tic) {
    while (h.app().animations().maintenant() + 1e-6 < debut + 60.0 * tic) h.images(1);
  };
  double r_avant = 0;
  for (int tic = 1; tic <= 74; ++tic) {
    jusqua_tic(tic);
    ASSERT_EQ(vues(croix).size(), 3u) << "tick " << tic;
    ASSERT_LT(tombe->y, 320) << "tick " << tic;
    const double tour = tombe->graph->rotation - r_avant;
    EXPECT_GE(tour, 10);
    EXPECT_LE(tour, 25);
    r_avant = tombe->graph->rotation;
    EXPECT_EQ(h.app().scene().enfants().back(), tombe->graph) << "tick " << tic;
  }
  jusqua_tic(75);
  EXPECT_GE(tombe->y, 320);
  EXPECT_NEAR(tombe->x - x0, 44.5, 0.05);
  EXPECT_TRUE(tombe->remove);
  const auto marques = vues(croix);
  ASSERT_EQ(marques.size(), 2u);
  EXPECT_DOUBLE_EQ(marques[0]->x, 435);
  EXPECT_DOUBLE_EQ(marques[1]->x, 465);
  EXPECT_DOUBLE_EQ(marques[0]->rotation, 0);
  EXPECT_FALSE(moteur::Animations::annuler(vue().event_rotation)) << "the fall has ended";
}

TEST_F(VueTrefles, TheLastCloverFallsAndLeavesAnEmptyRow) {
  perdre_un(1);
  EXPECT_EQ(h.director().trefles, 0);
  h.millisecondes(5000);
  EXPECT_TRUE(vues(croix).empty());
  envoyer({"supprimer affichage trefles"});
  EXPECT_TRUE(vues(croix).empty());
}

// Leaving the wrong-answer screen early: the fall stops where it is and the row shows the new count.
TEST_F(VueTrefles, SupprimerAffichageStopsTheFallAndRebuildsTheRememberedCount) {
  const auto tombe = perdre_un(4);
  h.millisecondes(1000);
  envoyer({"supprimer affichage trefles"});
  EXPECT_TRUE(tombe->remove);
  EXPECT_EQ(vues(croix).size(), 3u);
  const double y = tombe->y;
  h.millisecondes(5000);
  EXPECT_DOUBLE_EQ(tombe->y, y);
  EXPECT_EQ(vues(croix).size(), 3u);
}

TEST_F(VueTrefles, EffacerStopsTheFallAndLeavesTheRowEmpty) {
  envoyer({"effacer trefles"});  // before any fall
  EXPECT_TRUE(vues(croix).empty());
  const auto tombe = perdre_un(5);
  h.millisecondes(500);
  envoyer({"effacer trefles"});
  h.millisecondes(5000);
  EXPECT_TRUE(vues(croix).empty());
  EXPECT_TRUE(tombe->remove);
}

// Two losses without leaving the screen between them: the first clover lands at once, the row counts both.
TEST_F(VueTrefles, ASecondLossDuringAFallKeepsBothLosses) {
  const auto premier = perdre_un(5);
  h.millisecondes(300);
  envoyer({"ajouter trefles", -1});
  EXPECT_TRUE(premier->remove);
  h.millisecondes(5000);
  EXPECT_EQ(vues(croix).size(), 3u);
}

// The game tree is deleted on the way back to the menus and relaunched on continue: the old fall stays silent.
TEST_F(VueTrefles, AFallCutShortByTheDeletionOfTheGameNeverReachesTheNextGame) {
  const auto tombe = perdre_un(5);
  h.millisecondes(400);
  envoyer({"supprimer manager", "trefles"});
  EXPECT_TRUE(vues(croix).empty());
  const double y = tombe->y;
  lancer("trefles");
  h.director().trefles = 2;
  envoyer({"initialiser trefles"});
  h.millisecondes(6000);
  EXPECT_DOUBLE_EQ(tombe->y, y);
  EXPECT_EQ(vues(croix).size(), 2u);
  EXPECT_EQ(vue().greffon_manager->liste_graphismes.size(), 2u);
  envoyer({"supprimer affichage trefles"});
  EXPECT_EQ(vues(croix).size(), 2u) << "the remembered count is the new game's";
}

TEST_F(VueTrefles, ALossWithNoRowShownMovesNothingAndTheRebuildShowsTheCount) {
  envoyer({"ajouter trefles", -1});  // 5 -> 4, nothing drawn yet
  EXPECT_FALSE(vue().event_rotation);
  envoyer({"supprimer affichage trefles"});
  EXPECT_EQ(vues(croix).size(), 4u);
}

TEST_F(VueTrefles, ADamagedCountDrawsAFullRowAndSaysSo) {
  h.director().trefles = 1000000;
  envoyer({"initialiser trefles"});
  EXPECT_EQ(vues(croix).size(), static_cast<std::size_t>(Vue_Trefles_Jeu::marques_max));
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : vue trefles : 1000000 marques demandees"), 1);
}

}  // namespace
