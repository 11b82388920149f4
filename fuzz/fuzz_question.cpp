// The question record conversion: database texts turned from Latin-1 to UTF-8, and the answers' "+" line break.
#include "commun.hpp"
#include "ges_text.hpp"
#include "tools.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string t = fuzz::texte(donnees, taille);
  const std::string converti = ges_text::accents(t);
  // Each byte gives at least one, but a character already in UTF-8 may come out as one plain mark: at worst a
  // one byte for a four-byte sequence.
  if (converti.size() * 4 < t.size() || tools::UTF8(t) != converti) std::abort();
  const std::string reponse = ges_text::parsing_reponse(t);
  if (reponse.size() != t.size() || reponse.find('+') != std::string::npos) std::abort();
  // An option shows as the lines between its "+" signs: the pieces give back the text.
  const auto morceaux = ges_text::explode("+", t);
  if (!morceaux) std::abort();
  std::string rejoint;
  for (std::size_t i = 0; i < morceaux->size(); ++i) rejoint += (i == 0 ? "" : "+") + (*morceaux)[i];
  if (rejoint != t) std::abort();
  (void)ges_text::accents(reponse);
  return 0;
}
