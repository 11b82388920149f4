#include <gtest/gtest.h>

#include <tuple>

#include "../partie_sonde.hpp"
#include "regisseur_director.hpp"
#include "vue_jeu_question.hpp"

namespace {

using test::record;

const std::vector<std::string> quatre = {"Verdun", "La Marne", "La Somme", "Le Chemin"};

class VueQuestion : public ::testing::Test {
 protected:
  VueQuestion() { p.h.director().diffic_en_cours = "moyen"; }
  Vue_Question_Jeu& vue() { return static_cast<Vue_Question_Jeu&>(*p.h.regisseur().manager.at("vue question")); }
  [[nodiscard]] int options_a_l_ecran(const std::vector<std::string>& textes) const {
    int n = 0;
    for (const auto& t : textes) n += static_cast<int>(p.h.textes(t).size());
    return n;
  }
  test::PartieSonde p;
};

TEST_F(VueQuestion, TheQuestionComesFirstFramedInItsColourWithTheAnswerFleeAndMenuButtons) {
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre));
  auto& v = vue();
  ASSERT_TRUE(v.texte_question && v.cadre_question);
  EXPECT_TRUE(p.h.texte_visible("Quelle bataille"));
  const auto lt = v.texte_question->limites();
  EXPECT_NEAR((lt.xMin + lt.xMax) / 2, tools::milieuX, 0.5);
  EXPECT_NEAR(lt.yMin, tools::bord_haut + 44, 0.5);
  const auto lc = v.cadre_question->limites();
  EXPECT_NEAR(lc.largeur(), lt.largeur() + 40, 0.5);
  EXPECT_NEAR(lc.hauteur(), lt.hauteur() + 20, 0.5);
  EXPECT_NEAR(lc.yMin, lt.yMin - 10, 0.5);
  EXPECT_DOUBLE_EQ(v.taille_question, v.cadre_question->h + 30);
  EXPECT_DOUBLE_EQ(v.position_bout_cadre, tools::milieuX + v.cadre_question->w / 2);

  const auto mots = p.h.textes("moyen");
  ASSERT_EQ(mots.size(), 2u) << "the word and its outline";
  for (const auto& m : mots) {
    EXPECT_NEAR(m->x, lc.xMin + 25, 0.5);
    EXPECT_NEAR(m->y, tools::bord_haut + 24, 0.5);
  }

  EXPECT_EQ(p.sonde->compte("perso yeux"), 1);
  EXPECT_EQ(p.sonde->compte("afficher bouton fuir"), 1);
  EXPECT_EQ(p.sonde->compte("rafraichir score"), 1);
  EXPECT_EQ(p.h.images_de("Graphismes/bouton repondre.png").size(), 1u);
  const auto menu = p.h.images_de("Graphismes/bouton menu.png");
  ASSERT_EQ(menu.size(), 1u);
  EXPECT_NEAR(menu[0]->x, tools::bord_droit - 15, 1e-9);
  EXPECT_NEAR(menu[0]->limites().largeur(), 30, 0.5) << "a quarter of its picture";
  EXPECT_EQ(options_a_l_ecran(quatre), 0) << "no option before the answer button";
  EXPECT_FALSE(p.h.director().options_affichees);
}

