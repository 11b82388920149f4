#include <gtest/gtest.h>

#include "../scene_niveaux.hpp"
#include "vue_jeu_score.hpp"

namespace {

class VueScore : public test::Scene_Niveaux {
 protected:
  void SetUp() override {
    Scene_Niveaux::SetUp();
    lancer({"niveau", "vue score"});
  }
  Vue_Score_Jeu& vue() { return static_cast<Vue_Score_Jeu&>(*h.regisseur().manager.at("vue score")); }
  // Every text object of the score line on the scene, shown or not.
  [[nodiscard]] int lignes_sur_scene() {
    int n = 0;
    for (const auto& e : h.app().scene().enfants()) {
      if (auto t = std::dynamic_pointer_cast<moteur::Texte>(e)) {
        const auto& s = t->texte();
        if (s.starts_with("niveau ") || s.ends_with(Vue_Score_Jeu::suffixe_blitz())) ++n;
      }
    }
    return n;
  }
  void verifier_position(double x, double y) {
    ASSERT_TRUE(vue().texte_score);
    for (const auto& t : {vue().texte_score, vue().texte_score2}) {
      EXPECT_DOUBLE_EQ(t->x, x);
      EXPECT_DOUBLE_EQ(t->y, y);
      EXPECT_DOUBLE_EQ(t->ancre_x, 0);
      EXPECT_DOUBLE_EQ(t->ancre_y, 0);
    }
  }
};

TEST_F(VueScore, ChallengeCacheALaCreationPuisMontreApresLEcranDeNiveau) {
  h.director().niveau = 4;
  h.director().couronnes = 3;
  derniere_couronne = {{75, 13}};
  sonde->envoyer({"afficher score jeu"});
  EXPECT_FALSE(h.texte_visible("niveau 4"));
  ASSERT_TRUE(vue().texte_score);
  EXPECT_EQ(vue().texte_score->texte(), "niveau 4");
  EXPECT_EQ(vue().texte_score2->texte(), "niveau 4");
  EXPECT_EQ(vue().texte_score->police(), h.director().font2);
  EXPECT_EQ(vue().texte_score2->police(), h.director().font3);
  EXPECT_DOUBLE_EQ(vue().texte_score2->taille() * vue().texte_score2->echelle_x, 17.5);

  sonde->envoyer({"demasquer score"});
  EXPECT_EQ(h.textes("niveau 4").size(), 2U);
  verifier_position(95, tools::bord_haut + 2);  // 20 right of the third crown

  // The fourth crown lands: the line follows it.
  derniere_couronne = {{105, 13}};
  h.director().niveau = 4;
  sonde->envoyer({"rafraichir score"});
  verifier_position(125, tools::bord_haut + 2);

  // A level change empties the row: back to the left edge, with the new number.
  derniere_couronne.reset();
  h.director().niveau = 5;
  sonde->envoyer({"rafraichir score"});
  verifier_position(tools::bord_gauche + 10, tools::bord_haut + 2);
  EXPECT_TRUE(h.texte_visible("niveau 5"));
  sonde->envoyer({"masquer score"});
  EXPECT_FALSE(h.texte_visible("niveau 5"));
}

TEST_F(VueScore, ChallengeRafraichirSansLigneLaCreeCacheeEtUneSecondeCreationNeDoublePas) {
  sonde->envoyer({"rafraichir score"});
  EXPECT_EQ(lignes_sur_scene(), 2);
  EXPECT_FALSE(h.texte_visible("niveau 1"));
  sonde->envoyer({"afficher score jeu"});
  sonde->envoyer({"afficher score jeu"});
  EXPECT_EQ(lignes_sur_scene(), 2);
  EXPECT_EQ(vue().greffon_manager->liste_textes.size(), 2U);
}

TEST_F(VueScore, RepriseACinqCouronnesNeCreeLaLigneQuUneFois) {
  Director& d = h.director();
  d.niveau = 2;
  d.couronnes = Director::gain_niveau;
  // The game start: the level introduction (which changes the level here), then the score line.
  sonde->envoyer({"intro niveau"});
  sonde->envoyer({"afficher score jeu"});
  EXPECT_EQ(lignes_sur_scene(), 2);
  ASSERT_TRUE(vue().texte_score);
  EXPECT_EQ(vue().texte_score->texte(), "niveau 3");
  EXPECT_FALSE(h.texte_visible("niveau 3"));
  sonde->envoyer({"demasquer score"});
  EXPECT_EQ(h.textes("niveau 3").size(), 2U);
}

TEST_F(VueScore, BlitzLaPremiereRafraichissementNeCreeRienPuisLaCreationMontreUnSurHuit) {
  h.director().mode = "blitz";
  sonde->envoyer({"rafraichir score"});
  EXPECT_EQ(lignes_sur_scene(), 0);
  EXPECT_FALSE(vue().texte_score);

  sonde->envoyer({"afficher score jeu"});
  EXPECT_EQ(h.textes("1/8").size(), 2U);
  verifier_position(tools::bord_droit - 45, tools::bord_haut + 1);
  EXPECT_DOUBLE_EQ(vue().texte_score2->taille() * vue().texte_score2->echelle_x, 21.5);

  h.director().checks = 5;  // the sixth question is shown
  sonde->envoyer({"rafraichir score"});
  EXPECT_EQ(h.textes("6/8").size(), 2U);
  EXPECT_FALSE(h.texte_visible("1/8"));
}

TEST_F(VueScore, AucuneLigneHorsDUnePartie) {
  // A blitz resumed with its eight checks ends during its start: the record is reset before the line is asked.
  h.director().mode = "blitz";
  h.director().bdd.clear();
  sonde->envoyer({"afficher score jeu"});
  EXPECT_EQ(lignes_sur_scene(), 0);
  h.director().mode = "challenge";
  sonde->envoyer({"rafraichir score"});
  sonde->envoyer({"afficher score jeu"});
  EXPECT_EQ(lignes_sur_scene(), 0);
}

TEST_F(VueScore, LaProchainePartieRecreeLaLigne) {
  sonde->envoyer({"afficher score jeu"});
  sonde->envoyer({"supprimer manager", "vue score"});
  EXPECT_EQ(lignes_sur_scene(), 0);
  EXPECT_FALSE(vue().texte_score);
  sonde->envoyer({"rafraichir score"});  // the view is not running: nothing
  EXPECT_EQ(lignes_sur_scene(), 0);
  lancer({"vue score"});
  h.director().niveau = 2;
  sonde->envoyer({"afficher score jeu"});
  sonde->envoyer({"demasquer score"});
  EXPECT_EQ(h.textes("niveau 2").size(), 2U);
}

}  // namespace
