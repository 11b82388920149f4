#include "manager_jeu_couronnes.hpp"
#include "partie_compteurs.hpp"
#include "vue_jeu_couronnes.hpp"

using tarvex::Valeur;

namespace {

class ManagerCouronnes : public compteurs::Partie {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer("couronnes");
  }
};

TEST_F(ManagerCouronnes, RelancerEmptiesTheCountAndTheRowAndDrawsNothingNew) {
  h.director().couronnes = 5;
  envoyer({"initialiser couronnes"});
  envoyer({"afficher last couronne"});
  ASSERT_EQ(vues("Graphismes/couronne.png").size(), 5u);
  sonde->recus.clear();
  envoyer({"relancer couronnes"});
  EXPECT_EQ(h.director().couronnes, 0);
  EXPECT_EQ(etat("couronnes"), "actif");
  EXPECT_EQ(etat("vue couronnes"), "actif");
  EXPECT_TRUE(vues("Graphismes/couronne.png").empty());
  EXPECT_EQ(sonde->compte("affichage couronnes"), 0);
  EXPECT_EQ(sonde->compte("rafraichir affichage couronnes"), 0);
  EXPECT_TRUE(demander({"recup couronne"}).absent());
  // The next good answer starts a new row from its first place.
  envoyer({"ajouter couronnes", 1});
  EXPECT_EQ(h.director().couronnes, 1);
  EXPECT_EQ(demander({"recup couronne"}).liste()->at(1), Valeur(15.0));
}

// The engine compares the crowns with 5 elsewhere; here a sixth crown only adds a mark.
TEST_F(ManagerCouronnes, CrownsHaveNoCap) {
  h.director().couronnes = 5;
  envoyer({"ajouter couronnes", 1});
  EXPECT_EQ(h.director().couronnes, 6);
  EXPECT_EQ(vue<Vue_Couronnes_Jeu>("vue couronnes").i, 6);
}

}  // namespace
