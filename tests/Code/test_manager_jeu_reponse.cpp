#include <gtest/gtest.h>

#include "partie_sonde.hpp"

namespace {

struct Cas {
  const char* nom;
  const char* mode;
  const char* choisie;
  const char* verdict;   // appended to the record
  const char* texte;     // the answer screen's preparation
  const char* compteur;  // the counter moved
  int pas;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class ManagerReponse : public ::testing::TestWithParam<Cas> {};

TEST_P(ManagerReponse, JudgesByTheExactTextRecordsTheAnswerMovesOneCounterAndSaves) {
  const Cas c = GetParam();
  test::PartieSonde p;
  Director& d = p.h.director();
  d.mode = c.mode;
  d.diffic_en_cours = "difficile";
  d.recap_reponses->ajouter("good");
  d.recap_diffic_reponses->ajouter("facile");
  std::size_t verdicts_aux_checks = 0;
  p.suite = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom == "ajouter checks") verdicts_aux_checks = d.recap_reponses->taille();
  };
  p.sonde->envoyer({"lancer manager", "reponse"});
  const std::size_t debut = p.sonde->recus.size();
  p.sonde->envoyer({"reponse", c.choisie, "Charles+de Gaulle", "Il lance l'appel du 18 juin."});

  EXPECT_EQ(p.suite_de({"supprimer manager", "texte bonne reponse", "texte mauvaise reponse", "ajouter couronnes",
                        "ajouter trefles", "ajouter checks", "vue reponse", "sauvegarder"},
                       debut),
            (std::vector<std::string>{"supprimer manager", "supprimer manager", "supprimer manager", c.texte,
                                      c.compteur, "vue reponse", "sauvegarder"}));
  std::vector<std::string> aides;
  for (std::size_t i = debut; i < p.sonde->recus.size(); ++i) {
    if (p.sonde->recus[i].nom == "supprimer manager") aides.push_back(p.sonde->recus[i].charge->at(2).texte());
  }
  EXPECT_EQ(aides, (std::vector<std::string>{"indice", "joker", "fuir"}));
  const auto texte = p.recus(c.texte);
  ASSERT_EQ(texte.size(), 1u);
  EXPECT_EQ(texte[0].charge->at(2).texte(), "Charles+de Gaulle");
  EXPECT_EQ(texte[0].charge->at(3).texte(), "Il lance l'appel du 18 juin.");
  const auto compteur = p.recus(c.compteur);
  ASSERT_EQ(compteur.size(), 1u);
  EXPECT_EQ(compteur[0].charge->at(2).nombre(), c.pas);

  ASSERT_EQ(d.recap_reponses->taille(), 2u);
  EXPECT_EQ(d.recap_reponses->at(2).texte(), c.verdict);
  ASSERT_EQ(d.recap_diffic_reponses->taille(), 2u);
  EXPECT_EQ(d.recap_diffic_reponses->at(2).texte(), "difficile");
  if (std::string(c.mode) == "blitz") {
    EXPECT_EQ(verdicts_aux_checks, 2u) << "the verdict is in before the check";
  }
  const std::string sauve = p.h.lire_document("sauvegarde");
  EXPECT_NE(sauve.find(std::string("\"good\",\"") + c.verdict + "\""), std::string::npos) << sauve;
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, ManagerReponse,
    ::testing::Values(
        Cas{"ChallengeBonne", "challenge", "Charles+de Gaulle", "good", "texte bonne reponse", "ajouter couronnes", 1},
        Cas{"ChallengeMauvaise", "challenge", "Philippe+Petain", "bad", "texte mauvaise reponse", "ajouter trefles",
            -1},
        Cas{"ChallengeCasse", "challenge", "charles+de gaulle", "bad", "texte mauvaise reponse", "ajouter trefles", -1},
        Cas{"ChallengeSansPlus", "challenge", "Charles de Gaulle", "bad", "texte mauvaise reponse", "ajouter trefles",
            -1},
        Cas{"BlitzBonne", "blitz", "Charles+de Gaulle", "good", "texte bonne reponse", "ajouter checks", 1},
        Cas{"BlitzMauvaise", "blitz", "Philippe+Petain", "bad", "texte mauvaise reponse", "ajouter checks", 1}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(ManagerReponseEntrees, AnAnswerWithoutTextIsReportedAndJudgedWrong) {
  test::PartieSonde p;
  p.sonde->envoyer({"lancer manager", "reponse"});
  p.sonde->envoyer({"reponse"});
  EXPECT_EQ(p.h.lignes_contenant("ERREUR : reponse sans texte"), 1);
  EXPECT_EQ(p.sonde->compte("texte mauvaise reponse"), 1);
  EXPECT_EQ(p.sonde->compte("vue reponse"), 1);
  ASSERT_EQ(p.h.director().recap_reponses->taille(), 1u);
  EXPECT_EQ(p.h.director().recap_reponses->at(1).texte(), "bad");
}

TEST(ManagerReponseEntrees, ANumberReadFromTheBankMatchesTheSameTextOfTheOption) {
  test::PartieSonde p;
  p.sonde->envoyer({"lancer manager", "reponse"});
  p.sonde->envoyer({"reponse", "1914", 1914, "La guerre commence."});
  EXPECT_EQ(p.sonde->compte("texte bonne reponse"), 1);
  EXPECT_EQ(p.h.lignes_contenant("ERREUR : reponse"), 0);
}

TEST(ManagerReponseEntrees, AnInactiveManagerJudgesNothing) {
  test::PartieSonde p;
  p.sonde->envoyer({"reponse", "a", "a", "b"});
  EXPECT_EQ(p.sonde->compte("vue reponse"), 0);
  EXPECT_EQ(p.h.director().recap_reponses->taille(), 0u);
}

}  // namespace