TEST_F(VueQuestion, TheAnswerButtonRevealsAGridOfFourThatFiresLancerReponse) {
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre, "Explication."));
  const auto bouton = p.h.images_de("Graphismes/bouton repondre.png");
  ASSERT_EQ(bouton.size(), 1u);
  p.h.taper(bouton[0]->x, bouton[0]->y);
  EXPECT_TRUE(p.h.director().options_affichees);
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton repondre.png").empty());
  EXPECT_EQ(p.sonde->compte("supprimer tuto"), 1);
  ASSERT_EQ(p.recus("afficher bouton indice").size(), 1u);
  EXPECT_EQ(p.recus("afficher bouton indice")[0].charge->at(2).texte(), "Verdun");
  ASSERT_EQ(p.recus("afficher bouton joker").size(), 1u);
  EXPECT_EQ(p.recus("afficher bouton joker")[0].charge->at(2).texte(), "Verdun");

  // Columns at 119 and 300, rows 40 above and 20 below the middle.
  const double xs[] = {119, 300, 119, 300},
               ys[] = {tools::milieuY - 40, tools::milieuY - 40, tools::milieuY + 20, tools::milieuY + 20};
  for (std::size_t i = 0; i < quatre.size(); ++i) {
    const auto t = p.h.textes(quatre[i]);
    ASSERT_EQ(t.size(), 1u) << quatre[i];
    EXPECT_NEAR(t[0]->x, xs[i] + 88, 1e-9) << quatre[i];
    EXPECT_NEAR(t[0]->y, ys[i] + 25, 1e-9) << quatre[i];
  }
  ASSERT_EQ(vue().boutons_options.size(), 4u);
  const auto loc = vue().boutons_options[2]->localisation;
  EXPECT_NEAR(loc->at(1).nombre(), 119, 0.5);
  EXPECT_NEAR(loc->at(2).nombre(), tools::milieuY + 20, 0.5);
  EXPECT_NEAR(loc->at(3).nombre(), 119 + 176, 0.5);
  EXPECT_NEAR(loc->at(4).nombre(), tools::milieuY + 70, 0.5);

  ASSERT_TRUE(p.taper_texte("La Somme"));
  const auto lancees = p.recus("lancer reponse");
  ASSERT_EQ(lancees.size(), 1u);
  EXPECT_EQ(lancees[0].charge->at(2).texte(), "La Somme");
  EXPECT_EQ(lancees[0].charge->at(3).texte(), "Verdun");
  EXPECT_EQ(lancees[0].charge->at(4).texte(), "Explication.");
}

TEST_F(VueQuestion, TwoOptionsStandUnderTheQuestionTheSecond60Lower) {
  p.montrer(record("Le traite de Versailles est-il signe en 1919 ?", "Vrai", {"Vrai", "Faux"}));
  p.sonde->envoyer({"afficher options", vue().question});
  auto& v = vue();
  ASSERT_EQ(v.boutons_options.size(), 2u);
  const auto a = v.boutons_options[0]->localisation, b = v.boutons_options[1]->localisation;
  EXPECT_NEAR(a->at(1).nombre(), 110, 0.5);
  EXPECT_NEAR(a->at(2).nombre(), v.taille_question + 10, 0.5);
  EXPECT_NEAR(b->at(1).nombre(), v.position_bout_cadre - 190, 0.5);
  EXPECT_NEAR(b->at(2).nombre(), v.taille_question + 70, 0.5);
  EXPECT_NEAR(b->at(3).nombre(), v.position_bout_cadre - 14, 0.5) << "14 units inside the question frame";
  EXPECT_TRUE(p.h.texte_visible("Vrai"));
  EXPECT_TRUE(p.h.texte_visible("Faux"));
}

TEST_F(VueQuestion, APlusBreaksTheOptionOnTwoLinesAndTheWholeTextIsSent) {
  p.montrer(record("Qui dirige le gouvernement en 1917 ?", "Georges+Clemenceau",
                   {"Raymond+Poincaré", "Georges+Clemenceau", "Aristide+Briand", "Joseph+Caillaux"}));
  p.sonde->envoyer({"afficher options", vue().question});
  const auto haut = p.h.textes("Georges"), bas = p.h.textes("Clemenceau");
  ASSERT_EQ(haut.size(), 1u);
  ASSERT_EQ(bas.size(), 1u);
  EXPECT_EQ(haut[0]->texte(), "Georges");
  EXPECT_NEAR(haut[0]->y, tools::milieuY - 40 + 25 - 12, 1e-9);
  EXPECT_NEAR(bas[0]->y, tools::milieuY - 40 + 25 + 8, 1e-9);
  EXPECT_EQ(p.h.textes("Poincaré").size(), 1u) << "the accent reaches the screen as UTF-8";
  ASSERT_TRUE(p.taper_texte("Clemenceau"));
  ASSERT_EQ(p.recus("lancer reponse").size(), 1u);
  EXPECT_EQ(p.recus("lancer reponse")[0].charge->at(2).texte(), "Georges+Clemenceau");
}

