#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Moteur/application.hpp"
#include "harnais.hpp"
#include "partie.hpp"

// The allocations of each thread are counted, except under the sanitizer, whose own allocator must stay in place.
#ifndef __SANITIZE_ADDRESS__
namespace {
thread_local long allocations_du_fil = 0;

void* allouer(std::size_t n) {
  ++allocations_du_fil;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) { return allouer(n); }
void* operator new[](std::size_t n) { return allouer(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

TEST(Application, ObjectListenersComeBeforeTheGlobalOnes) {
  test::Harnais h;
  h.demarrer();
  auto rect = std::make_shared<moteur::RectangleArrondi>(40, 40, 4);
  rect->x = 100;
  rect->y = 100;
  h.app().scene().inserer(rect);
  int touchers = 0, taps = 0;
  rect->ecouteur_toucher = [&](const moteur::EvenementToucher&) {
    ++touchers;
    return true;
  };
  rect->ecouteur_tap = [&](const moteur::EvenementToucher&) {
    ++taps;
    return true;
  };
  test::Sonde s;
  h.taper(100, 100);
  EXPECT_EQ(touchers, 2);
  EXPECT_EQ(s.compte("debut clic"), 0) << "handled by the object";
  rect->ecouteur_toucher = nullptr;
  h.taper(110, 110);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(s.compte("debut clic"), 1);
  h.appuyer(100, 100);
  h.relacher(300, 300);
  EXPECT_EQ(taps, 1) << "a tap begins and ends on the object";
  h.taper(10, 10);
  EXPECT_EQ(s.compte("debut clic"), 3);
}

// One piece a frame, whatever it costs: a seeded game plays the same however fast the machine.
TEST(Application, WorkAheadRunsOnePieceAFrameInOrderAfterTheFramesOwnWork) {
  test::Harnais h;
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 200 && app.travaux_en_avance() > 0; ++i) h.images(1);  // the menus prepare their own
  ASSERT_EQ(app.travaux_en_avance(), 0u);
  std::vector<std::string> fait;
  app.en_avance([&] { fait.emplace_back("a"); });
  app.en_avance([&] {
    fait.emplace_back("b");
    app.en_avance([&] { fait.emplace_back("d"); });  // asked by a piece: after those asked before it
  });
  app.en_avance(nullptr);  // nothing to do is not a piece
  app.en_avance([&] { fait.emplace_back("c"); });
  EXPECT_EQ(app.travaux_en_avance(), 3u);
  const auto par_image = app.par_image;
  app.par_image = [&] {
    fait.emplace_back("|");
    if (par_image) par_image();
  };
  h.images(5);
  app.par_image = par_image;
  EXPECT_EQ(fait, (std::vector<std::string>{"|", "a", "|", "b", "|", "c", "|", "d", "|"}));
  EXPECT_EQ(app.travaux_en_avance(), 0u);
}

// A text's letters are loaded in several small pieces, and only once: the home menu and each new game ask for the
// same letters again, which then costs no piece.
TEST(Application, WorkAheadLoadsATextsLettersOnceInSmallPieces) {
  test::Harnais h;
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 400 && app.travaux_en_avance() > 0; ++i) h.images(1);
  ASSERT_EQ(app.travaux_en_avance(), 0u);
  const std::string texte =
      "Quelle ville fut d\xC3\xA9vast\xC3\xA9"
      "e par un s\xC3\xA9isme en 1906 ?";
  app.preparer_texte("Trebuchet MS", 19, texte);
  EXPECT_GT(app.travaux_en_avance(), 3u) << "a piece per size at least, and more at the big ones";
  for (int i = 0; i < 400 && app.travaux_en_avance() > 0; ++i) h.images(1);
  ASSERT_EQ(app.travaux_en_avance(), 0u);
  app.preparer_texte("Trebuchet MS", 19, texte);
  EXPECT_EQ(app.travaux_en_avance(), 0u);
  app.preparer_texte("Trebuchet MS", 21, texte);
  EXPECT_GT(app.travaux_en_avance(), 0u) << "another size is another font";
}

// In a browser a lot may arrive after the screen that prepares its pictures: one prepared before its file is there
// is not remembered as missing, and reads when it comes.
TEST(Application, WorkAheadLeavesAPictureNotYetThereToBeReadWhenItArrives) {
  test::Harnais h;
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 200 && app.travaux_en_avance() > 0; ++i) h.images(1);
  const std::string dossier = moteur::Images::instance().dossier();
  const std::string nom = "Graphismes/en-route-" + std::to_string(::getpid()) + ".png";
  app.preparer_image(nom);
  for (int i = 0; i < 10 && app.travaux_en_avance() > 0; ++i) h.images(1);
  EXPECT_EQ(h.lignes_contenant("image illisible : " + nom), 0) << "nothing to say of a file not yet there";
  std::filesystem::copy_file(dossier + "/Graphismes/loading.png", dossier + "/" + nom);
  int w = 0, hauteur = 0;
  EXPECT_TRUE(moteur::Images::instance().taille(nom, w, hauteur)) << "read once it is there";
  EXPECT_GT(w, 0);
  std::filesystem::remove(dossier + "/" + nom);
}

// The screen left to settle: its work ahead done and nothing drawn for a second.
[[maybe_unused]] bool attendre_le_calme(test::Harnais& h) {
  for (int i = 0; i < 600; ++i) {
    const long avant = h.app().images_dessinees();
    h.images(60);
    if (h.app().travaux_en_avance() == 0 && h.app().images_dessinees() == avant) return true;
  }
  return false;
}

// Frames where nothing happens allocate nothing: the home menu (its advert button seen, else it wiggles), then a
// question waiting for its answer.
TEST(Application, IdleFramesAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "counted in the build without the sanitizer";
#else
  test::Harnais h;
  h.ecrire_document("boutonPub1", "ok ");
  h.demarrer();
  test::Partie p(h);
  const auto allocations = [&h] {
    const long avant = allocations_du_fil;
    h.images(600);
    return allocations_du_fil - avant;
  };
  ASSERT_TRUE(p.attendre_bouton("bouton_out", 20000));
  ASSERT_TRUE(attendre_le_calme(h));
  EXPECT_EQ(allocations(), 0) << "home menu";
  p.nouvelle_partie("antique");
  for (int i = 0; i < 600 && !p.bouton("lancer reponse"); ++i) {
    if (!p.taper_bouton("effacer vue niveau")) p.taper_bouton("presser bouton repondre");
    h.millisecondes(50);
  }
  ASSERT_NE(p.bouton("lancer reponse"), nullptr);
  ASSERT_TRUE(attendre_le_calme(h));
  EXPECT_EQ(allocations(), 0) << "question";
#endif
}

}  // namespace
