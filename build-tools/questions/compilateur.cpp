#include "compilateur.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Moteur/journal.hpp"
#include "Moteur/polices.hpp"
#include "ges_text.hpp"

namespace fs = std::filesystem;

namespace compilateur {
namespace {

// What the game's screens allow, in its own fonts and units.
constexpr const char* police_options = "Trebuchet MS";
constexpr int taille_options = 17;
constexpr int largeur_option_max = 160;

constexpr const char* police_question = "Trebuchet MS";
constexpr int taille_question = 19;
constexpr double largeur_question = 430;
constexpr std::size_t lignes_question_quatre = 2;
constexpr std::size_t lignes_question_deux = 3;  // two buttons leave room for a third line

constexpr const char* police_bulles = "Comic Sans MS";
constexpr int taille_indice = 17;
constexpr double largeur_indice = 230;
constexpr std::size_t lignes_indice_max = 4;
constexpr int taille_explication = 13;
constexpr double largeur_explication = 263;
constexpr std::size_t lignes_explication_max = 7;

// The bank reads a fourth option "0" as the mark of a two-option question.
constexpr const char* marque_deux_options = "0";

// The fifteen accented letters the game's Latin-1 to UTF-8 conversion knows.
constexpr std::array<char32_t, 15> accentuees = {U'â', U'à', U'ä', U'æ', U'ç', U'è', U'é', U'ê',
                                                 U'ë', U'î', U'ï', U'ô', U'ù', U'û', U'ü'};

bool autorise(char32_t c) {
  if (c >= 0x20 && c <= 0x7E) return true;
  return std::find(accentuees.begin(), accentuees.end(), c) != accentuees.end();
}

// One decoded character, or an invalid byte (code -1) at `octet`.
struct Caractere {
  long code;
  unsigned char octet;
};

std::vector<Caractere> decoder(const std::string& s) {
  std::vector<Caractere> r;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    long code = 0, minimum = 0;
    if (b0 < 0x80) {
      r.push_back({b0, b0});
      ++i;
      continue;
    }
    if ((b0 & 0xE0) == 0xC0) {
      n = 1, code = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      n = 2, code = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      n = 3, code = b0 & 0x07, minimum = 0x10000;
    } else {
      r.push_back({-1, b0});
      ++i;
      continue;
    }
    bool bon = i + n < s.size();
    for (std::size_t k = 1; bon && k <= n; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) {
        bon = false;
      } else {
        code = (code << 6) | (b & 0x3F);
      }
    }
    if (!bon || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      r.push_back({-1, b0});
      ++i;
      continue;
    }
    r.push_back({code, b0});
    i += n + 1;
  }
  return r;
}

std::string hex(long v, int chiffres) {
  std::ostringstream r;
  r << std::uppercase << std::hex << std::setw(chiffres) << std::setfill('0') << v;
  return r.str();
}

// "U+00C9 'É'"; control characters by code only, so the message stays on one line.
std::string nommer(long code) {
  std::string r = "U+" + hex(code, 4);
  if (code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0)) r += " '" + ges_text::utf8(code) + "'";
  if (code == 0x09) r += " (tab)";
  if (code == 0x0D) r += " (carriage return)";
  if (code == 0xA0) r += " (no-break space)";
  return r;
}

std::string extrait(const std::string& s, std::size_t max = 40) {
  if (s.size() <= max) return s;
  std::size_t coupe = max;
  while (coupe > 0 && (static_cast<unsigned char>(s[coupe]) & 0xC0) == 0x80) --coupe;  // keep UTF-8 whole
  return s.substr(0, coupe) + "...";
}

bool commence(const std::string& s, const char* prefixe) { return s.rfind(prefixe, 0) == 0; }

// The text after a line's marker, without the one space that follows it.
std::string apres(const std::string& ligne, std::size_t marqueur) {
  std::string t = ligne.substr(marqueur);
  if (!t.empty() && t.front() == ' ') t.erase(0, 1);
  return t;
}

