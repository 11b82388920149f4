#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gestionnaire_son.hpp"
#include "harnais.hpp"
#include "partie.hpp"
#include "partie_essai.hpp"

namespace {

using test::Partie;
using test::PartieEssai;

// Screens a key is tried on, reached the way a player reaches them.
void ecran_niveau(PartieEssai& p) { ASSERT_TRUE(Partie(p.h).attendre_bouton("effacer vue niveau", 3000)); }
void ecran_question(PartieEssai& p) {
  p.en_jeu();
  ASSERT_TRUE(Partie(p.h).attendre_bouton("presser bouton repondre", 3000));
}
void ecran_options(PartieEssai& p) {
  ecran_question(p);
  ASSERT_TRUE(Partie(p.h).taper_bouton("presser bouton repondre"));
  ASSERT_TRUE(Partie(p.h).attendre_bouton("lancer reponse", 3000));
  p.h.millisecondes(300);
}
void ecran_reponse(PartieEssai& p) {
  ecran_options(p);
  ASSERT_TRUE(Partie(p.h).repondre(false));
  ASSERT_TRUE(Partie(p.h).attendre_bouton("virer reponse", 8000));
}
void ecran_fin(PartieEssai& p) {
  p.en_jeu();
  p.sonde->envoyer({"virer bouton repondre"});
  p.sonde->envoyer({"virer bouton fuir"});
  p.sonde->envoyer({"fin de partie"});
  p.h.millisecondes(500);
  ASSERT_TRUE(Partie(p.h).bouton("retour menu") != nullptr);
}

struct CasTouche {
  const char* nom;
  const char* touche;
  std::function<void(PartieEssai&)> ecran;
  const char* signal;  // the button's signal the key fires; empty: none at all
  int option = -1;     // for the options: the place (0 to 3) whose text goes with "lancer reponse"
};

class ClavierTouches : public ::testing::TestWithParam<CasTouche> {};

TEST_P(ClavierTouches, EachKeyTapsTheButtonItStandsFor) {
  const auto& c = GetParam();
  PartieEssai p("challenge", "antique");
  ASSERT_NO_FATAL_FAILURE(c.ecran(p));
  const auto q = Partie(p.h).question_affichee();
  const int avant_clic = p.h.app().audio().lectures;
  p.sonde->recus.clear();
  p.h.app().touche(c.touche, "down");
  p.h.app().touche(c.touche, "up");
  p.h.images(2);
  const std::string signal = c.signal;
  if (signal.empty()) {
    for (const char* s : {"presser bouton repondre", "virer reponse", "effacer vue niveau", "retour menu",
                          "lancer reponse", "lancer joker", "lancer indice", "fuir question", "bouton_out"})
      EXPECT_EQ(p.sonde->compte(s), 0) << s;
    return;
  }
  ASSERT_EQ(p.sonde->compte(signal), 1) << "the key fires its button once, on its press";
  EXPECT_GT(p.h.app().audio().lectures, avant_clic) << "the button service plays its click, as for a tap";
  if (c.option >= 0) {
    ASSERT_TRUE(q);
    // The options are laid out in the order of the record: top left, top right, bottom left, bottom right.
    EXPECT_EQ(p.premier("lancer reponse")->at(2).en_texte(), q->at(5 + c.option).en_texte());
  }
}

INSTANTIATE_TEST_SUITE_P(Tableau, ClavierTouches,
                         ::testing::Values(CasTouche{"EntreeNiveau", "entree", ecran_niveau, "effacer vue niveau"},
                                           CasTouche{"EspaceNiveau", "espace", ecran_niveau, "effacer vue niveau"},
                                           CasTouche{"EspaceQuestion", "espace", ecran_question,
                                                     "presser bouton repondre"},
                                           CasTouche{"FQuestion", "f", ecran_question, "fuir question"},
                                           CasTouche{"EchapQuestion", "back", ecran_question, "retour menu"},
                                           CasTouche{"UnAvantLesOptions", "1", ecran_question, ""},
                                           CasTouche{"JAvantLesOptions", "j", ecran_question, ""},
                                           CasTouche{"UnOptions", "1", ecran_options, "lancer reponse", 0},
                                           CasTouche{"DeuxOptions", "2", ecran_options, "lancer reponse", 1},
                                           CasTouche{"AOptions", "a", ecran_options, "lancer reponse", 0},
                                           CasTouche{"BOptions", "b", ecran_options, "lancer reponse", 1},
                                           CasTouche{"JOptions", "j", ecran_options, "lancer joker"},
                                           CasTouche{"IOptions", "i", ecran_options, "lancer indice"},
                                           CasTouche{"EspaceOptions", "espace", ecran_options, ""},
                                           CasTouche{"EspaceReponse", "espace", ecran_reponse, "virer reponse"},
                                           CasTouche{"EntreeReponse", "entree", ecran_reponse, "virer reponse"},
                                           CasTouche{"FReponse", "f", ecran_reponse, ""},
                                           CasTouche{"EspaceFin", "espace", ecran_fin, "retour menu"},
                                           CasTouche{"UneToucheInconnue", "z", ecran_question, ""}),
                         [](const ::testing::TestParamInfo<CasTouche>& i) { return std::string(i.param.nom); });

// Keys 3 and 4 (C and D) name the lower places; a true or false question has none there.
TEST(Clavier, TheLowerOptionsFollowTheirPlaces) {
  for (const auto& [touche, place] : {std::pair{"3", 2}, std::pair{"4", 3}, std::pair{"c", 2}, std::pair{"d", 3}}) {
    PartieEssai p("challenge", "antique");
    ASSERT_NO_FATAL_FAILURE(ecran_options(p));
    const auto q = Partie(p.h).question_affichee();
    ASSERT_TRUE(q);
    p.sonde->recus.clear();
    p.h.app().touche(touche, "down");
    if (q->at(8).en_texte() == "0") {
      EXPECT_EQ(p.sonde->compte("lancer reponse"), 0) << touche;
    } else {
      ASSERT_EQ(p.sonde->compte("lancer reponse"), 1) << touche;
      EXPECT_EQ(p.premier("lancer reponse")->at(2).en_texte(), q->at(5 + place).en_texte()) << touche;
    }
  }
}

// A key can do nothing a tap could not: a blocked button, a spent aid and an alert's veil stop it alike.
TEST(Clavier, AKeyIsStoppedWhereATapIsStopped) {
  {
    PartieEssai p("challenge", "antique");
    ASSERT_NO_FATAL_FAILURE(ecran_question(p));
    p.sonde->envoyer({"bloquer bouton", Partie(p.h).bouton("presser bouton repondre")});
    p.h.app().touche("espace", "down");
    EXPECT_EQ(p.sonde->compte("presser bouton repondre"), 0) << "blocked button";
  }
  {
    PartieEssai p("challenge", "antique");
    ASSERT_NO_FATAL_FAILURE(ecran_question(p));
    p.h.app().systeme().alerte({"Titre", "Message", {"OK"}, {}});
    p.h.images(1);
    p.h.app().touche("espace", "down");
    p.h.app().touche("back", "down");
    EXPECT_EQ(p.sonde->compte("presser bouton repondre"), 0) << "under an alert";
    EXPECT_EQ(p.sonde->compte("retour menu"), 0) << "under an alert";
  }
  {
    PartieEssai p("challenge", "antique");
    p.director().nombre_joker = 0;
    p.director().nombre_indice = 0;
    ASSERT_NO_FATAL_FAILURE(ecran_options(p));
    p.sonde->recus.clear();
    const bool joker = Partie(p.h).bouton("lancer joker") != nullptr;
    const bool indice = Partie(p.h).bouton("lancer indice") != nullptr;
    p.h.app().touche("j", "down");
    p.h.app().touche("i", "down");
    EXPECT_EQ(p.sonde->compte("lancer joker"), joker ? 1 : 0);
    EXPECT_EQ(p.sonde->compte("lancer indice"), indice ? 1 : 0);
  }
}

// Escape is the back key: "PROD quitter appli" on its press and its release, and on the home menu nothing else.
TEST(Clavier, EscapeOnTheHomeMenuOnlySendsTheBackSignal) {
  test::Harnais h;
  h.demarrer();
  ASSERT_TRUE(Partie(h).attendre_bouton("bouton_out"));
  h.millisecondes(1100);
  test::Sonde s;
  h.app().touche("back", "down");
  h.app().touche("back", "up");
  h.images(2);
  EXPECT_EQ(s.compte("PROD quitter appli"), 2);
  EXPECT_EQ(s.compte("bouton_out"), 0);
  EXPECT_EQ(s.compte("retour menu"), 0);
  EXPECT_TRUE(Partie(h).bouton("bouton_out") != nullptr) << "the menu stays";
}

tarvex::Gestionnaire_Son& sons(test::Harnais& h) {
  return static_cast<tarvex::Gestionnaire_Son&>(*h.regisseur().gestionnaire.at("son"));
}

// Plays one sound by name and says whether the mixer was asked to.
bool joue(test::Harnais& h, const char* nom) {
  test::Sonde s;
  const int avant = h.app().audio().lectures;
  s.envoyer({"jouer son", nom, 0});
  return h.app().audio().lectures > avant;
}

TEST(ClavierSons, MAndSEachSwitchTheirOwnSoundsAndSaySoForASecond) {
  test::Harnais h;
  h.demarrer();
  EXPECT_TRUE(joue(h, "home"));
  EXPECT_TRUE(joue(h, "clic"));

  h.app().touche("m", "down");
  h.app().touche("m", "up");
  EXPECT_EQ(h.lire_document("musique"), "non");
  EXPECT_TRUE(h.texte_visible("Musique : non"));
  EXPECT_FALSE(joue(h, "home")) << "switched-off music is not played at all";
  EXPECT_TRUE(joue(h, "clic")) << "the effects keep playing";
  h.millisecondes(900);
  EXPECT_TRUE(h.texte_visible("Musique : non"));
  h.millisecondes(200);
  EXPECT_FALSE(h.texte_visible("Musique : non")) << "the notice lasts a second";

  h.app().touche("s", "down");
  EXPECT_EQ(h.lire_document("effets"), "non");
  EXPECT_TRUE(h.texte_visible("Bruitages : non"));
  EXPECT_FALSE(joue(h, "clic"));
  EXPECT_FALSE(joue(h, "bravo"));
  EXPECT_EQ(h.lire_document("musique"), "non") << "each switch on its own";

  h.app().touche("m", "down");
  EXPECT_EQ(h.lire_document("musique"), "oui");
  EXPECT_TRUE(h.texte_visible("Musique : oui"));
  EXPECT_FALSE(h.texte_visible("Bruitages : non")) << "a new notice replaces the last";
  EXPECT_TRUE(joue(h, "home"));
  EXPECT_FALSE(joue(h, "clic"));
  h.app().touche("s", "down");
  EXPECT_EQ(h.lire_document("effets"), "oui");
  EXPECT_TRUE(joue(h, "clic"));
}

TEST(ClavierSons, ATapMakesNoClickWithTheEffectsOff) {
  test::Harnais h;
  h.demarrer();
  ASSERT_TRUE(Partie(h).attendre_bouton("bouton_out"));
  h.millisecondes(1100);
  h.app().touche("s", "down");
  const int avant = h.app().audio().lectures;
  test::Sonde s;
  ASSERT_TRUE(Partie(h).taper_bouton("bouton_out"));
  EXPECT_EQ(s.compte("bouton_out"), 1);
  EXPECT_EQ(h.app().audio().lectures, avant) << "no click";
}

struct CasInterrupteurs {
  const char* nom;
  const char* musique;  // the file's content before the start; nullptr: no file
  const char* effets;
  bool musique_active, effets_actifs;
  int erreurs;
};

class ClavierSonsRetenus : public ::testing::TestWithParam<CasInterrupteurs> {};

TEST_P(ClavierSonsRetenus, TheSwitchesComeBackAtTheNextStart) {
  const auto& c = GetParam();
  test::Harnais h;
  if (c.musique != nullptr) h.ecrire_document("musique", c.musique);
  if (c.effets != nullptr) h.ecrire_document("effets", c.effets);
  h.demarrer();
  EXPECT_EQ(sons(h).musique, c.musique_active);
  EXPECT_EQ(sons(h).effets, c.effets_actifs);
  EXPECT_EQ(joue(h, "home"), c.musique_active);
  EXPECT_EQ(joue(h, "tambour"), c.effets_actifs);
  EXPECT_EQ(h.lignes_contenant("illisible (attendu : oui ou non)"), c.erreurs);
}

INSTANTIATE_TEST_SUITE_P(Fichiers, ClavierSonsRetenus,
                         ::testing::Values(CasInterrupteurs{"SansFichier", nullptr, nullptr, true, true, 0},
                                           CasInterrupteurs{"MusiqueCoupee", "non", nullptr, false, true, 0},
                                           CasInterrupteurs{"EffetsCoupes", "oui\n", "non\n", true, false, 0},
                                           CasInterrupteurs{"ToutCoupe", "non", "non", false, false, 0},
                                           CasInterrupteurs{"Illisibles", "peut-etre", "", true, true, 2}),
                         [](const ::testing::TestParamInfo<CasInterrupteurs>& i) { return std::string(i.param.nom); });

}  // namespace
