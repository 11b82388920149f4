#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gestionnaire_son.hpp"
#include "harnais.hpp"
#include "partie.hpp"
#include "partie_essai.hpp"
#include "tools.hpp"
#include "vue_intro_ecran.hpp"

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

// The menus and the frames that lie over a screen, each key pressed as a player would.
struct Ecran {
  std::unique_ptr<test::Harnais> menus;
  std::unique_ptr<PartieEssai> partie;
  test::Harnais& h() { return partie ? partie->h : *menus; }
};

void accueil(Ecran& e) {
  e.menus = std::make_unique<test::Harnais>();
  e.menus->demarrer();
  ASSERT_TRUE(Partie(e.h()).attendre_bouton("bouton_out"));
  e.h().millisecondes(1100);  // the buttons stand at their place
}
void accueil_partie_en_cours(Ecran& e) {
  e.menus = std::make_unique<test::Harnais>();
  e.menus->ecrire_document("sauvegarde", R"(["medieval",2,1,4,1,1,1,["nil"],false,[],[],"moyen",0,0,null,0])");
  e.menus->demarrer();
  ASSERT_TRUE(Partie(e.h()).attendre_bouton("bouton_out"));
  e.h().millisecondes(1100);
}
void menu_epoques(Ecran& e) {
  ASSERT_NO_FATAL_FAILURE(accueil(e));
  ASSERT_TRUE(Partie(e.h()).taper_bouton("bouton_out"));
  ASSERT_TRUE(Partie(e.h()).attendre_bouton("loading", 4000));
  e.h().millisecondes(600);  // grown, the labels placed
}
void fenetre_autre_edition(Ecran& e) {
  ASSERT_NO_FATAL_FAILURE(accueil(e));
  ASSERT_TRUE(Partie(e.h()).taper_bouton("obnew"));
  ASSERT_TRUE(static_cast<Vue_Ecran_Intro&>(*e.h().regisseur().manager.at("vue intro")).fenetre_pub);
}
void bulle(Ecran& e, const char* aide) {
  e.partie = std::make_unique<PartieEssai>("challenge", "antique");
  ASSERT_NO_FATAL_FAILURE(ecran_options(*e.partie));
  ASSERT_TRUE(Partie(e.h()).taper_bouton(aide));
  e.h().millisecondes(300);  // the copy of the button has landed: the frame can be closed
}
void bulle_indice(Ecran& e) { bulle(e, "lancer indice"); }
void bulle_joker(Ecran& e) { bulle(e, "lancer joker"); }

bool fenetre_ouverte(test::Harnais& h) {
  return static_cast<bool>(static_cast<Vue_Ecran_Intro&>(*h.regisseur().manager.at("vue intro")).fenetre_pub);
}

struct CasMenu {
  const char* nom;
  void (*ecran)(Ecran&);
  const char* touche;
  const char* signal;    // the button's signal the key fires, empty: none of the screen's
  const char* argument;  // its first argument, when it matters
  // What shows once the key has done its work: a button's signal on screen, or empty.
  const char* ensuite;
  bool fenetre_apres = false;  // the other edition's window still open
};

class ClavierMenus : public ::testing::TestWithParam<CasMenu> {};

TEST_P(ClavierMenus, EachKeyDoesWhatTheScreenOffers) {
  const auto& c = GetParam();
  Ecran e;
  ASSERT_NO_FATAL_FAILURE(c.ecran(e));
  auto& h = e.h();
  const std::string mode = h.director().mode;
  test::Sonde s;
  h.app().touche(c.touche, "down");
  h.app().touche(c.touche, "up");
  h.images(2);
  const std::string signal = c.signal;
  if (signal.empty()) {
    for (const char* n : {"bouton_out", "loading", "changer mode", "supprimer joker", "supprimer indice",
                          "retour menu home", "relancerBTN"})
      EXPECT_EQ(s.compte(n), 0) << n;
  } else {
    ASSERT_EQ(s.compte(signal), 1) << "the key acts once, on its press";
    if (c.argument != nullptr) {
      bool vu = false;
      for (const auto& r : s.recus) vu = vu || (r.nom == signal && r.charge->at(2).en_texte() == c.argument);
      EXPECT_TRUE(vu) << c.argument;
    }
  }
  EXPECT_EQ(h.director().mode == mode, signal != "changer mode") << "only the mode key changes the mode";
  if (e.menus) {
    EXPECT_EQ(fenetre_ouverte(h), c.fenetre_apres);
  }
  if (std::string(c.ensuite).empty()) return;
  EXPECT_TRUE(Partie(h).attendre_bouton(c.ensuite, 4000)) << c.ensuite << " comes on screen";
}

