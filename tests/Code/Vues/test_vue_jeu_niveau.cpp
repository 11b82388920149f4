#include <gtest/gtest.h>

#include "../scene_niveaux.hpp"
#include "vue_jeu_niveau.hpp"

namespace {

using tarvex::Valeur;

class VueNiveau : public test::Scene_Niveaux {
 protected:
  explicit VueNiveau(test::Options_Harnais o = {}) : Scene_Niveaux(std::move(o)) {}
  void SetUp() override {
    Scene_Niveaux::SetUp();
    lancer({"niveau"});
  }
  Vue_Niveau_Jeu& vue() { return static_cast<Vue_Niveau_Jeu&>(*h.regisseur().manager.at("vue niveau")); }
  void toucher_cadre() {
    ASSERT_TRUE(vue().cadre);
    const double x = vue().cadre->x, y = vue().cadre->y;
    h.taper(x, y);
  }
  [[nodiscard]] bool image(const std::string& chemin) const { return !h.images_de(chemin).empty(); }
  [[nodiscard]] double echelle(const std::string& chemin) const {
    const auto i = h.images_de(chemin);
    return i.empty() ? -1 : i.front()->echelle_x;
  }
};

struct Cas_Tuto {
  const char* nom;
  int trefles, fuir;
  bool options;
  bool tuto;
};

// The tutorial only for a game that has done nothing yet and has a flee to spend.
const Cas_Tuto cas_tuto[] = {
    {"partie neuve", 5, 1, false, true},
    {"sans fuite", 5, 0, false, false},
    {"un trefle perdu", 4, 1, false, false},
    {"options ouvertes", 5, 1, true, false},
};

TEST_F(VueNiveau, DebutDePartieMontreNiveauUnEtLaBulleEtLeTutoSelonLaPartie) {
  for (const auto& c : cas_tuto) {
    SCOPED_TRACE(c.nom);
    Director& d = h.director();
    d.trefles = c.trefles;
    d.nombre_fuir = c.fuir;
    d.options_affichees = c.options;
    d.tuto_ok = false;
    sonde->recus.clear();
    sonde->envoyer({"afficher niveau", "aucun"});

    EXPECT_TRUE(image("Graphismes/niveau 1.png"));
    EXPECT_DOUBLE_EQ(echelle("Graphismes/niveau 1.png"), 0.45);
    EXPECT_TRUE(h.texte_visible("Touchez le cadre"));
    EXPECT_TRUE(h.texte_visible("pour continuer"));
    EXPECT_TRUE(image("Graphismes/bulle.png"));
    EXPECT_FALSE(h.texte_visible("Niveau "));
    ASSERT_TRUE(vue().cadre);
    EXPECT_DOUBLE_EQ(vue().cadre->h, 265);
    EXPECT_DOUBLE_EQ(vue().cadre->x, tools::milieuX + 65);
    EXPECT_DOUBLE_EQ(vue().cadre->y, tools::milieuY + 10);
    EXPECT_EQ(d.tuto_ok, c.tuto);
    EXPECT_EQ(suite({"assombrir decor", "afficher last couronne", "jouer son"}),
              (std::vector<std::string>{"assombrir decor", "afficher last couronne", "jouer son"}));
    EXPECT_EQ(charges("jouer son").back()->at(2), Valeur("level"));

    sonde->recus.clear();
    toucher_cadre();
    EXPECT_EQ(
        suite({"demasquer score", "eclaircir decor", "lancer niveau", "lancer question", "jouer son", "creer tuto"}),
        // The button's click at the press, then the dismissal.
        c.tuto ? (std::vector<std::string>{"jouer son", "demasquer score", "eclaircir decor", "lancer question",
                                           "lancer niveau", "jouer son", "creer tuto"})
               : (std::vector<std::string>{"jouer son", "demasquer score", "eclaircir decor", "lancer question",
                                           "lancer niveau", "jouer son"}));
    EXPECT_EQ(charges("jouer son").back()->at(2), Valeur("tambour"));
    EXPECT_FALSE(d.tuto_ok);
    // Everything of the screen is gone.
    EXPECT_FALSE(image("Graphismes/niveau 1.png"));
    EXPECT_FALSE(image("Graphismes/bulle.png"));
    EXPECT_FALSE(h.texte_visible("Touchez le cadre"));
    EXPECT_FALSE(vue().cadre);
    EXPECT_TRUE(vue().greffon_manager->liste_textes.empty());
    EXPECT_TRUE(vue().greffon_manager->liste_boutons.empty());
  }
}

TEST_F(VueNiveau, RepriseEnCoursDeNiveauMontreUnBandeauSansTuto) {
  Director& d = h.director();
  d.niveau = 3;
  d.couronnes = 2;
  sonde->envoyer({"afficher niveau", "aucun"});
  EXPECT_TRUE(h.texte_visible("Niveau 3"));
  EXPECT_EQ(h.textes("Niveau 3").size(), 2U);  // the line and its outline
  EXPECT_FALSE(image("Graphismes/niveau 1.png"));
  ASSERT_TRUE(vue().cadre);
  EXPECT_DOUBLE_EQ(vue().cadre->h, 265.0 / 3);
  EXPECT_DOUBLE_EQ(vue().cadre->x, tools::milieuX + 45);
  EXPECT_DOUBLE_EQ(vue().cadre->y, tools::milieuY - 10);
  for (const auto& t : h.textes("Niveau 3")) {
    EXPECT_DOUBLE_EQ(t->x, vue().cadre->x);
    EXPECT_DOUBLE_EQ(t->y, vue().cadre->y);
  }
  EXPECT_FALSE(d.tuto_ok);
  EXPECT_EQ(sonde->compte("get nombre fuir"), 0);

  // The old place of the full frame's lower part is no longer the button.
  h.taper(tools::milieuX + 65, tools::milieuY + 100);
  EXPECT_EQ(sonde->compte("lancer question"), 0);
  toucher_cadre();
  EXPECT_EQ(sonde->compte("lancer question"), 1);
  EXPECT_EQ(sonde->compte("creer tuto"), 0);
  EXPECT_FALSE(h.texte_visible("Niveau 3"));
}

struct Cas_Recompense {
  const char* mot;
  const char* image;  // empty: none
  double echelle;
};

const Cas_Recompense cas_recompenses[] = {
    {"bouton fuir", "Graphismes/bouton fuir.png", 0.5},
    {"bouton indice", "Graphismes/bouton indice.png", 1},
    {"bouton joker", "Graphismes/bouton joker.png", 0.5},
    {"vie", "Graphismes/vie.png", 0.5},
};

TEST_F(VueNiveau, NiveauGagneMontreLeNiveauEtLaRecompense) {
  h.director().niveau = 4;
  for (const auto& c : cas_recompenses) {
    SCOPED_TRACE(c.mot);
    sonde->envoyer({"afficher niveau", c.mot});
    EXPECT_EQ(h.textes("Niveau 4").size(), 2U);
    EXPECT_EQ(h.textes("Vous gagnez").size(), 2U);
    for (const auto& t : h.textes("Niveau 4")) EXPECT_DOUBLE_EQ(t->y, tools::milieuY - 71);
    for (const auto& t : h.textes("Vous gagnez")) EXPECT_DOUBLE_EQ(t->y, tools::milieuY - 11);
    const auto i = h.images_de(c.image);
    ASSERT_EQ(i.size(), 1U);
    EXPECT_DOUBLE_EQ(i[0]->echelle_x, c.echelle);
    EXPECT_DOUBLE_EQ(i[0]->x, tools::milieuX + 65);
    EXPECT_DOUBLE_EQ(i[0]->y, tools::milieuY + 68);
    EXPECT_DOUBLE_EQ(vue().cadre->h, 265);
    EXPECT_EQ(sonde->compte("afficher last couronne"), 0);
    toucher_cadre();
    EXPECT_TRUE(h.images_de(c.image).empty());
    EXPECT_FALSE(h.texte_visible("Vous gagnez"));
  }
  EXPECT_EQ(sonde->compte("lancer question"), 4);
}

TEST_F(VueNiveau, NiveauGagneSansRienAGagnerEstUnBandeau) {
  h.director().niveau = 6;
  sonde->envoyer({"afficher niveau", "vide"});
  EXPECT_FALSE(h.texte_visible("Vous gagnez"));
  ASSERT_EQ(h.textes("Niveau 6").size(), 2U);
  ASSERT_TRUE(vue().cadre);
  EXPECT_DOUBLE_EQ(vue().cadre->h, 265.0 / 3);
  EXPECT_DOUBLE_EQ(vue().cadre->y, tools::milieuY + 10);
  for (const auto& t : h.textes("Niveau 6")) EXPECT_DOUBLE_EQ(t->y, vue().cadre->y);
  toucher_cadre();
  EXPECT_EQ(sonde->compte("lancer question"), 1);
}

TEST_F(VueNiveau, UnSecondAffichageRemplaceLePremierEtUnEffacementSansEcranNeLanceRien) {
  sonde->envoyer({"afficher niveau", "aucun"});
  sonde->envoyer({"afficher niveau", "aucun"});
  EXPECT_EQ(h.images_de("Graphismes/niveau 1.png").size(), 1U);
  EXPECT_EQ(h.textes("Touchez le cadre").size(), 1U);
  toucher_cadre();
  EXPECT_EQ(sonde->compte("lancer question"), 1);
  sonde->envoyer({"effacer vue niveau"});
  EXPECT_EQ(sonde->compte("lancer question"), 1);
}

TEST_F(VueNiveau, LaVueSupprimeeEmporteSonEcran) {
  sonde->envoyer({"afficher niveau", "aucun"});
  sonde->envoyer({"supprimer manager", "niveau"});
  EXPECT_FALSE(image("Graphismes/niveau 1.png"));
  EXPECT_FALSE(h.texte_visible("Touchez le cadre"));
  h.taper(tools::milieuX + 65, tools::milieuY + 10);
  EXPECT_EQ(sonde->compte("lancer question"), 0);
  EXPECT_EQ(sonde->compte("lancer niveau"), 0);
}

struct Format {
  const char* nom;
  int largeur;
};

class VueNiveauCaptures : public VueNiveau, public ::testing::WithParamInterface<Format> {
 protected:
  VueNiveauCaptures() : VueNiveau({.largeur = GetParam().largeur, .hauteur = 640}) {}
};

TEST_P(VueNiveauCaptures, EcransDeNiveau) {
  h.director().nombre_fuir = 1;
  sonde->envoyer({"afficher niveau", "aucun"});
  h.images(2);
  const std::string f = GetParam().nom;
  EXPECT_FALSE(h.capture("niveau-debut-" + f).empty());
  // The bubble stays on the visible screen, whatever its width.
  for (const auto& t : h.textes("Touchez le cadre")) {
    const auto l = t->limites();
    EXPECT_GE(l.xMin, tools::bord_gauche_abs);
    EXPECT_GE(l.yMin, tools::bord_haut);
  }
  toucher_cadre();
  h.director().niveau = 5;
  sonde->envoyer({"afficher niveau", "bouton joker"});
  h.images(2);
  EXPECT_FALSE(h.capture("niveau-gagne-" + f).empty());
  toucher_cadre();
  h.director().niveau = 3;
  h.director().couronnes = 2;
  sonde->envoyer({"afficher niveau", "aucun"});
  h.images(2);
  EXPECT_FALSE(h.capture("niveau-reprise-" + f).empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, VueNiveauCaptures,
                         ::testing::Values(Format{"3x2", 960}, Format{"16x9", 1138}, Format{"19_5x9", 1387}),
                         [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