TEST_F(VueQuestion, WithoutAFleeTheOptionsComeAtOnceAndTheEnginesSecondRevealChangesNothing) {
  p.stocks(0, 1, 1);
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre));
  EXPECT_EQ(p.sonde->compte("presser bouton repondre"), 1);
  EXPECT_EQ(p.sonde->compte("afficher bouton fuir"), 0);
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton repondre.png").empty());
  EXPECT_EQ(options_a_l_ecran(quatre), 4);
  EXPECT_EQ(p.sonde->compte("afficher options"), 2) << "the automatic press, then the engine's own reveal";
  EXPECT_EQ(p.sonde->compte("afficher bouton indice"), 1);
  EXPECT_EQ(p.sonde->compte("afficher bouton joker"), 1);
  EXPECT_EQ(vue().boutons_options.size(), 4u);
  EXPECT_EQ(p.h.images_de("Graphismes/bouton menu.png").size(), 1u);
}

TEST_F(VueQuestion, ASecondRevealOfTheSameRecordLaysOutNothingMore) {
  const auto q = record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre);
  p.montrer(q);
  p.sonde->envoyer({"afficher options", q});
  p.sonde->envoyer({"afficher options", record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre)});
  EXPECT_EQ(options_a_l_ecran(quatre), 4);
  EXPECT_EQ(p.sonde->compte("afficher bouton indice"), 1);
  EXPECT_EQ(p.sonde->compte("afficher bouton joker"), 1);
}

TEST_F(VueQuestion, AResumedGameShowsTheSameQuestionWithItsOptionsAgain) {
  const auto q = record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre);
  p.montrer(q);
  p.sonde->envoyer({"afficher options", q});
  ASSERT_TRUE(p.h.director().options_affichees);
  // Back to the menus and on again: the same record comes back, with the options showing.
  p.sonde->envoyer({"supprimer manager", "questions"});
  EXPECT_EQ(options_a_l_ecran(quatre), 0);
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre));
  EXPECT_EQ(options_a_l_ecran(quatre), 4);
  EXPECT_EQ(vue().boutons_options.size(), 4u);

  // A resumed game whose options were not showing gets its answer button again.
  p.sonde->envoyer({"supprimer manager", "questions"});
  p.h.director().options_affichees = false;
  p.montrer(q);
  EXPECT_EQ(p.h.images_de("Graphismes/bouton repondre.png").size(), 1u);
  const auto bouton = p.h.images_de("Graphismes/bouton repondre.png");
  p.h.taper(bouton[0]->x, bouton[0]->y);
  EXPECT_EQ(options_a_l_ecran(quatre), 4);
}

TEST_F(VueQuestion, WhileAnAidIsShownTheScreenHidesAndComesBackAsItWas) {
  const auto q = record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre);
  p.montrer(q);
  p.sonde->envoyer({"afficher options", q});
  p.sonde->envoyer({"suspendre manager", "vue question"});
  EXPECT_FALSE(p.h.texte_visible("Quelle bataille"));
  EXPECT_EQ(options_a_l_ecran(quatre), 0);
  EXPECT_FALSE(p.taper_texte("Verdun"));
  p.h.taper(119 + 88, tools::milieuY - 15);
  EXPECT_EQ(p.sonde->compte("lancer reponse"), 0) << "hidden buttons are blocked";
  p.sonde->envoyer({"lancer manager", "vue question"});
  EXPECT_EQ(p.h.textes("Quelle bataille").size(), 1u);
  EXPECT_EQ(options_a_l_ecran(quatre), 4);
  EXPECT_EQ(p.sonde->compte("perso yeux"), 1) << "not shown again";
  ASSERT_TRUE(p.taper_texte("Verdun"));
  EXPECT_EQ(p.sonde->compte("lancer reponse"), 1);
}

TEST_F(VueQuestion, HintAndJokerAreAskedOnlyWithStock) {
  p.stocks(1, 0, 2);
  const auto q = record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre);
  p.montrer(q);
  p.sonde->envoyer({"afficher options", q});
  EXPECT_EQ(p.sonde->compte("afficher bouton indice"), 0);
  EXPECT_EQ(p.sonde->compte("afficher bouton joker"), 1);
}

