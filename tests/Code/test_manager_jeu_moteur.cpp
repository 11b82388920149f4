#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "harnais.hpp"
#include "manager_jeu_moteur.hpp"
#include "partie.hpp"
#include "regisseur_director.hpp"

using tarvex::Valeur;

namespace {

// The engine running on its own; a probe stands in for the counters and the selection.
class MoteurJeu : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
    sonde->reaction = [this](const std::string& nom, const tarvex::Paquet& p) {
      if (nom == "get couronnes") p.expediteur->get_data = couronnes;
      if (nom == "get trefles") p.expediteur->get_data = trefles;
      if (nom == "get checks") p.expediteur->get_data = checks;
      if (nom == "choisir une question") p.expediteur->get_data = record;
      if (p.expediteur->type == "moteur jeu") du_moteur.push_back(nom);
    };
    sonde->envoyer({"supprimer manager", "admin intro"});
    sonde->envoyer({"lancer manager", "moteur jeu"});
    sonde->recus.clear();
    du_moteur.clear();
  }
  // What the engine itself sent, in order, its requests left out.
  std::vector<std::string> envoyes(const std::string& /*declencheur*/) const {
    std::vector<std::string> r;
    for (const auto& n : du_moteur) {
      if (n.rfind("get ", 0) != 0 && n != "choisir une question") r.push_back(n);
    }
    return r;
  }
  const test::Sonde::Recu* premier(const std::string& nom) const {
    const auto it = std::find_if(sonde->recus.begin(), sonde->recus.end(), [&](const auto& r) { return r.nom == nom; });
    return it == sonde->recus.end() ? nullptr : &*it;
  }

  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
  std::vector<std::string> du_moteur;
  int couronnes = 0, trefles = 5, checks = 0;
  Valeur record = tarvex::liste({"Qui ?", "Lui", "Un indice", "Parce que", "Lui", "Elle", "Eux", "0"});
};

TEST_F(MoteurJeu, ChallengeNextStepFollowsTheCounters) {
  struct Cas {
    int couronnes, trefles;
    bool question_vide;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      {0, 0, false, {"fin de partie"}},
      {2, -1, false, {"fin de partie"}},
      {5, 3, false, {"nouveau niveau", "sauvegarder"}},
      {6, 3, false, {"nouveau niveau", "sauvegarder"}},  // above the gain (a damaged save): still a new level
      {4, 1, false, {"afficher question", "sauvegarder"}},
      {0, 5, true, {"fin de partie"}},
  };
  for (const auto& c : cas) {
    couronnes = c.couronnes;
    trefles = c.trefles;
    record = c.question_vide ? Valeur(tarvex::liste()) : record;
    sonde->recus.clear();
    du_moteur.clear();
    sonde->envoyer({"lancer question"});
    EXPECT_EQ(envoyes("lancer question"), c.attendus) << c.couronnes << " crowns, " << c.trefles << " clovers";
    if (const auto* fin = premier("fin de partie")) {
      // Lost when no clover is left, won when every question was used.
      EXPECT_EQ(fin->charge->at(2), Valeur(c.question_vide)) << c.couronnes << " crowns, " << c.trefles;
    }
  }
}

TEST_F(MoteurJeu, TheShownQuestionAnswersItsRightAnswerAndHint) {
  sonde->envoyer({"lancer question"});
  const auto* affiche = premier("afficher question");
  ASSERT_NE(affiche, nullptr);
  EXPECT_EQ(affiche->charge->at(2).liste()->at(1), Valeur("Qui ?"));
  EXPECT_EQ(sonde->demander({"get reponse"}), Valeur("Lui"));
  EXPECT_EQ(sonde->demander({"get indice"}), Valeur("Un indice"));
}

TEST_F(MoteurJeu, OptionsShownAtTheStepAreRevealedAtOnce) {
  h.director().options_affichees = true;
  sonde->envoyer({"lancer question"});
  const std::vector<std::string> attendus = {"afficher question", "sauvegarder", "virer bouton repondre",
                                             "virer bouton fuir", "afficher options"};
  EXPECT_EQ(envoyes("lancer question"), attendus);
  EXPECT_EQ(premier("afficher options")->charge->at(2).liste()->at(2), Valeur("Lui"));
}

