/*
 * Checks how moteur::Animations runs transitions and timers as its clock moves. avancer takes the
 * absolute time in milliseconds, not a step, and a transition or timer counts from the last time
 * given. Callbacks run inside avancer, so the last test records their order in a journal and
 * compares it after each of two frames. Cancelling goes through the handle that vers or minuteur
 * returned.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Moteur/affichage.hpp"
#include "Moteur/animation.hpp"

namespace {

TEST(Animations, TransitionsEaseCompleteAndCancel) {
  moteur::Animations a;
  auto objet = std::make_shared<moteur::Groupe>();
  int fins = 0;
  // Only the fields named in Cible move. At 500 of 1000 ms the linear curve is halfway: x goes
  // from 0 to 50 and alpha from 1 to 0.5.
  a.vers(objet, moteur::Cible{.x = 100, .alpha = 0}, 1000, moteur::Assouplissement::lineaire,
         [&](moteur::ObjetAffichage&) { ++fins; });
  a.avancer(500);
  EXPECT_NEAR(objet->x, 50, 1e-9);
  EXPECT_NEAR(objet->alpha, 0.5, 1e-9);
  // Past the end the value is exactly the target, not an extrapolated 120, and the end callback
  // has run once.
  a.avancer(1200);
  EXPECT_EQ(objet->x, 100);
  EXPECT_EQ(fins, 1);
  a.avancer(1400);
  EXPECT_EQ(fins, 1);

  // The last argument is a delay: started at 1400, it would begin to move at 1500, so 1450 must
  // leave y alone.
  auto annulee = a.vers(
      objet, moteur::Cible{.y = 50}, 100, moteur::Assouplissement::exponentiel_sortie,
      [&](moteur::ObjetAffichage&) { ++fins; }, 100);
  a.avancer(1450);
  EXPECT_EQ(objet->y, 0) << "still in its delay";
  moteur::Animations::annuler(annulee);
  a.avancer(2000);
  EXPECT_EQ(objet->y, 0);
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(a.transitions_en_cours(), 0u);
  // The usual exponential curves give 1 - 2^-2 = 0.75 at 0.2 on the way out and 2^-5 = 0.031 at
  // 0.5 on the way in.
  EXPECT_GT(moteur::assouplir(moteur::Assouplissement::exponentiel_sortie, 0.2), 0.7);
  EXPECT_LT(moteur::assouplir(moteur::Assouplissement::exponentiel_entree, 0.5), 0.05);
}

TEST(Animations, TimersRepeatCountOrForeverAndCancel) {
  moteur::Animations a;
  std::vector<int> comptes;
  auto trois = a.minuteur(
      100, [&](moteur::EvenementMinuteur& e) { comptes.push_back(e.compte); }, 3);
  int sans_fin = 0;
  // Declared before the call so that the callback can capture it by reference and compare it with
  // its source once assigned.
  moteur::MinuteurRef infini;
  infini = a.minuteur(
      50,
      [&](moteur::EvenementMinuteur& e) {
        ++sans_fin;
        EXPECT_EQ(e.source, infini);
      },
      0);
  // A period of 50 ms fits 20 times in 1000; the check accepts 19, since the summed sixtieths may
  // round to just short of a due time.
  for (double t = 0; t <= 1000; t += 1000.0 / 60) a.avancer(t);
  EXPECT_EQ(comptes, (std::vector<int>{1, 2, 3}));
  EXPECT_GE(sans_fin, 19);
  EXPECT_FALSE(moteur::Animations::annuler(trois)) << "an ended timer cannot be cancelled";
  EXPECT_TRUE(moteur::Animations::annuler(infini));
  const int avant = sans_fin;
  a.avancer(2000);
  EXPECT_EQ(sans_fin, avant);
}

// A callback may start or cancel timers and transitions while the frame walks them: what it starts waits for the
// next frame (a timer's transition excepted: transitions are walked after the timers), what it cancels stops at
// once, and every other one is reached once.
TEST(Animations, CallbacksStartingOrCancellingDuringTheWalk) {
  struct Cas {
    const char* nom;
    std::function<void(moteur::Animations&, std::shared_ptr<moteur::Groupe>&, std::vector<std::string>&)> preparer;
    std::vector<std::string> premiere, deuxieme;  // what happened by the end of the first frame, of the second
  };
  using Journal = std::vector<std::string>;
  const auto fin = [](Journal& j, const char* quoi) {
    return [&j, quoi](moteur::ObjetAffichage&) { j.emplace_back(quoi); };
  };
  const Cas cas[] = {
      {"a timer started by a timer",
       [](moteur::Animations& a, auto&, Journal& j) {
         a.minuteur(10, [&a, &j](moteur::EvenementMinuteur&) {
           j.emplace_back("A");
           a.minuteur(0, [&j](moteur::EvenementMinuteur&) { j.emplace_back("B"); });
         });
       },
       {"A"},
       {"A", "B"}},
      {"a later timer cancelled by an earlier one",
       [](moteur::Animations& a, auto&, Journal& j) {
         // The first callback needs the handle of a timer created after it, so both share a holder
         // that is filled before the first frame.
         auto b = std::make_shared<moteur::MinuteurRef>();
         a.minuteur(10, [b, &j](moteur::EvenementMinuteur&) {
           j.emplace_back("A");
           moteur::Animations::annuler(*b);
         });
         *b = a.minuteur(10, [&j](moteur::EvenementMinuteur&) { j.emplace_back("B"); });
       },
       {"A"},
       {"A"}},
      {"an earlier timer cancelled by a later one",
       [](moteur::Animations& a, auto&, Journal& j) {
         // A count of 0 repeats for ever, so without the cancel a second "A" would follow at 32.
         const auto premier = a.minuteur(
             10, [&j](moteur::EvenementMinuteur&) { j.emplace_back("A"); }, 0);
         a.minuteur(10, [premier, &j](moteur::EvenementMinuteur&) {
           j.emplace_back("B");
           moteur::Animations::annuler(premier);
         });
       },
       {"A", "B"},
       {"A", "B"}},
      {"a transition started by a timer",
       [fin](moteur::Animations& a, std::shared_ptr<moteur::Groupe>& o, Journal& j) {
         a.minuteur(10, [&a, o, &j, fin](moteur::EvenementMinuteur&) {
           j.emplace_back("A");
           a.vers(o, {.x = 5}, 0, moteur::Assouplissement::lineaire, fin(j, "fin T"));
         });
       },
       {"A", "fin T"},
       {"A", "fin T"}},
      {"a transition started at a transition's end",
       [fin](moteur::Animations& a, std::shared_ptr<moteur::Groupe>& o, Journal& j) {
         // This one ends at 16; the one it starts has no duration, yet must not end before the
         // frame at 32.
         a.vers(o, {.x = 100}, 10, moteur::Assouplissement::lineaire, [&a, o, &j, fin](moteur::ObjetAffichage&) {
           j.emplace_back("fin A");
           a.vers(o, {.y = 50}, 0, moteur::Assouplissement::lineaire, fin(j, "fin B"));
         });
       },
       {"fin A"},
       {"fin A", "fin B"}},
      {"a later transition cancelled at an earlier one's end",
       [fin](moteur::Animations& a, std::shared_ptr<moteur::Groupe>& o, Journal& j) {
         auto b = std::make_shared<moteur::TransitionRef>();
         a.vers(o, {.x = 100}, 10, moteur::Assouplissement::lineaire, [b, &j](moteur::ObjetAffichage&) {
           j.emplace_back("fin A");
           moteur::Animations::annuler(*b);
         });
         *b = a.vers(o, {.y = 50}, 10, moteur::Assouplissement::lineaire, fin(j, "fin B"));
       },
       {"fin A"},
       {"fin A"}},
  };
  for (const auto& c : cas) {
    moteur::Animations a;
    auto objet = std::make_shared<moteur::Groupe>();
    Journal j;
    c.preparer(a, objet, j);
    a.avancer(16);
    EXPECT_EQ(j, c.premiere) << c.nom;
    a.avancer(32);
    EXPECT_EQ(j, c.deuxieme) << c.nom;
    // Callbacks still held refer to j, which is destroyed before a, so they are dropped first.
    a.vider();
  }
}

}  // namespace
