#include <gtest/gtest.h>

#include "Code/bases_essai.hpp"
#include "aides_essai.hpp"
#include "ges_text.hpp"
#include "vue_jeu_indice.hpp"
#include "vue_jeu_joker.hpp"

namespace {

class ManagerIndice : public ::testing::Test, public test::Partie_Aides {
 protected:
  Vue_Indice_Jeu& vue() { return static_cast<Vue_Indice_Jeu&>(*h.regisseur().manager.at("vue indice")); }
  void taper_indice() { h.taper(tools::bord_droit - 250, tools::bord_bas - 40); }
  void fermer() {
    h.millisecondes(250);
    h.taper(60, 200);
  }
};

TEST_F(ManagerIndice, AUseHidesTheQuestionRemovesTheButtonShowsTheHintThenSpendsAndSavesOneHint) {
  demarrer(1, 5, 1);
  montrer_options();
  int stock_a_l_affichage = -1;
  auto reaction = sonde->reaction;
  sonde->reaction = [&, reaction](const std::string& nom, const tarvex::Paquet& p) {
    if (nom == "vue indice") stock_a_l_affichage = h.director().nombre_indice;
    reaction(nom, p);
  };
  sonde->recus.clear();
  taper_indice();

  EXPECT_EQ(sonde->compte("lancer indice"), 1);
  EXPECT_EQ(suite({"suspendre manager", "supprimer bouton indice", "get indice", "vue indice", "sauvegarder",
                   "maj texte indice"}),
            (std::vector<std::string>{"suspendre manager | vue question", "suspendre manager | joker",
                                      "suspendre manager | fuir", "supprimer bouton indice", "get indice",
                                      "vue indice | " + indice_question, "sauvegarder", "maj texte indice"}));
  EXPECT_EQ(stock_a_l_affichage, 5);
  EXPECT_EQ(h.director().nombre_indice, 4);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 4, 1})) << "saved at once, not at the next question";
  EXPECT_EQ(sonde->compte("perso doigt"), 0) << "the hint leaves the character alone";
  for (const char* m : {"vue question", "joker", "vue joker", "fuir", "vue fuir"}) EXPECT_EQ(etat(m), "suspendu") << m;
  EXPECT_TRUE(h.texte_visible("Londres"));

  fermer();
  EXPECT_EQ(sonde->compte("supprimer message indice"), 1);
  EXPECT_EQ(suite({"lancer manager", "supprimer manager"}),
            (std::vector<std::string>{"lancer manager | vue question", "lancer manager | joker",
                                      "lancer manager | fuir", "supprimer manager | indice"}));
  for (const char* m : {"vue question", "joker", "vue joker", "fuir", "vue fuir"}) EXPECT_EQ(etat(m), "actif") << m;
  EXPECT_EQ(etat("indice"), "inactif");
  EXPECT_FALSE(h.texte_visible("Londres"));
  EXPECT_TRUE(h.images_de("Graphismes/bouton indice.png").empty());
  EXPECT_TRUE(h.images_de("Graphismes/fleche.png").empty());
}

TEST_F(ManagerIndice, WithNoHintLeftAPressSaysSoAndChangesNothing) {
  demarrer(1, 0, 1);
  EXPECT_EQ(sonde->demander({"get nombre indice"}), tarvex::Valeur(0)) << "the question screen asks for no button";
  sonde->envoyer({"lancer indice"});
  EXPECT_EQ(sonde->compte("manque indice"), 1);
  EXPECT_EQ(sonde->compte("suspendre manager"), 0);
  EXPECT_EQ(sonde->compte("get indice"), 0);
  EXPECT_EQ(h.director().nombre_indice, 0);
}

TEST_F(ManagerIndice, HintThenJokerOnOneQuestionEachHidesAndBringsBackTheOtherAndBothAreSpent) {
  demarrer(2, 2, 1);
  montrer_options();
  taper_indice();
  EXPECT_EQ(etat("vue joker"), "suspendu");
  EXPECT_TRUE(h.images_de("Graphismes/bouton joker.png").empty()) << "hidden under the hint";
  fermer();
  ASSERT_EQ(boutons("lancer joker").size(), 1u);
  EXPECT_EQ(h.images_de("Graphismes/bouton joker.png").size(), 1u) << "back with the question";
  EXPECT_TRUE(boutons("lancer indice").empty());

  h.taper(tools::bord_droit - 150, tools::bord_bas - 40);
  EXPECT_EQ(etat("indice"), "suspendu");
  h.millisecondes(200);
  h.taper(60, 200);
  EXPECT_EQ(etat("indice"), "actif");
  EXPECT_EQ(etat("joker"), "inactif");
  EXPECT_EQ(etat("vue question"), "actif");
  EXPECT_TRUE(boutons("lancer indice").empty());
  EXPECT_TRUE(boutons("lancer joker").empty());
  EXPECT_EQ(h.director().nombre_indice, 1);
  EXPECT_EQ(h.director().nombre_joker, 1);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(h.texte_visible("Londres"));
  EXPECT_FALSE(h.texte_visible("Je dirais"));
}

TEST_F(ManagerIndice, AnEngineWithNoHintGetsAnErrorLineAndTheHintIsNotSpent) {
  demarrer(1, 2, 1);
  montrer_options();
  sonde->reaction = nullptr;
  taper_indice();
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : indice"), 1);
  EXPECT_EQ(h.director().nombre_indice, 2);
  EXPECT_EQ(etat("vue question"), "actif");
  EXPECT_EQ(boutons("lancer indice").size(), 1u);
}

