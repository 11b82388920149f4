#include <gtest/gtest.h>

#include <algorithm>

#include "Code/partie_essai.hpp"
#include "manager_jeu_fin_partie.hpp"
#include "tools.hpp"

namespace {

using tarvex::liste;
using test::PartieEssai;

struct CasRecord {
  const char* nom;
  const char* mode;
  int niveau;
  std::vector<std::string> verdicts;
  tarvex::ListeRef avant;  // null: no entry at all
  int score, precedent;
  std::vector<int> apres;  // the entry after the game
};

std::vector<int> nombres(const tarvex::Valeur& v) {
  std::vector<int> r;
  if (auto l = v.liste()) {
    for (const auto& e : l->elements) r.push_back(e.entier(-1));
  }
  return r;
}

class FinPartieRecords : public ::testing::TestWithParam<CasRecord> {};

// The score, the previous best handed to the panel, and the entry left in the table.
TEST_P(FinPartieRecords, ScoreAndBestOfTheModeAndEra) {
  const CasRecord& c = GetParam();
  PartieEssai p(c.mode, "medieval");
  p.director().niveau = c.niveau;
  p.reponses(c.verdicts);
  if (c.avant) {
    p.record(c.mode, "medieval", c.avant);
  } else {
    p.director().records->get(c.mode).dico()->membres.erase("medieval");
  }
  const auto autre = p.entree_record(c.mode, "antique");

  p.sonde->envoyer({"fin de partie", false});

  const auto ecran = p.premier("ecran fin partie");
  ASSERT_TRUE(ecran);
  EXPECT_EQ(ecran->at(2).entier(-1), c.score);
  EXPECT_EQ(ecran->at(3).entier(-1), c.precedent);
  EXPECT_EQ(nombres(p.entree_record(c.mode, "medieval")), c.apres);
  EXPECT_EQ(p.entree_record(c.mode, "antique"), autre) << "other eras are left alone";
  const auto sauve = p.sauvegarde();
  ASSERT_TRUE(sauve.is_array());
  EXPECT_EQ(sauve[14][c.mode]["medieval"], nlohmann::json(c.apres)) << "the save holds the new best";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FinPartieRecords,
    ::testing::Values(CasRecord{"challenge_beaten", "challenge", 3, {"bad", "bad"}, liste({2, 0}), 3, 2, {3}},
                      CasRecord{"challenge_equal_keeps_entry", "challenge", 3, {"good"}, liste({3, 7}), 3, 3, {3, 7}},
                      CasRecord{"challenge_below_keeps_entry", "challenge", 2, {}, liste({4, 0}), 2, 4, {4, 0}},
                      CasRecord{"empty_entry_counts_zero", "challenge", 1, {"bad"}, liste(), 1, 0, {1}},
                      CasRecord{"text_best_counts_zero", "challenge", 2, {}, liste({"x"}), 2, 0, {2}},
                      CasRecord{"missing_entry_is_made", "challenge", 2, {}, nullptr, 2, 0, {2}},
                      CasRecord{"blitz_counts_good_answers",
                                "blitz",
                                4,
                                {"good", "bad", "good", "good", "bad", "good", "good", "bad"},
                                liste({3, 0}),
                                5,
                                3,
                                {5}},
                      CasRecord{"blitz_zero_keeps_entry",
                                "blitz",
                                1,
                                {"bad", "bad", "bad", "bad", "bad", "bad", "bad", "bad"},
                                liste({0, 0}),
                                0,
                                0,
                                {0, 0}}),
    [](const ::testing::TestParamInfo<CasRecord>& i) { return std::string(i.param.nom); });

// A game continued from an old save that had no records table: the table is made whole, then updated.
TEST(FinPartieManager, MissingTableIsMadeWholeThenUpdated) {
  PartieEssai p("challenge", "moderne");
  p.director().records = nullptr;
  p.director().niveau = 4;
  p.sonde->envoyer({"fin de partie", false});
  ASSERT_TRUE(p.director().records);
  EXPECT_EQ(nombres(p.entree_record("challenge", "moderne")), std::vector<int>{4});
  EXPECT_EQ(nombres(p.entree_record("blitz", "antique")), (std::vector<int>{0, 0}));
  EXPECT_EQ(p.premier("ecran fin partie")->at(3).entier(-1), 0);
}

// Score, records, panel while the record still holds the game, then reset and save.
TEST(FinPartieManager, StepsRunInOrderAndThePanelSeesTheGame) {
  PartieEssai p("challenge", "antique");
  p.director().niveau = 2;
  p.reponses({"good", "bad", "good"});
  int niveau_vu = -1;
  std::string theme_vu;
  p.sonde->reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom != "ecran fin partie") return;
    niveau_vu = p.director().niveau;
    theme_vu = p.director().bdd;
  };
  p.sonde->envoyer({"fin de partie", false});

  std::vector<std::string> etapes;
  for (const auto& r : p.sonde->recus) {
    if (r.nom == "supprimer manager") etapes.push_back("supprimer " + r.charge->at(2).texte());
    if (r.nom == "ecran fin partie" || r.nom == "reinitialiser variables" || r.nom == "sauvegarder")
      etapes.push_back(r.nom);
  }
  // The crowns manager deletes itself on the panel's "supprimer couronnes".
  std::erase(etapes, "supprimer couronnes");
  EXPECT_EQ(etapes, (std::vector<std::string>{"supprimer vue question", "supprimer indice", "supprimer joker",
                                              "ecran fin partie", "reinitialiser variables", "sauvegarder"}));
  EXPECT_EQ(niveau_vu, 2);
  EXPECT_EQ(theme_vu, "antique");
  EXPECT_EQ(p.director().nombre_total_questions, 3);
}