bool blanche(const std::string& l) {
  return std::all_of(l.begin(), l.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

struct Bloc {
  std::vector<std::pair<int, std::string>> lignes;
};

Question lire_bloc(const std::string& fichier, int numero, const Bloc& bloc, std::vector<Message>& format) {
  Question q;
  q.numero = numero;
  q.ligne = bloc.lignes.front().first;
  auto faute = [&](const std::string& d) { format.push_back({fichier, numero, regles::format, d}); };
  bool vu_q = false, vu_i = false, vu_e = false;
  int etoiles = 0;
  for (std::size_t k = 0; k < bloc.lignes.size(); ++k) {
    const auto& [n, l] = bloc.lignes[k];
    const std::string ou = "line " + std::to_string(n) + ": ";
    if (commence(l, "Q:")) {
      if (vu_q)
        faute(ou + "a second 'Q:' line");
      else if (k != 0)
        faute(ou + "the 'Q:' line must come first");
      vu_q = true;
      q.question = apres(l, 2);
    } else if (commence(l, "I:")) {
      if (vu_i) faute(ou + "a second 'I:' line");
      vu_i = true;
      q.indice = apres(l, 2);
    } else if (commence(l, "E:")) {
      if (vu_e) faute(ou + "a second 'E:' line");
      vu_e = true;
      q.explication = apres(l, 2);
    } else if (l[0] == '*' || l[0] == '-') {
      if (l[0] == '*') {
        ++etoiles;
        q.bonne = static_cast<int>(q.choix.size());
      }
      q.choix.push_back(apres(l, 1));
    } else {
      faute(ou + "unknown line '" + extrait(l) + "'");
    }
  }
  if (!vu_q) faute("no 'Q:' line");
  if (!vu_i) faute("no 'I:' line (hint)");
  if (!vu_e) faute("no 'E:' line (explanation)");
  if (q.choix.size() != 2 && q.choix.size() != 4)
    faute(std::to_string(q.choix.size()) + " options, two or four needed");
  if (etoiles != 1) {
    faute(std::to_string(etoiles) + " options marked '*', exactly one needed");
    q.bonne = -1;
  }
  if (q.choix.size() == 4 && q.choix[3] == marque_deux_options)
    faute("a fourth option \"0\" would be read as a two-option question");
  return q;
}

class Verification {
 public:
  Verification(const std::string& fichier, const Question& q, bool faute_format, std::vector<Message>& sortie)
      : fichier_(fichier), q_(q), faute_format_(faute_format), sortie_(sortie) {}

  void texte(const std::string& t, const std::string& quoi, bool option) {
    caracteres(t, quoi);
    if (t.empty()) {
      // A missing line already failed the format rule.
      if (!faute_format_) signaler(regles::texte_vide, quoi + " is empty");
      return;
    }
    if (t.front() == ' ') signaler(regles::espace_debut, quoi + " starts with a space");
    if (t.back() == ' ') signaler(regles::espace_fin, quoi + " ends with a space");
    if (t.find("  ") != std::string::npos) signaler(regles::double_espace, "two spaces in a row in " + quoi);
    apostrophes(t, quoi);
    const auto plus = static_cast<std::size_t>(std::count(t.begin(), t.end(), '+'));
    if (!option) {
      if (plus > 0) signaler(regles::plus_hors_option, "'+' in " + quoi);
      return;
    }
    if (t.find('"') != std::string::npos) signaler(regles::guillemet, "'\"' in " + quoi + " '" + t + "'");
    if (plus > 1) signaler(regles::plus_multiple, std::to_string(plus) + " '+' in " + quoi + " '" + t + "'");
    if (plus == 0) return;
    const std::size_t p = t.find('+');
    const std::string avant = t.substr(0, p), reste = t.substr(p + 1);
    if (avant.empty()) signaler(regles::texte_vide, quoi + " '" + t + "' has nothing before its '+'");
    if (reste.empty()) signaler(regles::texte_vide, quoi + " '" + t + "' has nothing after its '+'");
    if (!avant.empty() && avant.back() == ' ')
      signaler(regles::espace_fin, quoi + " '" + t + "' has a space before its '+'");
    if (!reste.empty() && reste.front() == ' ')
      signaler(regles::espace_debut, quoi + " '" + t + "' has a space after its '+'");
  }

  // Each line of an option button: the text before its first '+' and the rest.
  void largeur_option(const std::string& t, const std::string& quoi) {
    if (t.empty()) return;
    const std::size_t p = t.find('+');
    std::vector<std::string> lignes{t.substr(0, p)};
    if (p != std::string::npos) lignes.push_back(t.substr(p + 1));
    for (const auto& l : lignes) {
      if (l.empty()) continue;
      const int w = moteur::Polices::instance().mesurer(police_options, taille_options, l).first;
      if (w > largeur_option_max)
        signaler(regles::largeur_option, quoi + " line '" + l + "' is " + std::to_string(w) + " units wide, at most " +
                                             std::to_string(largeur_option_max));
    }
  }

  // The screens lay these texts out with one trailing space, so the last word wraps like the others.
  void lignes(const std::string& t, const char* regle, const char* police, int taille, double largeur, std::size_t max,
              const std::string& pourquoi) {
    if (t.empty()) return;
    const auto l = ges_text::lignes_justifiees(t + " ", police, taille, largeur);
    if (l.size() <= max) return;
    signaler(regle, std::to_string(l.size()) + " lines, at most " + std::to_string(max) + pourquoi +
                        "; beyond the limit: '" + extrait(l[max], 60) + "'");
  }

  void signaler(const char* regle, const std::string& detail) {
    sortie_.push_back({fichier_, q_.numero, regle, detail});
  }

 private:
  // An apostrophe follows a letter (l'an, d'+habitude, Vel' d'Hiv); a quote that follows anything else
  // opens a quotation, which the bank writes in double quotes.
  void apostrophes(const std::string& t, const std::string& quoi) {
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] != '\'') continue;
      const auto avant = i == 0 ? ' ' : static_cast<unsigned char>(t[i - 1]);
      // Every allowed character beyond ASCII is a letter.
      if (std::isalnum(avant) != 0 || avant >= 0x80) continue;
      signaler(regles::apostrophe, "a single quote opens a quotation in " + quoi + " at '" + extrait(t.substr(i), 30) +
                                       "'; quote with '\"'");
      return;
    }
  }

  void caracteres(const std::string& t, const std::string& quoi) {
    std::set<long> vus;
    for (const auto& c : decoder(t)) {
      if (c.code >= 0 && autorise(static_cast<char32_t>(c.code))) continue;
      const long cle = c.code >= 0 ? c.code : -1 - c.octet;
      if (!vus.insert(cle).second) continue;
      if (c.code < 0) {
        signaler(regles::caractere, "invalid UTF-8 byte 0x" + hex(c.octet, 2) + " in " + quoi);
      } else {
        signaler(regles::caractere, nommer(c.code) + " in " + quoi + " is not allowed");
      }
    }
  }

  const std::string& fichier_;
  const Question& q_;
  bool faute_format_;
  std::vector<Message>& sortie_;
};

