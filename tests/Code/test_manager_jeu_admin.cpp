#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "Code/bases_essai.hpp"
#include "gestionnaire_json.hpp"
#include "harnais.hpp"
#include "manager_jeu_admin.hpp"
#include "partie.hpp"
#include "regisseur_director.hpp"

using tarvex::Valeur;

namespace {

bool actif(test::Harnais& h, const std::string& nom) { return h.regisseur().manager.at(nom)->actif(); }

// The saved game as the file holds it.
tarvex::ListeRef sauvegarde() { return tarvex::Gestionnaire_Json::lire("sauvegarde").liste(); }

struct Depart {
  const char* theme;
  const char* mode;
  const char* difficulte;  // of the first question
};

class DebutPartie : public ::testing::TestWithParam<Depart> {};

// From the theme menu to the first question, as a player taps it.
TEST_P(DebutPartie, AnEraPickedInTheMenuAsksItsFirstQuestionAndSavesTheGame) {
  const auto& d = GetParam();
  test::Harnais h;
  h.demarrer();
  test::Partie p(h);
  p.nouvelle_partie(d.theme, d.mode);
  ASSERT_TRUE(actif(h, "admin jeu"));
  EXPECT_FALSE(actif(h, "admin intro"));
  EXPECT_EQ(h.director().bdd, d.theme);
  EXPECT_TRUE(h.director().sauv_ok);
  if (std::string(d.mode) == "challenge") {
    EXPECT_TRUE(p.fermer_niveau()) << "a challenge game opens on its level screen";
    h.millisecondes(100);
  }
  const auto q = p.question_affichee();
  ASSERT_TRUE(q);
  ASSERT_TRUE(q->at(1).est_texte());
  EXPECT_FALSE(q->at(1).texte().empty());
  EXPECT_FALSE(q->at(2).texte().empty());
  EXPECT_EQ(h.director().diffic_en_cours, d.difficulte);
  // Never-met questions of every difficulty are drawn, the shown one still in its list.
  for (const char* diff : {"facile", "moyen", "difficile"}) {
    const auto l = h.director().liste_questions->membre(diff).liste();
    ASSERT_TRUE(l) << diff;
    EXPECT_GE(l->taille(), 30u) << diff;
  }
  const auto s = sauvegarde();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->at(1), Valeur(d.theme));
  EXPECT_EQ(s->at(12), Valeur(d.difficulte));
  if (std::string(d.mode) == "blitz") {
    EXPECT_EQ(h.director().nombre_fuir, 0);
    EXPECT_EQ(h.director().nombre_joker, 0);
    EXPECT_EQ(h.director().nombre_indice, 0);
    EXPECT_TRUE(p.bouton("lancer reponse")) << "without flees the options show at once";
  }
}

INSTANTIATE_TEST_SUITE_P(ModesEtEpoques, DebutPartie,
                         ::testing::Values(Depart{"antique", "challenge", "facile"},
                                           Depart{"contemporain", "challenge", "facile"},
                                           Depart{"medieval", "blitz", "facile"}, Depart{"moderne", "blitz", "facile"}),
                         [](const auto& i) { return std::string(i.param.mode) + "_" + i.param.theme; });

// A game left for the menus, the application ended and started again: it goes on where it stood.
TEST(ContinuerPartie, ASavedGameResumesWithItsListsCountersAndQuestion) {
  const std::string docs = test::dossier_temporaire("oribelle-continuer");
  std::string listes_avant;
  Valeur question_avant;
  int couronnes_avant = 0;
  {
    test::Harnais h(test::Options_Harnais{.documents = docs});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("moderne");
    ASSERT_TRUE(p.fermer_niveau());
    ASSERT_TRUE(p.repondre(true));
    ASSERT_TRUE(p.continuer_reponse());
    h.millisecondes(200);
    couronnes_avant = h.director().couronnes;
    EXPECT_EQ(couronnes_avant, 1);
    question_avant = p.question_affichee()->at(1);
    listes_avant = tarvex::Gestionnaire_Json::texte(Valeur(h.director().liste_questions));
    h.fermer_fenetre();
  }
  test::Harnais h(test::Options_Harnais{.documents = docs});
  h.demarrer();
  test::Partie p(h);
  p.continuer();
  ASSERT_TRUE(actif(h, "admin jeu"));
  EXPECT_EQ(h.director().bdd, "moderne");
  EXPECT_EQ(h.director().couronnes, couronnes_avant);
  EXPECT_EQ(tarvex::Gestionnaire_Json::texte(Valeur(h.director().liste_questions)), listes_avant)
      << "a continued game is not sorted again";
  ASSERT_TRUE(p.fermer_niveau());
  h.millisecondes(100);
  ASSERT_TRUE(p.question_affichee());
  EXPECT_EQ(p.question_affichee()->at(1), question_avant) << "the question showing at the quit comes back";
  std::filesystem::remove_all(docs);
}

