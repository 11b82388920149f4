#include <gtest/gtest.h>

#include <algorithm>

#include "Moteur/journal.hpp"
#include "Moteur/polices.hpp"
#include "ges_text.hpp"
#include "harnais.hpp"

using tarvex::Valeur;

namespace {

TEST(GesText, Utf8Encoding) {
  struct Cas {
    long code;
    std::string octets;
  };
  const Cas cas[] = {{65, "A"},  {233, "\xC3\xA9"}, {2047, "\xDF\xBF"}, {2048, "\xE0\xA0\x80"}, {65535, "\xEF\xBF\xBF"},
                     {65536, ""}};
  for (const auto& c : cas) EXPECT_EQ(ges_text::utf8(c.code), c.octets) << c.code;
}

TEST(GesText, AccentsParsingAndExplode) {
  const std::string latin1 =
      "\xE9t\xE9 \xC9t\xE9 \xE7"
      "a";
  EXPECT_EQ(ges_text::accents(latin1), "été \xC9té ça");
  EXPECT_EQ(ges_text::accents(ges_text::accents(latin1)), ges_text::accents(latin1));
  EXPECT_EQ(ges_text::parsing_reponse("Charles+de Gaulle\npresident"), "Charles de Gaulle president");
  EXPECT_EQ(*ges_text::explode(" ", "a b "), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(*ges_text::explode("--", "x--y----z"), (std::vector<std::string>{"x", "y", "", "z"}));
  EXPECT_FALSE(ges_text::explode("", "abc").has_value());
}

// A character of three or four bytes already in UTF-8 is not taken for Latin-1 letters: its plain mark replaces
// it, or it is kept whole, and one log line says so whatever their number.
TEST(GesText, AccentsMapsUtf8TypographyAndSaysSo) {
  struct Cas {
    std::string texte, attendu;
    int lignes;
  };
  const Cas cas[] = {
      {"l\xE2\x80\x99\xE9t\xE9", "l'été", 1},                                // ’ then Latin-1 letters
      {"Attendez\xE2\x80\xA6", "Attendez...", 1},                            // …
      {"\xE2\x80\x9COui\xE2\x80\x9D \xE2\x80\x93 non", "\"Oui\" - non", 1},  // “ ” – : one line for all
      {"10\xE2\x80\xAF\xE2\x82\xAC", "10 \xE2\x82\xAC", 1},                  // narrow space, € kept
      {"\xC2\xAB Paris \xC2\xBB", "\xC2\xAB Paris \xC2\xBB", 0},             // « » are two bytes: untouched
      {"\xF4\x80\x80\x80", "\xF4\x80\x80\x80", 1},                           // four bytes, kept whole
      {"\xE9t\xE9 \xE0 Paris", "été à Paris", 0},                            // Latin-1
      {"été", "été", 0},                                                     // UTF-8 of two bytes
      {"\xE2\x80", "â\x80", 0},                                              // not a whole sequence: Latin-1
      {"\xEE\x80\x80", "\xEE\x80\x80", 1},  // a character the fonts may lack is kept, and said
      {"\xE0\x80\x80", "à\x80\x80", 0},     // an overlong form neither
  };
  std::vector<std::string> journal;
  moteur::journal_silencieux(true);
  moteur::ecouter_journal([&journal](const std::string& l) { journal.push_back(l); });
  for (const Cas& c : cas) {
    journal.clear();
    const std::string r = ges_text::accents(c.texte);
    EXPECT_EQ(r, c.attendu) << moteur::lisible(c.texte);
    ASSERT_EQ(static_cast<int>(journal.size()), c.lignes) << moteur::lisible(c.texte);
    if (c.lignes > 0) {
      EXPECT_EQ(journal[0].rfind("ERREUR TARVEX : accents : ", 0), 0U) << journal[0];
    }
    EXPECT_EQ(ges_text::accents(r), r) << moteur::lisible(c.texte);
  }
  moteur::ecouter_journal(nullptr);
  moteur::journal_silencieux(false);
}

// Each character measures 10 units, a space too: widths are easy to reason about.
double mesure_fixe(const std::string& t) { return 10.0 * static_cast<double>(t.size()); }

TEST(GesText, BreakingAndStretchingFollowTheRule) {
  struct Cas {
    const char* texte;
    double largeur;
    std::vector<std::string> lignes;
  };
  const Cas cas[] = {
      // Box 100: "aa bb cc " is 90, "aa bb cc ddd " 130, so the first line is "aa bb cc" (80), stretched to 100 by
      // one more space after the first word, then the second.
      {"aa bb cc ddd ee", 100, {"aa  bb  cc", "ddd ee"}},
      {"aa bb cc dddd e", 90, {"aa  bb cc", "dddd e"}},
      // "aaa bbb" (70) would need three more spaces in its single gap: a river, so it stays ragged.
      {"aaa bbb ccc dd", 100, {"aaa bbb", "ccc dd"}},
      // Two gaps, two spaces each reach 90 only: a third space would be needed, the line stays ragged.
      {"aa bb cc ddd ee", 110, {"aa bb cc", "ddd ee"}},
      // One more space in one gap, exactly twice the space: still justified.
      {"aaa bbbbb cc dd", 100, {"aaa  bbbbb", "cc dd"}},
      // A single word on a stretched line gets its spaces after it.
      {"aaaaaaa bbbbbbbbb c", 100, {"aaaaaaa   ", "bbbbbbbbb c"}},
      {"un", 100, {"un"}},
      {"tient sur une", 200, {"tient sur une"}},
      // The final word ends the last line even when it overflows; a trailing space makes it empty instead.
      {"aaaa bbbbbbbb", 100, {"aaaa bbbbbbbb"}},
      {"aaaa bbbbbbbb ", 100, {"aaaa      ", "bbbbbbbb "}},
      // The space before "?", "!", ":" and ";" does not break: the mark goes down with its word...
      {"aa bb cc ? dd", 100, {"aa bb", "cc ? dd"}},
      {"aaaa bbbb ! ", 100, {"aaaa      ", "bbbb ! "}},
      {"Vrai ou faux : la", 130, {"Vrai ou", "faux : la"}},
      {"aa bbb ; cc ddddd", 100, {"aa bbb ;", "cc ddddd"}},
      // ...and does not stretch: the extra spaces go between the words only.
      {"aaa bb ? c dddddd", 90, {"aaa  bb ?", "c dddddd"}},
      {"a bb ? cc ddd", 80, {"a bb ?", "cc ddd"}},
      // A mark that opens the text has no word to hold on to.
      {"? aaaa", 100, {"? aaaa"}},
      // Other marks break as before.
      {"aaaa bbbb , cc", 100, {"aaaa  bbbb", ", cc"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ges_text::lignes_justifiees(c.texte, mesure_fixe, c.largeur), c.lignes) << c.texte;
}

TEST(GesText, JustifiedGroupWithTheRealFont) {
  test::Harnais h;
  h.demarrer();
  const std::string texte =
      "La Belle Epoque s'acheve brutalement en aout 1914 lorsque la France entre en guerre contre l'Allemagne, "
      "apres l'assassinat de l'archiduc a Sarajevo au mois de juin. ";
  auto g = ges_text::texteJustif(texte, "Comic Sans MS", 17, tarvex::liste({0, 0, 0}), 230);
  ASSERT_GE(g->enfants().size(), 3u);
  for (std::size_t k = 1; k <= g->enfants().size(); ++k) {
    auto ligne = std::dynamic_pointer_cast<moteur::Texte>(g->enfants()[k - 1]);
    ASSERT_TRUE(ligne);
    EXPECT_DOUBLE_EQ(ligne->y, 1.3 * 17 * static_cast<double>(k));
    EXPECT_EQ(ligne->x, 0);
    if (k < g->enfants().size()) {
      // Every stretched line reaches the box, and by less than one space more; a ragged one keeps single spaces
      // and would have needed more than one extra space per gap.
      const auto espace = moteur::Polices::instance().mesurer("Comic Sans MS", 17, " ").first;
      if (ligne->texte().find("  ") == std::string::npos && ligne->largeur() < 230) {
        const auto trous = static_cast<double>(std::count(ligne->texte().begin(), ligne->texte().end(), ' '));
        EXPECT_LT(ligne->largeur() + trous * espace, 230) << ligne->texte();
        continue;
      }
      EXPECT_GE(ligne->largeur(), 230);
      EXPECT_LT(ligne->largeur(), 230 + espace + 1);
    }
  }
  auto defaut = ges_text::texteJustif(Valeur());
  auto premiere = std::dynamic_pointer_cast<moteur::Texte>(defaut->enfants().at(0));
  EXPECT_EQ(premiere->texte().rfind("You need to pass a Text", 0), 0u);
  EXPECT_EQ(premiere->taille(), 12);
}

}  // namespace