void verifier_question(const std::string& fichier, const Question& q, bool faute_format, std::vector<Message>& m) {
  Verification v(fichier, q, faute_format, m);
  const bool deux = q.choix.size() == 2;
  v.texte(q.question, "the question", false);
  for (std::size_t i = 0; i < q.choix.size(); ++i) v.texte(q.choix[i], "option " + std::to_string(i + 1), true);
  v.texte(q.indice, "the hint", false);
  v.texte(q.explication, "the explanation", false);

  // Two buttons that read the same would both be judged right.
  std::map<std::string, std::size_t> affiches;
  for (std::size_t i = 0; i < q.choix.size(); ++i) {
    if (q.choix[i].empty()) continue;
    const auto [it, neuf] = affiches.emplace(ges_text::parsing_reponse(q.choix[i]), i);
    if (!neuf)
      v.signaler(regles::option_double, "options " + std::to_string(it->second + 1) + " and " + std::to_string(i + 1) +
                                            " read '" + it->first + "'");
  }

  for (std::size_t i = 0; i < q.choix.size(); ++i) v.largeur_option(q.choix[i], "option " + std::to_string(i + 1));
  v.lignes(q.question, regles::lignes_question, police_question, taille_question, largeur_question,
           deux ? lignes_question_deux : lignes_question_quatre, deux ? " with two options" : " with four options");
  v.lignes(q.indice, regles::lignes_indice, police_bulles, taille_indice, largeur_indice, lignes_indice_max, "");
  v.lignes(q.explication, regles::lignes_explication, police_bulles, taille_explication, largeur_explication,
           lignes_explication_max, "");
}

struct Base {
  sqlite3* db = nullptr;
  sqlite3_stmt* insertion = nullptr;
  ~Base() {
    sqlite3_finalize(insertion);
    sqlite3_close(db);
  }
  [[noreturn]] void echec(const std::string& quoi) const {
    throw std::runtime_error(quoi + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
  }
  void executer(const char* sql) const {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) echec(sql);
  }
};

}  // namespace

std::string Message::texte() const {
  std::string r = fichier + ": ";
  if (question > 0) r += "question " + std::to_string(question) + ": ";
  return r + regle + ": " + detail;
}

