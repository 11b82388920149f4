#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Code/bases_essai.hpp"
#include "harnais.hpp"
#include "manager_base_questions.hpp"

using tarvex::ListeRef;
using tarvex::Valeur;

namespace {

std::vector<std::string> textes(const Valeur& v) {
  std::vector<std::string> r;
  if (const auto l = v.liste()) {
    for (const auto& e : l->elements) r.push_back(e.est_texte() ? e.texte() : "<" + std::string(e.genre()) + ">");
  }
  return r;
}

class BaseQuestions : public ::testing::Test {
 protected:
  BaseQuestions() : h(test::Options_Harnais{.ressources = res.dossier}) {}
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
    sonde->envoyer({"lancer manager", "base questions"});
    h.director().bdd = "antique";
  }
  Valeur ouvrir() { return sonde->demander({"initialiser base de donnees"}); }
  Valeur lire(const char* diffic, Valeur id) { return sonde->demander({"choisir dans liste questions", diffic, id}); }
  Valeur compter(const char* diffic) { return sonde->demander({"nombre entrees bdd", diffic}); }

  test::Ressources_Essai res;
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(BaseQuestions, EachThemeAndDifficultyReadsItsOwnFile) {
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) res.theme(theme, 1, 2, 3);
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    h.director().bdd = theme;
    ASSERT_EQ(ouvrir(), Valeur(true)) << theme;
    for (const char* diffic : {"facile", "moyen", "difficile"}) {
      const std::string fichier = std::string(theme) + diffic;
      EXPECT_EQ(textes(lire(diffic, 1)).at(0), fichier + " 1") << fichier;
    }
    EXPECT_EQ(compter("facile"), Valeur(1));
    EXPECT_EQ(compter("moyen"), Valeur(2));
    EXPECT_EQ(compter("difficile"), Valeur(3));
  }
}

TEST_F(BaseQuestions, ColumnsAreReadByNameIntoTheRecordOrder) {
  // Columns in another order, an integer 0 for a two-option question, Latin-1 bytes and a '+'.
  res.creer_base("antiquefacile",
                 "CREATE TABLE questions (texte_reponse TEXT, choix4, indice TEXT, id INTEGER, choix3 TEXT, "
                 "reponse TEXT, choix2 TEXT, question TEXT, choix1 TEXT, extra TEXT);"
                 "INSERT INTO questions VALUES ('explication', 0, 'indice', 1, 'jamais vu', 'Charles+de Gaulle', "
                 "'Charles+de Gaulle', 'Qui ?', 'P' || char(233) || 'tain', 'x');"
                 "INSERT INTO questions VALUES ('e', 'quatre', 'i', 2, 'trois', 'un', 'deux', "
                 "CAST(X'C9636F6C65' AS TEXT), 'un', 'x');");
  res.base_simple("antiquemoyen", 0);
  res.base_simple("antiquedifficile", 1);
  ASSERT_EQ(ouvrir(), Valeur(true));
  EXPECT_EQ(textes(lire("facile", 1)),
            (std::vector<std::string>{"Qui ?", "Charles+de Gaulle", "indice", "explication", "P\xC3\xA9tain",
                                      "Charles+de Gaulle", "jamais vu", "0"}));
  // Byte 201 (capital E acute) is not one of the converted letters: it comes back as it is.
  EXPECT_EQ(textes(lire("facile", 2)).at(0),
            "\xC9"
            "cole");
  EXPECT_EQ(compter("moyen"), Valeur(0));
}

