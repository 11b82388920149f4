#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "harnais.hpp"
#include "partie.hpp"

// Every allocation of this program is counted: an idle frame should make none.
namespace {
std::atomic<long> allocations{0};

void* allouer(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}

void* allouer_aligne(std::size_t n, std::align_val_t a) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto alignement = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(alignement, (n + alignement - 1) / alignement * alignement)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allouer(n); }
void* operator new[](std::size_t n) { return allouer(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allouer(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allouer(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return allouer_aligne(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allouer_aligne(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int images_mesurees = 600;

// The screen left to settle: its work ahead done and nothing drawn for a second.
bool attendre_le_calme(test::Harnais& h) {
  auto& app = h.app();
  for (int i = 0; i < 600; ++i) {
    const long avant = app.images_dessinees();
    h.images(60);
    if (app.travaux_en_avance() == 0 && app.images_dessinees() == avant) return true;
  }
  return false;
}

// Allocations per frame over frames where nothing happens.
void mesurer(benchmark::State& state, test::Harnais& h) {
  if (!attendre_le_calme(h)) {
    state.SkipWithError("the screen never settles");
    return;
  }
  long total = 0, images = 0;
  for (auto _ : state) {
    const long avant = allocations.load(std::memory_order_relaxed);
    h.images(images_mesurees);
    total += allocations.load(std::memory_order_relaxed) - avant;
    images += images_mesurees;
  }
  state.counters["allocations_par_image"] = static_cast<double>(total) / static_cast<double>(images);
}

// The home menu, its advert button seen: otherwise the button wiggles, a move made of new transitions every few
// seconds.
void ImagesCalmes_MenuAccueil(benchmark::State& state) {
  test::Harnais h;
  h.ecrire_document("boutonPub1", "ok ");
  h.demarrer();
  test::Partie p(h);
  if (!p.attendre_bouton("bouton_out", 20000)) {
    state.SkipWithError("no home menu");
    return;
  }
  mesurer(state, h);
}
BENCHMARK(ImagesCalmes_MenuAccueil)->Unit(benchmark::kMillisecond)->Iterations(1);

// A challenge game on its question, the options shown, nobody touching.
void ImagesCalmes_Question(benchmark::State& state) {
  test::Harnais h;
  h.demarrer();
  test::Partie p(h);
  p.nouvelle_partie("antique");
  for (int i = 0; i < 600 && !p.bouton("lancer reponse"); ++i) {
    if (!p.taper_bouton("effacer vue niveau")) p.taper_bouton("presser bouton repondre");
    h.millisecondes(50);
  }
  if (!p.bouton("lancer reponse")) {
    state.SkipWithError("no question on screen");
    return;
  }
  mesurer(state, h);
}
BENCHMARK(ImagesCalmes_Question)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