Source analyser(const std::string& fichier, const std::string& contenu) {
  Source s;
  s.fichier = fichier;
  Bloc bloc;
  int numero = 0;
  auto fermer = [&] {
    if (bloc.lignes.empty()) return;
    s.questions.push_back(lire_bloc(fichier, ++numero, bloc, s.format));
    bloc.lignes.clear();
  };
  std::istringstream flux(contenu);
  std::string l;
  for (int n = 1; std::getline(flux, l); ++n) {
    if (blanche(l)) {
      fermer();
    } else if (l.front() != '#') {
      bloc.lignes.emplace_back(n, l);
    }
  }
  fermer();
  return s;
}

Source lire(const fs::path& chemin, const std::string& nom) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + chemin.string());
  std::ostringstream contenu;
  contenu << f.rdbuf();
  return analyser(nom.empty() ? chemin.string() : nom, contenu.str());
}

std::vector<std::string> preparer_polices(const fs::path& ressources) {
  std::vector<std::string> problemes;
  std::error_code ec;
  if (!fs::is_directory(ressources, ec)) return {"no resources folder " + ressources.string()};
  moteur::journal_silencieux(true);
  moteur::ecouter_journal([&problemes](const std::string& l) {
    if (l.find("ERREUR") != std::string::npos) problemes.push_back(l);
  });
  auto& polices = moteur::Polices::instance();
  polices.configurer(ressources.string());
  const std::pair<const char*, int> utilisees[] = {{police_options, taille_options},
                                                   {police_question, taille_question},
                                                   {police_bulles, taille_indice},
                                                   {police_bulles, taille_explication}};
  for (const auto& [police, taille] : utilisees) {
    if (polices.mesurer(police, taille, "A").first <= 0)
      problemes.push_back(std::string("cannot measure with ") + police + " at size " + std::to_string(taille));
  }
  moteur::ecouter_journal(nullptr);
  moteur::journal_silencieux(false);
  return problemes;
}

std::vector<Message> valider(const Source& source, const Reglages& reglages) {
  std::map<int, std::vector<Message>> par_question;
  for (const auto& m : source.format) par_question[m.question].push_back(m);
  std::map<std::string, int> vues;
  for (const auto& q : source.questions) {
    auto& m = par_question[q.numero];
    verifier_question(source.fichier, q, !m.empty(), m);
    if (q.question.empty()) continue;
    const auto [it, neuve] = vues.emplace(q.question, q.numero);
    if (!neuve)
      m.push_back({source.fichier, q.numero, regles::question_double,
                   "same text as question " + std::to_string(it->second) + " '" + extrait(q.question, 60) + "'"});
  }
  std::vector<Message> r;
  if (source.questions.size() < reglages.minimum)
    r.push_back({source.fichier, 0, regles::nombre,
                 std::to_string(source.questions.size()) + " questions, at least " + std::to_string(reglages.minimum) +
                     " needed"});
  for (auto& [numero, m] : par_question) r.insert(r.end(), m.begin(), m.end());
  return r;
}

std::vector<Message> doublons(const std::vector<Source>& sources) {
  struct Lieu {
    std::size_t source;
    int numero;
  };
  std::map<std::string, Lieu> vues;
  std::vector<Message> r;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    for (const auto& q : sources[s].questions) {
      if (q.question.empty()) continue;
      const auto [it, neuve] = vues.emplace(q.question, Lieu{s, q.numero});
      // Repeats inside one file are the per-file check's business.
      if (neuve || it->second.source == s) continue;
      r.push_back({sources[s].fichier, q.numero, regles::question_double,
                   "same text as " + sources[it->second.source].fichier + ": question " +
                       std::to_string(it->second.numero) + " '" + extrait(q.question, 60) + "'"});
    }
  }
  return r;
}

namespace {

// Texts compared as a reader would: lower case, accents off, '+' and punctuation as spaces. Apostrophes
// and hyphens are kept for the word splitting below.
std::string replier(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (const auto& c : decoder(s)) {
    const long k = c.code;
    if (k >= 'A' && k <= 'Z') {
      r.push_back(static_cast<char>(k - 'A' + 'a'));
    } else if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9') || k == '\'' || k == '-') {
      r.push_back(static_cast<char>(k));
    } else if (k == U'à' || k == U'â' || k == U'ä') {
      r.push_back('a');
    } else if (k == U'æ') {
      r += "ae";
    } else if (k == U'ç') {
      r.push_back('c');
    } else if (k == U'è' || k == U'é' || k == U'ê' || k == U'ë') {
      r.push_back('e');
    } else if (k == U'î' || k == U'ï') {
      r.push_back('i');
    } else if (k == U'ô') {
      r.push_back('o');
    } else if (k == U'ù' || k == U'û' || k == U'ü') {
      r.push_back('u');
    } else {
      r.push_back(' ');
    }
  }
  return r;
}

