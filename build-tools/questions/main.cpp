// Build step for the question databases.
//   oribelle_questions [--minimum N] <resources dir> <source.txt> <output.db>
//   oribelle_questions --across <stamp file> <allowances> <source.txt>...
// Exit code 1 with one message per line on stderr when a rule fails, 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Moteur/polices.hpp"
#include "compilateur.hpp"

namespace fs = std::filesystem;

namespace {

// The fonts stay open in the font service until closed; close them so leak checkers stay quiet.
struct PolicesFermees {
  ~PolicesFermees() {
    moteur::Polices::instance().fermer();
    if (TTF_WasInit() != 0) TTF_Quit();
  }
};

int usage() {
  std::cerr << "usage: oribelle_questions [--minimum N] <resources dir> <source.txt> <output.db>\n"
               "       oribelle_questions --across <stamp file> <allowances> <source.txt>...\n";
  return 2;
}

// What only the whole bank shows: question texts repeated across files, answers given away by other
// questions, near-duplicates. The stamp file records a clean run for the build.
int recoupements(const fs::path& temoin, const std::string& admis, const std::vector<std::string>& chemins) {
  std::error_code ec;
  fs::remove(temoin, ec);
  std::vector<compilateur::Source> sources;
  std::size_t total = 0;
  compilateur::Admissions admissions;
  try {
    admissions = compilateur::lire_admissions(admis);
    for (const auto& c : chemins) {
      sources.push_back(compilateur::lire(c));
      total += sources.back().questions.size();
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  auto messages = compilateur::doublons(sources);
  const auto croises = compilateur::recoupements(sources, admissions);
  messages.insert(messages.end(), croises.begin(), croises.end());
  for (const auto& m : messages) std::cerr << m.texte() << '\n';
  if (!messages.empty()) return 1;
  std::ofstream(temoin) << sources.size() << " files, " << total << " questions\n";
  std::cout << sources.size() << " question files, " << total
            << " questions, no question text in two files, no answer given away, no near-duplicate ("
            << admissions.lignes.size() << " allowed)\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--across") {
    if (args.size() < 3) return usage();
    return recoupements(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
  }
  compilateur::Reglages reglages;
  if (args.size() >= 2 && args[0] == "--minimum") {
    char* fin = nullptr;
    const long n = std::strtol(args[1].c_str(), &fin, 10);
    if (fin == args[1].c_str() || *fin != '\0' || n < 0) return usage();
    reglages.minimum = static_cast<std::size_t>(n);
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 3) return usage();
  const PolicesFermees fermeture;
  const auto r = compilateur::compiler(args[0], args[1], args[2], reglages);
  for (const auto& e : r.erreurs) std::cerr << e << '\n';
  if (!r.reussi()) return 1;
  std::cout << r.resume << '\n';
  return 0;
}
