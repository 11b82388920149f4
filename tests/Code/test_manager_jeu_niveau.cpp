#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "manager_jeu_niveau.hpp"
#include "scene_niveaux.hpp"

namespace {

using tarvex::Valeur;

class NiveauJeu : public test::Scene_Niveaux {
 protected:
  void SetUp() override {
    Scene_Niveaux::SetUp();
    lancer({"niveau"});
  }
  Manager_Niveau_Jeu& niveau() { return static_cast<Manager_Niveau_Jeu&>(*h.regisseur().manager.at("niveau")); }
  // The reward word of the last "afficher niveau".
  std::string dernier_afficher() {
    const auto c = charges("afficher niveau");
    return c.empty() ? "<aucun envoi>" : c.back()->at(2).texte();
  }
  void mettre_stocks(int fuir, int indice, int joker, int trefles) {
    Director& d = h.director();
    d.nombre_fuir = fuir;
    d.nombre_indice = indice;
    d.nombre_joker = joker;
    d.trefles = trefles;
  }
};

struct Ligne_Niveau {
  int niveau;
  std::array<int, 3> seuils;
  const char* depart;
};

// Levels above 8 play as level 8.
const Ligne_Niveau table_niveaux[] = {
    {1, {5, 0, 0}, "facile"},    {2, {3, 1, 0}, "facile"},    {3, {2, 1, 0}, "facile"}, {4, {1, 1, 1}, "facile"},
    {5, {1, 1, 1}, "facile"},    {6, {0, 1, 2}, "moyen"},     {7, {0, 1, 3}, "moyen"},  {8, {0, 0, 5}, "difficile"},
    {9, {0, 0, 5}, "difficile"}, {23, {0, 0, 5}, "difficile"}};

TEST_F(NiveauJeu, ConfigurationChallengeEtDifficulteDeDepartDeChaqueNiveau) {
  h.director().mode = "challenge";
  sonde->envoyer({"recup config niveau"});
  const auto config = sonde->get_data.liste();
  ASSERT_TRUE(config);
  ASSERT_EQ(config->taille(), 8U);
  for (const auto& l : table_niveaux) {
    SCOPED_TRACE(l.niveau);
    const auto entree = config->at(static_cast<std::size_t>(std::min(l.niveau, 8))).liste();
    ASSERT_TRUE(entree);
    ASSERT_EQ(entree->taille(), 3U);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(entree->at(k + 1), Valeur(l.seuils[k]));

    // A new game started at that level (no save): the level intro sets the starting difficulty.
    h.director().niveau = l.niveau;
    h.director().couronnes = 0;
    h.director().diffic_en_cours = "moyen";
    sonde->envoyer({"intro niveau"});
    EXPECT_EQ(h.director().diffic_en_cours, l.depart);
    EXPECT_EQ(dernier_afficher(), "aucun");
    EXPECT_EQ(niveau().bonus, "aucun");
  }
}

TEST_F(NiveauJeu, ConfigurationBlitzEstLaSequenceDesHuitLettres) {
  h.director().mode = "blitz";
  sonde->envoyer({"recup config niveau"});
  const auto config = sonde->get_data.liste();
  ASSERT_TRUE(config);
  ASSERT_EQ(config->taille(), 1U);
  const auto sequence = config->at(1).liste();
  ASSERT_TRUE(sequence);
  std::string lettres;
  for (const auto& v : sequence->elements) lettres += v.texte();
  EXPECT_EQ(lettres, "ffmmmddd");
}

TEST_F(NiveauJeu, NouveauNiveauMonteLeNiveauSauveAvantLaRecompenseEtAfficheLeMot) {
  h.director().niveau = 7;
  h.director().couronnes = 5;
  h.director().diffic_en_cours = "facile";
  mettre_stocks(1, 1, 1, 5);
  sonde->envoyer({"nouveau niveau"});

  EXPECT_EQ(h.director().niveau, 8);
  EXPECT_EQ(h.director().diffic_en_cours, "difficile");  // winning level 7: level 8 starts hard
  EXPECT_EQ(h.director().couronnes, 0);
  EXPECT_EQ(suite({"relancer couronnes", "rafraichir score", "sauvegarder", "afficher niveau"}),
            (std::vector<std::string>{"relancer couronnes", "rafraichir score", "sauvegarder", "afficher niveau"}));
  // The save is made before the draw: it holds the new level and the old stocks.
  ASSERT_EQ(sauvegardes.size(), 1U);
  EXPECT_EQ(sauvegardes[0], (test::Etat_Stocks{8, 0, 5, 1, 1, 1}));
  const std::map<std::string, int> apres = {{"bouton fuir", h.director().nombre_fuir},
                                            {"bouton indice", h.director().nombre_indice},
                                            {"bouton joker", h.director().nombre_joker},
                                            {"vie", h.director().trefles - 4}};
  const std::string mot = dernier_afficher();
  ASSERT_TRUE(apres.contains(mot)) << mot;
  for (const auto& [m, v] : apres) EXPECT_EQ(v, m == mot ? 2 : 1) << m;
  EXPECT_EQ(niveau().bonus, mot);
}

TEST_F(NiveauJeu, RecompenseTireChaqueStockEtNeDepassePasLesPlafonds) {
  std::set<std::string> vus;
  for (int i = 0; i < 400; ++i) {
    mettre_stocks(0, 0, 0, 1);
    sonde->recus.clear();
    const std::string mot = niveau().recompense();
    vus.insert(mot);
    const test::Etat_Stocks s = stocks();
    const int montes = s.fuir + s.indice + s.joker + (s.trefles - 1);
    ASSERT_EQ(montes, 1) << mot;
    if (mot == "vie") {
      ASSERT_EQ(sonde->compte("affichage trefles"), 1);
      EXPECT_EQ(charges("affichage trefles")[0]->at(2), Valeur(2));
    } else {
      EXPECT_EQ(sonde->compte("affichage trefles"), 0);
    }
  }
  EXPECT_EQ(vus, (std::set<std::string>{"bouton fuir", "bouton indice", "bouton joker", "vie"}));
}

struct Cas_Plafond {
  const char* nom;
  int fuir, indice, joker, trefles;
  const char* mot;  // the only possible reward
};

// A stock at or above its cap passes its chance on; values above a cap must neither loop nor win.
const Cas_Plafond cas_plafonds[] = {
    {"seul le trefle manque", 3, 5, 3, 6, "vie"},
    {"seul le joker manque", 3, 5, 2, 7, "bouton joker"},
    {"seul l'indice manque", 3, 4, 3, 7, "bouton indice"},
    {"seule la fuite manque", 2, 5, 3, 7, "bouton fuir"},
    {"tout au plafond", 3, 5, 3, 7, "vide"},
    {"tout au-dessus", 4, 6, 9, 8, "vide"},
    {"au-dessus sauf trefle", 4, 6, 9, 6, "vie"},
};

TEST_F(NiveauJeu, RecompenseAuxPlafonds) {
  for (const auto& c : cas_plafonds) {
    SCOPED_TRACE(c.nom);
    for (int i = 0; i < 30; ++i) {
      mettre_stocks(c.fuir, c.indice, c.joker, c.trefles);
      ASSERT_EQ(niveau().recompense(), c.mot);
      const test::Etat_Stocks s = stocks();
      const std::string mot = c.mot;
      EXPECT_EQ(s.fuir, c.fuir + (mot == "bouton fuir" ? 1 : 0));
      EXPECT_EQ(s.indice, c.indice + (mot == "bouton indice" ? 1 : 0));
      EXPECT_EQ(s.joker, c.joker + (mot == "bouton joker" ? 1 : 0));
      EXPECT_EQ(s.trefles, c.trefles + (mot == "vie" ? 1 : 0));
    }
  }
}

TEST_F(NiveauJeu, IntroBlitzLanceLaPremiereQuestionSansEcranDeNiveau) {
  h.director().mode = "blitz";
  h.director().diffic_en_cours = "difficile";
  sonde->envoyer({"intro niveau"});
  EXPECT_EQ(h.director().diffic_en_cours, "facile");
  EXPECT_EQ(sonde->compte("afficher niveau"), 0);
  // "lancer question" is delivered inside "lancer niveau", before the probe (last on the bus) sees the latter.
  EXPECT_EQ(suite({"lancer niveau", "lancer question", "jouer son"}),
            (std::vector<std::string>{"lancer question", "lancer niveau", "jouer son"}));
  EXPECT_EQ(charges("jouer son").back()->at(2), Valeur("tambour"));
}

TEST_F(NiveauJeu, IntroReprisePartieACinqCouronnesPasseAuNiveauSuivantEtSauveLaRecompense) {
  Director& d = h.director();
  d.niveau = 2;
  d.couronnes = Director::gain_niveau;
  mettre_stocks(3, 5, 3, 6);  // the reward can only be a clover
  sauver_partie();
  sauvegardes.clear();
  sonde->envoyer({"intro niveau"});

  EXPECT_EQ(d.niveau, 3);
  EXPECT_EQ(d.diffic_en_cours, "facile");
  EXPECT_EQ(dernier_afficher(), "vie");
  EXPECT_EQ(d.trefles, 7);
  // Once before the draw, once after: the clover won is on disk without waiting for the next question.
  ASSERT_EQ(sauvegardes.size(), 2U);
  EXPECT_EQ(sauvegardes[0].trefles, 6);
  EXPECT_EQ(sauvegardes[1], (test::Etat_Stocks{3, 0, 7, 3, 5, 3}));
  const std::string disque = h.lire_document("sauvegarde");
  EXPECT_NE(disque.find("\"antique\",3,0,7,3,5,3"), std::string::npos) << disque;
}

TEST_F(NiveauJeu, IntroAuDessusDeCinqCouronnesChangeAussiDeNiveau) {
  h.director().couronnes = Director::gain_niveau + 2;
  sonde->envoyer({"intro niveau"});
  EXPECT_EQ(h.director().niveau, 2);
  EXPECT_EQ(sonde->compte("relancer couronnes"), 1);
  EXPECT_NE(dernier_afficher(), "aucun");
}

struct Cas_Reprise {
  const char* nom;
  bool sauvee;           // the game in the save is this one
  const char* attendue;  // difficulty after the intro
};

// Level 3 starts "facile"; the game was quit at "moyen" with the options of its question open.
const Cas_Reprise cas_reprises[] = {
    {"partie reprise", true, "moyen"},
    {"nouvelle partie", false, "facile"},
};

TEST_F(NiveauJeu, IntroRepriseRendLaDifficulteDeLaQuestionQuiEtaitAffichee) {
  for (const auto& c : cas_reprises) {
    SCOPED_TRACE(c.nom);
    Director& d = h.director();
    d.niveau = 3;
    d.couronnes = 2;
    d.options_affichees = true;
    d.diffic_en_cours = "moyen";
    if (c.sauvee) {
      sauver_partie();
    } else {
      // What the home menu leaves before a new game: a save without a game in progress.
      d.bdd.clear();
      sauver_partie();
      d.bdd = "antique";
    }
    sonde->envoyer({"intro niveau"});
    EXPECT_EQ(d.diffic_en_cours, c.attendue);
    EXPECT_EQ(dernier_afficher(), "aucun");
  }
}

TEST_F(NiveauJeu, IntroSansSauvegardeDuTout) {
  h.director().diffic_en_cours = "moyen";
  ASSERT_FALSE(h.document_existe("sauvegarde"));
  sonde->envoyer({"intro niveau"});
  EXPECT_EQ(h.director().diffic_en_cours, "facile");
  EXPECT_EQ(dernier_afficher(), "aucun");
}

TEST_F(NiveauJeu, LancerNiveauDemandeLaQuestionEtRienHorsDUnePartie) {
  sonde->envoyer({"lancer niveau"});
  EXPECT_EQ(sonde->compte("lancer question"), 1);
  sonde->envoyer({"supprimer manager", "niveau"});
  sonde->recus.clear();
  for (const char* s : {"lancer niveau", "intro niveau", "nouveau niveau"}) sonde->envoyer({s});
  EXPECT_EQ(sonde->compte("lancer question"), 0);
  EXPECT_EQ(sonde->compte("afficher niveau"), 0);
  EXPECT_EQ(h.director().niveau, 1);
}

}  // namespace