bool alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Words for finding a phrase: hyphenated names stay whole ("Autriche" is not in "Autriche-Hongrie").
// An apostrophe either splits ("l'Allemagne") or joins ("Tian'anmen"); callers try both.
std::vector<std::string> mots(const std::string& replie, bool apostrophe_coupe) {
  std::vector<std::string> r;
  std::string mot;
  auto fin = [&] {
    while (!mot.empty() && mot.back() == '-') mot.pop_back();
    if (!mot.empty()) r.push_back(mot);
    mot.clear();
  };
  for (const char c : replie) {
    if (alnum(c)) {
      mot.push_back(c);
    } else if (c == '-' && !mot.empty() && mot.back() != '-') {
      mot.push_back(c);
    } else if (c == '\'' && !apostrophe_coupe) {
      continue;
    } else {
      fin();
    }
  }
  fin();
  return r;
}

bool contient(const std::vector<std::string>& texte, const std::vector<std::string>& phrase) {
  if (phrase.empty() || phrase.size() > texte.size()) return false;
  return std::search(texte.begin(), texte.end(), phrase.begin(), phrase.end()) != texte.end();
}

// A text's words read both ways of its apostrophes.
struct Lecture {
  std::vector<std::string> coupee, jointe;
  explicit Lecture(const std::string& texte)
      : coupee(mots(replier(texte), true)), jointe(mots(replier(texte), false)) {}
};

// The phrase, whole, somewhere in the text, whichever way apostrophes are read; a leading article
// may be missing ("du Sacre du printemps" names "Le Sacre du printemps").
bool mentionne(const Lecture& texte, const Lecture& phrase) {
  static const std::set<std::string> articles = {"le", "la", "les", "l"};
  for (const auto* t : {&texte.coupee, &texte.jointe}) {
    for (const auto* p : {&phrase.coupee, &phrase.jointe}) {
      if (contient(*t, *p)) return true;
      if (p->size() > 1 && articles.count(p->front()) != 0 &&
          contient(*t, std::vector<std::string>(p->begin() + 1, p->end())))
        return true;
    }
  }
  return false;
}

// Words that say nothing of which fact a text is about: grammar, and the words every question uses.
const std::set<std::string>& vides() {
  static const std::set<std::string> v = {
      "alors",   "ainsi",    "annee",     "annees",    "apres",      "aussi",      "autre",      "autres",
      "avait",   "avant",    "avec",      "avoir",     "celle",      "celles",     "celui",      "cent",
      "cette",   "ceux",     "chez",      "cinq",      "comme",      "contre",     "dans",       "deja",
      "depuis",  "deux",     "devenu",    "devient",   "dirige",     "dirigeant",  "dirigeants", "dont",
      "donc",    "elle",     "elles",     "encore",    "entre",      "etat",       "etats",      "etre",
      "faire",   "fait",     "faux",      "fois",      "font",       "grand",      "grande",     "grandes",
      "grands",  "guerre",   "jusqu",     "leur",      "leurs",      "lors",       "mais",       "meme",
      "mille",   "moins",    "monde",     "nous",      "parti",      "pays",       "plus",       "pour",
      "premier", "premiere", "premieres", "premiers",  "president",  "presidente", "puis",       "quand",
      "quatre",  "quel",     "quelle",    "quelles",   "quels",      "reste",      "republique", "sans",
      "sera",    "seul",     "seule",     "seuls",     "siecle",     "sont",       "sous",       "tous",
      "tout",    "toute",    "toutes",    "trois",     "tres",       "unis",       "vers",       "ville",
      "vous",    "vrai",     "accueille", "accueilli", "accueillie", "remporte",   "gagne",      "ancien",
      "appelle", "appele",   "nom",       "lance",     "lancee",     "cet",        "ces",        "ont",
      "ete",     "ans",      "dix",       "eux",       "lui",        "qui",        "que",        "quoi",
      "une",     "des",      "les",       "aux",       "sur",        "par",        "son",        "ses",
      "sa",      "ce"};
  return v;
}

