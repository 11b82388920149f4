#include <gtest/gtest.h>

#include "../aides_essai.hpp"
#include "brisquet_affichage.hpp"
#include "vue_jeu_indice.hpp"

namespace {

class VueIndice : public ::testing::Test, public test::Partie_Aides {
 protected:
  explicit VueIndice(test::Options_Harnais o = {}) : Partie_Aides(std::move(o)) {}
  Vue_Indice_Jeu& vue() { return static_cast<Vue_Indice_Jeu&>(*h.regisseur().manager.at("vue indice")); }
  void montrer_indice() {
    montrer_options();
    sonde->envoyer({"lancer indice"});
  }
  // The frame holds every line, the tail's tip is on its point.
  void verifier_bulle() {
    ASSERT_TRUE(vue().cadre && vue().texte_ok && vue().queue);
    const moteur::Limites c = vue().cadre->limites(), q = vue().queue->graph->limites();
    EXPECT_DOUBLE_EQ(q.xMax, bulle_aide::queue_x);
    EXPECT_DOUBLE_EQ(q.yMin + q.hauteur() / 2, bulle_aide::queue_y);
    EXPECT_DOUBLE_EQ(vue().cadre->w, vue().texte_ok->largeur() + 20);
    EXPECT_DOUBLE_EQ(vue().cadre->h, vue().texte_ok->hauteur() + 20);
    EXPECT_DOUBLE_EQ(vue().cadre->epaisseur_trait, 2);
    for (const auto& ligne : vue().texte_ok->enfants()) {
      const moteur::Limites l = ligne->limites();
      EXPECT_GE(l.xMin, c.xMin);
      EXPECT_LE(l.xMax, c.xMax) << static_cast<moteur::Texte&>(*ligne).texte();
      EXPECT_GE(l.yMin, c.yMin);
      EXPECT_LE(l.yMax, c.yMax);
    }
  }
};

TEST_F(VueIndice, TheButtonKeepsTheHitAreaOfItsFullSizePicture) {
  demarrer(1, 2, 1);
  montrer_options();
  ASSERT_TRUE(vue().bouton_indice);
  const auto& image = *vue().bouton_indice->graph->graph;
  EXPECT_DOUBLE_EQ(image.x, tools::bord_droit - 250);
  EXPECT_DOUBLE_EQ(image.echelle_x, 0.75);
  ASSERT_TRUE(vue().rond && vue().texte);
  EXPECT_DOUBLE_EQ(vue().rond->graph->x, tools::bord_droit - 232);
  EXPECT_DOUBLE_EQ(vue().rond->graph->y, tools::bord_bas - 36);
  EXPECT_DOUBLE_EQ(vue().texte->x, tools::bord_droit - 231);
  EXPECT_DOUBLE_EQ(vue().texte->y, tools::bord_bas - 36);
  EXPECT_EQ(vue().texte->texte(), "2");
  // Drawn 60 units wide, pressed over 80: a touch 35 units left of the centre still presses it.
  const moteur::Limites dessin = image.limites();
  EXPECT_NEAR(dessin.largeur(), 60, 1e-9);
  h.taper(tools::bord_droit - 250 - 35, tools::bord_bas - 40);
  EXPECT_EQ(sonde->compte("lancer indice"), 1);
}

TEST_F(VueIndice, TheFrameShowsTheHintAsItIsWithItsAccents) {
  indice_question = "Il a lanc\xE9 l'appel+du 18 juin";
  demarrer(1, 1, 1);
  montrer_indice();
  EXPECT_EQ(vue().texte_indice, "Il a lancé l'appel+du 18 juin") << "nothing added, nothing replaced";
  verifier_bulle();
  EXPECT_TRUE(h.texte_visible("lancé"));
}

TEST_F(VueIndice, TheCopyRisesAboveTheFrameAndTheTapAreaComesWhenItLands) {
  demarrer(1, 1, 1);
  montrer_indice();
  ASSERT_TRUE(vue().sprite_indice);
  const auto copie = vue().sprite_indice->graph;
  EXPECT_DOUBLE_EQ(copie->echelle_x, 0.75);
  EXPECT_DOUBLE_EQ(vue().bout_du_cadre, vue().cadre->x);
  EXPECT_DOUBLE_EQ(vue().hauteur_cadre, vue().cadre->y - 40);
  h.millisecondes(150);
  EXPECT_TRUE(boutons("supprimer indice").empty());
  h.millisecondes(60);
  EXPECT_DOUBLE_EQ(copie->x, vue().bout_du_cadre);
  EXPECT_DOUBLE_EQ(copie->y, vue().hauteur_cadre);
  EXPECT_DOUBLE_EQ(copie->echelle_x, 1);
  EXPECT_EQ(boutons("supprimer indice").size(), 1u);
  EXPECT_EQ(h.images_de("Graphismes/fleche.png").size(), 1u);
  h.taper(300, 100);
  EXPECT_EQ(sonde->compte("supprimer indice"), 1);
  EXPECT_EQ(sonde->compte("supprimer message indice"), 1);
}

TEST_F(VueIndice, DeletedMidFlightLeavesNothingBehindAndNothingFiresLater) {
  demarrer(1, 1, 1);
  montrer_indice();
  h.millisecondes(80);
  sonde->envoyer({"supprimer manager", "indice"});  // what an answer does first, whatever the aid shows
  h.millisecondes(500);
  EXPECT_TRUE(boutons("supprimer indice").empty());
  EXPECT_TRUE(h.images_de("Graphismes/bouton indice.png").empty());
  EXPECT_TRUE(h.images_de("Graphismes/bulle.png").empty());
  EXPECT_TRUE(h.images_de("Graphismes/fleche.png").empty());
  EXPECT_FALSE(h.texte_visible("Londres"));
  EXPECT_EQ(sonde->compte("supprimer indice") + sonde->compte("supprimer message indice"), 0);
}

class EcransIndice : public VueIndice, public ::testing::WithParamInterface<int> {
 protected:
  EcransIndice() : VueIndice(test::Options_Harnais{.largeur = GetParam(), .hauteur = 640}) {}
};

TEST_P(EcransIndice, TheFrameHoldsALongHint) {
  indice_question =
      "Cette conf\xE9rence r\xE9unit Roosevelt, Churchill et Staline en Crim\xE9"
      "e pour d\xE9"
      "cider du sort de l'Europe apr\xE8s la guerre.";
  demarrer(1, 1, 1);
  montrer_indice();
  h.millisecondes(Vue_Indice_Jeu::duree_vol_ms + 20);
  verifier_bulle();
  h.capture("aides-indice-" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Formats, EcransIndice, ::testing::Values(960, 1138, 1387),
                         [](const auto& i) { return "Largeur" + std::to_string(i.param); });

// Taps at the very edges of the visible screen, on the shapes whose visible screen passes the layout's 480 x 320.
struct Bord {
  const char* nom;
  int largeur, hauteur;
  char cote;  // 'g', 'd', 'h' or 'b'
};

std::pair<double, double> point_du_bord(char cote) {
  switch (cote) {
    case 'g':
      return {tools::bord_gauche_abs + 2, tools::milieuY};
    case 'd':
      return {tools::bord_droit_abs - 2, tools::milieuY};
    case 'h':
      return {tools::milieuX, tools::bord_haut + 2};
    default:
      return {tools::milieuX, tools::bord_bas - 2};
  }
}

const auto bords = ::testing::Values(Bord{"Large_Gauche", 1387, 640, 'g'}, Bord{"Large_Droite", 1387, 640, 'd'},
                                     Bord{"QuatreTiers_Haut", 960, 720, 'h'}, Bord{"QuatreTiers_Bas", 960, 720, 'b'});

class BordsIndice : public VueIndice, public ::testing::WithParamInterface<Bord> {
 protected:
  BordsIndice() : VueIndice(test::Options_Harnais{.largeur = GetParam().largeur, .hauteur = GetParam().hauteur}) {}
};

TEST_P(BordsIndice, TheFrameClosesOnATapAtAnyEdgeOfTheVisibleScreen) {
  demarrer(1, 1, 1);
  montrer_indice();
  h.millisecondes(Vue_Indice_Jeu::duree_vol_ms + 20);
  ASSERT_EQ(boutons("supprimer indice").size(), 1u);
  const auto [x, y] = point_du_bord(GetParam().cote);
  h.taper(x, y);
  EXPECT_EQ(sonde->compte("supprimer indice"), 1) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Ecrans, BordsIndice, bords, [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
