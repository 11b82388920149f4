#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>

#include "harnais.hpp"

namespace {

// From nothing to the intro's first frame drawn offscreen, on a fresh documents folder: the engine's start
// (headless), the game's, the pictures and fonts of the intro, the first frame and its drawing.
void Demarrage_PremiereImage(benchmark::State& state) {
  for (auto _ : state) {
    auto h = std::make_unique<test::Harnais>();
    h->demarrer();
    h->images(1);
    const bool dessinee = h->app().dessiner_hors_ecran();
    state.PauseTiming();
    h.reset();  // the temporary folder's removal is no part of a start
    state.ResumeTiming();
    if (!dessinee) {
      state.SkipWithError("no offscreen target");
      return;
    }
  }
}
BENCHMARK(Demarrage_PremiereImage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The damaged saves of the bad-input table, and the largest the game once carried along.
struct SauvegardeAbimee {
  const char* nom;
  std::string (*faire)();
};

std::string cles_inconnues(int n) {
  std::string cles;
  cles.reserve(static_cast<std::size_t>(n) * 16);
  for (int i = 0; i < n; ++i) cles += "\"k" + std::to_string(i) + "\":[1],";
  return R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"blitz":{)" + cles + R"("antique":[1]}},0] )";
}

const SauvegardeAbimee sauvegardes_abimees[] = {
    {"saine",
     [] {
       return std::string(R"(["moderne",3,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"blitz":{"antique":[0,0],)"
                          R"("medieval":[0,0],"moderne":[0,0],"contemporain":[0,0]},"challenge":{"antique":[1,0],)"
                          R"("medieval":[1,0],"moderne":[2,0],"contemporain":[1,0]}},0] )");
     }},
    {"records_20000_cles", [] { return cles_inconnues(20000); }},
    {"records_1500000_cles", [] { return cles_inconnues(1500000); }},
    {"million_d_ids",
     [] {
       std::string ids;
       for (int i = 0; i < 1000000; ++i) ids += std::to_string(i) + ",";
       return R"(["antique",2,0,5,1,1,1,{"facile":[)" + ids + R"(1],"moyen":[],"difficile":[]},false,[],[],)" +
              R"("moyen",0,0,null,0] )";
     }},
    {"chiffres_24_mo", [] { return std::string(24u << 20, '7'); }},
    {"crochets_20000", [] { return std::string(20000, '['); }},
    {"binaire",
     [] {
       std::string s(5000, '\0');
       for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 2654435761u) >> 13);
       return s;
     }},
};

// From nothing to the intro's first frame with a damaged save in the documents: the save is read, set aside or
// mended, and the intro drawn.
void Demarrage_SauvegardeAbimee(benchmark::State& state) {
  const auto& cas = sauvegardes_abimees[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(cas.nom);
  const std::string contenu = cas.faire();
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<test::Harnais>();
    h->ecrire_document("sauvegarde", contenu);
    state.ResumeTiming();
    h->demarrer();
    h->images(1);
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(Demarrage_SauvegardeAbimee)
    ->DenseRange(0, static_cast<int>(std::size(sauvegardes_abimees)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
