#include <benchmark/benchmark.h>

#include <memory>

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

}  // namespace