TEST_F(BaseQuestions, RowsWithHolesDuplicatesOrNoQuestion) {
  res.creer_base("antiquefacile",
                 "CREATE TABLE questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, "
                 "choix2 TEXT, choix3 TEXT, choix4 TEXT, texte_reponse TEXT);"
                 "INSERT INTO questions VALUES (1, 'q1', 'a', NULL, 'a', 'b', NULL, '0', NULL);"
                 "INSERT INTO questions VALUES (2, 'premiere', 'a', 'i', 'a', 'b', 'c', 'd', 'e');"
                 "INSERT INTO questions VALUES (2, 'derniere', 'b', 'i', 'a', 'b', 'c', 'd', 'e');"
                 "INSERT INTO questions VALUES (3, NULL, 'a', 'i', 'a', 'b', 'c', 'd', 'e');");
  res.base_simple("antiquemoyen", 1);
  res.base_simple("antiquedifficile", 1);
  ASSERT_EQ(ouvrir(), Valeur(true));
  EXPECT_EQ(compter("facile"), Valeur(4)) << "every row counts, duplicates included";

  struct Cas {
    Valeur id;
    std::vector<std::string> attendu;
  };
  const Cas cas[] = {
      {1, {"q1", "a", "", "", "a", "b", "", "0"}},           // NULL columns read as empty texts
      {2, {"derniere", "b", "i", "e", "a", "b", "c", "d"}},  // the last row of an id wins
      {3, {}},                                               // a row without its question counts as missing
      {4, {}},                                               // beyond the rows
      {0, {}},
      {-1, {}},
  };
  for (const auto& c : cas) {
    const Valeur r = lire("facile", c.id);
    ASSERT_TRUE(r.est_liste()) << c.id.en_texte();
    EXPECT_EQ(textes(r), c.attendu) << c.id.en_texte();
  }
}

TEST_F(BaseQuestions, AnIdThatIsNotAWholeNumberNeverReachesTheQuery) {
  res.theme("antique", 3, 3, 3);
  ASSERT_EQ(ouvrir(), Valeur(true));
  for (const Valeur& id : {Valeur("1"), Valeur("1 OR 1=1"), Valeur(1.5), Valeur(), Valeur(true)}) {
    const int avant = h.lignes_contenant("ERREUR : base de questions : identifiant de question invalide");
    const Valeur r = lire("facile", id);
    ASSERT_TRUE(r.est_liste()) << id.genre();
    EXPECT_EQ(r.liste()->taille(), 0u) << id.en_texte();
    EXPECT_EQ(h.lignes_contenant("ERREUR : base de questions : identifiant de question invalide"), avant + 1);
  }
}

TEST_F(BaseQuestions, AFaultyFileFailsTheWholeBankWithOneLineNamingIt) {
  struct Cas {
    const char* nom;
    const char* sql;  // nullptr: no file at all
    const char* raison;
  };
  const Cas cas[] = {
      {"manquant", nullptr, "ouverture impossible"},
      {"sans table", "CREATE TABLE autre (id INTEGER);", "table questions illisible (no such table: questions)"},
      {"sans colonne", "CREATE TABLE questions (id INTEGER, question TEXT);", "table questions illisible"},
  };
  for (const auto& c : cas) {
    res.theme("antique", 2, 2, 2);
    const std::string fichier = res.base("antiquemoyen");
    std::filesystem::remove(fichier);
    if (c.sql != nullptr) res.creer_base("antiquemoyen", c.sql);
    const int lignes = h.lignes_contenant("ERREUR"), nommees = h.lignes_contenant(fichier);

    EXPECT_EQ(ouvrir(), Valeur(false)) << c.nom;
    EXPECT_EQ(h.lignes_contenant("ERREUR"), lignes + 1) << c.nom;
    EXPECT_EQ(h.lignes_contenant(fichier), nommees + 1) << c.nom;
    const std::string debut = "ERREUR : base de questions " + fichier + " : " + c.raison;
    EXPECT_EQ(h.journal().back().rfind(debut, 0), 0u) << h.journal().back();
    EXPECT_EQ(std::filesystem::exists(fichier), c.sql != nullptr) << "opened read-only, never created";

    // A failed bank serves nothing, not even from its good files: no answer, never a record without rows.
    EXPECT_TRUE(compter("facile").absent()) << c.nom;
    EXPECT_TRUE(lire("facile", 1).absent()) << c.nom;
  }
  res.theme("antique", 2, 2, 2);
  EXPECT_EQ(ouvrir(), Valeur(true)) << "the next opening starts afresh";
  EXPECT_EQ(compter("moyen"), Valeur(2));
}

