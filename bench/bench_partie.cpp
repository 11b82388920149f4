#include <benchmark/benchmark.h>

#include "harnais.hpp"
#include "partie.hpp"

namespace {

// A challenge game on its question, options shown, the finger down on the right option.
bool preparer(test::Harnais& h, test::Partie& p) {
  for (int i = 0; i < 600 && !p.bouton("lancer reponse"); ++i) {
    if (!p.taper_bouton("virer reponse") && !p.taper_bouton("effacer vue niveau")) {
      p.taper_bouton("presser bouton repondre");
    }
    h.millisecondes(50);
  }
  return p.bouton("lancer reponse") != nullptr;
}

// The frame in which an answer is given: judging, the verdict, the explanation laid out, the crown made.
void Reponse_ImageDuChoix(benchmark::State& state) {
  test::Harnais h;
  h.demarrer();
  test::Partie p(h);
  p.nouvelle_partie("antique");
  for (auto _ : state) {
    state.PauseTiming();
    if (!preparer(h, p)) {
      state.SkipWithError("no option on screen");
      break;
    }
    const std::string juste = test::Partie::reponse_juste();
    const auto b =
        p.bouton("lancer reponse", [&](const tarvex::Valeur& v) { return v.est_texte() && v.texte() == juste; });
    if (!b) {
      state.SkipWithError("no option on screen");
      break;
    }
    const auto& l = *b->localisation;
    const double x = (l.at(1).nombre() + l.at(3).nombre()) / 2, y = (l.at(2).nombre() + l.at(4).nombre()) / 2;
    h.appuyer(x, y);
    h.images(2);
    state.ResumeTiming();
    h.relacher(x, y);
    h.images(1);
  }
}
BENCHMARK(Reponse_ImageDuChoix)->Unit(benchmark::kMicrosecond)->Iterations(60);

// One frame of the answer screen while the crown flies to its row.
void Reponse_ImageCouronneEnVol(benchmark::State& state) {
  test::Harnais h;
  h.demarrer();
  test::Partie p(h);
  p.nouvelle_partie("antique");
  int images = 0;
  for (auto _ : state) {
    if (images == 0) {
      state.PauseTiming();
      if (!preparer(h, p) || !p.repondre(true)) {
        state.SkipWithError("no option on screen");
        break;
      }
      images = 80;  // the flight lasts 1.4 s
      state.ResumeTiming();
    }
    h.images(1);
    --images;
  }
}
BENCHMARK(Reponse_ImageCouronneEnVol)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