// The words of a text that can tie it to a fact: a six-letter stem of each longer word, and years.
std::set<std::string> racines(const std::string& texte) {
  std::set<std::string> r;
  std::string mot;
  auto fin = [&] {
    if (mot.empty()) return;
    const bool nombre = std::all_of(mot.begin(), mot.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (nombre ? mot.size() == 4 : mot.size() >= 4 && vides().count(mot) == 0) r.insert(mot.substr(0, 6));
    mot.clear();
  };
  for (const char c : replier(texte)) {
    if (alnum(c)) {
      mot.push_back(c);
    } else {
      fin();
    }
  }
  fin();
  return r;
}

std::string nom_court(const std::string& fichier) { return fs::path(fichier).stem().string(); }

std::string lieu(const Source& s, const Question& q) { return nom_court(s.fichier) + ":" + std::to_string(q.numero); }

// Option texts compared without case, accents, punctuation or line breaks.
std::string cle_option(const std::string& t) {
  std::string r;
  for (const auto& m : mots(replier(t), true)) {
    std::string sans_tiret = m;
    std::replace(sans_tiret.begin(), sans_tiret.end(), '-', ' ');
    r += (r.empty() ? "" : " ") + sans_tiret;
  }
  return r;
}

// Answers anyone may share: either/or words and bare numbers.
bool reponse_commune(const std::string& cle) {
  if (cle == "vrai" || cle == "faux" || cle == "oui" || cle == "non") return true;
  return std::all_of(cle.begin(), cle.end(), [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}

std::string joindre(const std::set<std::string>& s) {
  std::string r;
  for (const auto& m : s) r += (r.empty() ? "" : ", ") + m;
  return r;
}

}  // namespace

Admissions analyser_admissions(const std::string& fichier, const std::string& contenu) {
  Admissions a;
  a.fichier = fichier;
  std::set<std::string> vues;
  std::istringstream flux(contenu);
  std::string l;
  static const std::regex forme(R"(^([a-z0-9_]+:[0-9]+) ([a-z0-9_]+:[0-9]+) +(.*\S)\s*$)");
  for (int n = 1; std::getline(flux, l); ++n) {
    if (blanche(l) || l.front() == '#') continue;
    const std::string ou = "line " + std::to_string(n) + ": ";
    std::smatch m;
    if (!std::regex_match(l, m, forme)) {
      a.format.push_back(
          {fichier, 0, regles::admission, ou + "'" + extrait(l) + "' is not '<file>:<id> <file>:<id> <reason>'"});
      continue;
    }
    const std::string cle = m[1].str() + " " + m[2].str();
    if (!vues.insert(cle).second) {
      a.format.push_back({fichier, 0, regles::admission, ou + "'" + cle + "' is allowed twice"});
      continue;
    }
    a.lignes.push_back({cle, m[3].str(), n});
  }
  return a;
}

Admissions lire_admissions(const fs::path& chemin, const std::string& nom) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + chemin.string());
  std::ostringstream contenu;
  contenu << f.rdbuf();
  return analyser_admissions(nom.empty() ? chemin.string() : nom, contenu.str());
}