TEST_F(MoteurJeu, BlitzAsksEightQuestionsThenEndsAndEndsEarlyWhenNothingIsLeft) {
  h.director().mode = "blitz";
  struct Cas {
    int checks;
    bool question_vide;
    const char* attendu;
  };
  for (const Cas c : {Cas{0, false, "afficher question"}, Cas{7, false, "afficher question"},
                      Cas{8, false, "fin de partie"}, Cas{9, false, "fin de partie"}, Cas{3, true, "fin de partie"}}) {
    checks = c.checks;
    record = c.question_vide ? Valeur(tarvex::liste()) : Valeur(tarvex::liste({"Q", "R", "", "", "R", "S", "0", "0"}));
    sonde->recus.clear();
    du_moteur.clear();
    sonde->envoyer({"lancer question"});
    const auto e = envoyes("lancer question");
    ASSERT_FALSE(e.empty()) << c.checks;
    EXPECT_EQ(e[0], c.attendu) << c.checks;
    if (const auto* fin = premier("fin de partie")) {
      EXPECT_TRUE(fin->charge->at(2).absent()) << c.checks;
    }
  }
}

TEST_F(MoteurJeu, AnAnswerSetsTheQuestionAsideDeletesItsScreenAndIsHandedOn) {
  h.director().options_affichees = true;
  sonde->envoyer({"lancer reponse", "Elle", "Lui", "Parce que"});
  EXPECT_FALSE(h.director().options_affichees);
  const std::vector<std::string> attendus = {"virer question", "supprimer manager", "reponse"};
  EXPECT_EQ(envoyes("lancer reponse"), attendus);
  EXPECT_EQ(premier("virer question")->charge->at(2), Valeur("perim"));
  EXPECT_EQ(premier("supprimer manager")->charge->at(2), Valeur("vue question"));
  const auto& reponse = *premier("reponse")->charge;
  EXPECT_EQ(reponse.at(2), Valeur("Elle"));
  EXPECT_EQ(reponse.at(3), Valeur("Lui"));
  EXPECT_EQ(reponse.at(4), Valeur("Parce que"));
}

TEST_F(MoteurJeu, ANewQuestionRelaunchesTheEngineWithoutTheAnswerScreen) {
  sonde->envoyer({"lancer manager", "reponse"});
  sonde->recus.clear();
  sonde->envoyer({"nouvelle question"});
  const auto& r = h.regisseur();
  EXPECT_EQ(r.manager.at("moteur jeu")->greffon_manager->etat, "actif");
  EXPECT_EQ(r.manager.at("vue reponse")->greffon_manager->etat, "actif") << "relaunched with the engine";
  EXPECT_EQ(sonde->compte("afficher question"), 1);
}

}  // namespace

namespace {

// Whole games played by tapping, as a person would.
class PartieJouee : public ::testing::Test {
 protected:
  explicit PartieJouee(test::Options_Harnais o = {}) : h(std::move(o)), p(h) {}
  void SetUp() override { h.demarrer(); }
  // One question: answer it, leave the answer screen; the level screen is dismissed when it comes.
  void jouer(bool juste) {
    ASSERT_TRUE(p.repondre(juste));
    ASSERT_TRUE(p.continuer_reponse());
    h.millisecondes(300);
  }
  test::Harnais h;
  test::Partie p;
};

TEST_F(PartieJouee, ChallengeRightAnswersWinCrownsAndALevelWrongOnesCostClovers) {
  p.nouvelle_partie("antique");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(300);
  auto& d = h.director();
  jouer(false);
  EXPECT_EQ(d.trefles, 4);
  EXPECT_EQ(d.couronnes, 0);
  EXPECT_EQ(d.diffic_en_cours, "facile") << "level 1 plays only easy questions";
  for (int i = 1; i <= 4; ++i) {
    jouer(true);
    EXPECT_EQ(d.couronnes, i);
  }
  const int stocks = d.nombre_fuir + d.nombre_indice + d.nombre_joker + d.trefles;
  jouer(true);  // the fifth crown wins the level
  EXPECT_EQ(d.niveau, 2);
  EXPECT_EQ(d.couronnes, 0);
  EXPECT_EQ(d.nombre_fuir + d.nombre_indice + d.nombre_joker + d.trefles, stocks + 1) << "one reward";
  EXPECT_TRUE(h.texte_visible("Niveau 2"));
  h.capture("partie_niveau_2");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(300);
  ASSERT_TRUE(p.question_affichee());
  // The recap holds every answer with its difficulty, in order.
  ASSERT_EQ(d.recap_reponses->taille(), 6u);
  EXPECT_EQ(d.recap_reponses->at(1), Valeur("bad"));
  EXPECT_EQ(d.recap_reponses->at(6), Valeur("good"));
  EXPECT_EQ(d.recap_diffic_reponses->taille(), 6u);
}

TEST_F(PartieJouee, ChallengeLostWhenTheLastCloverGoes) {
  p.nouvelle_partie("medieval");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(300);
  for (int i = 0; i < 5; ++i) jouer(false);
  EXPECT_TRUE(h.director().bdd.empty()) << "the finished game is reset";
  EXPECT_TRUE(p.bouton("retour menu")) << "the end panel leads back to the menus";
  h.capture("partie_perdue");
  ASSERT_TRUE(p.taper_bouton("retour menu"));
  h.millisecondes(500);
  EXPECT_TRUE(h.regisseur().manager.at("admin intro")->actif());
}

TEST_F(PartieJouee, BlitzAsksEightQuestionsInItsSequenceThenEnds) {
  p.nouvelle_partie("moderne", "blitz");
  const char* sequence[] = {"facile", "facile", "moyen", "moyen", "moyen", "difficile", "difficile", "difficile"};
  auto& d = h.director();
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(p.question_affichee()) << i;
    EXPECT_EQ(d.diffic_en_cours, sequence[i]) << "question " << i + 1;
    EXPECT_TRUE(h.texte_visible(std::to_string(i + 1) + "/8")) << "question " << i + 1;
    EXPECT_FALSE(p.bouton("lancer joker") || p.bouton("lancer indice") || p.bouton("fuir question"));
    jouer(i % 3 != 0);
  }
  EXPECT_TRUE(d.bdd.empty());
  EXPECT_TRUE(p.bouton("retour menu"));
  h.capture("partie_blitz_finie");
}

