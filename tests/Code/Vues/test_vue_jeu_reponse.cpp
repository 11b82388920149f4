#include <gtest/gtest.h>

#include "../bases_essai.hpp"
#include "../partie_sonde.hpp"
#include "bords_ecran.hpp"
#include "partie.hpp"
#include "regisseur_director.hpp"
#include "vue_jeu_reponse.hpp"

namespace {

const std::string explication = "Depuis Londres, il appelle les Francais a poursuivre le combat.";

class VueReponse : public ::testing::Test {
 protected:
  void repondre(const std::string& mode, const std::string& choisie) {
    p.h.director().mode = mode;
    p.sonde->envoyer({"lancer manager", "reponse"});
    p.sonde->envoyer({"reponse", choisie, "Charles+de Gaulle", explication});
    p.h.images(1);
  }
  Vue_Reponse_Jeu& vue() { return static_cast<Vue_Reponse_Jeu&>(*p.h.regisseur().manager.at("vue reponse")); }
  bool explication_visible() { return p.h.texte_visible("Depuis"); }
  bool fleche_visible() { return !p.h.images_de("Graphismes/fleche.png").empty(); }
  void atterrir() {
    p.sonde->envoyer({"clic quitter reponse"});
    p.sonde->envoyer({"bulle visible"});
  }
  std::size_t marque() const { return p.sonde->recus.size(); }
  test::PartieSonde p;
};

TEST_F(VueReponse, AGoodChallengeAnswerWaitsForTheCrownBeforeItsExplanationAndItsExit) {
  repondre("challenge", "Charles+de Gaulle");
  EXPECT_EQ(p.sonde->compte("perso bravo"), 1);
  EXPECT_EQ(p.sonde->compte("couronne flottante"), 1);
  const auto verdict = p.h.textes("Bonne réponse !");
  ASSERT_EQ(verdict.size(), 1u);
  auto& v = vue();
  ASSERT_TRUE(v.texte_verdict && v.cadre_verdict && v.texte_ok && v.graph_cadre && v.graph_bulle);
  const auto lt = v.texte_verdict->limites(), lc = v.cadre_verdict->limites();
  EXPECT_NEAR((lt.xMin + lt.xMax) / 2, tools::milieuX + 50, 0.5);
  EXPECT_NEAR(lt.yMin, tools::bord_haut + 40, 0.5);
  EXPECT_NEAR(lc.largeur(), lt.largeur() + 20, 0.5);
  EXPECT_NEAR(lc.hauteur(), lt.hauteur() + 20, 0.5);
  EXPECT_NEAR(lc.yMin, lt.yMin - 10, 0.5);
  EXPECT_NEAR(v.texte_ok->limites().yMin, tools::bord_haut + 40 + lt.hauteur() + 30, 0.5);

  EXPECT_FALSE(explication_visible());
  EXPECT_TRUE(p.h.images_de("Graphismes/bulle.png").empty());
  EXPECT_FALSE(fleche_visible());
  p.h.taper(tools::milieuX, tools::milieuY);
  EXPECT_EQ(p.sonde->compte("nouvelle question"), 0) << "no way out before the crown has landed";

  atterrir();
  EXPECT_TRUE(explication_visible());
  const auto bulle = p.h.images_de("Graphismes/bulle.png");
  ASSERT_EQ(bulle.size(), 1u);
  const auto lb = bulle[0]->limites(), le = v.graph_cadre->limites();
  EXPECT_NEAR(lb.xMax, le.xMin + 3, 0.5);
  EXPECT_NEAR((lb.yMin + lb.yMax) / 2, (le.yMin + le.yMax) / 2, 0.5);
  EXPECT_NEAR(lb.largeur(), 30, 0.5);
  const auto fleche = p.h.images_de("Graphismes/fleche.png");
  ASSERT_EQ(fleche.size(), 1u);
  EXPECT_NEAR(fleche[0]->x, tools::bord_droit - 30, 1e-9);
  EXPECT_NEAR(fleche[0]->y, tools::bord_bas - 20, 1e-9);

  const std::size_t debut = marque();
  p.h.taper(20, tools::bord_bas - 20);
  // The probe hears nested signals before the ones that caused them.
  EXPECT_EQ(
      p.suite_de({"fermer mauvaise reponse", "perso fin bravo", "nouvelle question", "supprimer affichage trefles"},
                 debut),
      (std::vector<std::string>{"perso fin bravo", "nouvelle question"}));
  EXPECT_EQ(p.sonde->compte("virer reponse"), 1);
  EXPECT_EQ(p.sonde->compte("fermer bonne reponse"), 1);
}

TEST_F(VueReponse, AWrongChallengeAnswerNamesTheRightOneShowsItsExplanationAndCanBeLeftAtOnce) {
  repondre("challenge", "Philippe+Petain");
  EXPECT_TRUE(p.h.texte_visible("Erreur !"));
  std::string verdict;
  for (const auto& t : vue().texte_verdict->enfants()) verdict += static_cast<moteur::Texte&>(*t).texte() + " ";
  std::string simple;
  for (const char c : verdict) {
    if (c != ' ' || (!simple.empty() && simple.back() != ' ')) simple += c;
  }
  EXPECT_EQ(simple, "Erreur ! Il fallait répondre \"Charles de Gaulle\". ");
  EXPECT_TRUE(explication_visible());
  EXPECT_EQ(p.sonde->compte("couronne flottante"), 0);
  const auto son = p.recus("jouer son");
  ASSERT_EQ(son.size(), 1u);
  EXPECT_EQ(son[0].charge->at(2).texte(), "hou");
  EXPECT_EQ(son[0].charge->at(3).nombre(), 0);
  EXPECT_EQ(p.sonde->compte("perso non"), 1);
  EXPECT_TRUE(fleche_visible());

  const std::size_t debut = marque();
  p.h.taper(tools::milieuX, tools::milieuY);
  EXPECT_EQ(
      p.suite_de({"stopper son", "perso fin non", "nouvelle question", "supprimer affichage trefles"}, debut),
      (std::vector<std::string>{"stopper son", "perso fin non", "nouvelle question", "supprimer affichage trefles"}));
}

TEST_F(VueReponse, LeavingAWrongAnswerThatEndsTheGameWritesNothingIntoTheResetRecord) {
  repondre("challenge", "Philippe+Petain");
  // The engine moves on and the game ends: the record is reset before the clovers row is rebuilt.
  bool apres_reset = false;
  p.suite = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom == "nouvelle question") {
      p.sonde->envoyer({"supprimer/remplacer manager", "reponse", "moteur jeu"});
      p.sonde->envoyer({"reinitialiser variables"});
      apres_reset = true;
    } else if (nom == "supprimer affichage trefles") {
      EXPECT_TRUE(apres_reset);
    }
  };
  p.h.taper(tools::milieuX, tools::milieuY);
  p.suite = nullptr;
  const Director& d = p.h.director();
  EXPECT_EQ(p.sonde->compte("supprimer affichage trefles"), 1);
  EXPECT_EQ(d.recap_reponses->taille(), 0u);
  EXPECT_EQ(d.recap_diffic_reponses->taille(), 0u);
  EXPECT_EQ(d.trefles, 5);
  EXPECT_FALSE(d.options_affichees);
  EXPECT_FALSE(p.h.texte_visible("Erreur !"));
  EXPECT_FALSE(fleche_visible());
}

