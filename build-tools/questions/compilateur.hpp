#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Reads the question sources, checks them against what the game can show, writes the databases.
namespace compilateur {

// One question as written in its source; texts in UTF-8.
struct Question {
  int numero = 0;  // its id: its place in the file, from 1
  int ligne = 0;   // line of its first line, for messages
  std::string question, indice, explication;
  std::vector<std::string> choix;  // in the order they are shown
  int bonne = -1;                  // index in choix of the option marked '*'; -1 unless exactly one
};

// One failed rule. question 0 speaks of the whole file.
struct Message {
  std::string fichier;
  int question = 0;
  std::string regle;
  std::string detail;
  // "file: question N: rule: detail"
  [[nodiscard]] std::string texte() const;
};

struct Source {
  std::string fichier;  // the name messages use
  std::vector<Question> questions;
  std::vector<Message> format;  // layout faults found while reading
};

// Rule names, as they appear in messages.
namespace regles {
inline constexpr const char* format = "format";
inline constexpr const char* caractere = "character";
inline constexpr const char* double_espace = "double-space";
inline constexpr const char* espace_debut = "leading-space";
inline constexpr const char* espace_fin = "trailing-space";
inline constexpr const char* plus_hors_option = "plus-outside-option";
inline constexpr const char* plus_multiple = "plus-count";
inline constexpr const char* guillemet = "double-quote";
inline constexpr const char* apostrophe = "single-quote";
inline constexpr const char* texte_vide = "empty-text";
inline constexpr const char* option_double = "duplicate-option";
inline constexpr const char* largeur_option = "option-width";
inline constexpr const char* lignes_question = "question-lines";
inline constexpr const char* lignes_indice = "hint-lines";
inline constexpr const char* lignes_explication = "explanation-lines";
inline constexpr const char* question_double = "duplicate-question";
inline constexpr const char* nombre = "question-count";
inline constexpr const char* reponse_donnee = "answer-given-away";
inline constexpr const char* quasi_doublon = "near-duplicate";
inline constexpr const char* admission = "allowance";
}  // namespace regles

// Splits a source into questions. Never fails: what it cannot read becomes a format message.
Source analyser(const std::string& fichier, const std::string& contenu);
// Reads a source file; `nom` names it in messages (the path by default). Throws std::runtime_error.
Source lire(const std::filesystem::path& chemin, const std::string& nom = {});

struct Reglages {
  std::size_t minimum = 40;  // fewer questions than this and the file is refused
};

// Configures the game's fonts from a resources folder and checks that the ones the checks
// measure with really open (the font service silently falls back otherwise). Returns the problems.
// Replaces the engine log listener while it runs.
std::vector<std::string> preparer_polices(const std::filesystem::path& ressources);

// Every rule on one file. Measures with the fonts set up by preparer_polices.
std::vector<Message> valider(const Source& source, const Reglages& reglages = {});
// Question texts found in more than one file, reported at the later occurrence with both places.
std::vector<Message> doublons(const std::vector<Source>& sources);

// Hits between questions that a reader has judged harmless, one line each:
//   <file>:<id> <file>:<id> <reason>
// the question given away (or the earlier of two near-duplicates) first, the file without folder or ".txt".
struct Admission {
  std::string cle;  // "<file>:<id> <file>:<id>"
  std::string raison;
  int ligne = 0;
};
struct Admissions {
  std::string fichier;  // the name messages use
  std::vector<Admission> lignes;
  std::vector<Message> format;  // unreadable lines, lines without a reason, repeated pairs
};
Admissions analyser_admissions(const std::string& fichier, const std::string& contenu);
// Throws std::runtime_error.
Admissions lire_admissions(const std::filesystem::path& chemin, const std::string& nom = {});

struct ReglagesRecoupements {
  // How strongly the words around a mention must tie it to the question it answers: the sum of the
  // tying words' weights, a word weighing ln(questions / questions using it). Tuned on the real bank.
  double seuil = 6.0;
};
// Across all files: a question whose right answer appears, with words tying it to the same fact, in
// another question's text, hint or explanation; two questions with the same right answer and two more
// options in common. Hits the allowances name are dropped; an allowance that matches no hit is reported.
std::vector<Message> recoupements(const std::vector<Source>& sources, const Admissions& admissions,
                                  const ReglagesRecoupements& reglages = {});

// UTF-8 to Latin-1 bytes; only meaningful for validated text (code points below 256).
std::string latin1(const std::string& utf8);
// The database, written to a temporary file renamed over `sortie`. Throws std::runtime_error.
void ecrire_base(const Source& source, const std::filesystem::path& sortie);
// "file: N questions, two options K (P%), right answer 1/2/3/4: a/b/c/d, two-option 1/2: e/f"
std::string resume(const Source& source);

struct Resultat {
  std::vector<std::string> erreurs;  // one message per line; empty on success
  std::string resume;
  [[nodiscard]] bool reussi() const { return erreurs.empty(); }
};
// Read, check and write one source; on failure `sortie` does not exist afterwards.
Resultat compiler(const std::filesystem::path& ressources, const std::filesystem::path& source,
                  const std::filesystem::path& sortie, const Reglages& reglages = {}, const std::string& nom = {});

}  // namespace compilateur