TEST_F(VueQuestion, TheMenuButtonGoesBackToTheMenusAndTheRoomIsAnswered) {
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre));
  EXPECT_DOUBLE_EQ(p.sonde->demander({"recup taille question"}).nombre(), vue().taille_question);
  p.h.taper(tools::bord_droit - 15, tools::bord_bas - 15);
  EXPECT_EQ(p.sonde->compte("retour menu"), 1);
}

// On a 667 x 375 phone the menu button's picture is about 32 CSS pixels: its touch area is a finger's, 48 each way.
TEST(VueQuestionTelephone, TheMenuButtonTakesAFingerSizedTapItsPictureKeepingItsSize) {
  test::PartieSonde p({.largeur = 667, .hauteur = 375});
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre));
  auto& v = static_cast<Vue_Question_Jeu&>(*p.h.regisseur().manager.at("vue question"));
  ASSERT_TRUE(v.bouton_menu);
  const moteur::Limites image = v.bouton_menu->graph->graph->limites();
  const double point = p.h.app().unites_par_point(), demi_doigt = 24 * point;
  ASSERT_LT(image.largeur() / point, 40) << "the picture is smaller than a finger";
  const double cx = (image.xMin + image.xMax) / 2, cy = (image.yMin + image.yMax) / 2;
  // Towards the screen's middle, between the picture's edge and the finger area's.
  const double hors_image = (image.largeur() / 2 + demi_doigt) / 2;
  const std::vector<std::tuple<double, double, int>> cas = {
      {cx - hors_image, cy, 1}, {cx, cy - hors_image, 2}, {cx - demi_doigt - 1, cy, 2}, {cx, cy - demi_doigt - 1, 2}};
  for (const auto& [x, y, attendus] : cas) {
    p.h.taper(x, y);
    EXPECT_EQ(p.sonde->compte("retour menu"), attendus) << x << ", " << y;
  }
  EXPECT_DOUBLE_EQ(v.bouton_menu->graph->graph->limites().largeur(), image.largeur());
}

TEST_F(VueQuestion, AOneWordQuestionTakesOneLine) {
  p.montrer(record("Verdun", "Verdun", quatre));
  ASSERT_TRUE(vue().texte_question);
  EXPECT_EQ(vue().texte_question->enfants().size(), 1u);
}

TEST_F(VueQuestion, AQuestionWithoutARecordIsReportedAndShowsNothing) {
  p.sonde->envoyer({"lancer manager", "questions"});
  p.sonde->envoyer({"afficher question"});
  p.sonde->envoyer({"afficher options", 3});
  EXPECT_EQ(p.h.lignes_contenant("ERREUR : afficher question"), 1);
  EXPECT_EQ(p.h.lignes_contenant("ERREUR : afficher options"), 1);
  EXPECT_EQ(p.sonde->compte("afficher bouton repondre"), 0);
}

struct Couleur {
  const char* diffic;
  int r, g, b;
};
class CouleurQuestion : public ::testing::TestWithParam<Couleur> {};

TEST_P(CouleurQuestion, TheFrameAndTheWordTakeTheDifficultysColour) {
  test::PartieSonde p;
  p.h.director().diffic_en_cours = GetParam().diffic;
  p.montrer(record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre));
  auto& v = static_cast<Vue_Question_Jeu&>(*p.h.regisseur().manager.at("vue question"));
  ASSERT_TRUE(v.cadre_question);
  EXPECT_NEAR(v.cadre_question->trait.r * 255, GetParam().r, 1e-6);
  EXPECT_NEAR(v.cadre_question->trait.g * 255, GetParam().g, 1e-6);
  EXPECT_NEAR(v.cadre_question->trait.b * 255, GetParam().b, 1e-6);
  EXPECT_EQ(p.h.textes(GetParam().diffic).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Difficultes, CouleurQuestion,
                         ::testing::Values(Couleur{"facile", 0, 255, 0}, Couleur{"moyen", 245, 230, 100},
                                           Couleur{"difficile", 255, 0, 0}, Couleur{"autre", 255, 0, 0}),
                         [](const auto& i) { return std::string(i.param.diffic); });