struct Blitz {
  const char* choisie;
  const char* verdict;
};
class VueReponseBlitz : public ::testing::TestWithParam<Blitz> {};

TEST_P(VueReponseBlitz, EveryBlitzAnswerWaitsForItsCheck) {
  test::PartieSonde p;
  p.h.director().mode = "blitz";
  p.sonde->envoyer({"lancer manager", "reponse"});
  p.sonde->envoyer({"reponse", GetParam().choisie, "Verdun", "Depuis fevrier 1916."});
  const auto check = p.recus("check flottante");
  ASSERT_EQ(check.size(), 1u);
  EXPECT_EQ(check[0].charge->at(2).texte(), GetParam().verdict);
  EXPECT_FALSE(p.h.texte_visible("Depuis"));
  EXPECT_TRUE(p.h.images_de("Graphismes/fleche.png").empty());
  p.h.taper(tools::milieuX, tools::milieuY);
  EXPECT_EQ(p.sonde->compte("nouvelle question"), 0);
  p.sonde->envoyer({"clic quitter reponse"});
  p.sonde->envoyer({"bulle visible"});
  EXPECT_TRUE(p.h.texte_visible("Depuis"));
  p.h.taper(tools::milieuX, tools::milieuY);
  EXPECT_EQ(p.sonde->compte("nouvelle question"), 1);
  EXPECT_EQ(p.sonde->compte("supprimer affichage trefles"), 0) << "no clovers in a blitz";
}

