#include "../partie_compteurs.hpp"
#include "tools.hpp"
#include "vue_jeu_checks.hpp"

using tarvex::Valeur;

namespace {

constexpr const char* vert = "Graphismes/check.png";
constexpr const char* rouge = "Graphismes/checkred.png";
const std::vector<std::string> fin_envol = {"afficher last check", "rafraichir score", "clic quitter reponse",
                                            "bulle visible"};

class VueChecks : public compteurs::Partie {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer("checks");
  }
  Vue_Checks_Jeu& vue() { return Partie::vue<Vue_Checks_Jeu>("vue checks"); }
  void jusqua(double debut, double ms) {
    while (h.app().animations().maintenant() + 1e-6 < debut + ms) h.images(1);
  }
  double maintenant() { return h.app().animations().maintenant(); }
  // A blitz game resumed with these verdicts: the row as the game start draws it.
  void reprendre(std::initializer_list<Valeur> verdicts) {
    h.director().recap_reponses = tarvex::liste(verdicts);
    h.director().checks = static_cast<int>(verdicts.size());
    envoyer({"initialiser checks"});
    envoyer({"afficher last check"});
  }
  std::vector<std::string> couleurs() {
    std::vector<std::string> r;
    for (const auto& g : vue().greffon_manager->liste_graphismes) r.push_back(g->graphisme);
    return r;
  }
};

TEST_F(VueChecks, AResumedGameColoursItsChecksFromTheVerdictsAndRevealsTheLast) {
  reprendre({"good", "bad", "good"});
  EXPECT_EQ(couleurs(), (std::vector<std::string>{vert, rouge, vert}));
  const auto& marques = vue().greffon_manager->liste_graphismes;
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(marques[k]->x, 15 + 30.0 * static_cast<double>(k));
    EXPECT_DOUBLE_EQ(marques[k]->y, tools::bord_haut + 13);
    EXPECT_DOUBLE_EQ(marques[k]->graph->echelle_x, 0.5);
    EXPECT_DOUBLE_EQ(marques[k]->graph->alpha, 1);
  }
  EXPECT_EQ(vues(vert).size(), 2u);
  EXPECT_EQ(vues(rouge).size(), 1u);
}

// More checks than verdicts (a damaged save): the missing verdicts are not good ones.
TEST_F(VueChecks, ACheckWithoutAVerdictIsRed) {
  h.director().recap_reponses = tarvex::liste({"good"});
  h.director().checks = 3;
  envoyer({"initialiser checks"});
  EXPECT_EQ(couleurs(), (std::vector<std::string>{vert, rouge, rouge}));
  h.director().recap_reponses = nullptr;
  envoyer({"set checks", 2});
  EXPECT_EQ(couleurs(), (std::vector<std::string>{rouge, rouge}));
}

// Every blitz answer: the row is redrawn with its newest check transparent, then the big check lands on it.
TEST_F(VueChecks, TheFloatingCheckRisesWaitsAndLandsOnTheNewestCheckIn1100Ms) {
  struct Cas {
    const char* verdict_reponse;
    const char* verdict;
    const char* enorme;
    const char* marque;
  };
  const Cas cas[] = {{"good", "bonne", "Graphismes/check_enorme.png", vert},
                     {"bad", "mauvaise", "Graphismes/checkred_enorme.png", rouge}};
  for (const auto& c : cas) {
    envoyer({"relancer checks"});
    h.director().recap_reponses = tarvex::liste({"bad", c.verdict_reponse});
    h.director().checks = 1;
    envoyer({"initialiser checks"});
    envoyer({"ajouter checks", 1});
    const auto derniere = vue().derniere_marque;
    ASSERT_TRUE(derniere);
    EXPECT_EQ(derniere->graphisme, c.marque);
    EXPECT_DOUBLE_EQ(derniere->graph->alpha, 0);
    sonde->recus.clear();

    const double debut = maintenant();
    envoyer({"check flottante", c.verdict});
    const auto gros = vue().gros_check;
    ASSERT_TRUE(gros);
    EXPECT_EQ(gros->graphisme, c.enorme);
    EXPECT_NEAR(gros->graph->x, tools::milieuX + 45, 1e-9);
    EXPECT_NEAR(gros->graph->y, tools::milieuY - 50, 1e-9);
    EXPECT_NEAR(gros->graph->echelle_x, 0.001, 1e-9);
    jusqua(debut, 300);
    EXPECT_NEAR(gros->graph->y, tools::milieuY + 40, 1e-9);
    EXPECT_NEAR(gros->graph->echelle_x, 1, 1e-9);
    jusqua(debut, 680);
    EXPECT_EQ(sonde->compte("recup check"), 0) << "it waits 400 ms";
    jusqua(debut, 1080);
    EXPECT_EQ(sonde->compte("recup check"), 1);
    EXPECT_TRUE(parmi(fin_envol).empty());
    jusqua(debut, 1100);
    EXPECT_NEAR(gros->graph->x, 45, 1e-9);
    EXPECT_NEAR(gros->graph->y, tools::bord_haut + 13, 1e-9);
    EXPECT_NEAR(gros->graph->echelle_x, 0.15, 1e-9);
    EXPECT_TRUE(gros->remove);
    EXPECT_DOUBLE_EQ(derniere->graph->alpha, 1);
    // No score refresh: the blitz line moves with the questions.
    EXPECT_EQ(parmi(fin_envol),
              (std::vector<std::string>{"afficher last check", "clic quitter reponse", "bulle visible"}))
        << c.verdict;
  }
}

// "vue checks" is a child of "admin jeu" and of "checks": deleted twice with the game, launched once again.
TEST_F(VueChecks, DeletedTwiceDuringAFlightThenRelaunchedTheRowStartsAfresh) {
  reprendre({"good", "good"});
  envoyer({"ajouter checks", 1});
  envoyer({"check flottante", "bonne"});
  h.millisecondes(500);
  envoyer({"supprimer manager", "checks"});
  envoyer({"supprimer manager", "vue checks"});
  EXPECT_EQ(etat("vue checks"), "inactif");
  lancer("checks");
  lancer("vue checks");
  EXPECT_EQ(vue().i, 0);
  EXPECT_TRUE(demander({"recup check"}).absent());
  envoyer({"afficher last check"});  // nothing to reveal
  sonde->recus.clear();
  h.millisecondes(2000);
  EXPECT_TRUE(parmi(fin_envol).empty());
  EXPECT_TRUE(vue().greffon_manager->liste_graphismes.empty());
  EXPECT_TRUE(h.images_de("Graphismes/check_enorme.png").empty());
  reprendre({"good", "good", "bad"});
  EXPECT_EQ(couleurs(), (std::vector<std::string>{vert, vert, rouge}));
  EXPECT_EQ(demander({"recup check"}).liste()->at(1), Valeur(75.0));
}

}  // namespace
