/*
 * Steps sprites through timed sequences and reads the frame before each advance, covering the
 * bounce order, the end event and replay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Moteur/affichage.hpp"

namespace {

TEST(Sprite, SpriteSequencesBounceAndReportTheirEnd) {
  auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"x.png", 10, 10, 8});
  moteur::Sequence aller_retour{"yeux", 2, 3, 400, 1, "bounce"};
  moteur::Sprite s(feuille, {aller_retour});
  std::vector<std::string> evenements;
  s.ecouteur_sprite = [&](const std::string& phase) { evenements.push_back(phase); };
  s.choisir_sequence("yeux");
  s.jouer();
  std::vector<int> images;
  for (int i = 0; i < 5; ++i) {
    images.push_back(s.image());
    s.avancer(100);
  }
  // Three frames from 2 bounce in four steps, 2 3 4 3, so 400 gives 100 a step and the fifth
  // reading is back at 2.
  EXPECT_EQ(images, (std::vector<int>{2, 3, 4, 3, 2}));
  EXPECT_EQ(s.image(), 2) << "a bounce comes back to its first frame";
  EXPECT_EQ(evenements, std::vector<std::string>{"ended"});
  EXPECT_FALSE(s.en_lecture());
}

TEST(Sprite, ASequenceMayListItsFramesInAnyOrder) {
  auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"x.png", 10, 10, 9});
  moteur::Sequence retombe{"retombe", 1, 1, 700, 1, "forward", {7, 6, 5, 4, 3, 2, 1}};
  moteur::Sprite s(feuille, {retombe});
  s.jouer();
  std::vector<int> images;
  for (int i = 0; i < 8; ++i) {
    images.push_back(s.image());
    s.avancer(100);
  }
  EXPECT_EQ(images, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 1}));
  s.jouer();  // an ended sequence plays again from its start
  // Playing again keeps the last frame, 1, until time advances; the first 100 counts from the
  // start and lands on the second listed frame, 6.
  EXPECT_EQ(s.image(), 1);
  s.avancer(100);
  EXPECT_EQ(s.image(), 6);
}

}  // namespace
