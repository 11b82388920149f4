/*
 * Tests the question compiler at three levels: the rules for one file (valider), the comparisons
 * between questions and files (doublons, recoupements), and the whole build into an SQLite
 * database (compiler). Fixture files, or blocks put together in memory by banc, become Source
 * values; the checks turn these into messages, which textes flattens to strings. Expected messages
 * are written out as text, so rewording one in the compiler means changing it here as well. Tests
 * on the Questions class prepare the fonts first because text is measured with them; the
 * Recoupements tests run without that step.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Moteur/polices.hpp"
#include "compilateur.hpp"
#include "ges_text.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path dossier_fixtures = fs::path(ORIBELLE_FIXTURES_DIR) / "questions";

// Fixtures hold one or two questions, far below the real minimum.
const compilateur::Reglages petites{1};

// The bare name is passed beside the path, so that messages begin with "bonne.txt" and not with a
// folder that differs from one machine to the next.
compilateur::Source fixture(const std::string& nom) { return compilateur::lire(dossier_fixtures / nom, nom); }

// Keeps the order of the messages, so a whole list can be compared in one EXPECT_EQ and printed on
// failure; an empty result then means that no rule objected.
std::vector<std::string> textes(const std::vector<compilateur::Message>& messages) {
  std::vector<std::string> r;
  for (const auto& m : messages) r.push_back(m.texte());
  return r;
}

// Fonts are prepared before and closed after each test, so these tests can run alone or in another
// order. If the preparation returns errors, the ASSERT in SetUp keeps the test body from running.
class Questions : public ::testing::Test {
 protected:
  // Other tests start and stop the engine, which closes the fonts.
  void SetUp() override { ASSERT_EQ(compilateur::preparer_polices(ORIBELLE_RES_DIR), std::vector<std::string>{}); }
  // Without an engine to close them, the fonts opened for measuring would outlive the test.
  void TearDown() override { moteur::Polices::instance().fermer(); }
};

TEST_F(Questions, EachBrokenRuleIsReportedWithFileQuestionAndRule) {
  // A row passes when its fixture yields a single message that starts with "<fichier>: question 2:
  // <regle>: " and holds detail somewhere. To cover a new rule, add a fixture whose first question
  // is good and whose second breaks that rule alone, then a row here.
  struct Cas {
    const char* fichier;
    const char* regle;
    const char* detail;  // a piece of the message's detail
  };
  // Each fixture: one good question, then a second one breaking exactly one rule.
  const Cas cas[] = {
      {"format_ligne_inconnue.txt", "format", "line 14: unknown line 'R: Allemagne'"},
      {"format_trois_options.txt", "format", "3 options"},
      {"format_deux_etoiles.txt", "format", "2 options marked '*'"},
      {"format_sans_indice.txt", "format", "no 'I:' line"},
      {"format_quatrieme_zero.txt", "format", "fourth option \"0\""},
      {"caractere_majuscule.txt", "character", "U+00C9 'É' in the explanation"},
      {"caractere_apostrophe.txt", "character", "U+2019"},
      {"caractere_latin1.txt", "character", "invalid UTF-8 byte 0xE8 in option 4"},
      {"double_espace.txt", "double-space", "in the question"},
      {"espace_debut.txt", "leading-space", "the hint starts with a space"},
      {"espace_apres_plus.txt", "leading-space", "space after its '+'"},
      {"espace_fin.txt", "trailing-space", "the explanation ends with a space"},
      {"plus_hors_option.txt", "plus-outside-option", "in the hint"},
      {"plus_multiple.txt", "plus-count", "option 1"},
      {"guillemet.txt", "double-quote", "option 1"},
      {"apostrophe_guillemet.txt", "single-quote", "in the explanation at ''M'enfin !'"},
      {"texte_vide.txt", "empty-text", "the hint is empty"},
      {"option_double.txt", "duplicate-option", "options 1 and 3 read 'Joseph Joffre'"},
      {"largeur_option.txt", "option-width", "'Constantinople la grande'"},
      {"lignes_question.txt", "question-lines", "3 lines, at most 2 with four options"},
      {"lignes_question_deux_options.txt", "question-lines", "4 lines, at most 3 with two options"},
      // Three lines without the space the screen appends, four with it.
      {"lignes_question_espace_finale.txt", "question-lines", "4 lines"},
      {"lignes_indice.txt", "hint-lines", "5 lines, at most 4"},
      {"lignes_explication.txt", "explanation-lines", "8 lines, at most 7"},
      {"question_double.txt", "duplicate-question", "same text as question 1"},
  };
  for (const auto& c : cas) {
    const auto messages = textes(compilateur::valider(fixture(c.fichier), petites));
    // Exactly one message shows that the rule fires and that the same mistake sets off no second
    // rule. It also guards messages[0] below. A wrong count ends the test, so the rows after it
    // are not tried.
    ASSERT_EQ(messages.size(), 1u) << c.fichier << ":\n" << ::testing::PrintToString(messages);
    const std::string debut = std::string(c.fichier) + ": question 2: " + c.regle + ": ";
    // With a start position of 0, rfind can match nowhere but at the beginning, which makes it a
    // starts-with test.
    EXPECT_EQ(messages[0].rfind(debut, 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(c.detail), std::string::npos) << messages[0];
  }
}

TEST_F(Questions, GoodFilePassesAtEverySizeLimitButNotBelowTheMinimumCount) {
  // Its two-option question takes three lines: the same text with four options fails (see above).
  const auto source = fixture("bonne.txt");
  EXPECT_EQ(textes(compilateur::valider(source, petites)), std::vector<std::string>{});
  // Under the default settings the same file gives the count message and nothing else. That rule
  // concerns the file as a whole, so the message carries no question number.
  EXPECT_EQ(textes(compilateur::valider(source)),
            std::vector<std::string>{"bonne.txt: question-count: 2 questions, at least 40 needed"});
}

TEST_F(Questions, ApostrophesAfterALetterAreNoQuotation) {
  // Counterpart of apostrophe_guillemet.txt above: an apostrophe that opens a quotation is
  // reported, one that follows a letter, as in "l'appel", must pass.
  EXPECT_EQ(textes(compilateur::valider(fixture("apostrophes_permises.txt"), petites)), std::vector<std::string>{});
}

TEST_F(Questions, SourceIsReadInFileOrderWithTheMarkedOption) {
  const auto source = fixture("bonne.txt");
  ASSERT_EQ(source.questions.size(), 2u);
  EXPECT_TRUE(source.format.empty());
  const auto& q1 = source.questions[0];
  EXPECT_EQ(q1.numero, 1);
  EXPECT_EQ(q1.ligne, 3);  // after the comment and the blank line
  EXPECT_EQ(q1.question, "Qui lance l'appel du 18 juin 1940 à la radio de Londres ?");
  // The '+' stays in the parsed option. It is part of the text that goes into the database, where
  // the next test expects it again.
  EXPECT_EQ(q1.choix,
            (std::vector<std::string>{"Philippe Pétain", "Charles+de Gaulle", "Paul Reynaud", "Jean Moulin"}));
  // bonne counts from 0 while numero counts from 1: the marked second option gives 1 here, the
  // marked first option of question 2 gives 0.
  EXPECT_EQ(q1.bonne, 1);
  EXPECT_EQ(q1.indice, "Ce général a rejoint Londres la veille.");
  const auto& q2 = source.questions[1];
  EXPECT_EQ(q2.numero, 2);
  EXPECT_EQ(q2.choix, (std::vector<std::string>{"Oui", "Non"}));
  EXPECT_EQ(q2.bonne, 0);
}

TEST_F(Questions, DatabaseHoldsLatin1RowsInFileOrder) {
  // The process id keeps test processes running at the same time out of each other's folder;
  // remove_all clears what an interrupted run with the same id may have left.
  const fs::path dossier = fs::temp_directory_path() / ("oribelle_questions_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  // Neither dossier nor Donnees exists at this point, so compiler has to create the parent folders
  // itself.
  const fs::path base = dossier / "Donnees" / "bonne.db";
  const auto r = compilateur::compiler(ORIBELLE_RES_DIR, dossier_fixtures / "bonne.txt", base, petites, "bonne.txt");
  ASSERT_TRUE(r.reussi()) << ::testing::PrintToString(r.erreurs);
  // One question of two has two options, hence 50%. The two kinds are counted apart: the
  // four-option question has its second option marked, giving 0/1/0/0, and the two-option one its
  // first, giving 1/0.
  EXPECT_EQ(r.resume,
            "bonne.txt: 2 questions, two options 1 (50%), right answer 1/2/3/4: 0/1/0/0, two-option 1/2: 1/0");
  EXPECT_FALSE(fs::exists(fs::path(base).concat(".tmp")));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> colonnes;
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA table_info(questions)", -1, &st, nullptr), SQLITE_OK);
  // Columns 1 and 2 of a table_info row are the column's name and declared type. Joined by a
  // space, they let one comparison cover names, types and order.
  while (sqlite3_step(st) == SQLITE_ROW)
    colonnes.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))) + " " +
                       reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
  sqlite3_finalize(st);
  EXPECT_EQ(colonnes,
            (std::vector<std::string>{"id INTEGER", "question TEXT", "reponse TEXT", "indice TEXT", "choix1 TEXT",
                                      "choix2 TEXT", "choix3 TEXT", "choix4 TEXT", "texte_reponse TEXT"}));

  // Same order as the SELECT below after id: noms[i] names result column i + 1. Adding a column
  // means changing this list, the SELECT and the loop bound of 8 together.
  const char* const noms[] = {"question", "reponse", "indice", "choix1", "choix2", "choix3", "choix4", "texte_reponse"};
  std::vector<std::map<std::string, std::string>> lignes;
  std::vector<long long> ids;
  ASSERT_EQ(sqlite3_prepare_v2(db,
                               "SELECT id, question, reponse, indice, choix1, choix2, choix3, choix4, texte_reponse "
                               "FROM questions ORDER BY rowid",
                               -1, &st, nullptr),
            SQLITE_OK);
  while (sqlite3_step(st) == SQLITE_ROW) {
    EXPECT_EQ(sqlite3_column_type(st, 0), SQLITE_INTEGER);
    ids.push_back(sqlite3_column_int64(st, 0));
    auto& ligne = lignes.emplace_back();
    for (int i = 0; i < 8; ++i) {
      // The type is asked before the text is read, because sqlite3_column_text may convert the
      // value and the reported type is undefined after a conversion. TEXT is required in all eight
      // columns, so an unused option may be neither NULL nor a number.
      EXPECT_EQ(sqlite3_column_type(st, i + 1), SQLITE_TEXT) << noms[i];
      // The length comes from SQLite, so the stored bytes are copied as they are. They are
      // Latin-1, so compare them with escaped bytes or convert them first.
      ligne[noms[i]] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i + 1)),
                                   static_cast<std::size_t>(sqlite3_column_bytes(st, i + 1)));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);

  EXPECT_EQ(ids, (std::vector<long long>{1, 2}));
  ASSERT_EQ(lignes.size(), 2u);
  const auto& q1 = lignes[0];
  // A \x escape takes in every hexadecimal digit that follows it. These literals work because the
  // next character is 't', 'n', 'r' or a space; before a letter from a to f the literal would have
  // to be split in two.
  EXPECT_EQ(q1.at("choix1"), "Philippe P\xE9tain");  // é as the single byte 233
  EXPECT_EQ(q1.at("question"), "Qui lance l'appel du 18 juin 1940 \xE0 la radio de Londres ?");
  EXPECT_EQ(q1.at("reponse"), "Charles+de Gaulle");
  // reponse repeats the text of the right option, '+' included, rather than its number, so both
  // columns must hold the same bytes.
  EXPECT_EQ(q1.at("choix2"), q1.at("reponse"));
  // The final space is not in the source: it is appended to indice and texte_reponse but not to
  // question, as the round trip below confirms.
  EXPECT_EQ(q1.at("indice"), "Ce g\xE9n\xE9ral a rejoint Londres la veille. ");
  EXPECT_EQ(q1.at("choix4"), "Jean Moulin");
  const auto& q2 = lignes[1];
  EXPECT_EQ(q2.at("reponse"), "Oui");
  EXPECT_EQ(q2.at("choix1"), "Oui");
  EXPECT_EQ(q2.at("choix2"), "Non");
  // A two-option row still fills four columns: choix3 is empty and choix4 holds "0". A real fourth
  // option "0" would look the same there, and format_quatrieme_zero.txt above shows that it is
  // refused.
  EXPECT_EQ(q2.at("choix3"), "");
  EXPECT_EQ(q2.at("choix4"), "0");

  // What the game reads back through its accent conversion is the source text, plus the appended space.
  const auto source = fixture("bonne.txt");
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& q = source.questions[i];
    EXPECT_EQ(ges_text::accents(lignes[i].at("question")), q.question);
    EXPECT_EQ(ges_text::accents(lignes[i].at("indice")), q.indice + " ");
    EXPECT_EQ(ges_text::accents(lignes[i].at("texte_reponse")), q.explication + " ");
    // Bounded by the options in the source, so for question 2 this compares choix1 and choix2 and
    // leaves out the two fillers checked above.
    for (std::size_t k = 0; k < q.choix.size(); ++k)
      EXPECT_EQ(ges_text::accents(lignes[i].at("choix" + std::to_string(k + 1))), q.choix[k]);
  }
  fs::remove_all(dossier);
}

TEST_F(Questions, FailedCompileRemovesTheOldDatabase) {
  const fs::path dossier = fs::temp_directory_path() / ("oribelle_questions_echec_" + std::to_string(::getpid()));
  fs::create_directories(dossier);
  const fs::path base = dossier / "texte_vide.db";
  // The temporary stream is destroyed at the end of this statement, which closes the file, so the
  // old content is in place before the compile starts.
  std::ofstream(base) << "an earlier build";
  const auto r =
      compilateur::compiler(ORIBELLE_RES_DIR, dossier_fixtures / "texte_vide.txt", base, petites, "texte_vide.txt");
  EXPECT_FALSE(r.reussi());
  EXPECT_EQ(r.erreurs, std::vector<std::string>{"texte_vide.txt: question 2: empty-text: the hint is empty"});
  // A database left here after an error could pass for the result of the current source, so a
  // failed compile has to delete it, not merely leave it unwritten.
  EXPECT_FALSE(fs::exists(base));
  EXPECT_FALSE(fs::exists(fs::path(base).concat(".tmp")));
  fs::remove_all(dossier);
}

TEST_F(Questions, RepeatedQuestionAcrossFilesNamesBothPlaces) {
  // The order matters: the message is filed under the later source and names the earlier one as
  // the place of the first occurrence.
  const std::vector<compilateur::Source> sources{fixture("bonne.txt"), fixture("doublon_autre_fichier.txt")};
  const auto messages = textes(compilateur::doublons(sources));
  ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
  EXPECT_EQ(messages[0].rfind("doublon_autre_fichier.txt: question 2: duplicate-question: same text as bonne.txt: "
                              "question 1 ",
                              0),
            0u)
      << messages[0];
  // A repeat inside one file is left to that file's own check.
  EXPECT_TRUE(compilateur::doublons({fixture("question_double.txt")}).empty());
}

// The fixtures make a bank of eight questions, where every word is rare: a lower bar than the real bank's.
const compilateur::ReglagesRecoupements petit_banc{3.0};

// Both files are needed together, since each expected hit pairs a question of recoupement_a with
// one of recoupement_b.
std::vector<compilateur::Source> banc_recoupements() {
  return {fixture("recoupement_a.txt"), fixture("recoupement_b.txt")};
}

TEST(Recoupements, AnswerGivenAwayWithItsFactAndNearDuplicateAreReported) {
  const auto messages = textes(compilateur::recoupements(banc_recoupements(), {}, petit_banc));
  // Not the bare mention of Rethondes in recoupement_b 2, not the boxer question sharing one distractor,
  // not the two true/false questions.
  ASSERT_EQ(messages.size(), 2u) << ::testing::PrintToString(messages);
  // The hit is filed under the question whose answer leaks and names the leaking one by its key:
  // file name without ".txt", a colon, the question number. An allowance is written with the same
  // keys.
  const std::string fuite =
      "recoupement_a.txt: question 1: answer-given-away: its answer 'Rethondes' is in the "
      "explanation of recoupement_b:1 ";
  EXPECT_EQ(messages[0].rfind(fuite, 0), 0u) << messages[0];
  // The tying words are looked for one at a time and as fragments, so their order and endings are
  // left open.
  for (const char* lien : {"1918", "armist", "novemb", "signe"})
    EXPECT_NE(messages[0].find(lien), std::string::npos) << lien << " in " << messages[0];
  EXPECT_NE(messages[0].find("allow 'recoupement_a:1 recoupement_b:1 <reason>'"), std::string::npos) << messages[0];
  EXPECT_EQ(messages[1],
            "recoupement_b.txt: question 3: near-duplicate: same right answer 'Georges+Carpentier' as "
            "recoupement_a:2, with the options Battling Siki, Eugène Criqui too; if harmless, allow "
            "'recoupement_a:2 recoupement_b:3 <reason>' in the allowances");
}

// One question block per entry: text, the right option first among four, hint, explanation.
compilateur::Source banc(const std::string& nom, const std::vector<std::array<std::string, 4>>& questions) {
  // The counter restarts with each call, so questions at the same place in two banks share their
  // three wrong options, "Autre 1" and so on. Give such questions different right answers, or they
  // resemble the near-duplicates tested above.
  std::string texte;
  int n = 0;
  for (const auto& [q, bonne, indice, explication] : questions) {
    const std::string k = std::to_string(++n);
    texte += "Q: " + q + "\n* " + bonne + "\n- Autre " + k + "\n- Encore " + k + "\n- Aucune " + k + "\nI: " + indice +
             "\nE: " + explication + "\n\n";
  }
  return compilateur::analyser(nom, texte);
}

TEST(Recoupements, TheAnswerIsFoundWhicheverWayApostrophesArticlesAndHyphensAreWritten) {
  // donnee tells whether mention must count as reponse. "Le Sacre du+printemps" is to be found in
  // a text without its "Le", with a space for the '+' and with quotation marks around it. "Rouge"
  // must not be found inside "Rougemont", nor "Autriche" in "Autriche-Hongrie": part of a longer
  // or hyphenated name is another name.
  struct Cas {
    const char* reponse;
    const char* mention;  // in the other question's explanation, beside the tying words "Paris" and "musique"
    bool donnee;
  };
  const Cas cas[] = {
      {"Tiananmen", "place Tian'anmen", true},
      {"Le Sacre du+printemps", "du \"Sacre du printemps\"", true},
      {"Comme d'+habitude", "chanson Comme d'habitude", true},
      {"Autriche", "l'Autriche-Hongrie", false},
      {"Rouge", "Rougemont", false},
  };
  for (const auto& c : cas) {
    const std::string question = "Quelle oeuvre de musique fait scandale a Paris ?";
    // "Paris" and "musique" tie the first question here to the first one of b in all the rows, so
    // the mention alone decides the outcome. The three other questions use neither word.
    const auto a =
        banc("a.txt", {{{question, c.reponse, "Elle est jouee a Paris.", "Une musique nouvelle."}},
                       {{"Quel pont de Londres s'ouvre ?", "Tower Bridge", "Sur la Tamise.", "Il se leve."}},
                       {{"Quel fleuve baigne Rome ?", "Tibre", "Il est jaune.", "Il descend des Apennins."}}});
    const auto b =
        banc("b.txt", {{{"Qui dirige a Paris ?", "Un chef", "Il aime la musique.",
                         std::string("Il dirige a Paris la musique de ") + c.mention + "."}},
                       {{"Quelle ville accueille le Tour ?", "Nice", "Au bord de la mer.", "Sous le soleil."}}});
    // Five questions here against the eight of the fixtures, so the bar goes down again, from 3.0
    // to 1.0.
    const auto messages = textes(compilateur::recoupements({a, b}, {}, compilateur::ReglagesRecoupements{1.0}));
    EXPECT_EQ(messages.size(), c.donnee ? 1u : 0u) << c.reponse << " / " << c.mention << ":\n"
                                                   << ::testing::PrintToString(messages);
  }
}

TEST(Recoupements, AllowedHitIsDroppedAndAStaleOrUnexplainedAllowanceIsReported) {
  const auto admissions = compilateur::lire_admissions(dossier_fixtures / "admissions.lst", "admissions.lst");
  ASSERT_EQ(admissions.lignes.size(), 2u);
  EXPECT_EQ(admissions.lignes[0].cle, "recoupement_a:1 recoupement_b:1");
  EXPECT_EQ(admissions.lignes[0].raison, "the fixture's leak, judged harmless here");
  EXPECT_EQ(admissions.lignes[0].ligne, 2);
  const auto messages = textes(compilateur::recoupements(banc_recoupements(), admissions, petit_banc));
  EXPECT_EQ(messages,
            (std::vector<std::string>{
                "admissions.lst: allowance: line 4: 'recoupement_a:2 recoupement_b:3' is not '<file>:<id> "
                "<file>:<id> <reason>'",
                "recoupement_b.txt: question 3: near-duplicate: same right answer 'Georges+Carpentier' as "
                "recoupement_a:2, with the options Battling Siki, Eugène Criqui too; if harmless, allow "
                "'recoupement_a:2 recoupement_b:3 <reason>' in admissions.lst",
                "admissions.lst: allowance: line 3: 'recoupement_a:2 recoupement_b:9' matches no hit any more; "
                "remove it"}));
}

// Runs on the program's own questions with the default settings. A new leak or repeat fails until
// a question is reworded or a leak gets an allowance with its reason; an allowance that matches
// nothing any more fails as well.
TEST(Recoupements, TheRealBankHasNoHitBeyondItsAllowances) {
  const fs::path dossier = fs::path(ORIBELLE_SOURCE_DIR) / "questions";
  std::vector<compilateur::Source> sources;
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().extension() == ".txt") sources.push_back(compilateur::lire(e.path(), e.path().filename().string()));
  // directory_iterator promises no order. Sorting by name makes the messages, and the choice of
  // which place counts as the repeat, the same on every machine.
  std::sort(sources.begin(), sources.end(), [](const auto& a, const auto& b) { return a.fichier < b.fichier; });
  // Without this count an empty folder would pass the checks below. Adding or removing a question
  // file means changing the number.
  ASSERT_EQ(sources.size(), 12u);
  const auto admissions = compilateur::lire_admissions(dossier / "recoupements-admis.lst");
  EXPECT_EQ(textes(compilateur::recoupements(sources, admissions)), std::vector<std::string>{});
  EXPECT_EQ(textes(compilateur::doublons(sources)), std::vector<std::string>{});
}

}  // namespace
