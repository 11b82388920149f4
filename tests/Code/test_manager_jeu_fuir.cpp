#include <gtest/gtest.h>

#include "aides_essai.hpp"
#include "vue_jeu_fuir.hpp"

namespace {

class ManagerFuir : public ::testing::Test, public test::Partie_Aides {
 protected:
  void taper_fuir() { h.taper(tools::milieuX + 65, tools::bord_haut + 250); }
};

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

// The flee in a real game, tapped as a player would.
class ManagerFuirPartie : public ::testing::Test, public test::Jeu_Aides {
 protected:
  Vue_Fuir_Jeu& vue() const { return static_cast<Vue_Fuir_Jeu&>(manager("vue fuir")); }
  // What the flee button shows: "-" without a button, "" for a button without a stock.
  std::string badge() const {
    if (!p->bouton("fuir question")) return "-";
    return vue().texte ? vue().texte->texte() : std::string();
  }
  // Flees the question shown; checks that another one came and that the fled id was recorded.
  void fuir() {
    const int id = questions().numero_question;
    const std::string fichier = "questions_fuir_" + questions().nom_bdd;
    const std::string question = texte_question();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(p->taper_bouton("fuir question"));
    h->millisecondes(100);
    EXPECT_TRUE(p->bouton("presser bouton repondre")) << "the next question is there at once";
    EXPECT_NE(questions().numero_question, id);
    EXPECT_NE(texte_question(), question);
    const std::vector<int> fuies = historique(fichier);
    EXPECT_EQ(std::count(fuies.begin(), fuies.end(), id), 1) << fichier;
  }
};

TEST_F(ManagerFuirPartie, AFleeShowsAnotherQuestionRecordsTheFledOneAndSpendsOneUnitOnly) {
  commencer(1, 1, 2);
  auto& d = h->director();
  const int id = questions().numero_question;
  test::Sonde s;
  int stock_a_la_question = -1;
  s.reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom == "lancer question") stock_a_la_question = d.nombre_fuir;
  };
  fuir();
  EXPECT_EQ(s.compte("fuir question"), 1);
  EXPECT_EQ(stock_a_la_question, 2) << "the next question is shown with the old stock";
  EXPECT_EQ(d.nombre_fuir, 1);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(s.compte("lancer reponse"), 0);
  EXPECT_EQ(s.compte("reponse"), 0) << "no answer is judged";
  EXPECT_EQ(d.trefles, 5);
  EXPECT_EQ(d.couronnes, 0);
  EXPECT_EQ(d.recap_reponses->taille(), 0u);
  const auto liste = d.liste_questions->membre(d.diffic_en_cours).liste();
  ASSERT_TRUE(liste);
  EXPECT_EQ(std::find(liste->elements.begin(), liste->elements.end(), tarvex::Valeur(id)), liste->elements.end())
      << "the fled question left its list";
  EXPECT_TRUE(p->bouton("fuir question")) << "one left: the next question offers it again";
  EXPECT_EQ(h->images_de("Graphismes/bouton fuir.png").size(), 1u);
}

// Fleeing every question: each next question is made for the old stock and brought up to date.
TEST_F(ManagerFuirPartie, TheBadgeCountsDownAtEachFleeAndTheButtonGoesWithTheLast) {
  struct Cas {
    int stock;
    std::vector<std::string> badges;  // before the first flee, then after each
  };
  for (const Cas& c : {Cas{3, {"3", "2", "1", "-"}}, Cas{2, {"2", "1", "-"}}, Cas{1, {"", "-"}}}) {
    SCOPED_TRACE(c.stock);
    test::Jeu_Aides jeu;
    jeu.commencer(1, 1, c.stock);
    auto& vue = static_cast<Vue_Fuir_Jeu&>(jeu.manager("vue fuir"));
    std::vector<std::string> vus;
    auto lire = [&] { vus.push_back(!jeu.p->bouton("fuir question") ? "-" : vue.texte ? vue.texte->texte() : ""); };
    lire();
    EXPECT_FALSE(jeu.h->images_de("Graphismes/tuto fuir.png").empty()) << "a first game shows how to flee";
    for (int i = 0; i < c.stock; ++i) {
      ASSERT_TRUE(jeu.p->taper_bouton("fuir question"));
      jeu.h->millisecondes(100);
      lire();
    }
    EXPECT_EQ(vus, c.badges);
    EXPECT_EQ(jeu.h->director().nombre_fuir, 0);
    EXPECT_EQ(jeu.stocks_sauves(), (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(jeu.h->images_de("Graphismes/bouton fuir.png").empty());
    EXPECT_TRUE(jeu.h->images_de("Graphismes/tuto fuir.png").empty()) << "its tutorial goes with the button";
    EXPECT_TRUE(jeu.p->bouton("presser bouton repondre")) << "the question is still there to answer";
    // Later questions show no flee button at all.
    ASSERT_TRUE(jeu.repondre_et_continuer(true));
    EXPECT_FALSE(jeu.p->bouton("fuir question"));
    EXPECT_TRUE(jeu.h->images_de("Graphismes/bouton fuir.png").empty());
  }
}

TEST_F(ManagerFuirPartie, AfterAFleeFromTwoTheQuestionAfterTheNextShowsTheButtonWithoutText) {
  commencer(1, 1, 2);
  fuir();
  EXPECT_EQ(badge(), "1");
  ASSERT_TRUE(repondre_et_continuer(false));
  EXPECT_EQ(badge(), "");
  EXPECT_EQ(h->images_de("Graphismes/bouton fuir.png").size(), 1u);
  fuir();
  EXPECT_EQ(badge(), "-");
  EXPECT_EQ(h->director().nombre_fuir, 0);
}

TEST_F(ManagerFuirPartie, ShowingTheOptionsTakesTheFleeAwayFromThatQuestion) {
  commencer(1, 1, 2);
  ASSERT_TRUE(p->bouton("fuir question"));
  ASSERT_TRUE(montrer_options());
  EXPECT_FALSE(p->bouton("fuir question"));
  EXPECT_TRUE(h->images_de("Graphismes/bouton fuir.png").empty());
  h->taper(tools::milieuX + 65, tools::bord_haut + 250);  // where it was
  EXPECT_EQ(h->director().nombre_fuir, 2);
  ASSERT_TRUE(repondre_et_continuer(true));
  EXPECT_EQ(badge(), "2") << "the next question offers it again";
}

TEST_F(ManagerFuirPartie, AFleeStaysSpentWhenTheProcessEndsRightAfterIt) {
  commencer(1, 1, 2);
  const int fuie = questions().numero_question;
  const std::string fichier = "questions_fuir_" + questions().nom_bdd;
  fuir();
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_fuir, 1);
  EXPECT_EQ(badge(), "") << "a stock of 1: the button without text";
  EXPECT_NE(questions().numero_question, fuie) << "the fled question is not asked again";
  EXPECT_EQ(historique(fichier), std::vector<int>{fuie});
  fuir();
  EXPECT_EQ(badge(), "-");
  EXPECT_EQ(historique(fichier).size(), 2u);
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_fuir, 0);
  EXPECT_FALSE(p->bouton("fuir question"));
}

}  // namespace