INSTANTIATE_TEST_SUITE_P(
    Tableau, ClavierMenus,
    ::testing::Values(CasMenu{"EspaceAccueil", accueil, "espace", "bouton_out", "jouer", "loading"},
                      CasMenu{"EntreeAccueil", accueil, "entree", "bouton_out", "jouer", "loading"},
                      CasMenu{"UnAccueil", accueil, "1", "", nullptr, "bouton_out"},
                      CasMenu{"EspaceContinuer", accueil_partie_en_cours, "espace", "bouton_out", "jouer", ""},
                      CasMenu{"UnEpoques", menu_epoques, "1", "loading", "theme antique", ""},
                      CasMenu{"DeuxEpoques", menu_epoques, "2", "loading", "theme medieval", ""},
                      CasMenu{"TroisEpoques", menu_epoques, "3", "loading", "theme moderne", ""},
                      CasMenu{"QuatreEpoques", menu_epoques, "4", "loading", "theme contemporain", ""},
                      CasMenu{"MEpoques", menu_epoques, "m", "changer mode", nullptr, "loading"},
                      CasMenu{"EchapEpoques", menu_epoques, "back", "retour menu home", nullptr, "bouton_out"},
                      CasMenu{"EspaceEpoques", menu_epoques, "espace", "", nullptr, "loading"},
                      CasMenu{"EspaceFenetre", fenetre_autre_edition, "espace", "relancerBTN", nullptr, "bouton_out"},
                      CasMenu{"EntreeFenetre", fenetre_autre_edition, "entree", "relancerBTN", nullptr, "bouton_out"},
                      CasMenu{"EchapFenetre", fenetre_autre_edition, "back", "relancerBTN", nullptr, "bouton_out"},
                      CasMenu{"UnFenetre", fenetre_autre_edition, "1", "", nullptr, "", true},
                      CasMenu{"MFenetre", fenetre_autre_edition, "m", "", nullptr, "", true},
                      CasMenu{"EspaceIndice", bulle_indice, "espace", "supprimer indice", nullptr, "lancer reponse"},
                      CasMenu{"EntreeIndice", bulle_indice, "entree", "supprimer indice", nullptr, "lancer reponse"},
                      CasMenu{"EchapIndice", bulle_indice, "back", "supprimer indice", nullptr, "lancer reponse"},
                      CasMenu{"UnIndice", bulle_indice, "1", "", nullptr, ""},
                      CasMenu{"EspaceJoker", bulle_joker, "espace", "supprimer joker", nullptr, "lancer reponse"},
                      CasMenu{"EchapJoker", bulle_joker, "back", "supprimer joker", nullptr, "lancer reponse"},
                      CasMenu{"EntreeJoker", bulle_joker, "entree", "supprimer joker", nullptr, "lancer reponse"}),
    [](const ::testing::TestParamInfo<CasMenu>& i) { return std::string(i.param.nom); });

// Back from the theme menu: the home menu as at the start, its row of small buttons at their place again.
TEST(Clavier, EscapeOnTheThemeMenuComesBackToTheHomeMenuWhole) {
  Ecran e;
  ASSERT_NO_FATAL_FAILURE(menu_epoques(e));
  auto& h = e.h();
  const auto& v = static_cast<Vue_Ecran_Intro&>(*h.regisseur().manager.at("vue intro"));
  h.app().touche("back", "down");
  h.millisecondes(1200);
  EXPECT_TRUE(Partie(h).bouton("loading") == nullptr) << "the eras are gone";
  ASSERT_TRUE(v.bouton_pub);
  EXPECT_DOUBLE_EQ(v.bouton_pub->graph->graph->x, tools::bord_gauche + 285) << "the row stands where it started";
  EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1u);
  // And the way goes forward again.
  h.app().touche("espace", "down");
  EXPECT_TRUE(Partie(h).attendre_bouton("loading", 4000));
}

// While a frame lies over the question, the question's own keys do nothing.
TEST(Clavier, UnderAFrameTheQuestionsKeysDoNothing) {
  for (auto* ouvrir : {bulle_indice, bulle_joker}) {
    Ecran e;
    ASSERT_NO_FATAL_FAILURE(ouvrir(e));
    test::Sonde s;
    for (const char* t : {"1", "2", "a", "j", "i", "f"}) e.h().app().touche(t, "down");
    EXPECT_EQ(s.compte("lancer reponse"), 0);
    EXPECT_EQ(s.compte("lancer joker") + s.compte("lancer indice") + s.compte("fuir question"), 0);
  }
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
