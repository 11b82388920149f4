#include <benchmark/benchmark.h>

#include "harnais.hpp"
#include "partie.hpp"

namespace {

// Visible leaves of the display tree: what a frame draws.
int objets_visibles(const moteur::ObjetRef& o) {
  if (!o->visible) return 0;
  const auto* g = dynamic_cast<const moteur::Groupe*>(o.get());
  if (g == nullptr) return 1;
  int n = 0;
  for (const auto& e : g->enfants()) n += objets_visibles(e);
  return n;
}

// The answer screen of a right answer: the crown flown to its row, the explanation and the continue arrow.
void Dessin_EcranReponse(benchmark::State& state) {
  test::Harnais h;
  h.demarrer();
  test::Partie p(h);
  p.nouvelle_partie("antique");
  for (int i = 0; i < 600 && !p.bouton("lancer reponse"); ++i) {
    if (!p.taper_bouton("effacer vue niveau")) p.taper_bouton("presser bouton repondre");
    h.millisecondes(50);
  }
  if (!p.repondre(true) || !p.attendre_bouton("virer reponse", 8000)) {
    state.SkipWithError("no answer screen");
    return;
  }
  h.millisecondes(500);
  auto& app = h.app();
  if (!app.dessiner_hors_ecran()) {  // the first drawing makes the textures
    state.SkipWithError("no offscreen target");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(app.dessiner_hors_ecran());
  int n = 0;
  for (const auto& e : app.scene().enfants()) n += objets_visibles(e);
  state.counters["objets"] = n;
}
BENCHMARK(Dessin_EcranReponse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A frame of the idle home menu: the clock, timers and managers run, nothing is drawn.
void Dessin_ImageSansChangement(benchmark::State& state) {
  test::Harnais h;
  h.ecrire_document("boutonPub1", "ok ");  // the other edition's button seen: it does not wiggle
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 600; ++i) {
    const long avant = app.images_dessinees();
    h.images(10);
    if (app.images_dessinees() == avant) break;
  }
  const long avant = app.images_dessinees();
  for (auto _ : state) h.images(1);
  if (app.images_dessinees() != avant) state.SkipWithError("the home menu kept changing");
}
BENCHMARK(Dessin_ImageSansChangement)->Unit(benchmark::kMicrosecond);

// One answer option's box at three pixels a unit, as a phone's screen makes it when the options appear.
void Dessin_BoiteOption(benchmark::State& state) {
  const moteur::Couleur fond{0.1, 0.1, 0.12, 0.85}, bord{0.2, 0.9, 0.3, 1};
  for (auto _ : state) {
    SDL_Surface* s = moteur::surface_boite_arrondie(1200, 330, 36, 6, fond, bord);
    benchmark::DoNotOptimize(s);
    SDL_FreeSurface(s);
  }
}
BENCHMARK(Dessin_BoiteOption)->Unit(benchmark::kMillisecond);

}  // namespace