TEST(PartieReprise, AGameQuitWithTheOptionsShownComesBackOnTheSameQuestionWithItsOptions) {
  const std::string docs = test::dossier_temporaire("oribelle-reprise");
  Valeur question;
  {
    test::Harnais h(test::Options_Harnais{.documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("contemporain");
    ASSERT_TRUE(p.fermer_niveau());
    h.millisecondes(300);
    ASSERT_TRUE(p.repondre(true));
    ASSERT_TRUE(p.continuer_reponse());
    h.millisecondes(300);
    ASSERT_TRUE(p.taper_bouton("presser bouton repondre"));
    h.millisecondes(300);
    ASSERT_TRUE(p.bouton("lancer reponse"));
    question = p.question_affichee()->at(1);
    h.fermer_fenetre();
  }
  test::Harnais h(test::Options_Harnais{.documents = docs});
  h.demarrer();
  test::Partie p(h);
  p.continuer();
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(300);
  ASSERT_TRUE(p.question_affichee());
  EXPECT_EQ(p.question_affichee()->at(1), question);
  EXPECT_TRUE(p.bouton("lancer reponse")) << "its options are shown at once";
  EXPECT_FALSE(p.bouton("presser bouton repondre"));
  EXPECT_EQ(h.director().couronnes, 1);
  std::filesystem::remove_all(docs);
}

}  // namespace

namespace {

struct Format {
  int largeur;
  const char* nom;
};

class CapturesPartie : public ::testing::TestWithParam<Format> {};

// The screens of a real game in its scenery, at each phone shape: looked at by a person after the run.
TEST_P(CapturesPartie, QuestionOptionsAndBothVerdictsInTheScenery) {
  test::Harnais h(test::Options_Harnais{.largeur = GetParam().largeur, .hauteur = 640});
  h.demarrer();
  test::Partie p(h);
  const std::string n = GetParam().nom;
  p.nouvelle_partie("moderne");
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(1200);
  h.capture("partie_question_" + n);
  ASSERT_TRUE(p.taper_bouton("presser bouton repondre"));
  h.millisecondes(300);
  h.capture("partie_options_" + n);
  ASSERT_TRUE(p.repondre(true));
  h.millisecondes(2500);
  EXPECT_TRUE(p.bouton("virer reponse")) << "the crown has landed";
  h.capture("partie_bonne_" + n);
  ASSERT_TRUE(p.continuer_reponse());
  h.millisecondes(300);
  ASSERT_TRUE(p.repondre(false));
  h.millisecondes(1500);
  h.capture("partie_mauvaise_" + n);
}

INSTANTIATE_TEST_SUITE_P(TroisFormats, CapturesPartie,
                         ::testing::Values(Format{960, "3x2"}, Format{1138, "16x9"}, Format{1387, "19_5x9"}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
