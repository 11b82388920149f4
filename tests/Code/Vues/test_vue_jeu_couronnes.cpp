#include "../partie_compteurs.hpp"
#include "tools.hpp"
#include "vue_jeu_couronnes.hpp"

using tarvex::Valeur;

namespace {

constexpr const char* couronne = "Graphismes/couronne.png";
constexpr const char* enorme = "Graphismes/couronne_enorme.png";
const std::vector<std::string> fin_envol = {"afficher last couronne", "rafraichir score", "clic quitter reponse",
                                            "bulle visible"};

class VueCouronnes : public compteurs::Partie {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer("couronnes");
  }
  Vue_Couronnes_Jeu& vue() { return Partie::vue<Vue_Couronnes_Jeu>("vue couronnes"); }
  // Frame by frame until ms have passed since the moment given.
  void jusqua(double debut, double ms) {
    while (h.app().animations().maintenant() + 1e-6 < debut + ms) h.images(1);
  }
  double maintenant() { return h.app().animations().maintenant(); }
};

TEST_F(VueCouronnes, TheRowGrowsRightFromTheTopLeftWithItsNewestCrownTransparent) {
  h.director().couronnes = 4;
  envoyer({"initialiser couronnes"});
  const auto& marques = vue().greffon_manager->liste_graphismes;
  ASSERT_EQ(marques.size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_DOUBLE_EQ(marques[k]->x, 15 + 30.0 * static_cast<double>(k));
    EXPECT_DOUBLE_EQ(marques[k]->y, tools::bord_haut + 13);
    EXPECT_DOUBLE_EQ(marques[k]->graph->echelle_x, 0.5);
    EXPECT_DOUBLE_EQ(marques[k]->graph->alpha, k == 3 ? 0 : 1);
  }
  EXPECT_EQ(vue().i, 4);
  EXPECT_EQ(vues(couronne).size(), 3u);
  envoyer({"afficher last couronne"});
  EXPECT_EQ(vues(couronne).size(), 4u);
  const auto place = demander({"recup couronne"}).liste();
  ASSERT_TRUE(place);
  EXPECT_EQ(place->at(1), Valeur(105.0));
  EXPECT_EQ(place->at(2), Valeur(tools::bord_haut + 13));
}

TEST_F(VueCouronnes, NoCrownDrawsNothingAndHidesNothing) {
  envoyer({"initialiser couronnes"});  // 0 crowns
  EXPECT_TRUE(vue().greffon_manager->liste_graphismes.empty());
  EXPECT_TRUE(demander({"recup couronne"}).absent());
  envoyer({"affichage couronnes", 2});
  envoyer({"afficher last couronne"});
  envoyer({"affichage couronnes", 0});
  EXPECT_EQ(vues(couronne).size(), 2u);
  EXPECT_EQ(demander({"recup couronne"}).liste()->at(1), Valeur(45.0));
}

// A suspension hides the row and a launch shows it again, with its last crown still known.
TEST_F(VueCouronnes, ASuspendedRowComesBackWhole) {
  h.director().couronnes = 3;
  envoyer({"initialiser couronnes"});
  envoyer({"afficher last couronne"});
  envoyer({"suspendre manager", "couronnes"});
  EXPECT_TRUE(vues(couronne).empty());
  lancer("couronnes");
  EXPECT_EQ(vues(couronne).size(), 3u);
  EXPECT_EQ(vue().i, 3);
  EXPECT_EQ(demander({"recup couronne"}).liste()->at(1), Valeur(75.0));
}

// After "ajouter couronnes" with 4 crowns the fifth is transparent; the big crown rises, waits, lands on it.
TEST_F(VueCouronnes, TheFloatingCrownRisesWaitsAndLandsOnTheNewestCrownIn1400Ms) {
  h.director().couronnes = 4;
  envoyer({"initialiser couronnes"});
  envoyer({"afficher last couronne"});
  envoyer({"ajouter couronnes", 1});
  ASSERT_EQ(vue().greffon_manager->liste_graphismes.size(), 5u);
  EXPECT_EQ(vues(couronne).size(), 4u);
  const auto cinquieme = vue().derniere_marque;
  sonde->recus.clear();

  const double debut = maintenant();
  envoyer({"couronne flottante"});
  const auto grosse = vue().grosse_couronne;
  ASSERT_TRUE(grosse);
  EXPECT_EQ(grosse->graphisme, enorme);
  EXPECT_NEAR(grosse->graph->x, tools::milieuX + 45, 1e-9);
  EXPECT_NEAR(grosse->graph->y, 0, 1e-9);
  EXPECT_NEAR(grosse->graph->echelle_x, 0.001, 1e-9);

  jusqua(debut, 600);
  EXPECT_NEAR(grosse->graph->y, tools::milieuY + 25, 1e-9);
  EXPECT_NEAR(grosse->graph->x, tools::milieuX + 45, 1e-9);
  EXPECT_NEAR(grosse->graph->echelle_x, 0.5, 1e-9);
  EXPECT_NEAR(grosse->graph->echelle_y, 0.5, 1e-9);
  jusqua(debut, 880);
  EXPECT_DOUBLE_EQ(grosse->graph->y, tools::milieuY + 25) << "it waits 300 ms";
  EXPECT_EQ(sonde->compte("recup couronne"), 0);
  jusqua(debut, 1380);
  EXPECT_EQ(sonde->compte("recup couronne"), 1);
  EXPECT_TRUE(parmi(fin_envol).empty());
  EXPECT_DOUBLE_EQ(cinquieme->graph->alpha, 0);
  EXPECT_FALSE(grosse->remove);

  jusqua(debut, 1400);
  EXPECT_NEAR(grosse->graph->x, cinquieme->x, 1e-9);
  EXPECT_NEAR(grosse->graph->y, cinquieme->y, 1e-9);
  EXPECT_NEAR(grosse->graph->echelle_x, 0.075, 1e-9);
  EXPECT_TRUE(grosse->remove);
  EXPECT_FALSE(vue().grosse_couronne);
  EXPECT_DOUBLE_EQ(cinquieme->graph->alpha, 1);
  EXPECT_EQ(vues(couronne).size(), 5u);
  EXPECT_EQ(parmi(fin_envol), fin_envol);
  EXPECT_EQ(vue().greffon_manager->liste_graphismes.size(), 5u);
  h.millisecondes(2000);
  EXPECT_EQ(parmi(fin_envol), fin_envol) << "once";
}