std::vector<Message> recoupements(const std::vector<Source>& sources, const Admissions& admissions,
                                  const ReglagesRecoupements& reglages) {
  struct Fiche {
    const Source* source;
    const Question* q;
    std::string reponse;             // the right option as written
    std::string cle;                 // and as compared
    std::set<std::string> contexte;  // what the question is about: its text and its hint
    std::set<std::string> propres;   // stems of the answer itself, which tie nothing
    std::set<std::string> sujet;     // stems of its text and its answer, for its own hint and explanation
    std::vector<Lecture> champs;     // its text, hint and explanation
    std::vector<std::set<std::string>> racines_champs;
    Lecture lecture_reponse{""};
  };
  std::vector<Fiche> fiches;
  std::map<std::string, int> frequence;
  for (const auto& s : sources) {
    for (const auto& q : s.questions) {
      if (q.bonne < 0) continue;
      Fiche f{&s, &q, q.choix[static_cast<std::size_t>(q.bonne)], {}, {}, {}, {}, {}, {}, Lecture("")};
      for (const auto* t : {&q.question, &q.indice, &q.explication}) {
        f.champs.emplace_back(*t);
        f.racines_champs.push_back(racines(*t));
      }
      f.lecture_reponse = Lecture(f.reponse);
      f.cle = cle_option(f.reponse);
      f.propres = racines(f.reponse);
      for (const auto& r : racines(q.question + " " + q.indice)) f.contexte.insert(r);
      for (const auto& r : f.propres) f.contexte.erase(r);
      f.sujet = racines(q.question + " " + f.reponse);
      std::set<std::string> tout = racines(q.question + " " + q.indice + " " + q.explication);
      for (const auto& c : q.choix)
        for (const auto& r : racines(c)) tout.insert(r);
      for (const auto& r : tout) ++frequence[r];
      fiches.push_back(std::move(f));
    }
  }
  const double n = static_cast<double>(fiches.size());
  auto poids = [&](const std::string& r) {
    const auto it = frequence.find(r);
    return std::log(n / (it == frequence.end() ? 1.0 : static_cast<double>(it->second)));
  };

  std::map<std::string, const Admission*> admis;
  for (const auto& a : admissions.lignes) admis.emplace(a.cle, &a);
  std::set<std::string> servies;
  std::vector<Message> r = admissions.format;
  auto retenir = [&](const Fiche& f, const char* regle, const std::string& cle, const std::string& detail) {
    if (admis.count(cle) != 0) {
      servies.insert(cle);
      return;
    }
    r.push_back({f.source->fichier, f.q->numero, regle,
                 detail + "; if harmless, allow '" + cle + " <reason>' in " +
                     (admissions.fichier.empty() ? "the allowances" : admissions.fichier)});
  };

  for (const auto& donnee : fiches) {
    if (reponse_commune(donnee.cle)) continue;
    for (const auto& autre : fiches) {
      if (&autre == &donnee) continue;
      const std::pair<const char*, const std::string*> champs[] = {
          {"text", &autre.q->question}, {"hint", &autre.q->indice}, {"explanation", &autre.q->explication}};
      for (std::size_t k = 0; k < 3; ++k) {
        const auto& [nom, texte] = champs[k];
        if (!mentionne(autre.champs[k], donnee.lecture_reponse)) continue;
        std::set<std::string> autour = autre.racines_champs[k];
        autour.insert(autre.sujet.begin(), autre.sujet.end());
        std::set<std::string> liens;
        double force = 0;
        for (const auto& m : autour) {
          if (donnee.contexte.count(m) == 0 || donnee.propres.count(m) != 0) continue;
          liens.insert(m);
          force += poids(m);
        }
        if (force < reglages.seuil) continue;
        const std::string cle = lieu(*donnee.source, *donnee.q) + " " + lieu(*autre.source, *autre.q);
        retenir(donnee, regles::reponse_donnee, cle,
                std::string("its answer '") + donnee.reponse + "' is in the " + nom + " of " +
                    lieu(*autre.source, *autre.q) + " '" + extrait(*texte, 60) + "', tied by " + joindre(liens));
      }
    }
  }

  for (std::size_t i = 0; i < fiches.size(); ++i) {
    const auto& a = fiches[i];
    if (reponse_commune(a.cle)) continue;
    std::set<std::string> options_a;
    for (const auto& c : a.q->choix) options_a.insert(cle_option(c));
    for (std::size_t j = i + 1; j < fiches.size(); ++j) {
      const auto& b = fiches[j];
      if (b.cle != a.cle) continue;
      std::set<std::string> communes;
      for (const auto& c : b.q->choix) {
        const std::string k = cle_option(c);
        if (k != a.cle && options_a.count(k) != 0) communes.insert(c);
      }
      if (communes.size() < 2) continue;
      const std::string cle = lieu(*a.source, *a.q) + " " + lieu(*b.source, *b.q);
      retenir(b, regles::quasi_doublon, cle,
              "same right answer '" + b.reponse + "' as " + lieu(*a.source, *a.q) + ", with the options " +
                  joindre(communes) + " too");
    }
  }

  for (const auto& a : admissions.lignes)
    if (servies.count(a.cle) == 0)
      r.push_back({admissions.fichier, 0, regles::admission,
                   "line " + std::to_string(a.ligne) + ": '" + a.cle + "' matches no hit any more; remove it"});
  return r;
}

std::string latin1(const std::string& utf8) {
  std::string r;
  r.reserve(utf8.size());
  for (const auto& c : decoder(utf8)) r.push_back(c.code >= 0 && c.code < 256 ? static_cast<char>(c.code) : '?');
  return r;
}