// Once ended, the record holds its defaults and the save too: nothing is left to continue.
TEST(FinPartieManager, RecordIsResetAndSaved) {
  PartieEssai p("blitz", "contemporain");
  p.director().niveau = 3;
  p.director().checks = 8;
  p.director().numero_blitz_question = 8;
  p.director().nombre_fuir = 0;
  p.reponses({"good", "good"});
  p.sonde->envoyer({"fin de partie"});

  const Director& d = p.director();
  EXPECT_FALSE(d.partie_en_cours());
  EXPECT_EQ(d.niveau, 1);
  EXPECT_EQ(d.checks, 0);
  EXPECT_EQ(d.score, 0);
  EXPECT_EQ(d.nombre_fuir, 1);
  EXPECT_EQ(d.recap_reponses->taille(), 0U);
  EXPECT_EQ(nombres(p.entree_record("blitz", "contemporain")), std::vector<int>{2}) << "records survive the reset";
  const auto s = p.sauvegarde();
  ASSERT_TRUE(s.is_array());
  ASSERT_EQ(s.size(), 16U);
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(s[1], 1);
  EXPECT_EQ(s[6], 1);
  EXPECT_EQ(s[7], nlohmann::json::array({"nil"}));
  EXPECT_EQ(s[9], nlohmann::json::array());
  EXPECT_EQ(s[12], 0);
  EXPECT_EQ(s[13], 0);
  EXPECT_EQ(s[15], 0);
}

// The flee that fled the last question goes on after the game has ended inside it; the reset and saved
// record must stay clean. The stand-in flee sits where the flee manager sits on the bus, before the end of game.
TEST(FinPartieManager, FleeOfTheLastQuestionLeavesTheRecordClean) {
  PartieEssai p("challenge", "antique");
  p.director().niveau = 4;
  p.director().nombre_fuir = 2;
  p.reponses({"good", "bad"});
  test::Sonde fuite("fuite");
  auto& clients = tarvex::regisseur_signaux->liste_clients;
  std::erase(clients, &fuite);
  const auto fin = std::find(clients.begin(), clients.end(), &p.vue<Manager_Fin_Partie>("fin de partie"));
  clients.insert(fin, &fuite);
  fuite.reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom != "fuir question") return;
    fuite.envoyer({"supprimer/remplacer manager", "moteur jeu", "moteur jeu"});
    fuite.envoyer({"fin de partie", true});  // the engine's answer to "lancer question": no question left
    --p.director().nombre_fuir;              // the flee's own steps that follow
    fuite.envoyer({"sauvegarder"});
    fuite.envoyer({"supprimer bouton fuir"});
  };

  p.sonde->envoyer({"fuir question"});

  EXPECT_EQ(p.director().nombre_fuir, 1);
  EXPECT_FALSE(p.director().partie_en_cours());
  const auto s = p.sauvegarde();
  ASSERT_TRUE(s.is_array());
  EXPECT_EQ(s[6], 1) << "the saved flee stock is the default one";
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(nombres(p.entree_record("challenge", "antique")), std::vector<int>{4});
  EXPECT_TRUE(p.h.texte_visible(tools::UTF8("M\xE9ga victoire !")));
}

// A flee in a game that goes on is none of the end of game's business.
TEST(FinPartieManager, FleeDuringTheGameLeavesTheRecordAlone) {
  PartieEssai p("challenge", "antique");
  p.director().niveau = 4;
  p.director().nombre_fuir = 0;
  p.sonde->envoyer({"fuir question"});
  EXPECT_EQ(p.director().niveau, 4);
  EXPECT_EQ(p.director().nombre_fuir, 0);
  EXPECT_EQ(p.sonde->compte("reinitialiser variables"), 0);
  EXPECT_EQ(p.sonde->compte("sauvegarder"), 0);
}

// A second end of the same game would score the reset record over the first panel.
TEST(FinPartieManager, SecondEndOfTheSameGameIsIgnored) {
  PartieEssai p("challenge", "antique");
  p.director().niveau = 3;
  p.sonde->envoyer({"fin de partie", false});
  p.sonde->envoyer({"fin de partie", false});
  EXPECT_EQ(p.sonde->compte("ecran fin partie"), 1);
  EXPECT_EQ(p.h.lignes_contenant("la partie est deja finie"), 1);
  EXPECT_EQ(nombres(p.entree_record("challenge", "antique")), std::vector<int>{3});
}

// Without an era the table is not touched and the game still ends.
TEST(FinPartieManager, UnknownEraEndsWithoutTouchingRecords) {
  PartieEssai p("challenge", "antique");
  p.director().bdd = "";
  const auto avant = p.director().records->get("challenge").dico()->membres.size();
  p.sonde->envoyer({"fin de partie", false});
  EXPECT_EQ(p.h.lignes_contenant("record non mis a jour"), 1);
  EXPECT_EQ(p.director().records->get("challenge").dico()->membres.size(), avant);
  EXPECT_EQ(p.sonde->compte("sauvegarder"), 1);
}

// The end of game only acts while its game is running.
TEST(FinPartieManager, InactiveManagerDoesNothing) {
  PartieEssai p("challenge", "antique");
  p.sonde->envoyer({"supprimer manager", "fin de partie"});
  p.director().niveau = 5;
  p.sonde->recus.clear();
  p.sonde->envoyer({"fin de partie", false});
  EXPECT_EQ(p.sonde->compte("ecran fin partie"), 0);
  EXPECT_EQ(p.director().niveau, 5);
}

}  // namespace
