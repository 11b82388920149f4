#include <gtest/gtest.h>

#include <filesystem>

#include "Code/partie_essai.hpp"
#include "brisquet_bouton.hpp"
#include "ges_text.hpp"
#include "tools.hpp"
#include "vue_jeu_fin_partie.hpp"
#include "vue_jeu_finish.hpp"
#include "vue_jeu_perso.hpp"
#include "vue_partage.hpp"

namespace {

using tarvex::liste;
using test::PartieEssai;

std::string utf8(const std::string& latin1) { return tools::UTF8(latin1); }

// The message the share window was opened with.
std::string message_partage(const PartieEssai& p) {
  auto c = p.premier("creer fenetre partage");
  return c ? c->at(3).texte() : "<aucun>";
}

// Back in the menus: the finished game leads straight to the theme menu, for another game.
void verifier_menus(PartieEssai& p) {
  p.h.millisecondes(1500);
  EXPECT_TRUE(p.h.regisseur().manager.at("admin intro")->actif());
  EXPECT_FALSE(p.h.regisseur().manager.at("admin jeu")->actif());
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton menu.png").empty()) << "the end panel is gone";
  EXPECT_TRUE(test::Partie(p.h).bouton("loading")) << "the era buttons";
}

// What every end leaves: the best kept in the table and in the reset save, and a panel that leads back to the
// menus when tapped.
void verifier_sortie(PartieEssai& p, const std::string& mode, const std::string& theme, int meilleur) {
  EXPECT_EQ(p.entree_record(mode, theme).liste()->at(1).entier(-1), meilleur);
  const auto s = p.sauvegarde();
  ASSERT_TRUE(s.is_array());
  EXPECT_EQ(s[0], 0) << "no game left to continue";
  EXPECT_EQ(s[1], 1);
  EXPECT_EQ(s[9], nlohmann::json::array());
  EXPECT_EQ(s[14][mode][theme][0], meilleur);
  const auto& v = p.vue<Vue_Fin_Partie>("vue fin partie");
  ASSERT_TRUE(v.panneau);
  EXPECT_EQ(p.sonde->compte("retour menu"), 0);
  p.h.taper(v.panneau->x, v.panneau->y);
  EXPECT_EQ(p.sonde->compte("retour menu"), 1);
  verifier_menus(p);
}

struct CasChallenge {
  const char* nom;
  int niveau, meilleur;
  std::vector<std::string> verdicts;
  tarvex::Valeur drapeau;
  const char* titre;
  const char* son;
  bool pluie;
  std::string partage;  // Latin-1
  std::string ligne;    // the line under the level
};

class VueFinPartieChallenge : public ::testing::TestWithParam<CasChallenge> {};

TEST_P(VueFinPartieChallenge, PanelSoundShareAndRain) {
  const CasChallenge& c = GetParam();
  PartieEssai p("challenge", "medieval");
  p.en_jeu();
  p.director().niveau = c.niveau;
  p.reponses(c.verdicts);
  p.record("challenge", "medieval", liste({c.meilleur, 0}));
  const std::size_t trefles = p.h.images_de("Graphismes/croix.png").size();  // the clovers row draws crosses too
  ASSERT_GT(trefles, 0U);
  if (c.drapeau.absent()) {
    p.sonde->envoyer({"fin de partie"});
  } else {
    p.sonde->envoyer({"fin de partie", c.drapeau});
  }

  EXPECT_TRUE(p.h.texte_visible(utf8(c.titre))) << c.titre;
  for (const char* autre : {"Fin de partie", "Record battu !", "M\xE9ga victoire !"}) {
    if (std::string(autre) != c.titre) {
      EXPECT_FALSE(p.h.texte_visible(utf8(autre))) << autre;
    }
  }
  EXPECT_TRUE(p.h.texte_visible("au niveau " + std::to_string(c.niveau)));
  EXPECT_TRUE(p.h.texte_visible(utf8(c.ligne))) << c.ligne;
  EXPECT_TRUE(p.vu("jouer son", c.son));
  EXPECT_FALSE(p.vu("jouer son", std::string(c.son) == "perdu" ? "victoire" : "perdu"));
  EXPECT_EQ(p.sonde->compte("lancer finish"), c.pluie ? 1 : 0);
  EXPECT_EQ(message_partage(p), utf8(c.partage));
  EXPECT_EQ(p.premier("creer fenetre partage")->at(2).entier(-1), c.niveau);
  EXPECT_TRUE(
      p.h.texte_visible(utf8("faites d\xE9"
                             "couvrir Oribelle")))
      << "the share window is open beside the panel";

  p.h.millisecondes(1000);
  EXPECT_EQ(p.h.images_de("Graphismes/croix.png").size() > trefles, c.pluie);
  EXPECT_EQ(!p.h.images_de("Graphismes/medieval/anim_saut.png").empty(), c.pluie) << "the character jumps";
  EXPECT_EQ(p.h.lignes_contenant("capture event : Fin partie challenge medieval"), 1);
  EXPECT_TRUE(p.director().relancer);
  verifier_sortie(p, "challenge", "medieval", std::max(c.meilleur, c.niveau));
}

const std::string jeu_ios =
    "Oribelle Sp\xE9"
    "cial 20e Si\xE8"
    "cle pour iOs";

INSTANTIATE_TEST_SUITE_P(
    Cas, VueFinPartieChallenge,
    ::testing::Values(
        // Five wrong answers and nothing else: the third line counts them all; fled questions never enter it.
        CasChallenge{"lost_first_game",
                     1,
                     1,
                     {"bad", "bad", "bad", "bad", "bad"},
                     false,
                     "Fin de partie",
                     "perdu",
                     false,
                     "Je joue a " + jeu_ios + " et j'ai atteint le niveau 1 !",
                     "(score questions : 5)"},
        CasChallenge{"lost_past_a_best_of_1",
                     3,
                     1,
                     {"good", "bad"},
                     false,
                     "Fin de partie",
                     "perdu",
                     false,
                     "Je joue a " + jeu_ios + " et j'ai atteint le niveau 3 !",
                     "(score questions : 2)"},
        CasChallenge{"lost_at_the_best",
                     3,
                     3,
                     {"good"},
                     false,
                     "Fin de partie",
                     "perdu",
                     false,
                     "Je joue a " + jeu_ios + " et j'ai atteint le niveau 3 !",
                     "(score questions : 1)"},
        CasChallenge{"record_beaten",
                     3,
                     2,
                     {"good", "good", "good", "good", "good", "bad", "good", "bad", "bad", "bad", "bad", "bad"},
                     false,
                     "Record battu !",
                     "victoire",
                     true,
                     "J'ai battu mon record a " + jeu_ios + " en passant au niveau 3 !",
                     "(score questions : 12)"},
        CasChallenge{"record_beaten_no_flag",
                     4,
                     2,
                     {"good"},
                     tarvex::Valeur(),
                     "Record battu !",
                     "victoire",
                     true,
                     "J'ai battu mon record a " + jeu_ios + " en passant au niveau 4 !",
                     "(score questions : 1)"},
        CasChallenge{"all_questions_passed",
                     6,
                     2,
                     {"good", "bad"},
                     true,
                     "M\xE9ga victoire !",
                     "victoire",
                     true,
                     "Je joue a " + jeu_ios + " et j'ai pass\xE9 toutes les questions !",
                     "Toutes questions pass\xE9"
                     "es !"}),
    [](const ::testing::TestParamInfo<CasChallenge>& i) { return std::string(i.param.nom); });

// All questions passed: no record line even when the best is beaten, which is stored all the same.
TEST(VueFinPartie, MegaVictoryShowsNoRecordLineButUpdatesTheBest) {
  PartieEssai p("challenge", "antique");
  p.en_jeu();
  p.director().niveau = 9;
  p.record("challenge", "antique", liste({4, 0}));
  p.sonde->envoyer({"fin de partie", true});
  const auto titre = p.h.textes(utf8("M\xE9ga victoire !"));
  ASSERT_EQ(titre.size(), 1U);
  EXPECT_EQ(titre[0]->taille(), 34);
  EXPECT_FALSE(p.h.texte_visible("Record battu !"));
  EXPECT_FALSE(p.h.texte_visible("score questions"));
  EXPECT_EQ(p.entree_record("challenge", "antique").liste()->at(1).entier(), 9);
  EXPECT_EQ(p.sonde->compte("effacer trefles"), 1);
}

// The bottom row of the panel: the best of the mode and era, this game counted, and the arrow of a tap that goes
// on; the arrow is part of the panel, and tapping it goes back to the menus.
TEST(VueFinPartie, BottomRowShowsTheBestAndTheArrow) {
  struct Cas {
    const char* mode;
    int resultat, meilleur;
    tarvex::Valeur drapeau;
    const char* attendu;
  };
  for (const Cas& c :
       {Cas{"challenge", 3, 5, false, "Record : niveau 5"}, Cas{"challenge", 4, 2, false, "Record : niveau 4"},
        Cas{"challenge", 6, 9, true, "Record : niveau 9"}, Cas{"blitz", 6, 3, {}, "Record : 6/8"},
        Cas{"blitz", 2, 7, {}, "Record : 7/8"}, Cas{"blitz", 0, 0, {}, "Record : 0/8"}}) {
    const std::string nom = std::string(c.mode) + " " + std::to_string(c.resultat) + " " + c.attendu;
    PartieEssai p(c.mode, "medieval");
    p.en_jeu();
    const bool blitz = std::string(c.mode) == "blitz";
    if (blitz) {
      std::vector<std::string> verdicts(8, "bad");
      for (int i = 0; i < c.resultat; ++i) verdicts[static_cast<std::size_t>(i)] = "good";
      p.reponses(verdicts);
      p.record("blitz", "medieval", liste({c.meilleur, 0}));
      p.sonde->envoyer({"fin de partie"});
    } else {
      p.director().niveau = c.resultat;
      p.record("challenge", "medieval", liste({c.meilleur, 0}));
      p.sonde->envoyer({"fin de partie", c.drapeau});
    }
    const auto record = p.h.textes(c.attendu);
    ASSERT_EQ(record.size(), 1U) << nom;
    const auto& v = p.vue<Vue_Fin_Partie>("vue fin partie");
    ASSERT_TRUE(v.panneau) << nom;
    const moteur::Limites panneau = v.panneau->limites(), r = record[0]->limites();
    EXPECT_GE(r.xMin, panneau.xMin + 8) << nom;
    EXPECT_LE(r.yMax, panneau.yMax - 2) << nom << ": inside the outline";
    const auto derniere = v.ligne2 ? v.ligne2 : v.ligne1;
    EXPECT_GE(r.yMin, derniere->limites().yMax) << nom << ": under the score lines";
    const auto fleches = p.h.images_de("Graphismes/fleche.png");
    ASSERT_EQ(fleches.size(), 1U) << nom;
    const moteur::Limites f = fleches[0]->limites();
    EXPECT_GE(f.xMin, r.xMax) << nom << ": the arrow is right of the best";
    EXPECT_LE(f.xMax, v.icone_menu->graph->limites().xMin) << nom << ": and left of the menu icon";
    EXPECT_GE(f.yMin, panneau.yMin);
    EXPECT_LE(f.yMax, panneau.yMax);
    p.h.taper((f.xMin + f.xMax) / 2, (f.yMin + f.yMax) / 2);
    EXPECT_EQ(p.sonde->compte("retour menu"), 1) << nom;
  }
}

// The panel takes away the crowns row and the score line only.
TEST(VueFinPartie, OnlyTheCrownsRowGoes) {
  for (const char* mode : {"challenge", "blitz"}) {
    PartieEssai p(mode, "moderne");
    p.en_jeu();
    p.sonde->envoyer({"fin de partie", false});
    EXPECT_EQ(p.sonde->compte("supprimer couronnes"), 1) << mode;
    EXPECT_EQ(p.sonde->compte("masquer score"), 1) << mode;
    EXPECT_EQ(p.sonde->compte("effacer trefles"), 0) << mode;
    EXPECT_EQ(p.sonde->compte("supprimer checks"), 0) << mode;
    EXPECT_EQ(p.sonde->compte("supprimer trefles"), 0) << mode;
  }
}

struct CasBlitz {
  int score;
  const char* geste;
  std::string commentaire;  // Latin-1; empty: no speech frame
  const char* son;
};

class VueFinPartieBlitz : public ::testing::TestWithParam<CasBlitz> {};

// Each score band gives its gesture, comment and sound: below the best, only a perfect round sounds like a win.
TEST_P(VueFinPartieBlitz, CommentOfTheScoreBand) {
  const CasBlitz& c = GetParam();
  PartieEssai p("blitz", "antique");
  p.en_jeu();
  std::vector<std::string> verdicts(8, "bad");
  for (int i = 0; i < c.score; ++i) verdicts[static_cast<std::size_t>(i)] = "good";
  p.reponses(verdicts);
  p.record("blitz", "antique", liste({8, 0}));
  p.sonde->envoyer({"fin de partie"});

  EXPECT_TRUE(p.h.texte_visible("Note : " + std::to_string(c.score) + "/8"));
  EXPECT_TRUE(p.h.texte_visible("Fin de partie"));
  EXPECT_EQ(p.sonde->compte(c.geste), 1) << c.geste;
  for (const char* g : {"perso doigt", "perso bravo", "perso saut"}) {
    if (std::string(g) != c.geste) {
      EXPECT_EQ(p.sonde->compte(g), 0) << g;
    }
  }
  EXPECT_TRUE(p.vu("jouer son", c.son)) << c.son;
  EXPECT_FALSE(p.vu("jouer son", std::string(c.son) == "perdu" ? "victoire" : "perdu"));
  EXPECT_EQ(p.sonde->compte("lancer finish"), 0);
  EXPECT_EQ(message_partage(p), utf8("J'ai fini une partie en blitz sur Oribelle Sp\xE9"
                                     "cial 20e Si\xE8"
                                     "cle pour mobile : " +
                                     std::to_string(c.score) + " points !"));
  // The comment's first words open its justified block; the tail of the frame goes with it.
  const bool cadre = !c.commentaire.empty();
  if (cadre) {
    const std::string debut = ges_text::accents(c.commentaire.substr(0, c.commentaire.find(' ')));
    EXPECT_TRUE(p.h.texte_visible(debut)) << debut;
  }
  EXPECT_EQ(p.h.images_de("Graphismes/bulle.png").size(), cadre ? 1U : 0U);
  EXPECT_EQ(Vue_Fin_Partie::commentaire_blitz(c.score), c.commentaire);
  EXPECT_EQ(p.h.lignes_contenant("capture event : Fin partie blitz antique"), 1);
  verifier_sortie(p, "blitz", "antique", 8);
}

INSTANTIATE_TEST_SUITE_P(
    Bandes, VueFinPartieBlitz,
    ::testing::Values(
        CasBlitz{0, "perso doigt", "Le c\xF4t\xE9 positif, c'est qu'il y a une belle marge de progression...", "perdu"},
        CasBlitz{2, "perso doigt", "Le c\xF4t\xE9 positif, c'est qu'il y a une belle marge de progression...", "perdu"},
        CasBlitz{3, "perso doigt", "Vous avez pens\xE9 \xE0 prendre des cours du soir ?", "perdu"},
        CasBlitz{4, "perso doigt", "C'est moyen", "perdu"}, CasBlitz{5, "perso bravo", "Pas mal !", "perdu"},
        CasBlitz{6, "perso bravo", "Pas mal !", "perdu"},
        CasBlitz{7, "perso bravo", "Chapeau ! Quel talent !", "perdu"}, CasBlitz{8, "perso saut", "", "victoire"}),
    [](const ::testing::TestParamInfo<CasBlitz>& i) { return "score_" + std::to_string(i.param.score); });

// A beaten blitz record after a best above 0, with the sound of a win; a best of 0 never shows it, yet the best
// becomes the score.
TEST(VueFinPartie, BlitzRecordNeedsAPreviousBestAboveZero) {
  struct Cas {
    int meilleur, score;
    bool record, victoire;
  };
  for (const Cas c : {Cas{0, 6, false, false}, Cas{3, 6, true, true}, Cas{6, 6, false, false}, Cas{0, 8, false, true},
                      Cas{7, 8, true, true}}) {
    PartieEssai p("blitz", "contemporain");
    p.en_jeu();
    std::vector<std::string> verdicts(8, "bad");
    for (int i = 0; i < c.score; ++i) verdicts[static_cast<std::size_t>(i)] = "good";
    p.reponses(verdicts);
    p.record("blitz", "contemporain", liste({c.meilleur, 0}));
    p.sonde->envoyer({"fin de partie"});
    EXPECT_EQ(p.h.texte_visible("Record battu !"), c.record) << c.meilleur;
    EXPECT_EQ(p.h.texte_visible("Fin de partie"), !c.record) << c.meilleur;
    EXPECT_EQ(p.vu("jouer son", "victoire"), c.victoire) << c.meilleur << " " << c.score;
    EXPECT_EQ(p.vu("jouer son", "perdu"), !c.victoire) << c.meilleur << " " << c.score;
    const std::string attendu = (c.record ? "J'ai battu mon record a Oribelle Sp\xE9"
                                            "cial 20e Si\xE8"
                                            "cle pour mobile : "
                                          : "J'ai fini une partie en blitz sur Oribelle Sp\xE9"
                                            "cial 20e Si\xE8"
                                            "cle pour mobile : ") +
                                std::to_string(c.score) + " points !";
    EXPECT_EQ(message_partage(p), utf8(attendu));
    verifier_sortie(p, "blitz", "contemporain", std::max(c.meilleur, c.score));
  }
}

// Android has its own wording for the challenge messages.
TEST(VueFinPartie, AndroidWording) {
  const std::string jeu =
      "Oribelle Sp\xE9"
      "cial 20e Si\xE8"
      "cle pour Android";
  struct Cas {
    int niveau, meilleur;
    bool drapeau;
    std::string message;
  };
  for (const Cas& c : {Cas{2, 1, false, "Je joue a " + jeu + " et j'ai atteint le niveau 2 !"},
                       Cas{5, 3, false, "J'ai battu mon record a " + jeu + " en passant au niveau 5 !"},
                       Cas{5, 3, true, "Je joue a " + jeu + " et j'ai pass\xE9 toutes les questions !"}}) {
    PartieEssai p("challenge", "antique", {.plateforme = "Android"});
    p.en_jeu();
    p.director().niveau = c.niveau;
    p.record("challenge", "antique", liste({c.meilleur, 0}));
    p.sonde->envoyer({"fin de partie", c.drapeau});
    EXPECT_EQ(message_partage(p), utf8(c.message));
    EXPECT_TRUE(p.h.texte_visible("via Facebook"));
  }
}

// A tap on the panel goes back to the menus; a tap beside it does not.
TEST(VueFinPartie, TapOnThePanelSendsRetourMenu) {
  PartieEssai p("challenge", "antique");
  p.en_jeu();
  p.director().niveau = 2;
  p.sonde->envoyer({"fin de partie", false});
  auto& v = p.vue<Vue_Fin_Partie>("vue fin partie");
  ASSERT_TRUE(v.panneau);
  const moteur::Limites l = v.panneau->limites();
  EXPECT_NEAR((l.xMin + l.xMax) / 2, tools::milieuX + 50, 0.5);
  EXPECT_NEAR((l.yMin + l.yMax) / 2, tools::milieuY - 50, 0.5);
  // The panel is a fixed button: it does not shrink under the finger.
  EXPECT_DOUBLE_EQ(v.panneau->echelle_x, 1);
  ASSERT_TRUE(v.icone_menu);
  const moteur::Limites icone = v.icone_menu->graph->limites();
  EXPECT_NEAR(icone.xMax - icone.xMin, 120 * 0.2, 0.5);
  EXPECT_NEAR((icone.xMin + icone.xMax) / 2, l.xMax - 17, 0.5);
  EXPECT_NEAR((icone.yMin + icone.yMax) / 2, l.yMax - 15, 0.5);
  p.sonde->recus.clear();
  p.h.taper(l.xMin - 20, l.yMin + 10);
  EXPECT_EQ(p.sonde->compte("retour menu"), 0);
  EXPECT_TRUE(v.panneau);
  p.h.taper(l.xMin + 20, l.yMax - 10);
  EXPECT_EQ(p.sonde->compte("retour menu"), 1);
  EXPECT_TRUE(p.vu("jouer son", "clic"));
  EXPECT_FALSE(v.panneau) << "the game tree is gone with its panel";
  verifier_menus(p);
}

// Leaving the panel deletes the game tree: the sounds stop, the share window closes, nothing stays.
TEST(VueFinPartie, DeletionStopsSoundsAndClosesTheShareWindow) {
  PartieEssai p("challenge", "antique");
  p.en_jeu();
  p.director().niveau = 3;
  p.record("challenge", "antique", liste({2, 0}));
  p.sonde->envoyer({"fin de partie", false});
  ASSERT_TRUE(p.h.texte_visible("Record battu !"));
  p.h.millisecondes(500);
  p.sonde->recus.clear();
  p.sonde->envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
  EXPECT_TRUE(p.vu("stopper son", "perdu"));
  EXPECT_TRUE(p.vu("stopper son", "level"));
  EXPECT_GE(p.sonde->compte("supprimer fenetre partage"), 1);
  EXPECT_FALSE(p.h.texte_visible("Record battu !"));
  EXPECT_FALSE(p.h.texte_visible("au niveau"));
  EXPECT_FALSE(p.h.texte_visible("via Twitter"));
  EXPECT_TRUE(p.h.images_de("Graphismes/bouton menu.png").empty());
  p.h.millisecondes(2000);
  EXPECT_TRUE(p.h.images_de("Graphismes/croix.png").empty());
  EXPECT_TRUE(p.h.images_de("Graphismes/antique/anim_saut.png").empty());
}

}  // namespace

