#include <gtest/gtest.h>

#include "../scene_niveaux.hpp"
#include "vue_jeu_tuto.hpp"

namespace {

const char* const image_repondre = "Graphismes/tuto repondre.png";
const char* const image_fuir = "Graphismes/tuto fuir.png";

class VueTuto : public test::Scene_Niveaux {
 protected:
  explicit VueTuto(test::Options_Harnais o = {}) : Scene_Niveaux(std::move(o)) {}
  void SetUp() override {
    Scene_Niveaux::SetUp();
    lancer({"niveau", "vue tuto"});
  }
  [[nodiscard]] moteur::ObjetRef seule(const char* chemin) const {
    const auto i = h.images_de(chemin);
    EXPECT_EQ(i.size(), 1U) << chemin;
    return i.empty() ? nullptr : i.front();
  }
};

TEST_F(VueTuto, LesDeuxImagesGlissentAuDessusDesBoutons) {
  sonde->envoyer({"creer tuto"});
  auto r = seule(image_repondre), f = seule(image_fuir);
  ASSERT_TRUE(r && f);
  // They come in from beyond the right edge, side by side, and slide as one row.
  const double depart = r->x, ecart = f->x - r->x;
  EXPECT_GT(depart, tools::bord_droit);
  EXPECT_GT(ecart, 0);
  for (const auto& i : {r, f}) EXPECT_DOUBLE_EQ(i->y, tools::bord_haut + 162);
  h.millisecondes(500);
  EXPECT_LT(r->x, depart);
  EXPECT_GT(r->x, tools::milieuX - 45);
  h.millisecondes(600);
  EXPECT_NEAR(r->x, tools::milieuX - 45, 1e-9);
  EXPECT_NEAR(f->x, tools::milieuX + 65, 1e-9);
  EXPECT_NEAR(f->x - r->x, ecart, 1e-9);
  EXPECT_LT(r->limites().xMax, f->limites().xMin) << "the two pictures do not overlap";
  EXPECT_DOUBLE_EQ(r->y, tools::bord_haut + 162);
  EXPECT_DOUBLE_EQ(f->y, tools::bord_haut + 162);
}

TEST_F(VueTuto, SupprimerTutoDeuxFoisEstSansEffetLaSecondeFois) {
  sonde->envoyer({"creer tuto"});
  h.millisecondes(300);
  const auto erreurs = h.lignes_contenant("ERREUR");
  sonde->envoyer({"supprimer tuto"});  // the answer button goes
  EXPECT_TRUE(h.images_de(image_repondre).empty());
  EXPECT_TRUE(h.images_de(image_fuir).empty());
  sonde->envoyer({"supprimer tuto"});  // then the flee button
  h.millisecondes(1000);
  EXPECT_TRUE(h.images_de(image_repondre).empty());
  EXPECT_TRUE(h.images_de(image_fuir).empty());
  EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs);
  auto& vue = static_cast<Vue_Tuto_Jeu&>(*h.regisseur().manager.at("vue tuto"));
  EXPECT_TRUE(vue.greffon_manager->liste_graphismes.empty());
}

TEST_F(VueTuto, UnSecondTutoRemplaceLePremier) {
  sonde->envoyer({"creer tuto"});
  h.millisecondes(400);
  sonde->envoyer({"creer tuto"});
  h.millisecondes(1100);
  EXPECT_NEAR(seule(image_repondre)->x, tools::milieuX - 45, 1e-9);
  EXPECT_NEAR(seule(image_fuir)->x, tools::milieuX + 65, 1e-9);
}

TEST_F(VueTuto, LaVueSupprimeeEnCoursDeGlissementNeLaisseRien) {
  sonde->envoyer({"creer tuto"});
  h.millisecondes(300);
  const auto r = seule(image_repondre);
  ASSERT_TRUE(r);
  sonde->envoyer({"supprimer manager", "vue tuto"});
  EXPECT_TRUE(h.images_de(image_repondre).empty());
  // The slide was cancelled with the view: the picture, still held here, no longer moves.
  const double x = r->x;
  h.millisecondes(1000);
  EXPECT_DOUBLE_EQ(r->x, x);
  sonde->envoyer({"creer tuto"});  // not running: nothing
  EXPECT_TRUE(h.images_de(image_repondre).empty());
}

TEST_F(VueTuto, EcranDeNiveauDAUnePartieNeuvePuisTuto) {
  // The whole path of a fresh challenge game: level screen, tap, tutorial.
  h.director().nombre_fuir = 1;
  sonde->envoyer({"afficher niveau", "aucun"});
  h.taper(tools::milieuX + 65, tools::milieuY + 10);
  EXPECT_EQ(sonde->compte("creer tuto"), 1);
  h.millisecondes(1100);
  EXPECT_TRUE(seule(image_repondre));
  EXPECT_TRUE(seule(image_fuir));
  EXPECT_FALSE(h.director().tuto_ok);
}

struct Format {
  const char* nom;
  int largeur;
};

class VueTutoCaptures : public VueTuto, public ::testing::WithParamInterface<Format> {
 protected:
  VueTutoCaptures() : VueTuto({.largeur = GetParam().largeur, .hauteur = 640}) {}
};

TEST_P(VueTutoCaptures, TutoArrive) {
  sonde->envoyer({"creer tuto"});
  h.millisecondes(1100);
  EXPECT_FALSE(h.capture(std::string("tuto-") + GetParam().nom).empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, VueTutoCaptures,
                         ::testing::Values(Format{"3x2", 960}, Format{"16x9", 1138}, Format{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
