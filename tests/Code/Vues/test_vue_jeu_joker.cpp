#include <gtest/gtest.h>

#include "../aides_essai.hpp"
#include "brisquet_affichage.hpp"
#include "ges_text.hpp"
#include "vue_jeu_fuir.hpp"
#include "vue_jeu_indice.hpp"
#include "vue_jeu_joker.hpp"

namespace {

class VueJoker : public ::testing::Test, public test::Partie_Aides {
 protected:
  explicit VueJoker(test::Options_Harnais o = {}) : Partie_Aides(std::move(o)) {}
  Vue_Joker_Jeu& vue() { return static_cast<Vue_Joker_Jeu&>(*h.regisseur().manager.at("vue joker")); }
  void proposer() {
    montrer_options();
    sonde->envoyer({"lancer joker"});
  }
};

// The frame holds its texts and its tail points at the same spot whatever the answer.
void verifier_bulle(const moteur::RectangleArrondi& cadre, const moteur::Groupe& texte,
                    const tarvex::Brisquet_Affichage& queue, double marge) {
  const moteur::Limites c = cadre.limites(), t = texte.limites(), q = queue.graph->limites();
  EXPECT_DOUBLE_EQ(queue.graph->x, bulle_aide::queue_x);
  EXPECT_DOUBLE_EQ(queue.graph->y, bulle_aide::queue_y);
  EXPECT_DOUBLE_EQ(q.xMax, bulle_aide::queue_x) << "anchored by the middle of its right side";
  EXPECT_NEAR(q.xMax - q.xMin, 30, 1e-9) << "half size";
  EXPECT_NEAR(q.xMax, c.xMin + 3, 1) << "the tail leaves the frame's left edge";
  EXPECT_NEAR(q.yMin + q.hauteur() / 2, c.yMin + c.hauteur() / 2, 1);
  EXPECT_DOUBLE_EQ(cadre.w, texte.largeur() + marge);
  EXPECT_DOUBLE_EQ(cadre.h, texte.hauteur() + marge);
  EXPECT_DOUBLE_EQ(cadre.rayon, 8);
  EXPECT_NEAR(cadre.remplissage.r * 255, 253, 1e-6);
  EXPECT_NEAR(cadre.remplissage.g * 255, 183, 1e-6);
  EXPECT_NEAR(cadre.remplissage.b * 255, 61, 1e-6);
  EXPECT_GE(t.xMin, c.xMin);
  EXPECT_LE(t.xMax, c.xMax);
  EXPECT_GE(t.yMin, c.yMin);
  EXPECT_LE(t.yMax, c.yMax);
  for (const auto& ligne : texte.enfants()) {
    const moteur::Limites l = ligne->limites();
    EXPECT_GE(l.xMin, c.xMin) << static_cast<moteur::Texte&>(*ligne).texte();
    EXPECT_LE(l.xMax, c.xMax) << static_cast<moteur::Texte&>(*ligne).texte();
  }
}

std::string lignes(const moteur::Groupe& g) {
  std::string r;
  for (const auto& e : g.enfants()) r += static_cast<moteur::Texte&>(*e).texte() + "|";
  return r;
}

TEST_F(VueJoker, TheButtonIsSmallAndMeasuredSmallAndCarriesItsStockOnlyAbove1) {
  for (int stock : {1, 2, 3}) {
    SCOPED_TRACE(stock);
    test::Partie_Aides p;
    p.demarrer(stock, 1, 1);
    p.montrer_options();
    auto& v = static_cast<Vue_Joker_Jeu&>(*p.h.regisseur().manager.at("vue joker"));
    ASSERT_TRUE(v.bouton_joker);
    const auto& image = *v.bouton_joker->graph->graph;
    EXPECT_DOUBLE_EQ(image.x, tools::bord_droit - 150);
    EXPECT_DOUBLE_EQ(image.y, tools::bord_bas - 40);
    EXPECT_DOUBLE_EQ(image.echelle_x, 0.37);
    EXPECT_NEAR(v.bouton_joker->localisation->at(3).nombre() - v.bouton_joker->localisation->at(1).nombre(), 160 * 0.37,
                1e-9)
        << "hit area of the scaled picture";
    EXPECT_EQ(v.bouton_joker->fonc, "lancer joker");
    EXPECT_EQ(v.bouton_joker->btype, "court");
    EXPECT_EQ(p.h.images_de("Graphismes/nombre.png").size(), stock > 1 ? 1u : 0u);
    if (stock > 1) {
      ASSERT_TRUE(v.rond && v.texte);
      EXPECT_DOUBLE_EQ(v.rond->graph->x, tools::bord_droit - 127);
      EXPECT_DOUBLE_EQ(v.rond->graph->y, tools::bord_bas - 40);
      EXPECT_EQ(v.texte->texte(), std::to_string(stock));
      EXPECT_EQ(v.texte->taille(), 10);
      EXPECT_EQ(v.texte->police(), "Comic Sans MS");
      EXPECT_DOUBLE_EQ(v.texte->x, tools::bord_droit - 126);
      EXPECT_DOUBLE_EQ(v.texte->y, tools::bord_bas - 40);
    } else {
      EXPECT_FALSE(v.texte);
    }
    // A second request on the same question makes no second button.
    p.sonde->envoyer({"afficher bouton joker", p.reponse});
    EXPECT_EQ(p.boutons("lancer joker").size(), 1u);
  }
}

TEST_F(VueJoker, ThePressRemovesButtonAndBadgeAndSendsTheStockBehindEverything) {
  demarrer(3, 1, 1);
  montrer_options();
  const auto texte = vue().texte;
  ASSERT_TRUE(texte);
  proposer();
  EXPECT_TRUE(boutons("lancer joker").empty());
  EXPECT_TRUE(h.images_de("Graphismes/nombre.png").empty());
  EXPECT_EQ(h.app().scene().enfants().front(), texte);
  EXPECT_EQ(texte->texte(), "2") << "brought up to date after the use";
}

TEST_F(VueJoker, TheFrameSaysJeDiraisAboveTheQuotedAnswerWithItsPlusMadeABlank) {
  reponse = "Fran\xE7ois+Mitterrand";
  demarrer(1, 1, 1);
  proposer();
  EXPECT_EQ(vue().texte_joker, "\"François Mitterrand\" ");
  ASSERT_TRUE(vue().texte_ok && vue().texte_1 && vue().cadre && vue().queue);
  EXPECT_EQ(lignes(*vue().texte_ok), "\"François Mitterrand\" |");
  EXPECT_EQ(lignes(*vue().texte_1), "Je dirais|");
  const auto& t = static_cast<moteur::Texte&>(*vue().texte_ok->enfants().front());
  EXPECT_EQ(t.police(), "Comic Sans MS");
  EXPECT_EQ(t.taille(), 17);
  const moteur::Limites dirais = vue().texte_1->limites(), answer = vue().texte_ok->limites();
  EXPECT_DOUBLE_EQ(answer.yMin, dirais.yMin + 25);
  EXPECT_DOUBLE_EQ(answer.xMin, dirais.xMin);
  EXPECT_DOUBLE_EQ(vue().cadre->epaisseur_trait, 3);
  verifier_bulle(*vue().cadre, *vue().texte_ok, *vue().queue, 50);
  EXPECT_EQ(sonde->compte("perso doigt"), 1);
  EXPECT_TRUE(h.texte_visible("Mitterrand"));
}

TEST_F(VueJoker, ALongAnswerWrapsAtTheWidthAndEveryWordStaysInTheFrame) {
  reponse = "le tra\xEFt\xE9 de Versailles sign\xE9 dans la galerie des Glaces+en juin 1919";
  demarrer(1, 1, 1);
  proposer();
  ASSERT_TRUE(vue().texte_ok);
  const auto& l = vue().texte_ok->enfants();
  ASSERT_GE(l.size(), 2u) << lignes(*vue().texte_ok);
  EXPECT_NE(lignes(*vue().texte_ok).find("1919\" |"), std::string::npos) << "the last word wraps like the others";
  verifier_bulle(*vue().cadre, *vue().texte_ok, *vue().queue, 50);
}

TEST_F(VueJoker, TheCopyFliesToTheFrameAndOnlyThenCanTheFrameBeClosed) {
  demarrer(1, 1, 1);
  proposer();
  ASSERT_TRUE(vue().sprite_joker);
  const auto copie = vue().sprite_joker->graph;
  EXPECT_DOUBLE_EQ(copie->x, tools::bord_droit - 150);
  EXPECT_DOUBLE_EQ(copie->echelle_x, 0.37);
  EXPECT_DOUBLE_EQ(vue().bout_du_cadre, vue().cadre->x + vue().cadre->w / 2 + 70);
  EXPECT_DOUBLE_EQ(vue().hauteur_cadre, vue().cadre->y + vue().cadre->h / 2);
  EXPECT_TRUE(boutons("supprimer joker").empty());
  h.taper(60, 200);  // too early: nothing to tap yet
  EXPECT_EQ(sonde->compte("supprimer joker"), 0);
  EXPECT_TRUE(h.images_de("Graphismes/fleche.png").empty());

  h.millisecondes(Vue_Joker_Jeu::duree_vol_ms);
  EXPECT_DOUBLE_EQ(copie->x, vue().bout_du_cadre);
  EXPECT_DOUBLE_EQ(copie->y, vue().hauteur_cadre);
  EXPECT_DOUBLE_EQ(copie->echelle_x, 0.5);
  const auto zone = boutons("supprimer joker");
  ASSERT_EQ(zone.size(), 1u);
  const auto& a = *zone.front()->localisation;
  EXPECT_EQ((std::vector<double>{a.at(1).nombre(), a.at(2).nombre(), a.at(3).nombre(), a.at(4).nombre()}),
            (std::vector<double>{0, 0, tools::bord_droit, tools::bord_bas}));
  const auto fleche = h.images_de("Graphismes/fleche.png");
  ASSERT_EQ(fleche.size(), 1u);
  EXPECT_DOUBLE_EQ(fleche.front()->x, tools::bord_droit - 30);
  EXPECT_DOUBLE_EQ(fleche.front()->y, tools::bord_bas - 20);
  EXPECT_DOUBLE_EQ(fleche.front()->echelle_x, 0.8);
  h.taper(400, 40);
  EXPECT_EQ(sonde->compte("supprimer joker"), 1);
}

TEST_F(VueJoker, DeletedMidFlightLeavesNothingBehindAndNothingFiresLater) {
  demarrer(1, 1, 1);
  proposer();
  const auto copie = vue().sprite_joker->graph;
  h.millisecondes(50);
  const double x = copie->x;
  sonde->envoyer({"supprimer manager", "joker"});  // what an answer does first, whatever the aid shows
  h.millisecondes(500);
  EXPECT_DOUBLE_EQ(copie->x, x) << "its move was cancelled";
  EXPECT_TRUE(boutons("supprimer joker").empty());
  for (const char* image : {"Graphismes/bouton joker.png", "Graphismes/bulle.png", "Graphismes/fleche.png"}) {
    EXPECT_TRUE(h.images_de(image).empty()) << image;
  }
  EXPECT_FALSE(h.texte_visible("Je dirais"));
  EXPECT_FALSE(vue().cadre);
  EXPECT_EQ(etat("vue joker"), "inactif");
  EXPECT_EQ(sonde->compte("supprimer joker") + sonde->compte("supprimer message joker"), 0);
}

// The three aid buttons and the joker's frame on three screen shapes.
class EcransJoker : public VueJoker, public ::testing::WithParamInterface<int> {
 protected:
  EcransJoker() : VueJoker(test::Options_Harnais{.largeur = GetParam(), .hauteur = 640}) {}
};

TEST_P(EcransJoker, TheButtonsStayOnScreenAndTheFrameHoldsItsAnswer) {
  reponse = "la conf\xE9rence de Yalta+en f\xE9vrier 1945";
  demarrer(3, 5, 2);
  montrer_question();
  h.images(2);
  auto& fuir = static_cast<Vue_Fuir_Jeu&>(*h.regisseur().manager.at("vue fuir"));
  ASSERT_TRUE(fuir.bouton_fuir);
  h.capture("aides-fuir-" + std::to_string(GetParam()));
  montrer_options();
  h.images(2);
  auto& indice = static_cast<Vue_Indice_Jeu&>(*h.regisseur().manager.at("vue indice"));
  for (const auto& b : {vue().bouton_joker, indice.bouton_indice}) {
    ASSERT_TRUE(b);
    const moteur::Limites l = b->graph->graph->limites();
    EXPECT_GE(l.xMin, tools::bord_gauche);
    EXPECT_LE(l.xMax, tools::bord_droit);
    EXPECT_LE(l.yMax, tools::bord_bas);
  }
  h.capture("aides-boutons-" + std::to_string(GetParam()));
  sonde->envoyer({"lancer joker"});
  h.millisecondes(Vue_Joker_Jeu::duree_vol_ms + 20);
  verifier_bulle(*vue().cadre, *vue().texte_ok, *vue().queue, 50);
  const moteur::Limites d = vue().texte_1->limites(), c = vue().cadre->limites();
  EXPECT_GE(d.xMin, c.xMin);
  EXPECT_GE(d.yMin, c.yMin);
  h.capture("aides-joker-" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Formats, EcransJoker, ::testing::Values(960, 1138, 1387),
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

class BordsJoker : public VueJoker, public ::testing::WithParamInterface<Bord> {
 protected:
  BordsJoker() : VueJoker(test::Options_Harnais{.largeur = GetParam().largeur, .hauteur = GetParam().hauteur}) {}
};

TEST_P(BordsJoker, TheFrameClosesOnATapAtAnyEdgeOfTheVisibleScreen) {
  demarrer(1, 1, 1);
  proposer();
  h.millisecondes(Vue_Joker_Jeu::duree_vol_ms + 20);
  ASSERT_EQ(boutons("supprimer joker").size(), 1u);
  const auto [x, y] = point_du_bord(GetParam().cote);
  h.taper(x, y);
  EXPECT_EQ(sonde->compte("supprimer joker"), 1) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Ecrans, BordsJoker, bords, [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
