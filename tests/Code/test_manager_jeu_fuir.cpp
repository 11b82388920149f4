#include <gtest/gtest.h>

#include "aides_essai.hpp"
#include "vue_jeu_fuir.hpp"

namespace {

class ManagerFuir : public ::testing::Test, public test::Partie_Aides {
 protected:
  Vue_Fuir_Jeu& vue() { return static_cast<Vue_Fuir_Jeu&>(*h.regisseur().manager.at("vue fuir")); }
  void taper_fuir() { h.taper(tools::milieuX + 65, tools::bord_haut + 250); }
  // The stock text of the button on screen; empty without one.
  std::string texte_bouton() { return vue().texte ? vue().texte->texte() : std::string(); }
};

TEST_F(ManagerFuir, AFleeRelaunchesTheEngineSetsTheQuestionAsideShowsTheNextOneAndSavesTheNewStock) {
  demarrer(1, 1, 2);
  montrer_question();
  const auto ancien = vue().bouton_fuir;
  ASSERT_TRUE(ancien);
  int stock_a_la_question = -1;
  std::string etat_a_la_question;
  auto reaction = sonde->reaction;
  sonde->reaction = [&, reaction](const std::string& nom, const tarvex::Paquet& p) {
    if (nom == "lancer question") {
      stock_a_la_question = h.director().nombre_fuir;
      etat_a_la_question = etat("vue question");
    }
    reaction(nom, p);
  };
  sonde->recus.clear();
  questions_montrees = 0;
  taper_fuir();

  EXPECT_EQ(sonde->compte("fuir question"), 1);
  EXPECT_EQ(suite({"supprimer/remplacer manager", "virer question", "lancer question", "sauvegarder", "maj texte fuir",
                   "supprimer bouton fuir", "reponse"}),
            (std::vector<std::string>{"supprimer/remplacer manager | moteur jeu | moteur jeu", "virer question | fuir",
                                      "lancer question", "sauvegarder", "sauvegarder", "maj texte fuir"}))
      << "the shown question's save, then the new stock's; no reply is judged";
  EXPECT_EQ(questions_montrees, 1);
  EXPECT_EQ(stock_a_la_question, 2) << "the next question is shown with the old stock";
  EXPECT_EQ(etat_a_la_question, "actif") << "on a relaunched question screen";
  EXPECT_EQ(h.director().nombre_fuir, 1);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 1}));
  EXPECT_NE(vue().bouton_fuir, ancien) << "a new button for the new question";
  EXPECT_EQ(boutons("fuir question").size(), 1u);
  EXPECT_EQ(texte_bouton(), "1") << "made for 2, then brought up to date";
  EXPECT_EQ(h.textes("2").size(), 0u);
  // Nothing of an answer: no clover, crown or answer list moves.
  EXPECT_EQ(h.director().trefles, 5);
  EXPECT_EQ(h.director().couronnes, 0);
  EXPECT_EQ(h.director().recap_reponses->taille(), 0u);
}

TEST_F(ManagerFuir, TheBadgeReads2Then1ThenTheButtonGoesWithTheTutorial) {
  demarrer(1, 1, 2);
  montrer_question();
  EXPECT_EQ(texte_bouton(), "2");
  taper_fuir();
  EXPECT_EQ(texte_bouton(), "1");
  EXPECT_EQ(sonde->compte("supprimer tuto"), 0);

  sonde->recus.clear();
  taper_fuir();
  EXPECT_EQ(h.director().nombre_fuir, 0);
  EXPECT_EQ(suite({"maj texte fuir", "supprimer bouton fuir", "supprimer tuto"}),
            (std::vector<std::string>{"maj texte fuir", "supprimer tuto", "supprimer bouton fuir"}));
  EXPECT_TRUE(boutons("fuir question").empty());
  EXPECT_TRUE(h.images_de("Graphismes/bouton fuir.png").empty());
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(sonde->compte("virer question"), 1);

  // Later questions show no flee button at all.
  repondre_puis_question_suivante();
  EXPECT_TRUE(boutons("fuir question").empty());
}

TEST_F(ManagerFuir, AfterAFleeFromTwoTheQuestionAfterShowsTheButtonWithoutText) {
  demarrer(1, 1, 2);
  montrer_question();
  taper_fuir();
  montrer_options();
  repondre_puis_question_suivante();
  ASSERT_EQ(boutons("fuir question").size(), 1u);
  EXPECT_EQ(texte_bouton(), "");
  EXPECT_TRUE(h.textes("1").empty());
}

TEST_F(ManagerFuir, AStockOf3Shows3ThenTheNextQuestionShows2) {
  demarrer(1, 1, 3);
  montrer_question();
  EXPECT_EQ(texte_bouton(), "3");
  taper_fuir();
  EXPECT_EQ(texte_bouton(), "2");
  EXPECT_EQ(h.director().nombre_fuir, 2);
}

TEST_F(ManagerFuir, WithNoFleeLeftAPressSaysSoAndChangesNothing) {
  demarrer(1, 1, 0);
  EXPECT_EQ(sonde->demander({"get nombre fuir"}), tarvex::Valeur(0)) << "the question screen asks for no button";
  sonde->envoyer({"fuir question"});
  EXPECT_EQ(sonde->compte("manque fuir"), 1);
  EXPECT_EQ(sonde->compte("supprimer/remplacer manager"), 0);
  EXPECT_EQ(sonde->compte("virer question"), 0);
  EXPECT_EQ(sonde->compte("lancer question"), 0);
  EXPECT_EQ(h.director().nombre_fuir, 0);
}

TEST_F(ManagerFuir, OnceTheOptionsAreShownTheQuestionCannotBeFled) {
  demarrer(1, 1, 2);
  montrer_question();
  montrer_options();
  EXPECT_EQ(etat("vue fuir"), "inactif");
  EXPECT_TRUE(boutons("fuir question").empty());
  taper_fuir();
  EXPECT_EQ(sonde->compte("fuir question"), 0);
  EXPECT_EQ(h.director().nombre_fuir, 2);
}

}  // namespace
