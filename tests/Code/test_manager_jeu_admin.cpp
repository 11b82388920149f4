#include <gtest/gtest.h>

#include <filesystem>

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
