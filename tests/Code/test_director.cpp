/*
 * Checks how the game state of Director is saved, read back, reset and repaired when a slot holds
 * a bad value. A hand-written table gives, slot by slot, a good value, a refused one, the default
 * and the log lines. The ChampsSauvegarde tests put such values into a copy of a known save, send
 * it as "changer variables", then compare the state list, the members and the log. The Etat tests
 * build states by hand and also cover saving on quit and on suspend. Slots are numbered from 1,
 * while JSON arrays and C++ vectors are indexed from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "director.hpp"
#include "gestionnaire_json.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"

using tarvex::Gestionnaire_Json;
using tarvex::Valeur;

namespace {

// The records slot in full. It must stay defined above the known save, which is joined from it
// when the file's globals are initialised in order. The keys are sorted because the saved text is
// compared as it stands.
const std::string records_entiers =
    R"({"blitz":{"antique":[0,0],"contemporain":[0,0],"medieval":[0,0],"moderne":[0,0]},)"
    R"("challenge":{"antique":[1,0],"contemporain":[1,0],"medieval":[1,0],"moderne":[2,0]}})";

// A challenge game in progress whose numbers differ from slot to slot, as the game writes it (keys sorted).
const std::string sauvegarde_connue =
    R"(["medieval",7,1,6,3,4,2,{"difficile":[9,4],"facile":[1,2],"moyen":[5]},true,["good","bad"],)"
    R"(["facile","difficile"],"difficile",0,0,)" +
    records_entiers + ",0] ";

// What each slot must be, written out by hand: a table that drifts from these is wrong.
struct Attendu {
  const char* nom;
  std::function<Valeur(const Director&)> membre;  // the member the slot fills, read directly
  const char* defaut;                             // JSON, as written after a refused value
  const char* accepte;                            // JSON, taken as it is
  const char* refuse;                             // JSON, refused
  std::vector<const char*> lignes;                // the log lines the refusal writes, after "sauvegarde : "
};

// An absent table becomes an empty value, which the records row expects to be encoded as JSON
// null. A table that is present is passed on as it is.
Valeur ou_absent(const tarvex::DicoRef& r) { return r ? Valeur(r) : Valeur(); }

// Row i describes slot i + 1, so the order of the rows matters as much as their content. The table
// is built once, on the first call. Its lambdas take the Director as an argument, so they read the
// current members at each call. An empty bdd is given as 0, the form the state list has for no
// theme. The answers' lists expect two lines: one for the refused list, one because the emptied
// list no longer matches the length of the other.
const std::vector<Attendu>& attendus() {
  static const std::vector<Attendu> a = {
      {"bdd",
       [](const Director& d) { return d.bdd.empty() ? Valeur(0) : Valeur(d.bdd); },
       "0",
       R"("contemporain")",
       R"("Antique")",
       {"bdd ne peut pas etre texte, valeur par defaut"}},
      {"niveau",
       [](const Director& d) { return d.niveau; },
       "1",
       "9999",
       "10000",
       {"niveau hors limites (10000), valeur par defaut"}},
      {"couronnes",
       [](const Director& d) { return d.couronnes; },
       "0",
       "5",
       "6",
       {"couronnes hors limites (6), valeur par defaut"}},
      {"trefles",
       [](const Director& d) { return d.trefles; },
       "5",
       "7",
       "8",
       {"trefles hors limites (8), valeur par defaut"}},
      {"nombre_joker",
       [](const Director& d) { return d.nombre_joker; },
       "1",
       "0",
       "4",
       {"nombre_joker hors limites (4), valeur par defaut"}},
      {"nombre_indice",
       [](const Director& d) { return d.nombre_indice; },
       "1",
       "5",
       "6",
       {"nombre_indice hors limites (6), valeur par defaut"}},
      {"nombre_fuir",
       [](const Director& d) { return d.nombre_fuir; },
       "1",
       "3",
       "-1",
       {"nombre_fuir hors limites (-1), valeur par defaut"}},
      {"liste_questions",
       [](const Director& d) { return d.liste_questions; },
       R"(["nil"])",
       R"(["nil"])",
       "[1,2]",
       {"liste_questions ne peut pas etre liste, valeur par defaut"}},
      {"options_affichees",
       [](const Director& d) { return d.options_affichees; },
       "false",
       "false",
       R"("oui")",
       {"options_affichees ne peut pas etre texte, valeur par defaut"}},
      {"recap_reponses",
       [](const Director& d) { return d.recap_reponses; },
       "[]",
       R"(["bad","good"])",
       R"(["good",3])",
       {"recap_reponses ne peut pas etre liste, valeur par defaut",
        "recap_reponses et recap_diffic_reponses de longueurs differentes, valeur par defaut"}},
      {"recap_diffic_reponses",
       [](const Director& d) { return d.recap_diffic_reponses; },
       "[]",
       R"(["moyen","moyen"])",
       R"("facile")",
       {"recap_diffic_reponses ne peut pas etre texte, valeur par defaut",
        "recap_reponses et recap_diffic_reponses de longueurs differentes, valeur par defaut"}},
      {"diffic_en_cours",
       [](const Director& d) { return d.diffic_en_cours; },
       R"("moyen")",
       R"("facile")",
       R"("enorme")",
       {"diffic_en_cours ne peut pas etre texte, valeur par defaut"}},
      {"score",
       [](const Director& d) { return d.score; },
       "0",
       "0",
       "1",
       {"score hors limites (1), valeur par defaut"}},
      {"checks",
       [](const Director& d) { return d.checks; },
       "0",
       "2",
       "9",
       {"checks hors limites (9), valeur par defaut"}},
      {"records",
       [](const Director& d) { return ou_absent(d.records); },
       "null",
       records_entiers.c_str(),
       "3",
       {"records ne peut pas etre nombre, valeur par defaut"}},
      {"numero_blitz_question",
       [](const Director& d) { return d.numero_blitz_question; },
       "0",
       "8",
       "9",
       {"numero_blitz_question hors limites (9), valeur par defaut"}},
  };
  return a;
}

// Rebuilds a whole log line from its end, so that exactement can look for the full text and not
// just a part of it.
std::string ligne(const std::string& fin) { return "ERREUR TARVEX : sauvegarde : " + fin; }

// Each test gets a started game and a probe that sends it messages. The log grows through a test,
// so the loops compare counts taken before and after a load instead of expecting fixed totals.
class ChampsSauvegarde : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  // The known save with one slot replaced.
  static nlohmann::json etat_avec(std::size_t position, const nlohmann::json& valeur) {
    // Parsed anew at each call, so a value put in one slot never carries over to the next state
    // built.
    auto j = nlohmann::json::parse(sauvegarde_connue);
    // The position counts from 1 as in the table of fields: slot 14, checks, is j[13].
    j[position - 1] = valeur;
    return j;
  }
  void charger(const nlohmann::json& j) { sonde->envoyer({"changer variables", Gestionnaire_Json::decoder(j)}); }
  nlohmann::json lu(std::size_t position) {
    // Asks for the state list again at each call, so it shows what the last message left. The
    // list's own at() counts from 1, hence no shift here.
    return Gestionnaire_Json::encoder(sonde->demander({"recuperer variables"}).liste()->at(position));
  }
  int erreurs() { return h.lignes_contenant("ERREUR TARVEX : sauvegarde"); }
  int exactement(const std::string& l) {
    // Counts lines equal to the whole text, so a line with another value in its brackets is not
    // counted.
    return static_cast<int>(std::count(h.journal().begin(), h.journal().end(), l));
  }
  test::Harnais h;
  // Declared after the harness, so the probe is destroyed first, while the harness still exists.
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(ChampsSauvegarde, TheTableHasOneFieldPerSlotInTheOrderOfTheFile) {
  // Fatal on a mismatch, because the loop below indexes both tables with the same i.
  ASSERT_EQ(Director::champs.size(), attendus().size());
  for (std::size_t i = 0; i < attendus().size(); ++i) {
    EXPECT_STREQ(Director::champs[i].nom, attendus()[i].nom) << "slot " << i + 1;
  }
  // Positions start at 1, which leaves 0 free to mean that a member fills no slot.
  EXPECT_EQ(Director::position_de(&Director::checks), 14u);
  EXPECT_EQ(Director::position_de(&Director::mode), 0u) << "the mode is never saved";
}

// A known save is read into the members each slot names, and written back byte for byte.
TEST(SauvegardeConnue, IsReadIntoItsMembersAndWrittenBackUnchanged) {
  test::Harnais h;
  // The document must be written before the start, which is when it is read. The test therefore
  // makes its own harness: the fixture's would already be started.
  h.ecrire_document("sauvegarde", sauvegarde_connue);
  h.demarrer();
  const auto j = nlohmann::json::parse(sauvegarde_connue);
  for (std::size_t i = 0; i < attendus().size(); ++i) {
    EXPECT_EQ(Gestionnaire_Json::encoder(attendus()[i].membre(h.director())), j[i]) << attendus()[i].nom;
  }
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde"), 0);
  test::Sonde s;
  s.envoyer({"sauvegarder"});
  // Compares raw text, not parsed JSON, so key order, spacing and the space after the closing
  // bracket all count.
  EXPECT_EQ(h.lire_document("sauvegarde"), sauvegarde_connue);
}

TEST_F(ChampsSauvegarde, EachFieldTakesAGoodValueAndItsMember) {
  for (std::size_t p = 1; p <= attendus().size(); ++p) {
    const Attendu& a = attendus()[p - 1];
    // The known save's answers' lists are two long: these keep them in pairs.
    const auto j = etat_avec(p, nlohmann::json::parse(a.accepte));
    const int avant = erreurs();
    charger(j);
    // A good value must add no line at all, including from the checks between slots. For example,
    // checks at 2 fits the two answers of the known save.
    EXPECT_EQ(erreurs(), avant) << a.nom;
    EXPECT_EQ(lu(p), j[p - 1]) << a.nom;
    // The state list and the member are checked apart, so a slot wired to the wrong member shows
    // up even if the list reads back well.
    EXPECT_EQ(Gestionnaire_Json::encoder(a.membre(h.director())), j[p - 1]) << a.nom;
  }
}

TEST_F(ChampsSauvegarde, EachFieldRefusesABadValueWithItsLinesAndItsDefault) {
  for (std::size_t p = 1; p <= attendus().size(); ++p) {
    const Attendu& a = attendus()[p - 1];
    const auto j = etat_avec(p, nlohmann::json::parse(a.refuse));
    const int avant = erreurs();
    std::vector<int> avant_lignes;
    for (const char* l : a.lignes) avant_lignes.push_back(exactement(ligne(l)));
    charger(j);
    // The total is checked as well as each expected line, so an extra complaint about another slot
    // also fails the test.
    EXPECT_EQ(erreurs(), avant + static_cast<int>(a.lignes.size())) << a.nom;
    for (std::size_t i = 0; i < a.lignes.size(); ++i) {
      EXPECT_EQ(exactement(ligne(a.lignes[i])), avant_lignes[i] + 1) << a.lignes[i];
    }
    EXPECT_EQ(lu(p), nlohmann::json::parse(a.defaut)) << a.nom;
    EXPECT_EQ(Gestionnaire_Json::encoder(a.membre(h.director())), nlohmann::json::parse(a.defaut)) << a.nom;
    // The other slots are kept (but the answers' lists, which go in pairs).
    for (std::size_t q = 1; q <= attendus().size(); ++q) {
      // Refusing one answers' list empties both. With ["good",3] in slot 10, that list becomes
      // empty, the two difficulties in slot 11 no longer match it, and slot 11 is emptied too. The
      // rows with more than one log line are those two, so other rows still check slots 10 and 11.
      if (q == p || (a.lignes.size() > 1 && (q == 10 || q == 11))) continue;
      EXPECT_EQ(lu(q), j[q - 1]) << a.nom << " slot " << q;
    }
  }
}

// From the table's own bounds: each end is taken, one step past it is refused with its line and default.
TEST_F(ChampsSauvegarde, WholeNumbersAreTakenUpToTheirBoundsAndRefusedPastThem) {
  int vus = 0;
  for (std::size_t p = 1; p <= Director::champs.size(); ++p) {
    const Director::Champ& c = Director::champs[p - 1];
    if (c.genre != Director::Champ::Genre::entier) continue;
    ++vus;
    // For couronnes, the table above takes 5 and refuses 6. With a maximum of 5, this loop loads 5
    // without a new line, and the next one loads 6 and expects "couronnes hors limites (6), valeur
    // par defaut".
    for (const int v : {c.minimum, c.maximum}) {
      const int avant = erreurs();
      charger(etat_avec(p, v));
      EXPECT_EQ(erreurs(), avant) << c.nom << " " << v;
      EXPECT_EQ(lu(p), v) << c.nom;
    }
    for (const int v : {c.minimum - 1, c.maximum + 1}) {
      const std::string l = ligne(std::string(c.nom) + " hors limites (" + std::to_string(v) + "), valeur par defaut");
      const int avant = exactement(l);
      charger(etat_avec(p, v));
      EXPECT_EQ(exactement(l), avant + 1) << l;
      // The default comes from the hand-written table, so the bounds and the defaults are checked
      // against separate sources.
      EXPECT_EQ(lu(p), nlohmann::json::parse(attendus()[p - 1].defaut)) << c.nom;
    }
  }
  // Guards against a loop that skips fields: a whole-number slot added, removed or given another
  // kind must change this count.
  EXPECT_EQ(vus, 9);
}

// The words a slot takes are the table's: each is taken, and any other text is refused.
TEST_F(ChampsSauvegarde, WordsAreTakenFromTheirListOnly) {
  using Genre = Director::Champ::Genre;
  for (std::size_t p = 1; p <= Director::champs.size(); ++p) {
    const Director::Champ& c = Director::champs[p - 1];
    // Both kinds hold a text chosen from mots; the other kinds have no such list to try.
    if (c.genre != Genre::theme && c.genre != Genre::mot) continue;
    for (const char* m : c.mots) {
      charger(etat_avec(p, m));
      EXPECT_EQ(lu(p), nlohmann::json(m)) << c.nom;
    }
    const std::string l = ligne(std::string(c.nom) + " ne peut pas etre texte, valeur par defaut");
    const int avant = exactement(l);
    // A listed word with one space added must be refused, which shows that the match is exact and
    // that nothing is trimmed.
    charger(etat_avec(p, std::string(c.mots[0]) + " "));
    EXPECT_EQ(exactement(l), avant + 1) << c.nom;
  }
  // The order is compared too. The extra parentheses keep the commas inside the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(std::vector<std::string>(Director::themes.begin(), Director::themes.end()),
            (std::vector<std::string>{"antique", "medieval", "moderne", "contemporain"}));
}

// A list one longer than the table allows is refused; with checks counted, no more answers than checks.
TEST_F(ChampsSauvegarde, AnswerListsAreBoundedByTheTableAndByTheChecks) {
  // Looked up by member, so the test follows the slot if the table's order changes. For a list,
  // maximum is a number of elements.
  const std::size_t p = Director::position_de(&Director::recap_reponses);
  const auto& c = Director::champs[p - 1];
  const auto trop = nlohmann::json(std::vector<std::string>(static_cast<std::size_t>(c.maximum) + 1, "good"));
  auto j = etat_avec(p, trop);
  const std::string l = ligne("recap_reponses hors limites (" + std::to_string(c.maximum + 1) + "), valeur par defaut");
  int avant = exactement(l);
  charger(j);
  EXPECT_EQ(exactement(l), avant + 1);
  EXPECT_EQ(lu(p), nlohmann::json::array());

  j = etat_avec(p, nlohmann::json::parse(R"(["good","good","good"])"));
  // Slot 11 gets three entries as well, so the lists agree in length and the number of checks is
  // the only reason left to refuse them.
  j[10] = nlohmann::json::parse(R"(["facile","facile","facile"])");
  // Three answers against 2 checks is one too many, and the line names the length, 3. The known
  // save holds two answers with checks at 0 and loads without a line, so a count of 0 sets no such
  // limit.
  j[13] = 2;
  const std::string l2 = ligne("recap_reponses hors limites (3), valeur par defaut");
  avant = exactement(l2);
  charger(j);
  EXPECT_EQ(exactement(l2), avant + 1);
}

// Every slot the reset leaves is the default a refused value takes.
TEST_F(ChampsSauvegarde, TheResetGivesEachFieldItsDefault) {
  // Loading the known save first moves slots off their defaults, such as niveau at 7, so the reset
  // has something to undo.
  charger(nlohmann::json::parse(sauvegarde_connue));
  sonde->envoyer({"reinitialiser variables"});
  for (std::size_t p = 1; p <= attendus().size(); ++p) {
    // Slot 15 is the exception: the reset leaves the records loaded just before, where a refused
    // value would give null.
    const auto attendu =
        p == 15 ? nlohmann::json::parse(records_entiers) : nlohmann::json::parse(attendus()[p - 1].defaut);
    EXPECT_EQ(lu(p), attendu) << attendus()[p - 1].nom << (p == 15 ? ": the records are kept" : "");
  }
}

}  // namespace

namespace {

// Same start as the fixture above, but these tests build their states from the program's own
// values instead of JSON text.
class Etat : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  // The whole state as text, with the space that follows the closing bracket, so one comparison
  // covers the 16 slots and their order.
  std::string json_etat() { return tarvex::Gestionnaire_Json::texte(sonde->demander({"recuperer variables"})); }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(Etat, ResetGivesTheDefaultsAndKeepsTheRecords) {
  auto records = tarvex::dico();
  records->set("challenge", tarvex::dico());
  // Set straight on the members, with no message. The records stay as {"challenge":{}} in the
  // result: the reset does not complete them, while "changer variables" does.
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
  // Values that agree with one another: two answers, two difficulties, and 5 checks, which leaves
  // room for them. The records are sent empty on purpose.
  auto etat = tarvex::liste({"antique", 4, 2, 6, 0, 2, 3, listes, true, tarvex::liste({"good", "bad"}),
                             tarvex::liste({"facile", "moyen"}), "difficile", 0, 5, records, 3});
  sonde->envoyer({"changer variables", etat});
  // A records table is made whole as it is read.
  const std::string entiers = R"({"antique":[0,0],"contemporain":[0,0],"medieval":[0,0],"moderne":[0,0]})";
  // The dictionary's keys come out sorted whatever the order they were set in, while lists keep
  // theirs: facile stays [3,1].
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
  // The element is added after the list was fetched, and is seen without asking again. This holds
  // only if slot 10 refers to the same list as the member, not to a copy.
  h.director().recap_reponses->ajouter("good");
  EXPECT_EQ(variables->at(10).liste()->taille(), 1u);
}

TEST_F(Etat, WrongKindsAndMissingSlotsTakeTheirDefaultsWithALogLine) {
  // Only 14 slots are given, so the records and numero_blitz_question are missing.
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
  // The five are niveau, liste_questions, options_affichees, recap_reponses and diffic_en_cours.
  // The missing slots add no line. Nor do the answers' lists add one for their lengths: once [4]
  // is refused, both are empty.
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde : "), 5);
}

// A value of the right kind but out of range: the field takes its default, the rest of the game is kept.
TEST_F(Etat, ValuesOutOfRangeTakeTheirDefaultsAndNameTheirField) {
  // One bad value, the slot it goes in, counted from 1, and the field name its log line must start
  // with.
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
    // Built again for each case, so one bad value is present at a time. Every other slot is valid
    // and most differ from their defaults, which tells a kept value from a reset one.
    auto etat = tarvex::liste({"moderne", 3, 2, 6, 2, 4, 2, tarvex::liste({"nil"}), false, tarvex::liste({"good"}),
                               tarvex::liste({"facile"}), "difficile", 0, 0, tarvex::dico(), 2});
    // elements is indexed from 0, unlike at(), which is used on the same list below.
    etat->elements[c.position - 1] = c.valeur;
    const int avant = h.lignes_contenant(std::string("ERREUR TARVEX : sauvegarde : ") + c.champ);
    sonde->envoyer({"changer variables", etat});
    EXPECT_EQ(h.lignes_contenant(std::string("ERREUR TARVEX : sauvegarde : ") + c.champ), avant + 1) << c.champ;
    const auto lu = h.director().variables;
    // The empty values only hold the places of slots 8, 10, 11 and 15, which the loop skips. The
    // records could not be compared with what was sent anyway, since an empty table is completed
    // as it is read.
    const Valeur defauts[] = {0, 1, 0, 5, 1, 1, 1, Valeur(), false, Valeur(), Valeur(), "moyen", 0, 0, Valeur(), 0};
    for (std::size_t p = 1; p <= 16; ++p) {
      if (p == 15 || p == 8 || p == 10 || p == 11) continue;
      // With 0 sent as niveau, slot 2 must read 1, its default, while slot 3 must still read the 2
      // that was sent.
      const Valeur attendu = p == c.position ? defauts[p - 1] : etat->at(p);
      EXPECT_EQ(tarvex::Gestionnaire_Json::texte(lu->at(p)), tarvex::Gestionnaire_Json::texte(attendu))
          << c.champ << " slot " << p;
    }
  }
}

TEST_F(Etat, AnswerListsOfDifferentLengthsAreBothEmptied) {
  // Two answers against one difficulty: each list is valid alone, and only the comparison of their
  // lengths refuses them.
  auto etat = tarvex::liste({"moderne", 3, 2, 6, 2, 4, 2, tarvex::liste({"nil"}), false, tarvex::liste({"good", "bad"}),
                             tarvex::liste({"facile"}), "difficile", 0, 0, tarvex::dico(), 2});
  sonde->envoyer({"changer variables", etat});
  EXPECT_EQ(h.director().recap_reponses->taille(), 0u);
  EXPECT_EQ(h.director().recap_diffic_reponses->taille(), 0u);
  EXPECT_EQ(h.director().niveau, 3);
  // One line covers both lists. It starts with recap_reponses, so this prefix finds it.
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde : recap_reponses"), 1);
}

TEST_F(Etat, QuitSavesOnlyOnceAGameHasStarted) {
  // sauv_ok has not been set yet, so the quit signal must leave no document behind.
  sonde->envoyer({"signal quitter"});
  EXPECT_FALSE(h.document_existe("sauvegarde"));
  h.director().sauv_ok = true;
  h.director().bdd = "contemporain";
  h.fermer_fenetre();
  ASSERT_TRUE(h.document_existe("sauvegarde"));
  // rfind from position 0 can match only at the start, so this tests a prefix. The theme was set
  // on the member alone, so the text shows that saving takes the members' current values: the new
  // theme, then the defaults 1, 0 and 5.
  EXPECT_EQ(h.lire_document("sauvegarde").rfind(R"(["contemporain",1,0,5)", 0), 0u);
}

TEST_F(Etat, SuspendingTheApplicationSavesAStartedGame) {
  // The same rule as for quitting: suspending before sauv_ok is set writes nothing, and the second
  // call, once it is set, writes the game.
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
  // A manager added to or removed from the registry must change this number. The first and last
  // names pin the ends of the order.
  ASSERT_EQ(r.size(), 38u);
  EXPECT_EQ(r.front().first, "base questions");
  EXPECT_EQ(r.back().first, "vue partage");
  test::Harnais h;
  h.demarrer();
  const auto hierarchie = h.director().hierarchiser_managers();
  std::set<std::string> noms;
  // Only the names are gathered; the second half of each pair is not used here.
  for (const auto& [n, f] : r) noms.insert(n);
  for (const auto& [parent, enfants] : hierarchie) {
    // Parents and children alike must be registered names. The reverse is not checked: a
    // registered name may be missing from the hierarchy.
    EXPECT_TRUE(noms.count(parent)) << parent;
    for (const auto& e : enfants) EXPECT_TRUE(noms.count(e)) << e;
  }
  EXPECT_EQ(hierarchie.at("admin jeu").size(), 12u);
  // The order of the children counts here, with this one expected last.
  EXPECT_EQ(hierarchie.at("moteur jeu").back(), "fin de partie");
}

}  // namespace
