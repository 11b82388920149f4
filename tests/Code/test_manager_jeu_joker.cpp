#include <gtest/gtest.h>

#include "aides_essai.hpp"
#include "ges_text.hpp"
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
  EXPECT_TRUE(h.texte_visible("Je dirais"));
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
  EXPECT_FALSE(h.texte_visible("Je dirais"));
  EXPECT_FALSE(h.texte_visible("Gaulle"));
  EXPECT_TRUE(boutons("supprimer joker").empty());
  // Used once per question: the deleted joker ignores a second press.
  sonde->envoyer({"lancer joker"});
  EXPECT_EQ(h.director().nombre_joker, 1);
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

// The joker in a real game, tapped as a player would.
class ManagerJokerPartie : public ::testing::Test, public test::Jeu_Aides {
 protected:
  Vue_Joker_Jeu& vue() const { return static_cast<Vue_Joker_Jeu&>(manager("vue joker")); }
  // What the joker button shows: "-" without a button, "" for a button without a badge.
  std::string badge() const {
    if (!p->bouton("lancer joker")) return "-";
    return vue().rond && vue().texte ? vue().texte->texte() : std::string();
  }
  // The words of a text, one blank between them: the frame breaks its lines where it must.
  static std::string mots(const std::string& t) {
    std::istringstream in(t);
    std::string r;
    for (std::string m; in >> m;) r += (r.empty() ? "" : " ") + m;
    return r;
  }
  static std::string contenu(const std::shared_ptr<moteur::Groupe>& g) {
    std::string r;
    if (g) {
      for (const auto& e : g->enfants()) r += static_cast<moteur::Texte&>(*e).texte() + " ";
    }
    return mots(r);
  }
};

TEST_F(ManagerJokerPartie, AUseProposesTheRightAnswerOfTheShownRecordSpendsOneAndLeavesTheAnswerToThePlayer) {
  commencer(2, 1, 1);
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "2");
  const std::string bonne = test::Partie::reponse_juste();
  ASSERT_FALSE(bonne.empty());
  ASSERT_EQ(tarvex::Valeur(bonne), p->question_affichee()->at(2)) << "the engine answers the shown record's answer";
  const auto option = p->bouton("lancer reponse", [&](const tarvex::Valeur& v) { return v == tarvex::Valeur(bonne); });
  ASSERT_TRUE(option);
  const auto& l = *option->localisation;
  const double x = (l.at(1).nombre() + l.at(3).nombre()) / 2, y = (l.at(2).nombre() + l.at(4).nombre()) / 2;
  test::Sonde s;

  ASSERT_TRUE(p->taper_bouton("lancer joker"));
  EXPECT_EQ(h->director().nombre_joker, 1);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 1})) << "saved at once";
  std::string attendu = "\"" + bonne + "\"";
  std::replace(attendu.begin(), attendu.end(), '+', ' ');
  EXPECT_EQ(contenu(vue().texte_1), "Je dirais");
  EXPECT_EQ(vue().texte_aide, ges_text::accents(attendu + " "));
  EXPECT_EQ(contenu(vue().texte_ok), mots(ges_text::accents(attendu))) << "the whole answer, quoted";
  EXPECT_FALSE(p->bouton("lancer joker"));
  EXPECT_FALSE(p->bouton("lancer reponse")) << "the options are hidden under the frame";
  // A tap where the right option was answers nothing, during the flight nor on the frame.
  h->taper(x, y);
  h->millisecondes(Vue_Joker_Jeu::duree_vol_ms + 50);
  EXPECT_EQ(s.compte("lancer reponse"), 0);
  EXPECT_TRUE(h->texte_visible("Je dirais"));

  ASSERT_TRUE(p->taper_bouton("supprimer joker"));
  h->millisecondes(50);
  EXPECT_FALSE(h->texte_visible("Je dirais"));
  EXPECT_TRUE(h->images_de("Graphismes/bulle.png").empty());
  EXPECT_FALSE(p->bouton("lancer joker")) << "once per question";
  EXPECT_EQ(s.compte("lancer reponse"), 0) << "the joker does not answer for the player";
  // The player answers; the answer is judged like any other.
  ASSERT_TRUE(p->repondre(true));
  EXPECT_EQ(h->director().couronnes, 1);
  ASSERT_TRUE(p->continuer_reponse());
  h->millisecondes(300);
  ASSERT_TRUE(attendre_question());
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "") << "a stock of 1: no badge";
  EXPECT_TRUE(h->images_de("Graphismes/nombre.png").empty()) << "no badge on the joker nor on the hint";
}

TEST_F(ManagerJokerPartie, AJokerStaysSpentWhenTheProcessEndsWhileItsFrameIsShown) {
  commencer(2, 1, 1);
  ASSERT_TRUE(montrer_options());
  const std::string question = texte_question();
  ASSERT_TRUE(p->taper_bouton("lancer joker"));
  h->millisecondes(Vue_Joker_Jeu::duree_vol_ms + 50);
  ASSERT_TRUE(h->texte_visible("Je dirais"));
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_joker, 1);
  EXPECT_EQ(texte_question(), question) << "the same question, with its options";
  ASSERT_TRUE(p->attendre_bouton("lancer reponse"));
  h->millisecondes(100);
  EXPECT_EQ(badge(), "");
  EXPECT_FALSE(h->texte_visible("Je dirais"));
  ASSERT_TRUE(utiliser_et_fermer("lancer joker", "supprimer joker", Vue_Joker_Jeu::duree_vol_ms));
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_joker, 0);
  ASSERT_TRUE(p->attendre_bouton("lancer reponse"));
  h->millisecondes(100);
  EXPECT_EQ(badge(), "-");
}

// No aid is offered with a stock of 0, nor in blitz.
TEST_F(ManagerJokerPartie, NoAidButtonWithAStockOf0NorInBlitz) {
  auto aucune_aide = [](test::Jeu_Aides& jeu) {
    EXPECT_FALSE(jeu.p->bouton("fuir question"));
    ASSERT_TRUE(jeu.montrer_options());
    EXPECT_FALSE(jeu.p->bouton("lancer joker"));
    EXPECT_FALSE(jeu.p->bouton("lancer indice"));
    for (const char* image : {"Graphismes/bouton fuir.png", "Graphismes/bouton joker.png",
                              "Graphismes/bouton indice.png", "Graphismes/nombre.png"}) {
      EXPECT_TRUE(jeu.h->images_de(image).empty()) << image;
    }
    // Taps where the buttons would be do nothing.
    jeu.h->taper(tools::bord_droit - 150, tools::bord_bas - 40);
    jeu.h->taper(tools::bord_droit - 250, tools::bord_bas - 40);
    jeu.h->millisecondes(300);
    EXPECT_FALSE(jeu.h->texte_visible("Je dirais"));
    EXPECT_TRUE(jeu.h->images_de("Graphismes/bulle.png").empty());
    EXPECT_TRUE(jeu.p->bouton("lancer reponse"));
  };
  {
    SCOPED_TRACE("challenge");
    commencer(0, 0, 0);
    aucune_aide(*this);
    ASSERT_TRUE(repondre_et_continuer(true));
    aucune_aide(*this);
  }
  {
    SCOPED_TRACE("blitz");
    test::Jeu_Aides jeu;
    jeu.p->nouvelle_partie("moderne", "blitz");
    ASSERT_TRUE(jeu.attendre_question());
    const auto& d = jeu.h->director();
    EXPECT_EQ((std::vector<int>{d.nombre_joker, d.nombre_indice, d.nombre_fuir}), (std::vector<int>{0, 0, 0}));
    aucune_aide(jeu);
  }
}

}  // namespace