// A file that opens but whose pages cannot be read: each count or fetch that meets the damage answers nothing
// with one line, never a count or a record that would pass for no questions; what is whole is still read.
TEST_F(BaseQuestions, ADamagedPageFailsTheCountOrFetchThatMeetsIt) {
  struct Cas {
    const char* nom;
    std::vector<int> longues;  // rows whose explanation lies in overflow pages
    int page;                  // first damaged page
    bool compte;               // the count still works
    std::vector<int> lisibles, illisibles;
  };
  const Cas cas[] = {
      {"table page", {}, 2, false, {}, {1, 2, 3}},
      {"overflow pages of every row", {1, 2, 3}, 3, true, {}, {1, 2, 3}},
      {"overflow pages of one row", {2}, 3, true, {1, 3}, {2}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    res.theme("antique", 2, 2, 2);
    res.base_paginee("antiquemoyen", 3, c.longues);
    res.abimer_pages("antiquemoyen", c.page);
    ASSERT_EQ(ouvrir(), Valeur(true)) << "the schema page is whole";

    int erreurs = h.lignes_contenant("ERREUR");
    const Valeur n = compter("moyen");
    if (c.compte) {
      EXPECT_EQ(n, Valeur(3));
      EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs);
    } else {
      EXPECT_TRUE(n.absent()) << n.en_texte();
      EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs + 1);
      EXPECT_EQ(h.journal().back().rfind(
                    "ERREUR : base de questions " + res.base("antiquemoyen") + " : comptage impossible", 0),
                0u)
          << h.journal().back();
    }
    for (const int id : c.lisibles) EXPECT_EQ(textes(lire("moyen", id)).at(0), "antiquemoyen " + std::to_string(id));
    for (const int id : c.illisibles) {
      erreurs = h.lignes_contenant("ERREUR");
      EXPECT_TRUE(lire("moyen", id).absent()) << id;
      EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs + 1) << id;
      EXPECT_EQ(h.journal().back().rfind("ERREUR : base de questions " + res.base("antiquemoyen") +
                                             " : lecture de la question " + std::to_string(id) + " impossible",
                                         0),
                0u)
          << h.journal().back();
    }
    if (c.compte) {
      EXPECT_TRUE(lire("moyen", 4).est_liste()) << "beyond the rows is no row, not a failure";
    }
    EXPECT_EQ(compter("facile"), Valeur(2)) << "the other files are whole";
  }
}

// A query that never ends would freeze the game for good: questions must be a table with rows of its own.
TEST_F(BaseQuestions, QuestionsMustBeATableNeitherAViewNorAVirtualTable) {
  const std::string colonnes =
      "1 AS id, 'q' AS question, 'a' AS reponse, 'i' AS indice, 'a' AS choix1, 'b' AS choix2, 'c' AS choix3, "
      "'d' AS choix4, 'e' AS texte_reponse";
  struct Cas {
    const char* nom;
    std::string sql;
  };
  const Cas cas[] = {
      {"endless view",
       "CREATE VIEW questions AS WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k) "
       "SELECT i AS id, 'q' AS question, 'a' AS reponse, 'i' AS indice, 'a' AS choix1, "
       "'b' AS choix2, 'c' AS choix3, 'd' AS choix4, 'e' AS texte_reponse FROM k;"},
      {"view that ends",
       "CREATE TABLE t (x); INSERT INTO t VALUES (1); CREATE VIEW QUESTIONS AS SELECT " + colonnes + " FROM t;"},
      {"virtual table",
       "CREATE VIRTUAL TABLE questions USING fts5(id, question, reponse, indice, choix1, choix2, "
       "choix3, choix4, texte_reponse);"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    res.theme("antique", 2, 2, 2);
    res.creer_base("antiquedifficile", c.sql);
    const int erreurs = h.lignes_contenant("ERREUR");
    EXPECT_EQ(ouvrir(), Valeur(false));
    EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs + 1);
    EXPECT_EQ(h.journal().back(), "ERREUR : base de questions " + res.base("antiquedifficile") +
                                      " : table questions illisible (questions n'est pas une table)");
    EXPECT_TRUE(compter("difficile").absent());
  }
  res.creer_base("antiquedifficile",
                 "CREATE TABLE Questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, "
                 "choix2 TEXT, choix3 TEXT, choix4 TEXT, texte_reponse TEXT);");
  EXPECT_EQ(ouvrir(), Valeur(true)) << "a table, whatever the case of its name";
}