void ecrire_base(const Source& source, const fs::path& sortie) {
  const fs::path temporaire = fs::path(sortie).concat(".tmp");
  std::error_code ec;
  fs::remove(temporaire, ec);
  if (sortie.has_parent_path()) fs::create_directories(sortie.parent_path());
  try {
    {
      Base b;
      if (sqlite3_open_v2(temporaire.c_str(), &b.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        b.echec("cannot create " + temporaire.string());
      b.executer(
          "CREATE TABLE questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, choix2 TEXT, "
          "choix3 TEXT, choix4 TEXT, texte_reponse TEXT)");
      b.executer("BEGIN");
      if (sqlite3_prepare_v2(b.db,
                             "INSERT INTO questions (id, question, reponse, indice, choix1, choix2, choix3, choix4, "
                             "texte_reponse) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                             -1, &b.insertion, nullptr) != SQLITE_OK)
        b.echec("insert");
      for (const auto& q : source.questions) {
        if (q.bonne < 0 || (q.choix.size() != 2 && q.choix.size() != 4))
          throw std::runtime_error(source.fichier + ": question " + std::to_string(q.numero) + " is not valid");
        std::vector<std::string> choix = q.choix;
        if (choix.size() == 2) {
          choix.emplace_back();
          choix.emplace_back(marque_deux_options);
        }
        // Hints and explanations end with a space so their last word wraps like the others.
        const std::string textes[] = {q.question,     q.choix[static_cast<std::size_t>(q.bonne)],
                                      q.indice + " ", choix[0],
                                      choix[1],       choix[2],
                                      choix[3],       q.explication + " "};
        sqlite3_reset(b.insertion);
        sqlite3_bind_int(b.insertion, 1, q.numero);
        for (int i = 0; i < 8; ++i) {
          const std::string octets = latin1(textes[i]);
          sqlite3_bind_text(b.insertion, i + 2, octets.data(), static_cast<int>(octets.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(b.insertion) != SQLITE_DONE) b.echec("insert of question " + std::to_string(q.numero));
      }
      b.executer("COMMIT");
      // Questions are fetched one by one by their id.
      b.executer("CREATE INDEX questions_id ON questions (id)");
      sqlite3_finalize(b.insertion);
      b.insertion = nullptr;
      if (sqlite3_close(b.db) != SQLITE_OK) b.echec("close");
      b.db = nullptr;
    }
    fs::rename(temporaire, sortie);
  } catch (...) {
    fs::remove(temporaire, ec);
    throw;
  }
}

std::string resume(const Source& source) {
  std::array<int, 4> quatre{};
  std::array<int, 2> deux{};
  for (const auto& q : source.questions) {
    if (q.bonne < 0) continue;
    const auto b = static_cast<std::size_t>(q.bonne);
    if (q.choix.size() == 2) ++deux.at(b);
    if (q.choix.size() == 4) ++quatre.at(b);
  }
  const std::size_t n = source.questions.size();
  const int nb_deux = deux[0] + deux[1];
  const long pourcent = n == 0 ? 0 : std::lround(100.0 * nb_deux / static_cast<double>(n));
  std::ostringstream r;
  r << source.fichier << ": " << n << " questions, two options " << nb_deux << " (" << pourcent
    << "%), right answer 1/2/3/4: " << quatre[0] << '/' << quatre[1] << '/' << quatre[2] << '/' << quatre[3]
    << ", two-option 1/2: " << deux[0] << '/' << deux[1];
  return r.str();
}

Resultat compiler(const fs::path& ressources, const fs::path& chemin, const fs::path& sortie, const Reglages& reglages,
                  const std::string& nom) {
  Resultat r;
  const std::string appel = nom.empty() ? chemin.string() : nom;
  std::error_code ec;
  fs::remove(sortie, ec);  // a stale database must not survive a failed run
  Source source;
  try {
    source = lire(chemin, appel);
  } catch (const std::exception& e) {
    r.erreurs.push_back(appel + ": " + e.what());
    return r;
  }
  for (const auto& p : preparer_polices(ressources)) r.erreurs.push_back(appel + ": fonts: " + p);
  if (!r.erreurs.empty()) return r;
  for (const auto& m : valider(source, reglages)) r.erreurs.push_back(m.texte());
  if (!r.erreurs.empty()) return r;
  try {
    ecrire_base(source, sortie);
  } catch (const std::exception& e) {
    r.erreurs.push_back(appel + ": " + e.what());
    fs::remove(sortie, ec);
    return r;
  }
  r.resume = resume(source);
  return r;
}

}  // namespace compilateur