namespace {

struct Ecran {
  const char* nom;
  int largeur;
};
constexpr Ecran ecrans[] = {{"3x2", 960}, {"16x9", 1138}, {"19_5x9", 1387}};

// The panel, its comment frame and the share window stay inside the visible screen at every shape.
TEST(VueFinPartieCaptures, EveryEndPanelAtEveryScreenShape) {
  struct Cas {
    const char* nom;
    const char* mode;
    int niveau, meilleur, bonnes;
    tarvex::Valeur drapeau;
  };
  const Cas cas[] = {{"perdu", "challenge", 2, 1, 0, false},         {"record", "challenge", 4, 2, 0, false},
                     {"mega", "challenge", 7, 2, 0, true},           {"blitz2", "blitz", 1, 0, 2, tarvex::Valeur()},
                     {"blitz3", "blitz", 1, 0, 3, tarvex::Valeur()}, {"blitz6", "blitz", 1, 0, 6, tarvex::Valeur()},
                     {"blitz7", "blitz", 1, 0, 7, tarvex::Valeur()}, {"blitz8", "blitz", 1, 0, 8, tarvex::Valeur()}};
  for (const Ecran& e : ecrans) {
    for (const Cas& c : cas) {
      PartieEssai p(c.mode, "moderne", {.largeur = e.largeur});
      p.en_jeu();
      p.director().niveau = c.niveau;
      std::vector<std::string> verdicts(std::string(c.mode) == "blitz" ? 8 : 3, "bad");
      for (int i = 0; i < c.bonnes; ++i) verdicts[static_cast<std::size_t>(i)] = "good";
      p.reponses(verdicts);
      p.record(c.mode, "moderne", liste({c.meilleur, 0}));
      // A game ends after an answer, whose options took the answer and flee buttons away.
      p.sonde->envoyer({"virer bouton repondre"});
      p.sonde->envoyer({"virer bouton fuir"});
      if (c.drapeau.absent()) {
        p.sonde->envoyer({"fin de partie"});
      } else {
        p.sonde->envoyer({"fin de partie", c.drapeau});
      }
      p.h.millisecondes(900);
      const std::string nom = std::string("fin-") + c.nom + "-" + e.nom;
      p.h.capture(nom);
      const auto& v = p.vue<Vue_Fin_Partie>("vue fin partie");
      ASSERT_TRUE(v.panneau) << nom;
      const moteur::Limites l = v.panneau->limites();
      EXPECT_GE(l.yMin, tools::bord_haut) << nom;
      const auto& partage = p.vue<Vue_Partage>("vue partage");
      ASSERT_TRUE(partage.cadre) << nom;
      EXPECT_LE(partage.cadre->limites().yMax, tools::bord_bas) << nom;
      EXPECT_LE(l.yMax, partage.cadre->limites().yMin) << nom << ": the share window lies below the panel";
      for (const auto& t : v.greffon_manager->liste_textes) {
        const moteur::Limites b = t->limites();
        EXPECT_GE(b.xMin, tools::bord_gauche_abs) << nom;
        EXPECT_LE(b.xMax, tools::bord_droit_abs) << nom;
      }
    }
  }
}

}  // namespace