// Every query has a time limit: one that runs past it stops and fails like a damaged page.
TEST_F(BaseQuestions, AQueryPastItsTimeLimitStopsAndAnswersNothing) {
  struct Limite {
    std::chrono::milliseconds avant = Manager_Questions_Base::duree_max_requete;
    ~Limite() { Manager_Questions_Base::duree_max_requete = avant; }
  } garde;
  res.theme("antique", 5000, 2, 2);  // no index: the fetch reads every row
  ASSERT_EQ(ouvrir(), Valeur(true));
  EXPECT_EQ(textes(lire("facile", 5000)).at(0), "antiquefacile 5000");

  Manager_Questions_Base::duree_max_requete = std::chrono::milliseconds(0);
  const int erreurs = h.lignes_contenant("ERREUR");
  EXPECT_TRUE(lire("facile", 5000).absent());
  EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs + 1);
  EXPECT_EQ(h.journal().back(), "ERREUR : base de questions " + res.base("antiquefacile") +
                                    " : lecture de la question 5000 impossible (requete arretee apres 0 ms)");

  Manager_Questions_Base::duree_max_requete = garde.avant;
  EXPECT_EQ(textes(lire("facile", 4999)).at(0), "antiquefacile 4999") << "the next query has its own time";
}

TEST_F(BaseQuestions, AFileThatIsNotADatabaseOrAnUnknownThemeFailsWithoutCrashing) {
  res.theme("antique", 2, 2, 2);
  {
    std::ofstream f(res.base("antiquedifficile"), std::ios::binary | std::ios::trunc);
    f << "pas une base de donnees, juste du texte";
  }
  EXPECT_EQ(ouvrir(), Valeur(false));
  EXPECT_NE(h.journal().back().find(res.base("antiquedifficile")), std::string::npos) << h.journal().back();

  res.theme("antique", 2, 2, 2);
  for (const char* theme : {"../antique", "", "ANTIQUE"}) {
    h.director().bdd = theme;
    EXPECT_EQ(ouvrir(), Valeur(false)) << theme;
    EXPECT_NE(h.journal().back().find("theme inconnu"), std::string::npos) << h.journal().back();
  }
}

TEST_F(BaseQuestions, ANewOpeningReplacesTheConnectionsAndQuittingClosesThem) {
  res.theme("antique", 2, 2, 2);
  res.theme("moderne", 5, 5, 5);
  ASSERT_EQ(ouvrir(), Valeur(true));
  EXPECT_EQ(textes(lire("difficile", 2)).at(0), "antiquedifficile 2");
  h.director().bdd = "moderne";
  ASSERT_EQ(ouvrir(), Valeur(true));
  EXPECT_EQ(textes(lire("difficile", 2)).at(0), "modernedifficile 2");
  EXPECT_EQ(compter("facile"), Valeur(5));

  sonde->envoyer({"signal quitter"});
  EXPECT_TRUE(compter("facile").absent());
  EXPECT_TRUE(lire("facile", 1).absent());
  // An unknown word is an error line, never a slot.
  ASSERT_EQ(ouvrir(), Valeur(true));
  EXPECT_TRUE(compter("expert").absent());
  EXPECT_TRUE(lire("expert", 1).absent());
  EXPECT_EQ(h.lignes_contenant("difficulte inconnue \"expert\""), 2);
}

