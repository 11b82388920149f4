#include <gtest/gtest.h>

#include "../partie_sonde.hpp"

namespace {

using test::record;

class VueBoutonRepondre : public ::testing::Test {
 protected:
  void SetUp() override { p.sonde->envoyer({"lancer manager", "vue bouton repondre"}); }
  test::PartieSonde p;
  tarvex::ListeRef q = record("Quelle bataille commence en fevrier 1916 ?", "Verdun", {"Verdun", "Ypres"});
};

TEST_F(VueBoutonRepondre, ThePressFiresWithTheRecordAndTheRemovalTakesTheButtonAndTheTutorial) {
  p.suite = [](const std::string&, const tarvex::Paquet&) {};
  p.sonde->reaction = nullptr;  // no engine: the press alone
  p.sonde->envoyer({"afficher bouton repondre", q});
  const auto b = p.h.images_de("Graphismes/bouton repondre.png");
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NEAR(b[0]->x, tools::milieuX - 45, 1e-9);
  EXPECT_NEAR(b[0]->y, tools::bord_haut + 250, 1e-9);
  EXPECT_NEAR(b[0]->limites().largeur(), 80, 0.5) << "half its picture";
  // The hit area was measured again after the scaling: just outside the half-size picture does nothing.
  p.h.taper(tools::milieuX - 45 + 45, tools::bord_haut + 250);
  EXPECT_EQ(p.sonde->compte("presser bouton repondre"), 0);
  p.h.taper(tools::milieuX - 45, tools::bord_haut + 250);
  const auto pressions = p.recus("presser bouton repondre");
  ASSERT_EQ(pressions.size(), 1u);
  EXPECT_EQ(pressions[0].charge->at(2).liste(), q);

  p.sonde->envoyer({"virer bouton repondre"});
  EXPECT_EQ(p.sonde->compte("supprimer tuto"), 1);
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton repondre.png").empty());
  p.sonde->envoyer({"afficher bouton repondre", q});
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton repondre.png").empty()) << "deleted until relaunched";
}

TEST_F(VueBoutonRepondre, WithoutAFleeItPressesItselfAndDoesNotRemain) {
  p.stocks(0, 0, 0);
  p.sonde->envoyer({"afficher bouton repondre", q});
  ASSERT_EQ(p.recus("presser bouton repondre").size(), 1u);
  EXPECT_EQ(p.recus("presser bouton repondre")[0].charge->at(2).liste(), q);
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton repondre.png").empty());
}

}  // namespace
