#include <gtest/gtest.h>

#include "aides_essai.hpp"
#include "vue_jeu_joker.hpp"

namespace {

class ManagerJoker : public ::testing::Test, public test::Partie_Aides {
 protected:
  Vue_Joker_Jeu& vue() { return static_cast<Vue_Joker_Jeu&>(*h.regisseur().manager.at("vue joker")); }
  // The joker button as the player sees it.
  void taper_joker() { h.taper(tools::bord_droit - 150, tools::bord_bas - 40); }
};

TEST_F(ManagerJoker, AUseHidesTheQuestionRemovesTheButtonProposesTheAnswerThenSpendsAndSavesOneJoker) {
  demarrer(3, 1, 1);
  montrer_options();
  int stock_a_la_proposition = -1;
  auto reaction = sonde->reaction;
  sonde->reaction = [&, reaction](const std::string& nom, const tarvex::Paquet& p) {
    if (nom == "vue joker") stock_a_la_proposition = h.director().nombre_joker;
    reaction(nom, p);
  };
  sonde->recus.clear();
  taper_joker();

  EXPECT_EQ(suite({"suspendre manager", "supprimer bouton joker", "get reponse", "vue joker", "sauvegarder",
                   "maj texte joker", "manque joker"}),
            (std::vector<std::string>{"suspendre manager | vue question", "suspendre manager | indice",
                                      "suspendre manager | fuir", "supprimer bouton joker", "get reponse",
                                      "vue joker | Charles+de Gaulle", "sauvegarder", "maj texte joker"}));
  EXPECT_EQ(sonde->compte("lancer joker"), 1);
  EXPECT_EQ(stock_a_la_proposition, 3) << "spent after the proposal";
  EXPECT_EQ(h.director().nombre_joker, 2);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{2, 1, 1})) << "saved at once, not at the next question";
  for (const char* m : {"vue question", "indice", "vue indice", "fuir", "vue fuir"})
    EXPECT_EQ(etat(m), "suspendu") << m;
  EXPECT_EQ(etat("joker"), "actif");
  EXPECT_TRUE(boutons("lancer joker").empty());
  EXPECT_TRUE(h.texte_visible("je dirais"));
}

TEST_F(ManagerJoker, WithNoJokerLeftAPressSaysSoAndChangesNothing) {
  demarrer(0, 1, 1);
  EXPECT_EQ(sonde->demander({"get nombre joker"}), tarvex::Valeur(0)) << "the question screen asks for no button";
  sonde->envoyer({"lancer joker"});
  EXPECT_EQ(sonde->compte("manque joker"), 1);
  EXPECT_EQ(sonde->compte("suspendre manager"), 0);
  EXPECT_EQ(sonde->compte("sauvegarder"), 0);
  EXPECT_EQ(h.director().nombre_joker, 0);
  EXPECT_EQ(etat("vue question"), "actif");
}

TEST_F(ManagerJoker, TheStockRequestAnswersTheRecordsField) {
  demarrer(1, 1, 1);
  for (int stock : {0, 1, 3}) {
    h.director().nombre_joker = stock;
    EXPECT_EQ(sonde->demander({"get nombre joker"}), tarvex::Valeur(stock));
  }
}

TEST_F(ManagerJoker, ClosingBringsTheQuestionBackAndDeletesTheJokerWithEverythingItShowed) {
  demarrer(2, 1, 1);
  montrer_options();
  taper_joker();
  h.millisecondes(Vue_Joker_Jeu::duree_vol_ms + 50);
  sonde->recus.clear();
  h.taper(60, 200);

  // The probe hears a signal once its handlers are done, so the message comes after what it caused.
  EXPECT_EQ(
      suite({"perso fin doigt", "supprimer message joker", "lancer manager", "supprimer manager"}),
      (std::vector<std::string>{"perso fin doigt", "lancer manager | vue question", "lancer manager | indice",
                                "lancer manager | fuir", "supprimer manager | joker", "supprimer message joker"}));
  for (const char* m : {"vue question", "indice", "vue indice", "fuir", "vue fuir"}) EXPECT_EQ(etat(m), "actif") << m;
  EXPECT_EQ(etat("joker"), "inactif");
  EXPECT_EQ(etat("vue joker"), "inactif");
  for (const char* image :
       {"Graphismes/bouton joker.png", "Graphismes/bulle.png", "Graphismes/fleche.png", "Graphismes/nombre.png"}) {
    EXPECT_TRUE(h.images_de(image).empty()) << image;
  }
  EXPECT_FALSE(h.texte_visible("je dirais"));
  EXPECT_FALSE(h.texte_visible("Gaulle"));
  EXPECT_TRUE(boutons("supprimer joker").empty());
  // Used once per question: the deleted joker ignores a second press.
  sonde->envoyer({"lancer joker"});
  EXPECT_EQ(h.director().nombre_joker, 1);
}

TEST_F(ManagerJoker, AStockOf3ShowsTwoAtTheNextQuestionAndAStockOf1ShowsNoButtonAfterItsUse) {
  demarrer(3, 1, 1);
  montrer_options();
  taper_joker();
  h.millisecondes(200);
  h.taper(60, 200);
  repondre_puis_question_suivante();
  montrer_options();
  ASSERT_EQ(boutons("lancer joker").size(), 1u);
  EXPECT_EQ(vue().texte->texte(), "2");

  h.director().nombre_joker = 1;
  repondre_puis_question_suivante();
  montrer_options();
  EXPECT_EQ(vue().rond, nullptr);
  taper_joker();
  h.millisecondes(200);
  h.taper(60, 200);
  repondre_puis_question_suivante();
  montrer_options();
  EXPECT_TRUE(boutons("lancer joker").empty());
  EXPECT_TRUE(h.images_de("Graphismes/bouton joker.png").empty());
}

TEST_F(ManagerJoker, AnEngineWithNoAnswerGetsAnErrorLineAndTheJokerIsNotSpent) {
  demarrer(2, 1, 1);
  montrer_options();
  sonde->reaction = nullptr;  // nobody answers "get reponse"
  taper_joker();
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : joker"), 1);
  EXPECT_EQ(h.director().nombre_joker, 2);
  EXPECT_EQ(etat("vue question"), "actif");
  EXPECT_EQ(etat("indice"), "actif");
  EXPECT_EQ(boutons("lancer joker").size(), 1u) << "offered again";
  EXPECT_EQ(sonde->compte("vue joker"), 0);
}

}  // namespace
