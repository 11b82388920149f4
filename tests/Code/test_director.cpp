#include <gtest/gtest.h>

#include "gestionnaire_json.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"

using tarvex::Valeur;

namespace {

class Etat : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  std::string json_etat() { return tarvex::Gestionnaire_Json::texte(sonde->demander({"recuperer variables"})); }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(Etat, ResetGivesTheDefaultsAndKeepsTheRecords) {
  auto records = tarvex::dico();
  records->set("challenge", tarvex::dico());
  h.director().records = records;
  h.director().niveau = 9;
  h.director().bdd = "moderne";
  sonde->envoyer({"reinitialiser variables"});
  EXPECT_EQ(json_etat(), R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"challenge":{}},0] )");
}

TEST_F(Etat, ChangeThenReadGivesBackTheSameValues) {
  auto listes = tarvex::dico();
  listes->set("facile", tarvex::liste({3, 1}));
  listes->set("moyen", tarvex::liste());
  listes->set("difficile", tarvex::liste({7}));
  auto records = tarvex::dico();
  auto etat = tarvex::liste({"antique", 4, 2, 6, 0, 2, 3, listes, true, tarvex::liste({"good", "bad"}),
                             tarvex::liste({"facile", "moyen"}), "difficile", 0, 5, records, 3});
  sonde->envoyer({"changer variables", etat});
  // A records table is made whole as it is read.
  const std::string entiers = R"({"antique":[0,0],"contemporain":[0,0],"medieval":[0,0],"moderne":[0,0]})";
  EXPECT_EQ(
      json_etat(),
      R"(["antique",4,2,6,0,2,3,{"difficile":[7],"facile":[3,1],"moyen":[]},true,["good","bad"],["facile","moyen"],"difficile",0,5,)"
      R"({"blitz":)" +
          entiers + R"(,"challenge":)" + entiers + "},3] ");
  EXPECT_NE(h.director().liste_questions->at(1), Valeur("nil")) << "drawn lists are never taken for the marker";
}

TEST_F(Etat, TheStateListSharesItsListsWithTheDirector) {
  auto variables = sonde->demander({"recuperer variables"}).liste();
  ASSERT_TRUE(variables);
  h.director().recap_reponses->ajouter("good");
  EXPECT_EQ(variables->at(10).liste()->taille(), 1u);
}

TEST_F(Etat, WrongKindsAndMissingSlotsTakeTheirDefaultsWithALogLine) {
  auto etat = tarvex::liste(
      {"medieval", "trois", 2, 6, 1, 1, 1, 17, "oui", tarvex::liste({4}), tarvex::liste(), "enorme", 0, 0});
  sonde->envoyer({"changer variables", etat});
  EXPECT_EQ(h.director().bdd, "medieval");
  EXPECT_EQ(h.director().niveau, 1);
  EXPECT_EQ(h.director().couronnes, 2);
  EXPECT_EQ(h.director().liste_questions->at(1), Valeur("nil"));
  EXPECT_FALSE(h.director().options_affichees);
  EXPECT_EQ(h.director().recap_reponses->taille(), 0u);
  EXPECT_EQ(h.director().diffic_en_cours, "moyen");
  EXPECT_EQ(h.director().records, nullptr) << "a save without records leaves them absent";
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde : niveau"), 1);
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde : "), 5);
}