INSTANTIATE_TEST_SUITE_P(Verdicts, VueReponseBlitz,
                         ::testing::Values(Blitz{"Verdun", "bonne"}, Blitz{"Ypres", "mauvaise"}),
                         [](const auto& i) { return std::string(i.param.verdict); });

struct SansMarque {
  const char* mode;
  std::vector<std::string> attendus;
};
class VueReponseSansMarque : public ::testing::TestWithParam<SansMarque> {};

TEST_P(VueReponseSansMarque, WithNoMarkToLandOnTheScreenGoesOnAsIfItHadLanded) {
  test::PartieSonde p;
  p.marque_posee = false;
  p.h.director().mode = GetParam().mode;
  p.sonde->envoyer({"lancer manager", "reponse"});
  const std::size_t debut = p.sonde->recus.size();
  p.sonde->envoyer({"reponse", "Verdun", "Verdun", "Depuis fevrier 1916."});
  EXPECT_EQ(p.suite_de({"couronne flottante", "check flottante", "afficher last couronne", "afficher last check",
                        "rafraichir score", "clic quitter reponse", "bulle visible"},
                       debut),
            GetParam().attendus);
  EXPECT_TRUE(p.h.texte_visible("Depuis"));
  p.h.taper(tools::milieuX, tools::milieuY);
  EXPECT_EQ(p.sonde->compte("nouvelle question"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, VueReponseSansMarque,
    ::testing::Values(SansMarque{"challenge",
                                 {"afficher last couronne", "rafraichir score", "clic quitter reponse",
                                  "bulle visible"}},
                      SansMarque{"blitz", {"afficher last check", "clic quitter reponse", "bulle visible"}}),
    [](const auto& i) { return std::string(i.param.mode); });

class VueReponseBords : public ::testing::TestWithParam<test::Bord> {};

TEST_P(VueReponseBords, TheContinueAreaCoversTheWholeVisibleScreen) {
  test::PartieSonde p({.largeur = GetParam().largeur, .hauteur = GetParam().hauteur});
  p.h.director().mode = "challenge";
  p.sonde->envoyer({"lancer manager", "reponse"});
  p.sonde->envoyer({"reponse", "Verdun", "Verdun", "Depuis fevrier 1916."});
  p.sonde->envoyer({"clic quitter reponse"});  // the crown has landed
  p.sonde->envoyer({"bulle visible"});
  ASSERT_TRUE(p.h.texte_visible("Depuis"));
  const auto [x, y] = test::point_du_bord(GetParam().cote);
  p.h.taper(x, y);
  EXPECT_EQ(p.sonde->compte("nouvelle question"), 1) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Ecrans, VueReponseBords, test::bords, [](const auto& i) { return std::string(i.param.nom); });

TEST_F(VueReponse, TheExplanationIsOneParagraphWithoutBreaksOrPlus) {
  p.h.director().mode = "challenge";
  p.sonde->envoyer({"lancer manager", "reponse"});
  p.sonde->envoyer({"reponse", "x", "y", "Premier+mot\nsecond\r\ntroisième"});
  std::string tout;
  for (const auto& t : vue().texte_ok->enfants()) tout += static_cast<moteur::Texte&>(*t).texte();
  EXPECT_EQ(vue().texte_ok->enfants().size(), 1u);
  EXPECT_EQ(tout.find_first_of("+\n\r"), std::string::npos) << tout;
  EXPECT_NE(tout.find("Premier mot second"), std::string::npos) << tout;
  EXPECT_NE(tout.find("troisième"), std::string::npos) << tout;
}

TEST_F(VueReponse, ADeletedScreenIgnoresALateLanding) {
  repondre("challenge", "Charles+de Gaulle");
  p.sonde->envoyer({"supprimer manager", "reponse"});
  atterrir();
  EXPECT_FALSE(explication_visible());
  EXPECT_FALSE(fleche_visible());
  EXPECT_FALSE(p.h.texte_visible("Bonne réponse"));
  // Relaunched for the next question, it shows nothing until its next answer.
  p.sonde->envoyer({"lancer manager", "reponse"});
  atterrir();
  EXPECT_FALSE(fleche_visible());
  p.sonde->envoyer({"virer reponse"});
  EXPECT_EQ(p.sonde->compte("nouvelle question"), 0);
}

class CapturesReponse : public ::testing::TestWithParam<test::Format> {};

TEST_P(CapturesReponse, ARightAndAWrongAnswerWithTheirExplanation) {
  const std::string f = GetParam().nom;
  const std::string texte =
      "Le 18 juin 1940, depuis Londres, il appelle les Francais a refuser l'armistice et a poursuivre le combat aux "
      "cotes des Britanniques. Peu entendu ce jour-la, l'appel devient le texte fondateur de la France libre. ";
  for (const bool bonne : {true, false}) {
    test::PartieSonde p({.largeur = GetParam().largeur, .hauteur = 640});
    const auto rangs = test::rangees(*p.sonde, bonne ? 3 : 0, 4);
    p.sonde->envoyer({"lancer manager", "reponse"});
    p.sonde->envoyer({"reponse", bonne ? "Charles+de Gaulle" : "Philippe+Petain", "Charles+de Gaulle", texte});
    p.sonde->envoyer({"clic quitter reponse"});
    p.sonde->envoyer({"bulle visible"});
    p.h.images(1);
    auto& v = static_cast<Vue_Reponse_Jeu&>(*p.h.regisseur().manager.at("vue reponse"));
    ASSERT_TRUE(v.texte_verdict && v.cadre_verdict && v.texte_ok && v.graph_cadre && v.graph_bulle);
    const moteur::Limites ecran{tools::bord_gauche_abs, tools::bord_haut, tools::bord_droit_abs, tools::bord_bas};
    const auto verdict = v.cadre_verdict->limites(), bulle = v.graph_cadre->limites();
    EXPECT_TRUE(test::dedans(v.texte_verdict->limites(), verdict));
    EXPECT_TRUE(test::dedans(v.texte_ok->limites(), bulle));
    EXPECT_FALSE(test::se_croisent(verdict, bulle));
    for (const auto& l : {verdict, bulle, v.graph_bulle->graph->limites()}) {
      EXPECT_TRUE(test::dedans(l, ecran));
      for (const auto& r : rangs) EXPECT_FALSE(test::se_croisent(l, r)) << "over a counter's row";
    }
    p.h.capture(std::string(bonne ? "reponse_bonne_" : "reponse_mauvaise_") + f);
  }
}

INSTANTIATE_TEST_SUITE_P(TroisFormats, CapturesReponse,
                         ::testing::Values(test::Format{"3x2", 960}, test::Format{"16x9", 1138},
                                           test::Format{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace

namespace {

// A question without an explanation (NULL, empty, or blanks and "+" that read as blanks) shows its verdict
// alone: no empty orange frame, no tail; the screen is left as usual.
TEST(ExplicationVide, NoExplanationShowsTheVerdictWithoutAnEmptyFrame) {
  struct Cas {
    const char* nom;
    const char* explication;  // SQL value of every row's explanation
    bool juste;
    bool cadre;
  };
  const Cas cas[] = {{"NULL, good answer", "NULL", true, false},
                     {"empty, wrong answer", "''", false, false},
                     {"blanks and plus signs", "' + + '", true, false},
                     {"an explanation", "'Depuis Londres'", true, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    test::Ressources_Essai res("oribelle-explication-vide");
    res.base_textes("antiquefacile", 5, "'indice'", c.explication);
    res.base_simple("antiquemoyen", 5);
    res.base_simple("antiquedifficile", 5);
    test::Harnais h(test::Options_Harnais{.ressources = res.dossier});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("antique");
    ASSERT_TRUE(p.fermer_niveau());
    ASSERT_TRUE(p.repondre(c.juste));
    ASSERT_TRUE(p.attendre_bouton("virer reponse", 3000));
    h.millisecondes(100);

    const auto& vue = static_cast<Vue_Reponse_Jeu&>(*h.regisseur().manager.at("vue reponse"));
    EXPECT_TRUE(h.texte_visible(c.juste ? "Bonne" : "Erreur !"));
    EXPECT_EQ(h.images_de("Graphismes/bulle.png").size(), c.cadre ? 1u : 0u);
    EXPECT_EQ(vue.graph_cadre != nullptr && vue.graph_cadre->visible, c.cadre);
    EXPECT_EQ(h.texte_visible("Depuis Londres"), c.cadre);
    EXPECT_NE(vue.cadre_verdict, nullptr);
    ASSERT_TRUE(p.continuer_reponse());
    h.millisecondes(300);
    EXPECT_TRUE(p.question_affichee()) << "the game goes on";
  }
}

}  // namespace
