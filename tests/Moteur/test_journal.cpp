/*
 * Feeds raw byte strings to the log's escaping function and compares the results, then logs two
 * bad lines through a listener to check that the same escaping reaches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Moteur/journal.hpp"

namespace {

// Log lines keep well-formed UTF-8 and escape every other byte that would garble a terminal.
TEST(Journal, BytesThatAreNotTextAreEscaped) {
  // Malformed sequences are escaped byte by byte: C0 AF is an overlong "/", ED A0 80 would be the
  // surrogate U+D800, F4 90 80 80 would be U+110000, one past the last code point. The explicit
  // length 12 keeps the text after the NUL.
  const std::pair<std::string, std::string> cas[] = {
      {"sauvegarde illisible", "sauvegarde illisible"},
      {"Vous \xC3\xAAtes Niveau 4", "Vous \xC3\xAAtes Niveau 4"},  // UTF-8 kept
      {"\xF0\x9F\x8E\xB2 4 octets", "\xF0\x9F\x8E\xB2 4 octets"},
      {"Latin-1 \xE9t\xE9", "Latin-1 \\xe9t\\xe9"},
      {"\x1b[31mrouge\x7f", "\\x1b[31mrouge\\x7f"},
      {"ligne\nsuivante\t", "ligne\\x0asuivante\\x09"},
      {"surlong \xC0\xAF", "surlong \\xc0\\xaf"},
      {"substitut \xED\xA0\x80", "substitut \\xed\\xa0\\x80"},
      {"tronque \xE2\x82", "tronque \\xe2\\x82"},
      {"hors Unicode \xF4\x90\x80\x80", "hors Unicode \\xf4\\x90\\x80\\x80"},
      {std::string("nul \0 dedans", 12), "nul \\x00 dedans"},
  };
  for (const auto& [brut, attendu] : cas) EXPECT_EQ(moteur::lisible(brut), attendu) << attendu;
  // What listeners hear is the escaped line.
  std::vector<std::string> lignes;
  moteur::journal_silencieux(true);
  // The lambda refers to the local vector, so it is detached before that vector dies.
  moteur::ecouter_journal([&](const std::string& l) { lignes.push_back(l); });
  moteur::journal("ERREUR TARVEX : \xff");
  moteur::journal_erreur("oribelle : \x01");
  moteur::ecouter_journal(nullptr);
  moteur::journal_silencieux(false);
  EXPECT_EQ(lignes, (std::vector<std::string>{"ERREUR TARVEX : \\xff", "oribelle : \\x01"}));
}

}  // namespace