namespace {

using tarvex::liste;

// Whole games played by tapping through the real game, each ending on its own panel; then the game is booted
// again on the same documents to see what the home menu offers.
class FinPartieJouee : public ::testing::Test {
 protected:
  FinPartieJouee() : docs(test::dossier_temporaire("oribelle-fin-jouee")) {}
  ~FinPartieJouee() override { std::filesystem::remove_all(docs); }

  // One question: answer it, leave the answer screen.
  static void jouer(test::Partie& p, bool juste) {
    ASSERT_TRUE(p.repondre(juste));
    ASSERT_TRUE(p.continuer_reponse());
    p.h.millisecondes(300);
  }
  static void record(test::Harnais& h, const std::string& mode, const std::string& theme, int meilleur) {
    h.director().records->get(mode).dico()->set(theme, liste({meilleur, 0}));
  }
  static int meilleur(test::Harnais& h, const std::string& mode, const std::string& theme) {
    return h.director().records->get(mode).dico()->get(theme).liste()->at(1).entier(-1);
  }
  // The end panel leads back to the theme menu; the save holds no game and the kept best.
  static void sortie(test::Harnais& h, test::Partie& p, const std::string& mode, const std::string& theme,
                     int attendu) {
    EXPECT_EQ(meilleur(h, mode, theme), attendu);
    const auto s = nlohmann::json::parse(h.lire_document("sauvegarde"), nullptr, false);
    ASSERT_TRUE(s.is_array());
    EXPECT_EQ(s[0], 0) << "no game left to continue";
    EXPECT_EQ(s[14][mode][theme][0], attendu);
    ASSERT_TRUE(p.taper_bouton("retour menu"));
    h.millisecondes(1500);
    EXPECT_TRUE(h.regisseur().manager.at("admin intro")->actif());
    EXPECT_TRUE(h.images_de("Graphismes/bouton menu.png").empty());
    EXPECT_TRUE(p.bouton("loading")) << "the theme menu, for another game";
  }
  void home_offre_jouer(const std::string& mode, const std::string& theme, int attendu) {
    test::Harnais h(test::Options_Harnais{.documents = docs});
    h.demarrer();
    h.millisecondes(1500);
    EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1U);
    EXPECT_TRUE(h.images_de("Graphismes/bouton_continuer.png").empty());
    EXPECT_EQ(meilleur(h, mode, theme), attendu) << "the best survives the restart";
  }
  static bool son(const test::Sonde& sonde, const std::string& nom) {
    for (const auto& r : sonde.recus) {
      if (r.nom == "jouer son" && r.charge->at(2).en_texte() == nom) return true;
    }
    return false;
  }
  static std::vector<std::shared_ptr<tarvex::Brisquet_Affichage>>& pluie(test::Harnais& h) {
    return static_cast<Vue_Finish_Jeu&>(*h.regisseur().manager.at("vue finish")).greffon_manager->liste_graphismes;
  }
  std::string docs;
};

