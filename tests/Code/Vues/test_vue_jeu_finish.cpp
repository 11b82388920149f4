#include <gtest/gtest.h>

#include <cmath>

#include "Code/partie_essai.hpp"
#include "gestionnaire_affichage.hpp"
#include "tools.hpp"
#include "vue_jeu_finish.hpp"

namespace {

using test::PartieEssai;

class VueFinish : public ::testing::Test {
 protected:
  VueFinish() : p("challenge", "antique") { p.en_jeu(); }
  Vue_Finish_Jeu& vue() { return p.vue<Vue_Finish_Jeu>("vue finish"); }
  std::vector<std::shared_ptr<tarvex::Brisquet_Affichage>>& marques() {
    return vue().greffon_manager->liste_graphismes;
  }
  std::size_t elements_affichage() {
    return static_cast<tarvex::Gestionnaire_Affichage&>(*p.h.regisseur().gestionnaire.at("affichage"))
        .dico_graphismes.size();
  }
  PartieEssai p;
};

// The rain starts with the character's jump: five marks every twenty frames, above the screen, across the
// game area.
TEST_F(VueFinish, FiveMarksEveryTwentyFrames) {
  p.sonde->envoyer({"lancer finish"});
  EXPECT_EQ(p.sonde->compte("perso saut"), 1);
  p.h.images(19);
  EXPECT_TRUE(marques().empty());
  p.h.images(1);
  ASSERT_EQ(marques().size(), 5U);
  for (const auto& m : marques()) {
    EXPECT_LE(m->graph->y, tools::bord_haut - 20);
    EXPECT_GE(m->graph->y, tools::bord_haut - 220);
    EXPECT_GE(m->graph->x, tools::bord_gauche);
    EXPECT_LE(m->graph->x, tools::bord_droit);
  }
  p.h.images(20);
  EXPECT_EQ(marques().size(), 10U);
}

// Each mark keeps the speed and spin it got when first seen, within their ranges.
TEST_F(VueFinish, MarksFallAndSpinAtTheirOwnPace) {
  p.sonde->envoyer({"lancer finish"});
  p.h.images(21);  // made on frame 20, first seen on frame 21
  ASSERT_EQ(marques().size(), 5U);
  std::vector<std::pair<double, double>> avant;
  for (const auto& m : marques()) avant.emplace_back(m->graph->y, m->graph->rotation);
  p.h.images(1);
  for (std::size_t i = 0; i < 5; ++i) {
    const auto& m = marques()[i];
    const Vue_Finish_Jeu::Chute& c = vue().chutes.at(m.get());
    EXPECT_DOUBLE_EQ(m->graph->y - avant[i].first, c.vitesse);
    EXPECT_DOUBLE_EQ(m->graph->rotation - avant[i].second, c.tourne);
    if (c.couronne) continue;
    EXPECT_GE(c.vitesse, 2);
    EXPECT_LE(c.vitesse, 4);
    EXPECT_GE(c.tourne, 1);
    EXPECT_LE(c.tourne, 10);
  }
}

// Marks past the bottom edge are deleted while the list is walked, several in one frame; none is left over,
// none is left in the display service.
TEST_F(VueFinish, MarksPastTheBottomAreDeletedDuringTheWalk) {
  const std::size_t avant = elements_affichage();
  const std::size_t trefles = p.h.images_de("Graphismes/croix.png").size();  // the clovers row draws crosses too
  p.sonde->envoyer({"lancer finish"});
  std::size_t max_marques = 0;
  bool couronne_vue = false;
  for (int i = 0; i < 60 * 40; ++i) {
    p.h.images(1);
    max_marques = std::max(max_marques, marques().size());
    // A copy: the frame stepped below deletes marks from the view's own list.
    const auto marques_vues = marques();
    for (const auto& m : marques_vues) {
      ASSERT_LE(m->graph->y, tools::bord_bas + 0.0) << "a mark past the bottom stays";
      if (!couronne_vue && vue().chutes[m.get()].couronne && vue().chutes[m.get()].vue) {
        couronne_vue = true;
        const double y = m->graph->y, r = m->graph->rotation;
        EXPECT_EQ(m->graph->echelle_x, 0.125);
        p.h.images(1);
        if (!marques().empty() && std::find(marques().begin(), marques().end(), m) != marques().end()) {
          EXPECT_DOUBLE_EQ(m->graph->y - y, 3);
          EXPECT_DOUBLE_EQ(m->graph->rotation - r, 2);
        }
        break;
      }
    }
  }
  // At most about (320 + 220) / 2 frames of life, 5 marks per 20 frames.
  EXPECT_LE(max_marques, 80U);
  EXPECT_GE(max_marques, 30U);
  EXPECT_EQ(elements_affichage(), avant + marques().size());
  EXPECT_EQ(vue().chutes.size(), marques().size());
  EXPECT_TRUE(couronne_vue) << "about one mark in fifty is a crown";
  EXPECT_GT(p.h.images_de("Graphismes/croix.png").size(), trefles);
}

// Deleting the view stops the rain and takes its marks away; nothing falls later.
TEST_F(VueFinish, DeletionStopsTheRain) {
  const std::size_t avant = elements_affichage();
  const std::size_t trefles = p.h.images_de("Graphismes/croix.png").size();
  p.sonde->envoyer({"lancer finish"});
  p.h.images(200);
  ASSERT_FALSE(marques().empty());
  p.sonde->envoyer({"supprimer manager", "fin de partie"});
  EXPECT_TRUE(marques().empty());
  EXPECT_FALSE(vue().pluie);
  p.h.images(100);
  EXPECT_EQ(p.h.images_de("Graphismes/croix.png").size(), trefles) << "only the clovers row is left";
  EXPECT_EQ(elements_affichage(), avant);
  // Launched again with the next question, it stays dry until told.
  p.sonde->envoyer({"lancer manager", "fin de partie"});
  p.h.images(100);
  EXPECT_TRUE(marques().empty());
}

}  // namespace

namespace {

// The rain in full flow over the end panel, at the three screen shapes: marks across the game area.
TEST(VueFinishCaptures, RainAtEveryScreenShape) {
  struct Ecran {
    const char* nom;
    int largeur;
  };
  for (const Ecran e : {Ecran{"3x2", 960}, Ecran{"16x9", 1138}, Ecran{"19_5x9", 1387}}) {
    PartieEssai p("challenge", "contemporain", {.largeur = e.largeur});
    p.en_jeu();
    p.director().niveau = 5;
    p.record("challenge", "contemporain", tarvex::liste({3, 0}));
    p.sonde->envoyer({"fin de partie", false});
    p.h.millisecondes(4000);
    p.h.capture(std::string("pluie-") + e.nom);
    const auto croix = p.h.images_de("Graphismes/croix.png");
    EXPECT_GE(croix.size(), 20U) << e.nom;
    double bas = tools::bord_haut;
    for (const auto& c : croix) bas = std::max(bas, c->y);
    EXPECT_GT(bas, tools::milieuY) << "marks have reached the lower half";
  }
}

}  // namespace