TEST(VueQuestionIpad, TheGridStandsFurtherLeftOnAnIpad) {
  test::PartieSonde p({.modele = "iPad"});
  const auto q = record("Quelle bataille commence en fevrier 1916 ?", "Verdun", quatre);
  p.montrer(q);
  p.sonde->envoyer({"afficher options", q});
  const double xs[] = {106, 285, 106, 285};
  for (std::size_t i = 0; i < quatre.size(); ++i) {
    const auto t = p.h.textes(quatre[i]);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0]->x, xs[i] + 88, 1e-9) << quatre[i];
  }
}

class CapturesQuestion : public ::testing::TestWithParam<test::Format> {
 protected:
  CapturesQuestion() : p({.largeur = GetParam().largeur, .hauteur = 640}) {}
  Vue_Question_Jeu& vue() { return static_cast<Vue_Question_Jeu&>(*p.h.regisseur().manager.at("vue question")); }
  // Frames inside the screen, texts inside their frames, nothing over the counters' rows.
  void verifier(const std::vector<moteur::Limites>& rangs) {
    auto& v = vue();
    const moteur::Limites ecran{tools::bord_gauche_abs, tools::bord_haut, tools::bord_droit_abs, tools::bord_bas};
    ASSERT_TRUE(v.cadre_question && v.texte_question);
    const auto cadre = v.cadre_question->limites();
    EXPECT_TRUE(test::dedans(cadre, ecran));
    EXPECT_TRUE(test::dedans(v.texte_question->limites(), cadre));
    std::vector<moteur::Limites> haut = {cadre};
    // The word's box begins with the font's top leading, which may touch the marks' boxes.
    for (const auto& m : p.h.textes(p.h.director().diffic_en_cours)) {
      auto l = m->limites();
      l.yMin += 2;
      haut.push_back(l);
    }
    for (const auto& b : v.boutons_options) {
      const auto l = b->objet()->limites();
      EXPECT_TRUE(test::dedans(l, ecran));
      EXPECT_FALSE(test::se_croisent(l, cadre)) << "an option over the question";
      for (const auto& t : b->graph_assos) EXPECT_TRUE(test::dedans(t->limites(), l)) << "a line out of its frame";
      haut.push_back(l);
    }
    for (const auto& r : rangs) {
      for (const auto& o : haut) EXPECT_FALSE(test::se_croisent(o, r)) << "over a counter's row at y " << o.yMin;
    }
  }
  test::PartieSonde p;
};

TEST_P(CapturesQuestion, FourOptionsBeforeAndAfterTheRevealThenTwo) {
  const std::string f = GetParam().nom;
  const auto rangs = test::rangees(*p.sonde, 4, 5);
  p.h.director().diffic_en_cours = "difficile";
  p.montrer(record("Quel president du Conseil, surnomme le Tigre, mene la France a la victoire en 1918 ?",
                   "Georges+Clemenceau",
                   {"Raymond+Poincaré", "Georges+Clemenceau", "Aristide+Briand", "Joseph+Caillaux"}));
  verifier(rangs);
  p.h.capture("question_quatre_avant_" + f);
  const auto bouton = p.h.images_de("Graphismes/bouton repondre.png");
  ASSERT_EQ(bouton.size(), 1u);
  p.h.taper(bouton[0]->x, bouton[0]->y);
  ASSERT_EQ(vue().boutons_options.size(), 4u);
  verifier(rangs);
  p.h.capture("question_quatre_apres_" + f);

  p.sonde->envoyer({"supprimer manager", "questions"});
  p.h.director().options_affichees = false;
  p.h.director().diffic_en_cours = "facile";
  p.montrer(
      record("Vrai ou faux : en 1905, la loi de separation des Eglises et de l'Etat est votee en France sous "
             "le gouvernement d'Emile Combes, apres de longs debats a la Chambre ?",
             "Faux", {"Vrai", "Faux"}));
  p.h.capture("question_deux_avant_" + f);
  p.sonde->envoyer({"afficher options", vue().question});
  ASSERT_EQ(vue().boutons_options.size(), 2u);
  verifier(rangs);
  p.h.capture("question_deux_apres_" + f);
}

INSTANTIATE_TEST_SUITE_P(TroisFormats, CapturesQuestion,
                         ::testing::Values(test::Format{"3x2", 960}, test::Format{"16x9", 1138},
                                           test::Format{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