// The era's databases cannot be read: a clear line, an alert, back to the menus, the save untouched.
TEST(PartieSansQuestions, AMissingDatabaseTakesThePlayerBackToTheMenusWithTheSaveUntouched) {
  const std::string res = test::dossier_temporaire("oribelle-res-sans");
  for (const auto& e : std::filesystem::directory_iterator(ORIBELLE_RES_DIR)) {
    if (e.path().filename() != "Donnees")
      std::filesystem::create_symlink(e.path(), std::filesystem::path(res) / e.path().filename());
  }
  std::filesystem::create_directories(res + "/Donnees");
  for (const auto& e : std::filesystem::directory_iterator(std::string(ORIBELLE_RES_DIR) + "/Donnees")) {
    if (e.path().filename() != "modernefacile.db")
      std::filesystem::create_symlink(e.path(), std::filesystem::path(res) / "Donnees" / e.path().filename());
  }
  test::Harnais h(test::Options_Harnais{.ressources = res});
  const std::string sauve = R"(["moderne",2,1,4,1,1,1,["nil"],false,[],[],"moyen",0,0,{},0])";
  h.ecrire_document("sauvegarde", sauve);
  h.demarrer();
  test::Partie p(h);
  p.continuer();
  EXPECT_GE(h.lignes_contenant("ERREUR"), 1);
  EXPECT_GE(h.lignes_contenant("modernefacile.db"), 1) << "the line names the file";
  ASSERT_FALSE(h.app().systeme().alertes_ouvertes.empty());
  EXPECT_FALSE(actif(h, "admin jeu"));
  EXPECT_TRUE(actif(h, "admin intro"));
  h.fermer_fenetre();
  EXPECT_EQ(h.lire_document("sauvegarde"), sauve);
  std::filesystem::remove_all(res);
}

}  // namespace

namespace {

// A database that opens but cannot be read all the way: the same way out as a missing one, whenever the
// damage is met. Never an end of game that would pass for a win, a record or a score.
struct Banque_Abimee {
  const char* nom;
  const char* mode;
  std::function<void(const test::Ressources_Essai&, test::Harnais&)> abimer;
  int bonnes_avant;     // good answers given before the damage is met
  const char* fichier;  // the database the line names
  bool fuite = false;   // then the question shown is fled
};

void PrintTo(const Banque_Abimee& c, std::ostream* o) { *o << c.nom; }

class BanqueAbimee : public ::testing::TestWithParam<Banque_Abimee> {};

// A best to keep, and no game in progress.
const std::string sauvegarde_records =
    R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,{"blitz":{"antique":[6],"medieval":[4],"moderne":[5],)"
    R"("contemporain":[6]},"challenge":{"antique":[4],"medieval":[7],"moderne":[8],"contemporain":[9]}},0])";

TEST_P(BanqueAbimee, OneLineTheAlertAndBackToTheMenusWithTheSaveUntouched) {
  const auto& c = GetParam();
  test::Ressources_Essai res("oribelle-banque-abimee");
  res.theme("antique", 5, 5, 5);
  test::Harnais h(test::Options_Harnais{.ressources = res.dossier});
  h.ecrire_document("sauvegarde", sauvegarde_records);
  c.abimer(res, h);
  h.demarrer();

  // The save as the game last wrote it before the alert (the probe hears each signal after the game), and the
  // lines until then.
  std::string sauve = h.lire_document("sauvegarde");
  int erreurs = h.lignes_contenant("ERREUR");
  test::Sonde sonde;
  sonde.reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    if ((nom == "lancer manager" || nom == "sauvegarder") && h.app().systeme().alertes_ouvertes.empty()) {
      sauve = h.lire_document("sauvegarde");
      erreurs = h.lignes_contenant("ERREUR");
    }
  };
  test::Partie p(h);
  p.nouvelle_partie("antique", c.mode);
  if (std::string(c.mode) == "challenge" && actif(h, "admin jeu")) {
    ASSERT_TRUE(p.fermer_niveau());
  }
  for (int k = 0; k < c.bonnes_avant; ++k) {
    ASSERT_TRUE(p.repondre(true)) << k;
    ASSERT_TRUE(p.continuer_reponse()) << k;
  }
  if (c.fuite) {
    ASSERT_TRUE(p.attendre_bouton("fuir question", 3000));
    ASSERT_TRUE(p.taper_bouton("fuir question"));
  }
  h.millisecondes(500);

  EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs + 1);
  EXPECT_EQ(h.lignes_contenant("ERREUR : base de questions " + res.base(c.fichier)), 1) << h.journal().back();
  ASSERT_EQ(h.app().systeme().alertes_ouvertes.size(), 1u);
  EXPECT_FALSE(actif(h, "admin jeu"));
  EXPECT_TRUE(actif(h, "admin intro"));
  EXPECT_EQ(sonde.compte("fin de partie"), 0) << "no end of game";
  for (const char* fin : {"Fin de partie", "victoire", "Record battu", "Toutes questions", "Note :", "au niveau"})
    EXPECT_FALSE(h.texte_visible(fin)) << fin;
  EXPECT_EQ(h.lire_document("sauvegarde"), sauve);
  h.fermer_fenetre();
  EXPECT_EQ(h.lire_document("sauvegarde"), sauve) << "nothing saved at the exit either";
  if (c.bonnes_avant == 0 && !c.fuite) {
    EXPECT_EQ(sauve, sauvegarde_records);
  }
}