// A value of the right kind but out of range: the field takes its default, the rest of the game is kept.
TEST_F(Etat, ValuesOutOfRangeTakeTheirDefaultsAndNameTheirField) {
  struct Cas {
    std::size_t position;
    Valeur valeur;
    const char* champ;
  };
  const Cas cas[] = {
      {1, Valeur("../../etc/passwd"), "bdd"},
      {1, Valeur("Antique"), "bdd"},
      {2, Valeur(0), "niveau"},
      {3, Valeur(-1), "couronnes"},
      {4, Valeur(8), "trefles"},
      {4, Valeur(-2), "trefles"},
      {5, Valeur(4), "nombre_joker"},
      {6, Valeur(6), "nombre_indice"},
      {7, Valeur(4), "nombre_fuir"},
      {7, Valeur(-1), "nombre_fuir"},
      {13, Valeur(-5), "score"},
      {14, Valeur(-1), "checks"},
      {16, Valeur(-3), "numero_blitz_question"},
  };
  for (const auto& c : cas) {
    auto etat = tarvex::liste({"moderne", 3, 2, 6, 2, 4, 2, tarvex::liste({"nil"}), false, tarvex::liste({"good"}),
                               tarvex::liste({"facile"}), "difficile", 0, 0, tarvex::dico(), 2});
    etat->elements[c.position - 1] = c.valeur;
    const int avant = h.lignes_contenant(std::string("ERREUR TARVEX : sauvegarde : ") + c.champ);
    sonde->envoyer({"changer variables", etat});
    EXPECT_EQ(h.lignes_contenant(std::string("ERREUR TARVEX : sauvegarde : ") + c.champ), avant + 1) << c.champ;
    const auto lu = h.director().variables;
    const Valeur defauts[] = {0, 1, 0, 5, 1, 1, 1, Valeur(), false, Valeur(), Valeur(), "moyen", 0, 0, Valeur(), 0};
    for (std::size_t p = 1; p <= 16; ++p) {
      if (p == 15 || p == 8 || p == 10 || p == 11) continue;
      const Valeur attendu = p == c.position ? defauts[p - 1] : etat->at(p);
      EXPECT_EQ(tarvex::Gestionnaire_Json::texte(lu->at(p)), tarvex::Gestionnaire_Json::texte(attendu))
          << c.champ << " slot " << p;
    }
  }
}

TEST_F(Etat, AnswerListsOfDifferentLengthsAreBothEmptied) {
  auto etat = tarvex::liste({"moderne", 3, 2, 6, 2, 4, 2, tarvex::liste({"nil"}), false, tarvex::liste({"good", "bad"}),
                             tarvex::liste({"facile"}), "difficile", 0, 0, tarvex::dico(), 2});
  sonde->envoyer({"changer variables", etat});
  EXPECT_EQ(h.director().recap_reponses->taille(), 0u);
  EXPECT_EQ(h.director().recap_diffic_reponses->taille(), 0u);
  EXPECT_EQ(h.director().niveau, 3);
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde : recap_reponses"), 1);
}

TEST_F(Etat, QuitSavesOnlyOnceAGameHasStarted) {
  sonde->envoyer({"signal quitter"});
  EXPECT_FALSE(h.document_existe("sauvegarde"));
  h.director().sauv_ok = true;
  h.director().bdd = "contemporain";
  h.fermer_fenetre();
  ASSERT_TRUE(h.document_existe("sauvegarde"));
  EXPECT_EQ(h.lire_document("sauvegarde").rfind(R"(["contemporain",1,0,5)", 0), 0u);
}

TEST_F(Etat, SuspendingTheApplicationSavesAStartedGame) {
  h.suspendre();
  EXPECT_FALSE(h.document_existe("sauvegarde"));
  h.director().sauv_ok = true;
  h.director().bdd = "moderne";
  h.director().couronnes = 3;
  h.suspendre();
  ASSERT_TRUE(h.document_existe("sauvegarde"));
  EXPECT_EQ(h.lire_document("sauvegarde").rfind(R"(["moderne",1,3,5)", 0), 0u);
}

TEST_F(Etat, FontsAndSoundsAreRegisteredAtStart) {
  EXPECT_EQ(h.director().font1, "Comic Sans MS");
  EXPECT_EQ(h.director().font2, "#44 Font");
  EXPECT_EQ(h.director().font3, "#44 Font Shadow");
  EXPECT_EQ(h.director().font4, "Trebuchet MS");
}

TEST(Registre, NamesAndHierarchyAreComplete) {
  const auto& r = Director::registre();
  ASSERT_EQ(r.size(), 38u);
  EXPECT_EQ(r.front().first, "base questions");
  EXPECT_EQ(r.back().first, "vue partage");
  test::Harnais h;
  h.demarrer();
  const auto hierarchie = h.director().hierarchiser_managers();
  std::set<std::string> noms;
  for (const auto& [n, f] : r) noms.insert(n);
  for (const auto& [parent, enfants] : hierarchie) {
    EXPECT_TRUE(noms.count(parent)) << parent;
    for (const auto& e : enfants) EXPECT_TRUE(noms.count(e)) << e;
  }
  EXPECT_EQ(hierarchie.at("admin jeu").size(), 12u);
  EXPECT_EQ(hierarchie.at("moteur jeu").back(), "fin de partie");
}

}  // namespace
