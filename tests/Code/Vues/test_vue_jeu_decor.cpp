#include <gtest/gtest.h>

#include "Code/partie_essai.hpp"
#include "tools.hpp"
#include "vue_jeu_decor.hpp"

namespace {

using test::PartieEssai;

// Each era's scenery, centred at half size, behind everything drawn before or after it; the menu music stops.
TEST(VueDecor, EraSceneryBehindEverything) {
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    PartieEssai p("challenge", theme);
    auto& scene = p.h.app().scene();
    auto devant = std::make_shared<moteur::RectangleArrondi>(10, 10, 1);
    scene.inserer(devant);
    p.sonde->envoyer({"lancer decor"});
    EXPECT_TRUE(p.vu("stopper son", "home"));
    const std::string chemin = std::string("Graphismes/") + theme + "/decor.png";
    const auto decors = p.h.images_de(chemin);
    ASSERT_EQ(decors.size(), 1U) << "a second drawing replaces the first";
    const auto& d = decors[0];
    EXPECT_EQ(scene.enfants().front(), d);
    EXPECT_DOUBLE_EQ(d->x, tools::milieuX);
    EXPECT_DOUBLE_EQ(d->y, tools::milieuY);
    // It covers the visible screen at every shape of the tests (the widest is 19.5:9).
    const moteur::Limites l = d->limites();
    EXPECT_LE(l.xMin, tools::milieuX - 1387.0 / 4);
    EXPECT_GE(l.xMax, tools::milieuX + 1387.0 / 4);
    auto& v = p.vue<Vue_Decor_Jeu>("vue decor");
    ASSERT_EQ(v.greffon_manager->liste_graphismes.size(), 1U);
    EXPECT_EQ(v.greffon_manager->liste_graphismes[0]->graph, d);
  }
}

// The level screen's signals: darkening changes nothing, lightening gives full opacity.
TEST(VueDecor, LevelScreenSignals) {
  PartieEssai p("challenge", "moderne");
  auto& v = p.vue<Vue_Decor_Jeu>("vue decor");
  ASSERT_TRUE(v.decor);
  p.sonde->envoyer({"assombrir decor"});
  EXPECT_DOUBLE_EQ(v.decor->graph->alpha, 1);
  v.decor->graph->alpha = 0.4;
  p.sonde->envoyer({"eclaircir decor"});
  EXPECT_DOUBLE_EQ(v.decor->graph->alpha, 1);
}

// Deleting the game takes the scenery away; without an era there is a clear line and no picture.
TEST(VueDecor, DeletionAndUnknownEra) {
  PartieEssai p("challenge", "antique");
  p.sonde->envoyer({"supprimer manager", "vue decor"});
  EXPECT_TRUE(p.h.images_de("Graphismes/antique/decor.png").empty());
  p.sonde->envoyer({"eclaircir decor"});  // inactive: ignored
  p.sonde->envoyer({"lancer manager", "vue decor"});
  p.director().bdd = "";
  p.sonde->envoyer({"lancer decor"});
  EXPECT_EQ(p.h.lignes_contenant("vue decor : theme inconnu"), 1);
  EXPECT_FALSE(p.vue<Vue_Decor_Jeu>("vue decor").decor);
  p.sonde->envoyer({"eclaircir decor"});
}

}  // namespace
