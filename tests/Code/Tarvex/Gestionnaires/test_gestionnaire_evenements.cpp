/*
 * Follows fingers through the input service: presses, moves and releases become signals, a held
 * finger repeats "clic" on each frame, and "bloquer touch" stops the flow.
 */
#include <gtest/gtest.h>

#include "gestionnaire_evenements.hpp"
#include "harnais.hpp"

namespace {

TEST(Evenements, TouchesBecomeSignalsAndBlockingStopsThem) {
  test::Harnais h;
  h.demarrer();
  test::Sonde s;
  h.appuyer(10, 10, 1);
  h.images(3);
  h.appuyer(20, 20, 2);
  h.images(1);
  EXPECT_EQ(s.compte("clic"), 3 + 2) << "one per held finger per frame";
  h.deplacer(30, 30, 1);
  EXPECT_EQ(s.compte("move clic"), 1);
  h.deplacer(50, 50, 9);  // a finger the service never saw begin is not held
  EXPECT_EQ(s.compte("move clic"), 2);
  auto& service = static_cast<tarvex::Gestionnaire_Evenements&>(*h.regisseur().gestionnaire.at("evenements"));
  // Finger 9 sent its move signal but did not join the held list.
  ASSERT_EQ(service.liste_clic.size(), 2u);
  EXPECT_EQ(service.liste_clic.back()->id, 1) << "a moved finger goes to the end";
  h.relacher(30, 30, 1);
  h.relacher(20, 20, 2);
  EXPECT_EQ(s.compte("fin de clic"), 2);
  EXPECT_TRUE(service.liste_clic.empty());
  h.touche_retour();
  EXPECT_EQ(s.compte("PROD quitter appli"), 2) << "press and release alike";
  s.envoyer({"bloquer touch"});
  h.appuyer(10, 10);
  h.images(2);
  // Same totals as before the blocking: two presses, and 3 x 1 + 1 x 2 = 5 repeats.
  EXPECT_EQ(s.compte("debut clic"), 2);
  EXPECT_EQ(s.compte("clic"), 5);
}

}  // namespace