// With no crown to land on (nothing drawn), the crown still lands, on the row's first place, so that the answer
// screen can be left.
TEST_F(VueCouronnes, AFloatingCrownWithNoRowStillEndsAndFreesTheAnswerScreen) {
  envoyer({"couronne flottante"});
  const auto grosse = vue().grosse_couronne;
  h.millisecondes(1500);
  EXPECT_NEAR(grosse->graph->x, 15, 1e-9);
  EXPECT_EQ(parmi(fin_envol), (std::vector<std::string>{"afficher last couronne", "rafraichir score",
                                                        "clic quitter reponse", "bulle visible"}));
  EXPECT_TRUE(h.images_de(enorme).empty());
}

// A row with no mark: "afficher last couronne" does nothing; after a relaunch the index starts again, so the
// score line is told that there is no crown rather than the place of a deleted one.
TEST_F(VueCouronnes, AnEmptyOrRelaunchedRowHasNoLastCrown) {
  envoyer({"afficher last couronne"});
  EXPECT_EQ(vue().i, 0);
  h.director().couronnes = 3;
  envoyer({"initialiser couronnes"});
  ASSERT_EQ(vue().i, 3);
  envoyer({"supprimer/remplacer manager", "couronnes", "couronnes"});
  EXPECT_EQ(vue().i, 0);
  EXPECT_FALSE(vue().derniere_marque);
  EXPECT_TRUE(demander({"recup couronne"}).absent());
  envoyer({"afficher last couronne"});
  EXPECT_TRUE(vue().greffon_manager->liste_graphismes.empty());
  EXPECT_TRUE(vues(couronne).empty());
}

// Back to the menus during the flight: nothing of it reaches the relaunched row, nor the next answer screen.
TEST_F(VueCouronnes, AFlightCutShortByTheDeletionOfTheGameStaysSilent) {
  h.director().couronnes = 1;
  envoyer({"initialiser couronnes"});
  for (double coupure : {300.0, 800.0, 1200.0}) {  // rising, waiting, flying
    envoyer({"couronne flottante"});
    const auto grosse = vue().grosse_couronne;
    h.millisecondes(coupure);
    envoyer({"supprimer manager", "couronnes"});
    EXPECT_TRUE(grosse->remove);
    sonde->recus.clear();
    lancer("couronnes");
    h.director().couronnes = 2;
    envoyer({"initialiser couronnes"});
    h.millisecondes(2000);
    EXPECT_TRUE(parmi(fin_envol).empty()) << coupure;
    EXPECT_EQ(sonde->compte("recup couronne"), 0) << coupure;
    EXPECT_TRUE(h.images_de(enorme).empty()) << coupure;
    EXPECT_EQ(vue().greffon_manager->liste_graphismes.size(), 2u) << coupure;
    EXPECT_DOUBLE_EQ(vue().derniere_marque->graph->alpha, 0) << coupure;
  }
}

// The end panel removes the crowns row only.
TEST_F(VueCouronnes, SupprimerCouronnesRemovesTheRowAndLeavesTheChecks) {
  lancer("checks");
  h.director().recap_reponses = tarvex::liste({"good", "good", "good", "bad", "good", "bad", "good", "good"});
  h.director().checks = 8;
  envoyer({"initialiser checks"});
  envoyer({"afficher last check"});
  envoyer({"supprimer couronnes"});
  EXPECT_EQ(etat("vue couronnes"), "inactif");
  EXPECT_EQ(h.images_de("Graphismes/check.png").size() + h.images_de("Graphismes/checkred.png").size(), 8u);
}

}  // namespace