// Answered questions count in the third line, fled ones do not; a level 1 is no record over a best of 1.
TEST_F(FinPartieJouee, ChallengeLostCountsTheAnsweredQuestionsOnly) {
  {
    test::Harnais h(test::Options_Harnais{.documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("medieval");
    record(h, "challenge", "medieval", 1);
    ASSERT_TRUE(p.fermer_niveau());
    h.millisecondes(300);
    ASSERT_TRUE(p.attendre_bouton("fuir question"));
    ASSERT_TRUE(p.taper_bouton("fuir question"));
    h.millisecondes(1500);
    jouer(p, true);
    jouer(p, true);
    for (int i = 0; i < 5; ++i) jouer(p, false);
    EXPECT_TRUE(h.texte_visible("Fin de partie"));
    EXPECT_FALSE(h.texte_visible("Record battu !"));
    EXPECT_TRUE(h.texte_visible("au niveau 1"));
    EXPECT_TRUE(h.texte_visible("(score questions : 7)"));
    h.millisecondes(1000);
    EXPECT_TRUE(h.images_de("Graphismes/medieval/anim_saut.png").empty()) << "no jump";
    EXPECT_TRUE(pluie(h).empty()) << "no rain";
    sortie(h, p, "challenge", "medieval", 1);
  }
  home_offre_jouer("challenge", "medieval", 1);
}

// Past a best of 2 (the game is brought to level 3), the lost game beats the record: its sound, rain, title.
TEST_F(FinPartieJouee, ChallengePastTheRecord) {
  {
    test::Harnais h(test::Options_Harnais{.documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("antique");
    record(h, "challenge", "antique", 2);
    ASSERT_TRUE(p.fermer_niveau());
    h.millisecondes(300);
    h.director().niveau = 3;
    test::Sonde sonde;
    for (int i = 0; i < 5; ++i) jouer(p, false);
    EXPECT_TRUE(h.texte_visible("Record battu !"));
    EXPECT_FALSE(h.texte_visible("Fin de partie"));
    EXPECT_TRUE(h.texte_visible("au niveau 3"));
    EXPECT_TRUE(h.texte_visible("(score questions : 5)"));
    EXPECT_TRUE(son(sonde, "victoire"));
    EXPECT_FALSE(son(sonde, "perdu"));
    h.millisecondes(1000);
    EXPECT_FALSE(h.images_de("Graphismes/antique/anim_saut.png").empty()) << "the character jumps";
    EXPECT_FALSE(pluie(h).empty()) << "the rain falls";
    sortie(h, p, "challenge", "antique", 3);
  }
  home_offre_jouer("challenge", "antique", 3);
}

// No question left to ask: the whole bank is passed, after an answer or after the flee of the last question.
TEST_F(FinPartieJouee, AllQuestionsPassed) {
  for (const bool fuite : {false, true}) {
    {
      test::Harnais h(test::Options_Harnais{.documents = docs});
      h.demarrer();
      test::Partie p(h);
      p.nouvelle_partie("moderne");
      record(h, "challenge", "moderne", 4);
      ASSERT_TRUE(p.fermer_niveau());
      h.millisecondes(300);
      for (const char* d : {"facile", "moyen", "difficile"}) {
        h.director().liste_questions->membre(d).liste()->elements.clear();
      }
      if (fuite) {
        ASSERT_TRUE(p.attendre_bouton("fuir question"));
        ASSERT_TRUE(p.taper_bouton("fuir question"));
        h.millisecondes(1500);
        h.capture("fin-fuite-derniere");
      } else {
        jouer(p, true);
      }
      EXPECT_TRUE(h.texte_visible(utf8("M\xE9ga victoire !"))) << fuite;
      EXPECT_FALSE(h.texte_visible("Record battu !")) << fuite;
      EXPECT_TRUE(
          h.texte_visible(tools::UTF8("Toutes questions pass\xE9"
                                      "es !")))
          << fuite;
      EXPECT_TRUE(h.texte_visible("au niveau 1")) << fuite;
      EXPECT_FALSE(p.bouton("fuir question") || p.bouton("presser bouton repondre")) << fuite;
      sortie(h, p, "challenge", "moderne", 4);
    }
    home_offre_jouer("challenge", "moderne", 4);
  }
}

// A blitz after a best of 0: its band's comment, no record title, yet the best becomes the score.
TEST_F(FinPartieJouee, BlitzAfterABestOfZero) {
  {
    test::Harnais h(test::Options_Harnais{.documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("contemporain", "blitz");
    record(h, "blitz", "contemporain", 0);
    for (int i = 0; i < 8; ++i) jouer(p, i < 5);
    EXPECT_TRUE(h.texte_visible("Note : 5/8"));
    EXPECT_TRUE(h.texte_visible("Fin de partie"));
    EXPECT_FALSE(h.texte_visible("Record battu !"));
    EXPECT_TRUE(h.texte_visible("Pas"));
    sortie(h, p, "blitz", "contemporain", 5);
  }
  home_offre_jouer("blitz", "contemporain", 5);
}

// Every object of a group in the order it is drawn, back to front.
void ordre_de_dessin(const moteur::ObjetAffichage& o, std::vector<const moteur::ObjetAffichage*>& ordre) {
  ordre.push_back(&o);
  if (const auto* g = dynamic_cast<const moteur::Groupe*>(&o)) {
    for (const auto& e : g->enfants()) ordre_de_dessin(*e, ordre);
  }
}

struct EcranRecord {
  const char* nom;
  int largeur, hauteur;
};
const EcranRecord ecrans_record[] = {{"4x3", 853, 640}, {"3x2", 960, 640}, {"19_5x9", 1387, 640}};

// The record moment of a challenge: the rain falls behind the end panel, its texts and the share window, which
// stay readable; the character's jumps stay inside the visible screen.
TEST_F(FinPartieJouee, ChallengeRecordRainFallsBehindThePanel) {
  for (const EcranRecord e : ecrans_record) {
    test::Harnais h(test::Options_Harnais{.largeur = e.largeur, .hauteur = e.hauteur, .documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("contemporain");
    record(h, "challenge", "contemporain", 2);
    ASSERT_TRUE(p.fermer_niveau());
    h.millisecondes(300);
    h.director().niveau = 3;
    for (int i = 0; i < 5; ++i) jouer(p, false);
    ASSERT_TRUE(h.texte_visible("Record battu !")) << e.nom;
    const auto& fin = static_cast<Vue_Fin_Partie&>(*h.regisseur().manager.at("vue fin partie"));
    const auto& partage = static_cast<Vue_Partage&>(*h.regisseur().manager.at("vue partage"));
    ASSERT_TRUE(fin.panneau && fin.titre && fin.ligne1 && fin.ligne2 && partage.cadre && partage.texte) << e.nom;
    double plus_haut = tools::bord_bas;
    for (int i = 0; i < 4 * 60; ++i) {
      h.images(1);
      for (const auto& s : h.images_de("Graphismes/contemporain/anim_saut.png")) {
        plus_haut = std::min(plus_haut, s->limites().yMin);
      }
    }
    h.capture(std::string("record-challenge-") + e.nom);
    ASSERT_GE(pluie(h).size(), 20U) << e.nom;
    std::vector<const moteur::ObjetAffichage*> ordre;
    ordre_de_dessin(h.app().scene(), ordre);
    auto rang = [&ordre](const moteur::ObjetAffichage* o) {
      return std::find(ordre.begin(), ordre.end(), o) - ordre.begin();
    };
    std::ptrdiff_t derniere_marque = -1;
    for (const auto& m : pluie(h)) derniere_marque = std::max(derniere_marque, rang(m->graph.get()));
    ASSERT_LT(derniere_marque, static_cast<std::ptrdiff_t>(ordre.size())) << "the marks are on screen";
    const std::vector<moteur::ObjetRef> devant_la_pluie = {fin.panneau, fin.titre,     fin.ligne1,
                                                           fin.ligne2,  partage.cadre, partage.texte};
    for (const auto& devant : devant_la_pluie) {
      EXPECT_LT(derniere_marque, rang(devant.get())) << e.nom << ": a mark is drawn over the panel or the share window";
    }
    EXPECT_GE(plus_haut, tools::bord_haut) << e.nom << ": the jump leaves the screen";
    EXPECT_TRUE(p.taper_bouton("retour menu"));
    h.millisecondes(1500);
  }
}

// A perfect blitz sounds like a win; the character jumps under the full row of checks, inside the screen.
TEST_F(FinPartieJouee, BlitzPerfectRoundJumpsUnderTheChecks) {
  for (const EcranRecord e : ecrans_record) {
    test::Harnais h(test::Options_Harnais{.largeur = e.largeur, .hauteur = e.hauteur, .documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("antique", "blitz");
    record(h, "blitz", "antique", 8);
    test::Sonde sonde;
    for (int i = 0; i < 8; ++i) jouer(p, true);
    ASSERT_TRUE(h.texte_visible("Note : 8/8")) << e.nom;
    EXPECT_TRUE(son(sonde, "victoire")) << e.nom;
    EXPECT_FALSE(son(sonde, "perdu")) << e.nom;
    const auto checks = h.images_de("Graphismes/check.png");
    ASSERT_EQ(checks.size(), 8U) << e.nom;
    double bas_checks = tools::bord_haut;
    for (const auto& c : checks) bas_checks = std::max(bas_checks, c->limites().yMax);
    // The sheets' frames hold 15 empty pixels above the head.
    const double vide_haut = 15 * Vue_Perso_Jeu::echelle;
    double plus_haut = tools::bord_bas, tete = tools::bord_bas;
    int sauts = 0;
    bool en_l_air = false;
    for (int i = 0; i < 3 * 60; ++i) {
      h.images(1);
      const auto s = h.images_de("Graphismes/antique/anim_saut.png");
      ASSERT_EQ(s.size(), 1U) << e.nom;
      plus_haut = std::min(plus_haut, s[0]->limites().yMin);  // the tilted frame's box
      tete = std::min(tete, s[0]->y - 275 * Vue_Perso_Jeu::echelle / 2 + vide_haut);
      if (!en_l_air && s[0]->y < tools::bord_bas - 150) ++sauts;
      en_l_air = s[0]->y < tools::bord_bas - 150;
      if (i == 45) h.capture(std::string("record-blitz-8-") + e.nom);
    }
    EXPECT_GE(sauts, 2) << e.nom;
    EXPECT_GE(plus_haut, tools::bord_haut) << e.nom;
    EXPECT_GE(tete, bas_checks) << e.nom << ": the head covers the checks";
    EXPECT_TRUE(p.taper_bouton("retour menu"));
    h.millisecondes(1500);
  }
}

}  // namespace