// The hint in a real game, tapped as a player would.
class ManagerIndicePartie : public ::testing::Test, public test::Jeu_Aides {
 protected:
  Vue_Indice_Jeu& vue() const { return static_cast<Vue_Indice_Jeu&>(manager("vue indice")); }
  // What the hint button shows: "-" without a button, "" for a button without a badge.
  std::string badge() const {
    if (!p->bouton("lancer indice")) return "-";
    return vue().rond && vue().texte ? vue().texte->texte() : std::string();
  }
  // The words of a text, one blank between them: the frame breaks its lines where it must.
  static std::string mots(const std::string& t) {
    std::istringstream in(t);
    std::string r;
    for (std::string m; in >> m;) r += (r.empty() ? "" : " ") + m;
    return r;
  }
  std::string contenu() const {
    std::string r;
    if (vue().texte_ok) {
      for (const auto& e : vue().texte_ok->enfants()) r += static_cast<moteur::Texte&>(*e).texte() + " ";
    }
    return mots(r);
  }
};

TEST_F(ManagerIndicePartie, AUseShowsTheHintOfTheShownRecordSpendsOneAndTheQuestionComesBack) {
  commencer(1, 5, 1);
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "5");
  test::Sonde s;
  const tarvex::Valeur indice = s.demander({"get indice"});
  ASSERT_TRUE(indice.est_texte());
  ASSERT_FALSE(indice.texte().empty());
  ASSERT_EQ(indice, p->question_affichee()->at(3)) << "the engine answers the shown record's hint";

  ASSERT_TRUE(p->taper_bouton("lancer indice"));
  EXPECT_EQ(h->director().nombre_indice, 4);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 4, 1})) << "saved at once";
  EXPECT_EQ(contenu(), mots(ges_text::accents(indice.texte()))) << "the whole hint, nothing added";
  EXPECT_FALSE(p->bouton("lancer reponse")) << "the options are hidden under the frame";
  EXPECT_FALSE(p->bouton("lancer joker"));
  h->millisecondes(Vue_Indice_Jeu::duree_vol_ms + 50);
  ASSERT_TRUE(p->taper_bouton("supprimer indice"));
  h->millisecondes(50);
  EXPECT_TRUE(h->images_de("Graphismes/bulle.png").empty());
  EXPECT_TRUE(p->bouton("lancer reponse")) << "the question is back with its options";
  EXPECT_TRUE(p->bouton("lancer joker"));
  EXPECT_FALSE(p->bouton("lancer indice")) << "once per question";
  EXPECT_EQ(s.compte("lancer reponse"), 0);
  ASSERT_TRUE(repondre_et_continuer(false));
  EXPECT_EQ(h->director().trefles, 4) << "judged like any other answer";
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "4");
}

TEST_F(ManagerIndicePartie, AHintStaysSpentWhenTheProcessEndsWhileItsFrameIsShown) {
  commencer(1, 2, 1);
  ASSERT_TRUE(montrer_options());
  ASSERT_TRUE(p->taper_bouton("lancer indice"));
  h->millisecondes(Vue_Indice_Jeu::duree_vol_ms + 50);
  ASSERT_TRUE(p->bouton("supprimer indice"));
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_indice, 1);
  ASSERT_TRUE(p->attendre_bouton("lancer reponse"));
  h->millisecondes(100);
  EXPECT_EQ(badge(), "");
}

}  // namespace

namespace {

// A question whose hint column is NULL, empty or blank has no hint: a press shows no empty frame and spends
// nothing, the question and its options stay. A real hint from the same database is shown and spent.
TEST(IndiceVide, ANullEmptyOrBlankHintIsNeitherShownNorSpent) {
  struct Cas {
    const char* nom;
    const char* indice;  // SQL value of every row's hint
    bool montre;
  };
  const Cas cas[] = {
      {"NULL", "NULL", false}, {"empty", "''", false}, {"blanks", "'  '", false}, {"a hint", "'Londres'", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    test::Ressources_Essai res("oribelle-indice-vide");
    res.base_textes("antiquefacile", 5, c.indice, "'explication'");
    res.base_simple("antiquemoyen", 5);
    res.base_simple("antiquedifficile", 5);
    test::Harnais h(test::Options_Harnais{.ressources = res.dossier});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("antique");
    h.director().nombre_indice = 2;  // while the level screen is up
    ASSERT_TRUE(p.fermer_niveau());
    ASSERT_TRUE(p.attendre_bouton("presser bouton repondre", 3000));
    ASSERT_TRUE(p.taper_bouton("presser bouton repondre"));
    ASSERT_TRUE(p.attendre_bouton("lancer indice", 3000));
    h.millisecondes(100);
    const int lignes = h.lignes_contenant("ERREUR TARVEX : indice sans texte a montrer");

    ASSERT_TRUE(p.taper_bouton("lancer indice"));
    h.millisecondes(Vue_Indice_Jeu::duree_vol_ms + 50);
    EXPECT_EQ(h.director().nombre_indice, c.montre ? 1 : 2);
    EXPECT_EQ(test::stocks_sauves_dans(h).at(1), c.montre ? 1 : 2) << "saved spent only when spent";
    EXPECT_EQ(h.images_de("Graphismes/bulle.png").empty(), !c.montre);
    EXPECT_EQ(p.bouton("supprimer indice") == nullptr, !c.montre);
    EXPECT_EQ(p.bouton("lancer reponse") != nullptr, !c.montre) << "the options stay for a hint not shown";
    EXPECT_EQ(p.bouton("lancer indice") != nullptr, !c.montre) << "and so does its button";
    EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : indice sans texte a montrer"), lignes + (c.montre ? 0 : 1));
    EXPECT_EQ(h.texte_visible("Londres"), c.montre);
  }
}

}  // namespace