// Every row's explanation in overflow pages, all damaged: the count works, the first fetch fails.
void lecture_abimee(const test::Ressources_Essai& res, test::Harnais&) {
  res.base_paginee("antiquefacile", 3, {1, 2, 3});
  res.abimer_pages("antiquefacile", 3);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BanqueAbimee,
    ::testing::Values(Banque_Abimee{"ComptageChallenge", "challenge",
                                    [](const test::Ressources_Essai& res, test::Harnais&) {
                                      res.base_paginee("antiquemoyen", 3, {});
                                      res.abimer_pages("antiquemoyen", 2);
                                    },
                                    0, "antiquemoyen"},
                      Banque_Abimee{"PremiereLectureChallenge", "challenge", lecture_abimee, 0, "antiquefacile"},
                      Banque_Abimee{"PremiereLectureBlitz", "blitz", lecture_abimee, 0, "antiquefacile"},
                      // Question 1 is whole and asked first (2 was answered in an earlier game); 2 is damaged.
                      Banque_Abimee{"LectureEnCoursDePartie", "challenge",
                                    [](const test::Ressources_Essai& res, test::Harnais& h) {
                                      res.base_paginee("antiquefacile", 2, {2});
                                      res.abimer_pages("antiquefacile", 3);
                                      h.ecrire_document("questions_perim_antique_facile", "2 ");
                                    },
                                    1, "antiquefacile"},
                      // Its count would never end: refused when the databases are opened.
                      Banque_Abimee{"VueSansFin", "challenge",
                                    [](const test::Ressources_Essai& res, test::Harnais&) {
                                      res.creer_base(
                                          "antiquemoyen",
                                          "CREATE VIEW questions AS WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL "
                                          "SELECT i + 1 FROM k) SELECT i AS id, 'q' AS question, 'a' AS reponse, "
                                          "'i' AS indice, 'a' AS choix1, 'b' AS choix2, 'c' AS choix3, 'd' AS choix4, "
                                          "'e' AS texte_reponse FROM k;");
                                    },
                                    0, "antiquemoyen"},
                      // The flee is not spent, nor saved spent.
                      Banque_Abimee{"LectureApresFuite", "challenge",
                                    [](const test::Ressources_Essai& res, test::Harnais& h) {
                                      res.base_paginee("antiquefacile", 2, {2});
                                      res.abimer_pages("antiquefacile", 3);
                                      h.ecrire_document("questions_perim_antique_facile", "2 ");
                                    },
                                    0, "antiquefacile", true}),
    [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
