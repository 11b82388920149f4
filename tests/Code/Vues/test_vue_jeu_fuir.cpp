#include <gtest/gtest.h>

#include "../aides_essai.hpp"
#include "vue_jeu_fuir.hpp"

namespace {

class VueFuir : public ::testing::Test, public test::Partie_Aides {
 protected:
  Vue_Fuir_Jeu& vue() { return static_cast<Vue_Fuir_Jeu&>(*h.regisseur().manager.at("vue fuir")); }
};

TEST_F(VueFuir, TheButtonIsHalfSizeSlightlyTransparentAndCarriesAWhiteStockOnlyAbove1) {
  for (int stock : {1, 2, 3}) {
    SCOPED_TRACE(stock);
    test::Partie_Aides p;
    p.demarrer(1, 1, stock);
    p.montrer_question();
    auto& v = static_cast<Vue_Fuir_Jeu&>(*p.h.regisseur().manager.at("vue fuir"));
    ASSERT_TRUE(v.bouton_fuir);
    const auto& image = *v.bouton_fuir->graph->graph;
    EXPECT_DOUBLE_EQ(image.x, tools::milieuX + 65);
    EXPECT_DOUBLE_EQ(image.y, tools::bord_haut + 250);
    EXPECT_DOUBLE_EQ(image.echelle_x, 0.5);
    EXPECT_TRUE(image.alpha > 0.5 && image.alpha < 1) << "slightly see-through";
    EXPECT_NEAR(v.bouton_fuir->localisation->at(3).nombre() - v.bouton_fuir->localisation->at(1).nombre(),
                image.limites().largeur(), 1e-9)
        << "the hit area is the picture drawn";
    EXPECT_TRUE(p.h.images_de("Graphismes/nombre.png").empty()) << "no badge picture";
    if (stock > 1) {
      ASSERT_TRUE(v.texte);
      EXPECT_EQ(v.texte->texte(), std::to_string(stock));
      EXPECT_EQ(v.texte->taille(), 20);
      EXPECT_DOUBLE_EQ(v.texte->x, tools::milieuX + 95);
      EXPECT_DOUBLE_EQ(v.texte->y, tools::bord_haut + 273);
    } else {
      EXPECT_FALSE(v.texte);
    }
    p.sonde->envoyer({"afficher bouton fuir"});
    EXPECT_EQ(p.boutons("fuir question").size(), 1u) << "one button per question";
  }
}

TEST_F(VueFuir, ShowingTheOptionsRemovesEverythingAndTheTutorialAndLeavesTheViewInactive) {
  demarrer(1, 1, 3);
  montrer_question();
  ASSERT_TRUE(vue().texte);
  sonde->envoyer({"virer bouton fuir"});
  EXPECT_EQ(sonde->compte("supprimer tuto"), 1);
  EXPECT_EQ(etat("vue fuir"), "inactif");
  EXPECT_EQ(etat("fuir"), "actif");
  EXPECT_TRUE(boutons("fuir question").empty());
  EXPECT_TRUE(h.images_de("Graphismes/bouton fuir.png").empty());
  EXPECT_TRUE(h.textes("3").empty());
  EXPECT_FALSE(vue().bouton_fuir);
  sonde->envoyer({"afficher bouton fuir"});
  EXPECT_TRUE(boutons("fuir question").empty()) << "inactive until the next question";
}

TEST_F(VueFuir, RemovingTheButtonTakesTheTutorialAndSendsTheStockBehindEverything) {
  demarrer(1, 1, 2);
  montrer_question();
  const auto texte = vue().texte;
  ASSERT_TRUE(texte);
  sonde->envoyer({"supprimer bouton fuir"});
  EXPECT_EQ(sonde->compte("supprimer tuto"), 1);
  EXPECT_TRUE(boutons("fuir question").empty());
  EXPECT_EQ(h.app().scene().enfants().front(), texte);
  sonde->envoyer({"supprimer bouton fuir"});  // twice is harmless
  EXPECT_EQ(sonde->compte("supprimer tuto"), 2);
}

// In a real game: the options take the button away, the next question makes a fresh one.
TEST(VueFuirPartie, AnAnsweredQuestionLeavesNoButtonAndTheNextQuestionMakesAFreshOne) {
  test::Jeu_Aides jeu;
  jeu.commencer(1, 1, 2);
  auto& vue = static_cast<Vue_Fuir_Jeu&>(jeu.manager("vue fuir"));
  const auto ancien = vue.bouton_fuir;
  ASSERT_TRUE(ancien);
  ASSERT_TRUE(jeu.p->repondre(true));
  EXPECT_FALSE(vue.bouton_fuir);
  EXPECT_TRUE(jeu.h->images_de("Graphismes/bouton fuir.png").empty());
  ASSERT_TRUE(jeu.p->continuer_reponse());
  jeu.h->millisecondes(300);
  ASSERT_TRUE(jeu.p->attendre_bouton("presser bouton repondre"));
  const auto boutons = jeu.p->bouton("fuir question");
  ASSERT_TRUE(boutons);
  EXPECT_NE(boutons, ancien);
  EXPECT_EQ(jeu.h->images_de("Graphismes/bouton fuir.png").size(), 1u);
  ASSERT_TRUE(vue.texte);
  EXPECT_EQ(vue.texte->texte(), "2") << "an answer spends no flee";
}

}  // namespace
