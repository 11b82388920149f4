#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Code/bases_essai.hpp"
#include "harnais.hpp"

namespace {

constexpr int taille_base = 100000;

// A game on a theme whose three databases hold 100,000 questions each, with a bank and a selection running.
struct Partie {
  explicit Partie(bool index) : h(test::Options_Harnais{.ressources = res.dossier}) {
    for (const char* d : {"facile", "moyen", "difficile"})
      res.base_simple(std::string("contemporain") + d, taille_base, index);
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
    h.director().bdd = "contemporain";
    sonde->envoyer({"lancer manager", "base questions"});
    sonde->envoyer({"lancer manager", "questions"});
    ok = sonde->demander({"initialiser base de donnees"}) == tarvex::Valeur(true);
  }
  test::Ressources_Essai res;
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;  // the bus exists once the game has started
  bool ok = false;
};

// A third of each database in the history: two ninths answered, one ninth fled.
void Tri_TroisBasesDe100000AvecUnTiersDHistorique(benchmark::State& state) {
  Partie p(false);
  if (!p.ok) {
    state.SkipWithError("bank not opened");
    return;
  }
  for (const char* d : {"facile", "moyen", "difficile"}) {
    std::string perim, fuir;
    for (int k = taille_base; k >= 1; --k) {
      if (k % 9 == 0 || k % 9 == 1) perim += std::to_string(k) + " ";
      if (k % 9 == 2) fuir += std::to_string(k) + " ";
    }
    p.h.ecrire_document(std::string("questions_perim_contemporain_") + d, perim);
    p.h.ecrire_document(std::string("questions_fuir_contemporain_") + d, fuir);
  }
  for (auto _ : state) {
    p.sonde->envoyer({"tri questions"});
    benchmark::DoNotOptimize(p.h.director().liste_questions->membres.size());
  }
}
BENCHMARK(Tri_TroisBasesDe100000AvecUnTiersDHistorique)->Unit(benchmark::kMillisecond);

// Argument 1: the compiler's layout, with its index on id; 0: a database without it, for comparison.
void Lecture_UneQuestionParId(benchmark::State& state) {
  Partie p(state.range(0) == 1);
  if (!p.ok) {
    state.SkipWithError("bank not opened");
    return;
  }
  int id = 1;
  for (auto _ : state) {
    const tarvex::Valeur r = p.sonde->demander({"choisir dans liste questions", "moyen", id});
    benchmark::DoNotOptimize(r.liste());
    id = id % taille_base + 7919;
  }
}
BENCHMARK(Lecture_UneQuestionParId)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
