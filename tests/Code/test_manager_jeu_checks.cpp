#include "manager_jeu_checks.hpp"
#include "partie_compteurs.hpp"

using tarvex::Valeur;

namespace {

class ManagerChecks : public compteurs::Partie {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer("checks");
  }
};

TEST_F(ManagerChecks, RelancerEmptiesTheCountAndTheRow) {
  h.director().recap_reponses = tarvex::liste({"good", "bad", "good"});
  h.director().checks = 3;
  envoyer({"initialiser checks"});
  envoyer({"afficher last check"});
  ASSERT_EQ(h.images_de("Graphismes/check.png").size() + h.images_de("Graphismes/checkred.png").size(), 3u);
  envoyer({"relancer checks"});
  EXPECT_EQ(h.director().checks, 0);
  EXPECT_EQ(etat("vue checks"), "actif");
  EXPECT_TRUE(h.images_de("Graphismes/check.png").empty());
  EXPECT_TRUE(h.images_de("Graphismes/checkred.png").empty());
  EXPECT_TRUE(demander({"recup check"}).absent());
}

// The engine ends a blitz game at 8 checks; a ninth answer only adds a mark.
TEST_F(ManagerChecks, ChecksHaveNoCap) {
  h.director().checks = 8;
  envoyer({"ajouter checks", 1});
  EXPECT_EQ(h.director().checks, 9);
  EXPECT_EQ(demander({"get checks"}), Valeur(9));
}

}  // namespace
