/*
 * Saves, loads and damages the game record, and checks that the game still starts. The record is a
 * JSON list of 16 slots in a fixed order; "sauvegarder" writes it from the Director's state and
 * "charger sauvegarde" fills that state again. An unreadable file is set aside as
 * "sauvegarde.illisible-..." and counts as absent. One with some wrong values is loaded with
 * defaults and copied to "sauvegarde.reparee-..." before the first overwrite, while a sound one
 * gets no copy. Tests of the start put their file in place before demarrer().
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "director.hpp"
#include "gestionnaire_json.hpp"
#include "harnais.hpp"

using tarvex::Valeur;

namespace {

class Sauvegardes : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  std::vector<std::string> fichiers_de_cote() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(h.documents)) {
      const auto n = e.path().filename().string();
      if (n.rfind("sauvegarde.illisible-", 0) == 0) r.push_back(n);
    }
    return r;
  }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(Sauvegardes, SaveAndLoadKeepTheWholeRecordIncludingDrawnLists) {
  auto& d = h.director();
  d.bdd = "moderne";
  d.niveau = 3;
  // With named members the list is written as a JSON object. Its keys come out in alphabetical
  // order, "difficile", "facile", "moyen", while the order inside each list is kept, 4 before 2.
  d.liste_questions = tarvex::liste();
  d.liste_questions->membres["facile"] = tarvex::liste({4, 2});
  d.liste_questions->membres["moyen"] = tarvex::liste({9});
  d.liste_questions->membres["difficile"] = tarvex::liste();
  d.recap_reponses->ajouter("good");
  d.recap_diffic_reponses->ajouter("facile");
  sonde->envoyer({"sauvegarder"});
  const std::string ecrit = h.lire_document("sauvegarde");
  // The theme is in slot 1, the level in 2, the question lists in 8, the answers and their
  // difficulties in 10 and 11, the records in 15. The tests below index the parsed JSON from 0, so
  // there the records are j[14].
  EXPECT_EQ(
      ecrit,
      R"(["moderne",3,0,5,1,1,1,{"difficile":[],"facile":[4,2],"moyen":[9]},false,["good"],["facile"],"moyen",0,0,null,0] )");

  // Empties the state, so that what is checked after the load can only come from the file.
  sonde->envoyer({"reinitialiser variables"});
  EXPECT_FALSE(d.partie_en_cours());
  sonde->envoyer({"charger sauvegarde"});
  EXPECT_EQ(d.bdd, "moderne");
  EXPECT_EQ(d.records, nullptr) << "null in slot 15 leaves the records absent";
  ASSERT_EQ(d.liste_questions->membre("facile").liste()->elements, (std::vector<Valeur>{4, 2}));
  sonde->envoyer({"sauvegarder"});
  // Saving again must give the same bytes, which also covers the slots not checked one by one
  // above.
  EXPECT_EQ(h.lire_document("sauvegarde"), ecrit);

  const auto brut = sonde->demander({"recuperer_sauvegarde"});
  ASSERT_TRUE(brut.est_liste());
  // Positions in a Liste count from 1, those in the parsed JSON arrays from 0: at(1) here is the
  // slot read as j[0] elsewhere.
  EXPECT_EQ(brut.liste()->at(1), Valeur("moderne"));
}

TEST_F(Sauvegardes, WithoutASaveTheRecordStaysAndTheNoteIsPrinted) {
  // Not the default level, which is 1, so a load that reset the record would show.
  h.director().niveau = 4;
  const char* ligne = "ERREUR TARVEX : *recuperer_sauvegarde* dans *sauvegarder* ne renvoie rien !";
  const int notes = h.lignes_contenant("TARVEX : sauvegarde vide"), erreurs = h.lignes_contenant(ligne);
  sonde->envoyer({"charger sauvegarde"});
  EXPECT_EQ(h.director().niveau, 4);
  EXPECT_EQ(h.lignes_contenant("TARVEX : sauvegarde vide"), notes + 1);
  EXPECT_TRUE(sonde->demander({"recuperer_sauvegarde"}).absent());
  EXPECT_EQ(h.lignes_contenant(ligne), erreurs + 1);
}

TEST_F(Sauvegardes, AnUnreadableSaveIsKeptAsideAndReadsAsAbsent) {
  // A list cut short, a text that is not JSON, valid JSON of the wrong kind (an object where a
  // list belongs) and an empty file.
  const std::string contenus[] = {R"(["antique",3,0,5,1,)", "pas du json", R"({"bdd":"antique"} )", ""};
  for (const auto& contenu : contenus) {
    for (const auto& f : fichiers_de_cote()) std::filesystem::remove(h.chemin_document(f));
    h.ecrire_document("sauvegarde", contenu);
    const int notes = h.lignes_contenant("TARVEX : sauvegarde vide");
    sonde->envoyer({"charger sauvegarde"});
    EXPECT_EQ(h.lignes_contenant("TARVEX : sauvegarde vide"), notes + 1) << contenu;
    EXPECT_FALSE(h.director().partie_en_cours());
    const auto cote = fichiers_de_cote();
    ASSERT_EQ(cote.size(), 1u) << contenu;
    EXPECT_EQ(h.lire_document(cote[0]), contenu) << "nothing is lost";
    EXPECT_FALSE(h.document_existe("sauvegarde"));
  }
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde illisible"), 4);
}

TEST_F(Sauvegardes, ASaveKilledAtAnyMomentLeavesAWholeState) {
  // A child saves in a loop, each state numbered twice, by its level and by the first easy question; it is
  // killed at random moments. Both stay in the ranges a save is read with.
  std::mt19937 hasard(12345);
  auto& d = h.director();
  d.bdd = "antique";
  // Ties the question to the level: level 3 goes with question 21. A file mixing two saves would
  // break the relation even if it still parsed.
  auto numero = [](int niveau) { return niveau * 7; };
  for (int essai = 0; essai < 40; ++essai) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    // The child has its own copy of the Director but writes to the same folder. It does not leave
    // its loop and ends by SIGKILL, so it runs none of the parent's checks or clean-up.
    if (enfant == 0) {
      // i runs from 1 to 9000 and starts again, as 9000 % 9000 + 1 = 1, which keeps the level and
      // the question bounded however long the child lives.
      for (int i = 1;; i = i % 9000 + 1) {
        d.niveau = i;
        d.liste_questions = std::make_shared<tarvex::Liste>();
        d.liste_questions->membres["facile"] = tarvex::liste({numero(i)});
        d.liste_questions->membres["moyen"] = tarvex::liste();
        d.liste_questions->membres["difficile"] = tarvex::liste();
        sonde->envoyer({"sauvegarder"});
      }
    }
    // The last child lives long enough to have saved at least once, for the read-back below.
    ::usleep(essai == 39 ? 200000 : std::uniform_int_distribution<unsigned>(200, 8000)(hasard));
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    if (!h.document_existe("sauvegarde")) continue;  // killed before its first save
    const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 16u);
    EXPECT_EQ(j[0], "antique");
    EXPECT_EQ(j[7]["facile"][0].get<int>(), numero(j[1].get<int>())) << "a state that was saved whole";
  }
  // What the last killed child left is what the next start of the game loads.
  ASSERT_TRUE(h.document_existe("sauvegarde"));
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
  // A second game on the same folder, as if the application were started again after the kill.
  test::Harnais suivant(test::Options_Harnais{.documents = h.documents});
  suivant.demarrer();
  test::Sonde s;
  s.envoyer({"charger sauvegarde"});
  EXPECT_EQ(suivant.director().bdd, "antique");
  EXPECT_EQ(suivant.director().niveau, j[1].get<int>());
  const auto faciles = suivant.director().liste_questions->membre("facile").liste();
  ASSERT_TRUE(faciles);
  EXPECT_EQ(faciles->at(1), Valeur(numero(j[1].get<int>())));
}

// ---- damaged documents: the game always starts ----

namespace fs = std::filesystem;

std::vector<std::string> commencant_par(const std::string& dossier, const std::string& debut) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const auto n = e.path().filename().string();
    if (n.rfind(debut, 0) == 0) r.push_back(n);
  }
  return r;
}

// A file that cannot be opened gives an empty string, which the caller has to check. Binary mode
// keeps the bytes unchanged for exact comparisons.
std::string fixture(const std::string& nom) {
  std::ifstream f(fs::path(ORIBELLE_FIXTURES_DIR) / "sauvegardes" / nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct SauvegardeAbimee {
  const char* nom;
  // Puts the obstacle at the path given: a damaged file, a folder or a pipe.
  std::function<void(const std::string& chemin)> preparer;
  const char* raison;  // in the line that sets it aside
};

void ecrire_brut(const std::string& chemin, const std::string& contenu) {
  // The stream is a temporary closed at the end of this statement, so the content is written out
  // before the game starts.
  std::ofstream(chemin, std::ios::binary) << contenu;
}

class SauvegardesAbimees : public ::testing::TestWithParam<SauvegardeAbimee> {};

// Each one once crashed, hung or misreported the start; each is set aside with one line and the game offers Jouer.
TEST_P(SauvegardesAbimees, AreSetAsideWithOneLineAndTheGameStarts) {
  const auto& c = GetParam();
  test::Harnais h;
  c.preparer(h.chemin_document("sauvegarde"));
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1u);
  EXPECT_EQ(h.lignes_contenant(std::string("ERREUR TARVEX : sauvegarde illisible (") + c.raison), 1);
  EXPECT_EQ(commencant_par(h.documents, "sauvegarde.illisible-").size(), 1u) << "kept, not deleted";
  // symlink_status does not follow links, so even a dangling link left at this path would be
  // noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(h.chemin_document("sauvegarde"))));
  // The next save has its place again.
  test::Sonde s;
  s.envoyer({"sauvegarder"});
  EXPECT_TRUE(nlohmann::json::parse(h.lire_document("sauvegarde")).is_array());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SauvegardesAbimees,
    ::testing::Values(
        SauvegardeAbimee{"CrochetsImbriques", [](const std::string& c) { ecrire_brut(c, std::string(20000, '[')); },
                         "imbrication trop profonde"},
        SauvegardeAbimee{"ObjetsImbriques",
                         [](const std::string& c) {
                           std::string objets;
                           for (int i = 0; i < 20000; ++i) objets += R"({"a":)";
                           // The closing braces match the opening ones, so the text is valid JSON
                           // and its depth of 20000 is the one ground for setting it aside.
                           ecrire_brut(c, objets + "0" + std::string(20000, '}'));
                         },
                         "imbrication trop profonde"},
        SauvegardeAbimee{"Dossier", [](const std::string& c) { fs::create_directory(c); },
                         "pas un fichier ordinaire mais un dossier"},
        SauvegardeAbimee{"Tube", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
                         "pas un fichier ordinaire mais un tube"},
        SauvegardeAbimee{"Vide", [](const std::string& c) { ecrire_brut(c, ""); }, "fichier vide"},
        // Far beyond what the game writes: set aside unread, whatever it holds.
        SauvegardeAbimee{"MillionDeQuestions",
                         [](const std::string& c) {
                           std::string ids;
                           // About 6.9 MB of digits and commas. The 1 put after the last comma
                           // keeps the JSON valid, so size is what gets it refused.
                           for (int i = 0; i < 1000000; ++i) ids += std::to_string(i) + ",";
                           ecrire_brut(c, R"(["antique",2,0,5,1,1,1,{"facile":[)" + ids +
                                              R"(1],"moyen":[],"difficile":[]},false,[],[],"moyen",0,0,null,0])");
                         },
                         "trop grand"},
        SauvegardeAbimee{"RecordsSansFin",
                         [](const std::string& c) {
                           std::string cles;
                           // 100000 keys make about 1.3 MB, which is too large, whereas the 20000
                           // keys of table_a_cles_inconnues, about 0.25 MB, are still read and
                           // then removed.
                           for (int i = 0; i < 100000; ++i) cles += R"("k)" + std::to_string(i) + R"(":[1],)";
                           ecrire_brut(c, R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"blitz":{)" + cles +
                                              R"("antique":[1]}},0])");
                         },
                         "trop grand"},
        SauvegardeAbimee{"Blancs", [](const std::string& c) { ecrire_brut(c, " \n\t "); }, "fichier vide"}),
    [](const auto& i) { return std::string(i.param.nom); });

// A save read with defaults in place of wrong values is copied aside before the first write over it.
TEST(FichiersReparation, ARepairedSaveIsCopiedBeforeItsFirstOverwriteAndWrittenBackWhole) {
  test::Harnais h;
  const std::string original = fixture("valeurs_de_travers");
  // fixture() shows a missing file only by an empty string; without this check the test would go
  // on with an empty save, which is another case.
  ASSERT_FALSE(original.empty());
  h.ecrire_document("sauvegarde", original);
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.director().bdd, "moderne");
  EXPECT_EQ(h.director().niveau, 1) << "\"trois\" took the default";
  test::Sonde s;
  s.envoyer({"sauvegarder"});
  const auto copies = commencant_par(h.documents, "sauvegarde.reparee-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(h.lire_document(copies[0]), original) << "byte for byte";
  EXPECT_EQ(
      h.lignes_contenant("ERREUR TARVEX : sauvegarde lu avec reparations (valeurs remplacees par defaut a la lecture), "
                         "original garde sous " +
                         copies[0]),
      1);
  // The file itself must be whole again: two modes with four themes each, every entry a list that
  // begins with 0.
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
  for (const char* mode : {"blitz", "challenge"}) {
    for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
      ASSERT_TRUE(j[14][mode][theme].is_array()) << mode << " " << theme << ": " << j[14].dump();
      EXPECT_EQ(j[14][mode][theme][0], 0) << mode << " " << theme;
    }
  }
  // Only the first write is preceded by a copy.
  s.envoyer({"sauvegarder"});
  EXPECT_EQ(commencant_par(h.documents, "sauvegarde.reparee-").size(), 1u);
}

// A save whose only damage is in its records table: the table is mended in place as it is read, and the copy is
// still kept, byte for byte, before the first save writes over it.
struct RecordsAbimes {
  const char* nom;
  // Raw JSON for slot 15, pasted as it stands into a save that is otherwise in order.
  std::string records;
  const char* ligne;
};

// GoogleTest finds this overload by the argument's type and shows the case name in its messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const RecordsAbimes& c, std::ostream* o) { *o << c.nom; }

class FichiersReparationRecords : public ::testing::TestWithParam<RecordsAbimes> {};

TEST_P(FichiersReparationRecords, TheOriginalIsKeptByteForByte) {
  const auto& c = GetParam();
  test::Harnais h;
  // Only slot 15 varies. The theme and level 3 belong to a game in progress, which must survive
  // the mending of the table.
  const std::string original = R"(["moderne",3,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,)" + c.records + ",0] ";
  h.ecrire_document("sauvegarde", original);
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.director().bdd, "moderne") << "the game in progress is kept";
  EXPECT_EQ(h.lignes_contenant(c.ligne), 1);
  test::Sonde s;
  s.envoyer({"sauvegarder"});
  const auto copies = commencant_par(h.documents, "sauvegarde.reparee-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(h.lire_document(copies[0]), original);
  // Only the eight known entries are written back.
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
  ASSERT_TRUE(j[14].is_object());
  // Two modes, so an unknown one such as "rapide" is gone, and four themes in each, even where the
  // table that was read lacked them.
  EXPECT_EQ(j[14].size(), 2u) << j[14].dump();
  for (const char* mode : {"blitz", "challenge"}) EXPECT_EQ(j[14][mode].size(), 4u) << j[14].dump();
}

// Puts n unknown keys inside "blitz" and adds one unknown mode, "rapide", which counts once
// whatever it contains: for n = 20000 the expected line says 20001. The eight known entries are
// all present.
std::string table_a_cles_inconnues(int n) {
  std::string inconnues;
  for (int i = 0; i < n; ++i) inconnues += R"("k)" + std::to_string(i) + R"(":[1],)";
  return R"({"blitz":{)" + inconnues + R"("antique":[2],"medieval":[3],"moderne":[4],"contemporain":[5]},)" +
         R"("rapide":{"antique":[9]},"challenge":{"antique":[6],"medieval":[7],"moderne":[8],"contemporain":[9]}})";
}

// First, a mode with one theme out of four beside a mode that is a string where an object belongs;
// then a blitz value of 15, beyond 8; last, a complete table buried in unknown keys.
INSTANTIATE_TEST_SUITE_P(
    Cas, FichiersReparationRecords,
    ::testing::Values(RecordsAbimes{"ModeQuiNestPasUnObjet", R"({"blitz":{"antique":[12]},"challenge":"haut"})",
                                    "ERREUR TARVEX : records : entrees manquantes ou invalides"},
                      RecordsAbimes{"BlitzAuDelaDe8",
                                    R"({"blitz":{"antique":[15],"medieval":[3],"moderne":[4],"contemporain":[5]},)"
                                    R"("challenge":{"antique":[6],"medieval":[7],"moderne":[8],"contemporain":[9]}})",
                                    "ERREUR TARVEX : records : entrees manquantes ou invalides"},
                      RecordsAbimes{"ClesInconnues", table_a_cles_inconnues(20000),
                                    "ERREUR TARVEX : records : 20001 cle(s) inconnue(s) retiree(s)"}),
    [](const auto& i) { return std::string(i.param.nom); });

// Values no game can leave in a save: each takes its default with a line naming it, the rest is kept.
struct HorsBornes {
  const char* nom;
  std::string sauvegarde;
  const char* ligne;
  // Checks that the value at fault took its default and, in several cases, that its neighbours
  // kept what was saved.
  std::function<void(const Director&)> verifier;
};

void PrintTo(const HorsBornes& c, std::ostream* o) { *o << c.nom; }

class FichiersHorsBornes : public ::testing::TestWithParam<HorsBornes> {};

TEST_P(FichiersHorsBornes, TakeTheirDefaultWithALine) {
  const auto& c = GetParam();
  test::Harnais h;
  h.ecrire_document("sauvegarde", c.sauvegarde);
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.lignes_contenant(c.ligne), 1) << c.ligne;
  c.verifier(h.director());
}

// recap and diffic are the inside of JSON lists, without brackets, so an empty text gives [].
// score, checks and numero fill slots 13, 14 and 16; the records in slot 15 stay null.
std::string blitz_avec(const std::string& recap, const std::string& diffic, int score, int checks, int numero) {
  return R"(["antique",1,0,5,0,0,0,["nil"],false,[)" + recap + "],[" + diffic + R"(],"facile",)" +
         std::to_string(score) + "," + std::to_string(checks) + ",null," + std::to_string(numero) + "] ";
}

// Joins n copies with commas and puts none after the last: fois(2, "7") gives 7,7 and n = 0 gives
// an empty text.
std::string fois(int n, const std::string& mot) {
  std::string r;
  for (int i = 0; i < n; ++i) r += (i == 0 ? "" : ",") + mot;
  return r;
}

// The arguments go in as raw JSON text, so a case can pass a number of any size or a whole object.
// They fill slots 2, 3 and 8.
std::string challenge_avec(const std::string& niveau, const std::string& couronnes, const std::string& listes) {
  return R"(["moderne",)" + niveau + "," + couronnes + ",5,1,1,1," + listes +
         R"(,false,["good"],["moyen"],"moyen",0,0,null,0] )";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FichiersHorsBornes,
    ::testing::Values(HorsBornes{"ScoreEnCours", blitz_avec(fois(2, R"("good")"), fois(2, R"("facile")"), 6, 2, 3),
                                 "ERREUR TARVEX : sauvegarde : score hors limites (6)",
                                 [](const Director& d) {
                                   EXPECT_EQ(d.score, 0);
                                   EXPECT_EQ(d.checks, 2);
                                   EXPECT_EQ(d.recap_reponses->taille(), 2u);
                                 }},
                      HorsBornes{"ChecksAuDelaDe8", blitz_avec("", "", 0, 14, 3),
                                 "ERREUR TARVEX : sauvegarde : checks hors limites (14)",
                                 [](const Director& d) { EXPECT_EQ(d.checks, 0); }},
                      HorsBornes{"NumeroBlitzAuDelaDe8", blitz_avec(R"("good")", R"("facile")", 0, 1, 40),
                                 "ERREUR TARVEX : sauvegarde : numero_blitz_question hors limites (40)",
                                 [](const Director& d) { EXPECT_EQ(d.numero_blitz_question, 0); }},
                      HorsBornes{"PlusDeReponsesQueDeChecks",
                                 blitz_avec(fois(9, R"("good")"), fois(9, R"("facile")"), 0, 3, 4),
                                 "ERREUR TARVEX : sauvegarde : recap_reponses hors limites (9)",
                                 [](const Director& d) {
                                   // Three checks with no answers fit no mode: no game to continue.
                                   EXPECT_EQ(d.recap_reponses->taille(), 0u);
                                   EXPECT_FALSE(d.partie_en_cours());
                                 }},
                      HorsBornes{"CouronnesAuDelaDuGain", challenge_avec("3", "12", R"(["nil"])"),
                                 "ERREUR TARVEX : sauvegarde : couronnes hors limites (12)",
                                 [](const Director& d) {
                                   // The crowns fall back to 0 while the level beside them stays
                                   // at 3. The next case is the reverse: the level returns to 1
                                   // and the 2 crowns stay.
                                   EXPECT_EQ(d.couronnes, 0);
                                   EXPECT_EQ(d.niveau, 3);
                                 }},
                      HorsBornes{"NiveauImmense", challenge_avec("1000000000", "2", R"(["nil"])"),
                                 "ERREUR TARVEX : sauvegarde : niveau hors limites (1000000000)",
                                 [](const Director& d) {
                                   EXPECT_EQ(d.niveau, 1);
                                   EXPECT_EQ(d.couronnes, 2);
                                 }},
                      HorsBornes{"ListeDeQuestionsSansFin",
                                 challenge_avec("2", "1",
                                                R"({"facile":[)" + fois(Director::max_questions_partie + 1, "7") +
                                                    R"(],"moyen":[1],"difficile":[2]})"),
                                 "ERREUR TARVEX : sauvegarde : liste_questions ne peut pas etre",
                                 [](const Director& d) {
                                   // The "facile" list is one question longer than
                                   // max_questions_partie, and the whole set gives way to the
                                   // "nil" marker, the same content the other saves here use for
                                   // no question lists.
                                   EXPECT_EQ(d.liste_questions->at(1), Valeur("nil"));
                                   EXPECT_EQ(d.niveau, 2);
                                 }}),
    [](const auto& i) { return std::string(i.param.nom); });

TEST(FichiersReparation, AWholeSaveIsWrittenOverWithoutACopy) {
  // The empty name stands for a start with no save at all.
  for (const char* nom : {"saine", ""}) {
    test::Harnais h;
    if (*nom != 0) h.ecrire_document("sauvegarde", fixture(nom));
    h.demarrer();
    h.millisecondes(1050);
    test::Sonde s;
    s.envoyer({"sauvegarder"});
    // Saved twice because a copy would come before an overwrite: with no file at the start, this
    // second save is the first to find one in its place.
    s.envoyer({"sauvegarder"});
    EXPECT_TRUE(commencant_par(h.documents, "sauvegarde.reparee-").empty()) << nom;
    EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde "), 0) << nom;
  }
}

}  // namespace
