#include "manager_jeu_trefles.hpp"
#include "partie_compteurs.hpp"

using tarvex::Valeur;

namespace {

class ManagerTrefles : public compteurs::Partie {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer("trefles");
  }
};

// Clovers never go above 7 through an addition or a set; a count already above it is not raised and still drops.
TEST_F(ManagerTrefles, TheCapOf7HoldsAndACountAboveItBreaksNothing) {
  struct Cas {
    int avant;
    const char* operation;
    int n;
    int apres;
  };
  const Cas cas[] = {{6, "ajouter trefles", 1, 7}, {7, "ajouter trefles", 1, 7},  {6, "ajouter trefles", 3, 7},
                     {9, "ajouter trefles", 1, 9}, {9, "ajouter trefles", -1, 8}, {5, "set trefles", 9, 7},
                     {9, "set trefles", 3, 3},     {1, "ajouter trefles", -1, 0}, {0, "ajouter trefles", -1, -1}};
  for (const auto& c : cas) {
    h.director().trefles = c.avant;
    envoyer({c.operation, c.n});
    EXPECT_EQ(h.director().trefles, c.apres) << c.avant << " " << c.operation << " " << c.n;
    EXPECT_EQ(dernier("rafraichir affichage trefles"), Valeur(c.apres));
  }
}

TEST_F(ManagerTrefles, CloversHaveNoRelaunch) {
  h.director().trefles = 4;
  envoyer({"relancer trefles"});
  EXPECT_EQ(h.director().trefles, 4);
  EXPECT_EQ(sonde->compte("supprimer/remplacer manager"), 0);
  EXPECT_EQ(etat("trefles"), "actif");
}

}  // namespace