// Opened ahead (the loading screen's frames), the bank the game's start takes is the one opened then: its files
// gone meanwhile, it still reads them; a faulty file tried ahead says nothing then and fails the start as it would
// have without.
TEST_F(BaseQuestions, OpenedAheadTheStartTakesTheOpenedFilesAndAFaultyOneStillFailsIt) {
  struct Cas {
    const char* nom;
    bool prepare;     // frames stepped until the preparation is done; else the start opens everything
    bool sans_table;  // antiquemoyen has no questions table
    bool ouverte;
  };
  const Cas cas[] = {
      {"prepared", true, false, true},
      {"not yet", false, false, false},
      {"prepared, faulty", true, true, false},
  };
  for (const auto& c : cas) {
    res.theme("antique", 2, 3, 4);
    if (c.sans_table) res.creer_base("antiquemoyen", "CREATE TABLE autre (id INTEGER);");
    Manager_Questions_Base::preparer("antique");
    if (c.prepare) {
      for (int i = 0; i < 200 && h.app().travaux_en_avance() > 0; ++i) h.images(1);
      EXPECT_EQ(h.app().travaux_en_avance(), 0u) << c.nom;
    }
    const int lignes = h.lignes_contenant("ERREUR");
    // Files opened already read on, whatever becomes of them on disk; the others cannot open. The faulty one stays
    // for the start to find it faulty and say so, once.
    if (!c.sans_table) {
      for (const char* d : {"facile", "moyen", "difficile"})
        std::filesystem::remove(res.base(std::string("antique") + d));
    }
    EXPECT_EQ(ouvrir(), Valeur(c.ouverte)) << c.nom;
    if (c.ouverte) {
      EXPECT_EQ(textes(lire("difficile", 4)).at(0), "antiquedifficile 4") << c.nom;
      EXPECT_EQ(compter("moyen"), Valeur(3)) << c.nom;
      EXPECT_EQ(h.lignes_contenant("ERREUR"), lignes) << c.nom;
    } else {
      EXPECT_GE(h.lignes_contenant("ERREUR"), lignes + 1) << c.nom;
      EXPECT_TRUE(compter("facile").absent()) << c.nom;
    }
    if (c.sans_table) {
      EXPECT_EQ(h.lignes_contenant("table questions illisible (no such table: questions)"), 1) << c.nom;
    }
  }
}

TEST_F(BaseQuestions, OutsideAGameTheBankIgnoresEverything) {
  res.theme("antique", 2, 2, 2);
  sonde->envoyer({"supprimer manager", "base questions"});
  EXPECT_TRUE(ouvrir().absent());
  EXPECT_TRUE(compter("facile").absent());
  EXPECT_TRUE(lire("facile", 1).absent());
}

// The file name reaches SQLite as a URI: characters with a meaning there must not cut the path.
TEST(BaseQuestionsChemin, AResourcesFolderWithSpacesAndUriCharactersOpens) {
  test::Ressources_Essai res("oribelle bases %3F?#&=");
  test::Harnais h(test::Options_Harnais{.ressources = res.dossier});
  h.demarrer();
  test::Sonde sonde;
  sonde.envoyer({"lancer manager", "base questions"});
  h.director().bdd = "medieval";
  res.theme("medieval", 4, 5, 6);
  ASSERT_EQ(sonde.demander({"initialiser base de donnees"}), Valeur(true));
  EXPECT_EQ(sonde.demander({"nombre entrees bdd", "difficile"}), Valeur(6));
  EXPECT_EQ(textes(sonde.demander({"choisir dans liste questions", "moyen", 5})).at(0), "medievalmoyen 5");
}

}  // namespace

namespace {

// The databases the build ships: every id from 1 to the row count gives a complete record.
TEST(BaseQuestionsLivrees, EveryIdOfTheTwelveDatabasesGivesAFullRecord) {
  test::Harnais h;
  h.demarrer();
  test::Sonde sonde;
  sonde.envoyer({"lancer manager", "base questions"});
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    h.director().bdd = theme;
    ASSERT_EQ(sonde.demander({"initialiser base de donnees"}), Valeur(true)) << theme;
    for (const char* diffic : {"facile", "moyen", "difficile"}) {
      const int n = sonde.demander({"nombre entrees bdd", diffic}).entier(-1);
      EXPECT_GT(n, 0) << theme << diffic;
      for (int id = 1; id <= n; ++id) {
        const auto r = textes(sonde.demander({"choisir dans liste questions", diffic, id}));
        ASSERT_EQ(r.size(), 8u) << theme << diffic << " " << id;
        EXPECT_FALSE(r[0].empty()) << theme << diffic << " " << id;
      }
      EXPECT_TRUE(textes(sonde.demander({"choisir dans liste questions", diffic, n + 1})).empty());
    }
  }
}

}  // namespace
