#include <gtest/gtest.h>

#include <set>

#include "Code/partie_essai.hpp"
#include "tools.hpp"
#include "vue_jeu_perso.hpp"

namespace {

using test::PartieEssai;

std::string planche(const std::string& theme, const std::string& geste) {
  return "Graphismes/" + theme + "/anim_" + geste + ".png";
}

class VuePerso : public ::testing::Test {
 protected:
  VuePerso() : p("challenge", "medieval") {}
  Vue_Perso_Jeu& vue() { return p.vue<Vue_Perso_Jeu>("vue perso"); }
  // The sprites of the character on screen, by sheet.
  std::size_t visibles(const std::string& geste) { return p.h.images_de(planche("medieval", geste)).size(); }
  // Only the given gesture is showing.
  void seul(const std::string& geste) {
    for (const char* g : {"yeux", "bravo", "non", "doigt", "saut"}) {
      EXPECT_EQ(visibles(g), geste == g ? 1U : 0U) << g << " while " << geste;
    }
  }
  PartieEssai p;
};

// Prepared at game start: five sprites, hidden, at the bottom left; the idle eyes stand on frame 2.
TEST_F(VuePerso, IdleEyesAtTheBottomLeft) {
  seul("yeux");
  const auto& s = *vue().perso_yeux;
  EXPECT_EQ(s.image(), 2);
  EXPECT_DOUBLE_EQ(s.x, tools::bord_gauche_abs + 55);
  EXPECT_DOUBLE_EQ(s.y, tools::bord_bas - 100);
  EXPECT_DOUBLE_EQ(s.echelle_x, 0.85);
  EXPECT_EQ(s.feuille().largeur_image, 200);
  EXPECT_EQ(s.feuille().hauteur_image, 275);
  for (auto* g : {&vue().perso_bravo, &vue().perso_non, &vue().perso_doigt, &vue().perso_saut}) {
    ASSERT_TRUE(*g);
    EXPECT_FALSE((*g)->visible);
  }
}

// The first look comes 3 s after "perso yeux", and a new question restarts the wait.
TEST_F(VuePerso, EyesMoveEveryThreeSeconds) {
  p.h.millisecondes(2900);
  EXPECT_FALSE(vue().perso_yeux->en_lecture());
  EXPECT_EQ(vue().perso_yeux->sequence(), "fixe");
  p.sonde->envoyer({"perso yeux"});
  p.h.millisecondes(2900);
  EXPECT_EQ(vue().perso_yeux->sequence(), "fixe") << "the wait started again";
  std::set<std::string> vues;
  for (int i = 0; i < 40; ++i) {
    p.h.millisecondes(3000);
    vues.insert(vue().perso_yeux->sequence());
  }
  EXPECT_GE(vues.size(), 3U);
  for (const auto& v : vues) {
    EXPECT_TRUE(v == "fixe" || v == "ecarquille" || v == "regard droite" || v == "regard haut" || v == "cligne") << v;
  }
  seul("yeux");
}

// Applause: the sound, then prepare, six claps, the closing, and the eyes come back by themselves.
TEST_F(VuePerso, ApplauseRunsItsThreeSequencesThenIdles) {
  p.sonde->envoyer({"perso bravo"});
  const auto son = p.premier("jouer son");
  ASSERT_TRUE(son);
  EXPECT_EQ(son->at(2).texte(), "bravo");
  EXPECT_EQ(son->at(3).entier(-1), 0);
  seul("bravo");
  EXPECT_EQ(vue().perso_bravo->sequence(), "prepare clap");
  p.h.millisecondes(200);
  EXPECT_EQ(vue().perso_bravo->sequence(), "clap");
  p.h.millisecondes(170 * 6 - 100);
  EXPECT_EQ(vue().perso_bravo->sequence(), "clap");
  p.h.millisecondes(150);
  EXPECT_EQ(vue().perso_bravo->sequence(), "fin clap");
  p.h.millisecondes(200);
  EXPECT_FALSE(vue().perso_bravo);
  seul("yeux");
  EXPECT_EQ(vue().perso_yeux->image(), 2);
}

// Head shake: no sound of its own, four shakes, back to idle.
TEST_F(VuePerso, HeadShakeRunsItsThreeSequencesThenIdles) {
  p.sonde->envoyer({"perso non"});
  EXPECT_EQ(p.sonde->compte("jouer son"), 0);
  seul("non");
  EXPECT_EQ(vue().perso_non->sequence(), "prepare non");
  p.h.millisecondes(200);
  EXPECT_EQ(vue().perso_non->sequence(), "non");
  p.h.millisecondes(150 * 4);
  EXPECT_EQ(vue().perso_non->sequence(), "fin non");
  p.h.millisecondes(200);
  EXPECT_FALSE(vue().perso_non);
  seul("yeux");
}

// Leaving the answer screen during the gesture cuts it short; the eyes come back at once.
TEST_F(VuePerso, EndSignalsCutTheGestureShort) {
  for (const auto& [geste, fin] : {std::pair{"bravo", "perso fin bravo"}, std::pair{"non", "perso fin non"},
                                   std::pair{"doigt", "perso fin doigt"}}) {
    p.sonde->envoyer({std::string("perso ") + geste});
    p.h.millisecondes(300);
    seul(geste);
    p.sonde->envoyer({fin});
    seul("yeux");
    p.h.millisecondes(2000);
    seul("yeux");
  }
}

// Pointing keeps its last frame until told; a second one starts again from the first frame.
TEST_F(VuePerso, PointingHoldsItsLastFrameAndRestarts) {
  p.sonde->envoyer({"perso doigt"});
  seul("doigt");
  const auto premier = vue().perso_doigt;
  EXPECT_EQ(premier->sequence(), "prepare doigt");
  p.h.millisecondes(5000);
  seul("doigt");
  EXPECT_EQ(premier->image(), 4);
  p.sonde->envoyer({"perso doigt"});
  seul("doigt");
  EXPECT_NE(vue().perso_doigt, premier);
  EXPECT_EQ(vue().perso_doigt->image(), 1);
  p.h.millisecondes(100);
  EXPECT_TRUE(vue().perso_doigt->en_lecture());
}

// The jump: up to its top under the checks row with a tilt of at most 15 degrees, down to the ground, again every 1.3
// s, without end.
TEST_F(VuePerso, JumpLoopsWithoutEnd) {
  const double sol = tools::bord_bas - 100;
  p.sonde->envoyer({"perso saut"});
  seul("saut");
  const auto s = vue().perso_saut;
  EXPECT_EQ(s->sequence(), "saut");
  double plus_haut = sol, angle_max = 0;
  int sauts = 0;
  bool en_l_air = false;
  for (int i = 0; i < 60 * 13; ++i) {
    p.h.images(1);
    plus_haut = std::min(plus_haut, s->y);
    angle_max = std::max(angle_max, s->rotation);
    EXPECT_GE(s->rotation, 0);
    if (!en_l_air && s->y < sol - 50) {
      en_l_air = true;
      ++sauts;
    } else if (en_l_air && s->y > sol - 10) {
      en_l_air = false;
    }
  }
  EXPECT_NEAR(plus_haut, tools::bord_haut + Vue_Perso_Jeu::sommet_saut, 1);
  EXPECT_LE(angle_max, 15);
  EXPECT_EQ(sauts, 10) << "one at once and one every 1300 ms";
  EXPECT_EQ(vue().perso_saut, s);
  seul("saut");
  // Landed, it plays "retombe".
  p.h.millisecondes(1300 - 13 * 1000 % 1300 + 1250);
  EXPECT_EQ(s->sequence(), "retombe");
}

// A second jump starts again from the ground; stopping puts it down, straight, and the eyes come back.
TEST_F(VuePerso, JumpRestartsAndStops) {
  const double sol = tools::bord_bas - 100;
  p.sonde->envoyer({"perso saut"});
  p.h.millisecondes(400);
  const auto premier = vue().perso_saut;
  ASSERT_LT(premier->y, sol - 50);
  p.sonde->envoyer({"perso saut"});
  EXPECT_FALSE(premier->parent()) << "the first sprite is gone";
  seul("saut");
  EXPECT_DOUBLE_EQ(premier->y, sol);
  EXPECT_DOUBLE_EQ(premier->rotation, 0);
  ASSERT_NE(vue().perso_saut, premier);
  p.h.millisecondes(400);
  EXPECT_LT(vue().perso_saut->y, sol - 50);
  const auto second = vue().perso_saut;
  p.sonde->envoyer({"perso fin saut"});
  EXPECT_DOUBLE_EQ(second->y, sol);
  EXPECT_DOUBLE_EQ(second->rotation, 0);
  seul("yeux");
  p.h.millisecondes(3000);
  EXPECT_DOUBLE_EQ(second->y, sol) << "no transition of the stopped jump goes on";
  seul("yeux");
}

// Deleting the view leaves nothing of the character and no timer: nothing comes back later.
// A gesture that comes back finds its sheet decoded: the era's sheets are held for the game, and go with the view.
TEST_F(VuePerso, SheetsStayDecodedFromGestureToGestureAndGoWithTheView) {
  std::vector<std::weak_ptr<moteur::Graphisme>> feuilles;
  for (const char* g : {"yeux", "bravo", "non", "doigt", "saut"})
    feuilles.push_back(moteur::Images::instance().prendre(planche("medieval", g)));
  p.sonde->envoyer({"perso bravo"});
  p.h.millisecondes(2000);
  ASSERT_FALSE(vue().perso_bravo) << "the applause is over";
  p.sonde->envoyer({"perso fin yeux"});
  for (const auto& f : feuilles) EXPECT_FALSE(f.expired());
  p.sonde->envoyer({"supprimer manager", "vue perso"});
  for (const auto& f : feuilles) EXPECT_TRUE(f.expired());
}

TEST_F(VuePerso, DeletionLeavesNothing) {
  for (const char* geste : {"perso bravo", "perso non", "perso doigt", "perso saut", "perso yeux"}) {
    p.sonde->envoyer({"lancer manager", "vue perso"});
    p.sonde->envoyer({"lancer perso"});
    p.sonde->envoyer({"perso yeux"});
    p.sonde->envoyer({geste});
    p.h.millisecondes(300);
    p.sonde->envoyer({"supprimer manager", "vue perso"});
    for (const char* g : {"yeux", "bravo", "non", "doigt", "saut"}) {
      EXPECT_EQ(visibles(g), 0U) << geste;
      EXPECT_EQ(p.h.images_de(planche("medieval", g)).size(), 0U);
    }
    p.h.millisecondes(5000);
    seul("");
    EXPECT_FALSE(vue().timer_yeux);
    EXPECT_FALSE(vue().timer_saut);
    // An inactive view ignores the gestures.
    p.sonde->envoyer({"perso bravo"});
    seul("");
  }
}

// Each era reads its own sheets; the scenery view reads its own picture from the same folder.
TEST(VuePersoThemes, EachEraReadsItsOwnFolder) {
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    PartieEssai p("challenge", theme);
    auto& v = p.vue<Vue_Perso_Jeu>("vue perso");
    for (auto* s : {&v.perso_yeux, &v.perso_bravo, &v.perso_non, &v.perso_doigt, &v.perso_saut}) {
      ASSERT_TRUE(*s) << theme;
      EXPECT_EQ((*s)->feuille().chemin.rfind(std::string("Graphismes/") + theme + "/anim_", 0), 0U)
          << (*s)->feuille().chemin;
    }
    EXPECT_EQ(p.h.images_de(planche(theme, "yeux")).size(), 1U);
  }
}

