#include "../partie_compteurs.hpp"
#include "partie.hpp"
#include "tools.hpp"
#include "vue_jeu_checks.hpp"
#include "vue_jeu_couronnes.hpp"
#include "vue_jeu_trefles.hpp"

namespace {

struct Ecran {
  const char* nom;
  int largeur, hauteur;
};
const Ecran ecrans[] = {{"3x2", 960, 640}, {"16x9", 1280, 720}, {"19_5x9", 1560, 720}};

class RangeesEcrans : public compteurs::Partie, public ::testing::WithParamInterface<Ecran> {
 protected:
  RangeesEcrans() : Partie(test::Options_Harnais{.largeur = GetParam().largeur, .hauteur = GetParam().hauteur}) {}
  // Every mark of the view lies wholly on the visible screen.
  void sur_l_ecran(const char* nom_vue) {
    for (const auto& g : h.regisseur().manager.at(nom_vue)->greffon_manager->liste_graphismes) {
      const auto l = g->graph->limites();
      EXPECT_GE(l.xMin, tools::bord_gauche_abs) << nom_vue << " " << g->x;
      EXPECT_LE(l.xMax, tools::bord_droit_abs) << nom_vue << " " << g->x;
      EXPECT_GE(l.yMin, tools::bord_haut) << nom_vue << " " << g->x;
    }
  }
};

// A challenge game: five clovers at the top right, three crowns at the top left, one landing.
TEST_P(RangeesEcrans, TheChallengeRowsSitInTheTopCorners) {
  lancer("trefles");
  lancer("couronnes");
  h.director().trefles = 5;
  h.director().couronnes = 2;
  envoyer({"initialiser trefles"});
  envoyer({"initialiser couronnes"});
  envoyer({"afficher last couronne"});
  envoyer({"ajouter couronnes", 1});
  envoyer({"couronne flottante"});
  h.millisecondes(1200);
  h.capture(std::string("compteurs_vol_") + GetParam().nom);
  h.millisecondes(400);
  EXPECT_EQ(h.images_de("Graphismes/croix.png").size(), 5u);
  EXPECT_EQ(h.images_de("Graphismes/couronne.png").size(), 3u);
  sur_l_ecran("vue trefles");
  sur_l_ecran("vue couronnes");
  // The rows end well apart, even with the clovers' cap of 7.
  h.director().trefles = 7;
  envoyer({"affichage trefles", 7});
  auto& trefles = vue<Vue_Trefles_Jeu>("vue trefles");
  auto& couronnes = vue<Vue_Couronnes_Jeu>("vue couronnes");
  EXPECT_GT(trefles.derniere_marque->graph->limites().xMin, couronnes.x_marque(5) + 30);
  envoyer({"supprimer affichage trefles"});
  h.capture(std::string("compteurs_challenge_") + GetParam().nom);
}

TEST_P(RangeesEcrans, TheBlitzRowOfEightChecksFitsAtTheTopLeft) {
  lancer("checks");
  h.director().recap_reponses = tarvex::liste({"good", "bad", "good", "good", "bad", "good", "good", "bad"});
  h.director().checks = 8;
  envoyer({"initialiser checks"});
  envoyer({"afficher last check"});
  EXPECT_EQ(h.images_de("Graphismes/check.png").size(), 5u);
  EXPECT_EQ(h.images_de("Graphismes/checkred.png").size(), 3u);
  sur_l_ecran("vue checks");
  h.capture(std::string("compteurs_blitz_") + GetParam().nom);
}

INSTANTIATE_TEST_SUITE_P(Compteurs, RangeesEcrans, ::testing::ValuesIn(ecrans),
                         [](const auto& cas) { return std::string(cas.param.nom); });

}  // namespace

namespace {

// The display gives nothing for the big mark (the probe takes its answer away, and the element with it): the
// answer screen still gets its way out and its explanation, and the game goes on.
TEST(GrosseMarqueAbsente, TheAnswerScreenCanStillBeLeftWhenTheBigMarkCannotBeCreated) {
  struct Cas {
    const char* nom;
    const char* mode;
    bool juste;
    const char* image;
  };
  const Cas cas[] = {{"crown", "challenge", true, "Graphismes/couronne_enorme.png"},
                     {"green check", "blitz", true, "Graphismes/check_enorme.png"},
                     {"red check", "blitz", false, "Graphismes/checkred_enorme.png"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    test::Harnais h;
    h.demarrer();
    test::Partie p(h);
    test::Sonde sonde;
    int refus = 0;
    sonde.reaction = [&](const std::string& nom, const tarvex::Paquet& paquet) {
      if (nom != "creer graphisme" || paquet.arg(2).texte() != c.image || paquet.expediteur == nullptr) return;
      sonde.envoyer({"supprimer graphisme", paquet.expediteur->get_data});
      paquet.expediteur->get_data = tarvex::Valeur();
      ++refus;
    };
    p.nouvelle_partie("moderne", c.mode);
    if (std::string(c.mode) == "challenge") {
      ASSERT_TRUE(p.fermer_niveau());
    }
    ASSERT_TRUE(p.repondre(c.juste));
    ASSERT_TRUE(p.attendre_bouton("virer reponse", 3000)) << "the continue area comes";
    EXPECT_EQ(refus, 1);
    EXPECT_TRUE(h.images_de(c.image).empty());
    EXPECT_EQ(h.images_de("Graphismes/bulle.png").size(), 1u) << "the explanation is shown";
    EXPECT_EQ(sonde.compte("clic quitter reponse"), 1);
    EXPECT_EQ(sonde.compte("bulle visible"), 1);
    const auto& marques =
        h.regisseur().manager.at(std::string(c.mode) == "blitz" ? "vue checks" : "vue couronnes")->greffon_manager;
    ASSERT_FALSE(marques->liste_graphismes.empty());
    EXPECT_DOUBLE_EQ(marques->liste_graphismes.back()->graph->alpha, 1) << "the newest small mark is revealed";
    ASSERT_TRUE(p.continuer_reponse());
    h.millisecondes(300);
    EXPECT_EQ(sonde.compte("nouvelle question"), 1);
  }
}

}  // namespace
