#include "Moteur/journal.hpp"

#include <cstdio>

namespace moteur {
namespace {
EcouteurJournal ecouteur_actuel;
bool muet = false;

// Length of the well-formed UTF-8 sequence at i, or 0.
std::size_t sequence_utf8(std::string_view s, std::size_t i) {
  const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = octet(i);
  std::size_t n = 0;
  unsigned char bas = 0x80, haut = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) bas = 0xA0;
    if (c == 0xED) haut = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) bas = 0x90;
    if (c == 0xF4) haut = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (octet(i + 1) < bas || octet(i + 1) > haut) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if (octet(i + k) < 0x80 || octet(i + k) > 0xBF) return 0;
  }
  return n;
}
}  // namespace

std::string lisible(std::string_view ligne) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string sortie;
  sortie.reserve(ligne.size());
  for (std::size_t i = 0; i < ligne.size();) {
    const auto c = static_cast<unsigned char>(ligne[i]);
    if (c >= 0x20 && c < 0x7F) {
      sortie += static_cast<char>(c);
      ++i;
    } else if (const std::size_t n = c >= 0x80 ? sequence_utf8(ligne, i) : 0; n > 0) {
      sortie.append(ligne.substr(i, n));
      i += n;
    } else {
      // Control bytes and broken sequences from a file would garble the terminal or the log.
      sortie += "\\x";
      sortie += hex[c >> 4];
      sortie += hex[c & 15];
      ++i;
    }
  }
  return sortie;
}

void journal(std::string_view ligne) {
  const std::string texte = lisible(ligne);
  if (!muet) {
    std::FILE* flux = texte.starts_with("ERREUR") ? stderr : stdout;
    std::fwrite(texte.data(), 1, texte.size(), flux);
    std::fputc('\n', flux);
    std::fflush(flux);
  }
  if (ecouteur_actuel) ecouteur_actuel(texte);
}

void journal_erreur(std::string_view ligne) {
  const std::string texte = lisible(ligne);
  if (!muet) {
    std::fwrite(texte.data(), 1, texte.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  if (ecouteur_actuel) ecouteur_actuel(texte);
}

void ecouter_journal(EcouteurJournal ecouteur) { ecouteur_actuel = std::move(ecouteur); }
void journal_silencieux(bool silencieux) { muet = silencieux; }

}  // namespace moteur