// Without an era the character says so and shows nothing, and no gesture fails.
TEST(VuePersoThemes, UnknownEraShowsNoCharacter) {
  PartieEssai p("challenge", "antique");
  p.director().bdd = "";
  p.sonde->envoyer({"lancer perso"});
  EXPECT_EQ(p.h.lignes_contenant("vue perso : theme inconnu"), 1);
  for (const char* g : {"perso yeux", "perso bravo", "perso non", "perso doigt", "perso saut", "perso fin saut"})
    p.sonde->envoyer({g});
  p.h.millisecondes(4000);
  EXPECT_EQ(p.h.images_de(planche("antique", "yeux")).size(), 0U);
}

}  // namespace

namespace {

// The character in each gesture in front of each era's scenery, at the three screen shapes; it stands inside
// the visible screen, on the ground line.
TEST(VuePersoCaptures, EveryGestureInEveryEra) {
  struct Ecran {
    const char* nom;
    int largeur;
  };
  for (const Ecran e : {Ecran{"3x2", 960}, Ecran{"16x9", 1138}, Ecran{"19_5x9", 1387}}) {
    for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
      PartieEssai p("challenge", theme, {.largeur = e.largeur});
      struct Geste {
        const char* signal;
        const char* nom;
        double ms;  // into the gesture
        const char* fin;
      };
      for (const Geste g :
           {Geste{"perso yeux", "yeux", 100, "perso yeux"}, Geste{"perso bravo", "bravo", 500, "perso fin bravo"},
            Geste{"perso non", "non", 400, "perso fin non"}, Geste{"perso doigt", "doigt", 1000, "perso fin doigt"},
            Geste{"perso saut", "saut", 500, "perso fin saut"}}) {
        p.sonde->envoyer({g.signal});
        p.h.millisecondes(g.ms);
        p.h.capture(std::string("perso-") + theme + "-" + g.nom + "-" + e.nom);
        for (const char* autre : {"yeux", "bravo", "non", "doigt", "saut"}) {
          EXPECT_EQ(p.h.images_de(planche(theme, autre)).size(), std::string(autre) == g.nom ? 1U : 0U)
              << theme << " " << g.nom << ": " << autre;
        }
        const auto montre = p.h.images_de(planche(theme, g.nom));
        ASSERT_EQ(montre.size(), 1U) << theme << " " << g.nom;
        const moteur::Limites l = montre[0]->limites();
        const double cx = (l.xMin + l.xMax) / 2, cy = (l.yMin + l.yMax) / 2;
        EXPECT_NEAR(cx, tools::bord_gauche_abs + 55, 20) << theme << " " << g.nom << " " << e.nom;
        EXPECT_GT(cy, tools::bord_haut + 90) << theme << " " << g.nom << " " << e.nom;
        EXPECT_LE(cy, tools::bord_bas - 100) << theme << " " << g.nom << " " << e.nom;
        p.sonde->envoyer({g.fin});
      }
      EXPECT_EQ(p.h.images_de(planche(theme, "yeux")).size(), 1U);
    }
  }
}

}  // namespace
