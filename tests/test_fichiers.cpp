#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

#include "gestionnaire_json.hpp"
#include "harnais.hpp"

using tarvex::Valeur;

namespace {

class Fichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  std::vector<Valeur> recuperer(const std::string& nom) {
    auto l = sonde->demander({"recuperer fichier", nom}).liste();
    return l ? l->elements : std::vector<Valeur>{Valeur("<absent>")};
  }
  std::vector<std::string> fichiers_de_cote() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(h.documents)) {
      const auto n = e.path().filename().string();
      if (n.rfind("sauvegarde.illisible-", 0) == 0) r.push_back(n);
    }
    return r;
  }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(Fichiers, WordFilesAreWordsEachFollowedByOneSpace) {
  const int erreurs = h.lignes_contenant("ne renvoie rien");
  sonde->envoyer({"ecrire fichier", "mode", "blitz"});
  EXPECT_EQ(h.lire_document("mode"), "blitz ");
  EXPECT_EQ(recuperer("mode"), (std::vector<Valeur>{"blitz", ""}));

  sonde->envoyer({"ecrire fichier", "nombres", tarvex::liste({12, 7, 40})});
  EXPECT_EQ(h.lire_document("nombres"), "12 7 40 ");
  EXPECT_EQ(recuperer("nombres"), (std::vector<Valeur>{"12", "7", "40", ""}));

  sonde->envoyer({"ajouter dans fichier", "boutonPub1", "ok"});
  sonde->envoyer({"ajouter dans fichier", "boutonPub1", "ok"});
  EXPECT_EQ(h.lire_document("boutonPub1"), "ok ok ");

  EXPECT_EQ(recuperer("absent"), std::vector<Valeur>{});
  h.ecrire_document("vide", "");
  EXPECT_EQ(recuperer("vide"), std::vector<Valeur>{""});
  EXPECT_EQ(h.lignes_contenant("ne renvoie rien"), erreurs);
  for (const auto& e : std::filesystem::directory_iterator(h.documents))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file is left behind";
}

TEST_F(Fichiers, AFailedWriteIsLoggedEachTimeAndToldInAnAlertOncePerRun) {
  const auto& alertes = h.app().systeme().alertes_ouvertes;
  const std::size_t avant = alertes.size();
  moteur::Stockage::echec_ecriture("quota atteint");
  moteur::Stockage::echec_ecriture("sans reponse");
  ASSERT_EQ(alertes.size(), avant + 1);
  EXPECT_EQ(alertes.back().titre, "Sauvegarde impossible");
  EXPECT_EQ(h.lignes_contenant("la progression ne peut pas etre enregistree : quota atteint"), 1);
  EXPECT_EQ(h.lignes_contenant("la progression ne peut pas etre enregistree : sans reponse"), 1);
  h.taper(240, 192);  // its button
  EXPECT_EQ(alertes.size(), avant);
  moteur::Stockage::echec_ecriture("encore");
  EXPECT_EQ(alertes.size(), avant) << "once per run";
}

TEST_F(Fichiers, JsonValuesReadBackAsWritten) {
  auto d = tarvex::dico();
  d->set("a", tarvex::liste({1, 2.5, "t", true, Valeur()}));
  sonde->envoyer({"ecrire fichier json", "essai", d});
  EXPECT_EQ(h.lire_document("essai"), R"({"a":[1,2.5,"t",true,null]} )");
  const auto lu = sonde->demander({"recuperer fichier json", "essai"});
  ASSERT_TRUE(lu.est_dico());
  EXPECT_EQ(tarvex::Gestionnaire_Json::texte(lu), h.lire_document("essai"));
  const char* ligne = "ERREUR TARVEX : *recuperer fichier json* dans *json* ne renvoie rien !";
  const int avant = h.lignes_contenant(ligne);
  EXPECT_TRUE(sonde->demander({"recuperer fichier json", "rien"}).absent());
  EXPECT_EQ(h.lignes_contenant(ligne), avant + 1);
}

TEST_F(Fichiers, SaveAndLoadKeepTheWholeRecordIncludingDrawnLists) {
  auto& d = h.director();
  d.bdd = "moderne";
  d.niveau = 3;
  d.liste_questions = tarvex::liste();
  d.liste_questions->membres["facile"] = tarvex::liste({4, 2});
  d.liste_questions->membres["moyen"] = tarvex::liste({9});
  d.liste_questions->membres["difficile"] = tarvex::liste();
  d.recap_reponses->ajouter("good");
  d.recap_diffic_reponses->ajouter("facile");
  sonde->envoyer({"sauvegarder"});
  const std::string ecrit = h.lire_document("sauvegarde");
  EXPECT_EQ(
      ecrit,
      R"(["moderne",3,0,5,1,1,1,{"difficile":[],"facile":[4,2],"moyen":[9]},false,["good"],["facile"],"moyen",0,0,null,0] )");

  sonde->envoyer({"reinitialiser variables"});
  EXPECT_FALSE(d.partie_en_cours());
  sonde->envoyer({"charger sauvegarde"});
  EXPECT_EQ(d.bdd, "moderne");
  EXPECT_EQ(d.records, nullptr) << "null in slot 15 leaves the records absent";
  ASSERT_EQ(d.liste_questions->membre("facile").liste()->elements, (std::vector<Valeur>{4, 2}));
  sonde->envoyer({"sauvegarder"});
  EXPECT_EQ(h.lire_document("sauvegarde"), ecrit);

  const auto brut = sonde->demander({"recuperer_sauvegarde"});
  ASSERT_TRUE(brut.est_liste());
  EXPECT_EQ(brut.liste()->at(1), Valeur("moderne"));
}

TEST_F(Fichiers, WithoutASaveTheRecordStaysAndTheNoteIsPrinted) {
  h.director().niveau = 4;
  const char* ligne = "ERREUR TARVEX : *recuperer_sauvegarde* dans *sauvegarder* ne renvoie rien !";
  const int notes = h.lignes_contenant("TARVEX : sauvegarde vide"), erreurs = h.lignes_contenant(ligne);
  sonde->envoyer({"charger sauvegarde"});
  EXPECT_EQ(h.director().niveau, 4);
  EXPECT_EQ(h.lignes_contenant("TARVEX : sauvegarde vide"), notes + 1);
  EXPECT_TRUE(sonde->demander({"recuperer_sauvegarde"}).absent());
  EXPECT_EQ(h.lignes_contenant(ligne), erreurs + 1);
}

TEST_F(Fichiers, AnUnreadableSaveIsKeptAsideAndReadsAsAbsent) {
  const std::string contenus[] = {R"(["antique",3,0,5,1,)", "pas du json", R"({"bdd":"antique"} )", ""};
  for (const auto& contenu : contenus) {
    for (const auto& f : fichiers_de_cote()) std::filesystem::remove(h.chemin_document(f));
    h.ecrire_document("sauvegarde", contenu);
    const int notes = h.lignes_contenant("TARVEX : sauvegarde vide");
    sonde->envoyer({"charger sauvegarde"});
    EXPECT_EQ(h.lignes_contenant("TARVEX : sauvegarde vide"), notes + 1) << contenu;
    EXPECT_FALSE(h.director().partie_en_cours());
    const auto cote = fichiers_de_cote();
    ASSERT_EQ(cote.size(), 1u) << contenu;
    EXPECT_EQ(h.lire_document(cote[0]), contenu) << "nothing is lost";
    EXPECT_FALSE(h.document_existe("sauvegarde"));
  }
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde illisible"), 4);
}

TEST_F(Fichiers, ASaveKilledAtAnyMomentLeavesAWholeState) {
  // A child saves in a loop, each state numbered by its level; it is killed at random moments.
  std::mt19937 hasard(12345);
  auto& d = h.director();
  d.bdd = "antique";
  for (int essai = 0; essai < 40; ++essai) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      for (int i = 1;; ++i) {
        d.niveau = i;
        d.score = i * 7;
        sonde->envoyer({"sauvegarder"});
      }
    }
    // The last child lives long enough to have saved at least once, for the read-back below.
    ::usleep(essai == 39 ? 200000 : std::uniform_int_distribution<unsigned>(200, 8000)(hasard));
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    if (!h.document_existe("sauvegarde")) continue;  // killed before its first save
    const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 16u);
    EXPECT_EQ(j[0], "antique");
    EXPECT_EQ(j[12].get<int>(), j[1].get<int>() * 7) << "a state that was saved whole";
  }
  // What the last killed child left is what the next start of the game loads.
  ASSERT_TRUE(h.document_existe("sauvegarde"));
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
  test::Harnais suivant(test::Options_Harnais{.documents = h.documents});
  suivant.demarrer();
  test::Sonde s;
  s.envoyer({"charger sauvegarde"});
  EXPECT_EQ(suivant.director().bdd, "antique");
  EXPECT_EQ(suivant.director().niveau, j[1].get<int>());
  EXPECT_EQ(suivant.director().score, j[1].get<int>() * 7);
}

// ---- damaged documents: the game always starts ----

namespace fs = std::filesystem;

std::vector<std::string> commencant_par(const std::string& dossier, const std::string& debut) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const auto n = e.path().filename().string();
    if (n.rfind(debut, 0) == 0) r.push_back(n);
  }
  return r;
}

std::string fixture(const std::string& nom) {
  std::ifstream f(fs::path(ORIBELLE_FIXTURES_DIR) / "sauvegardes" / nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct SauvegardeAbimee {
  const char* nom;
  std::function<void(const std::string& chemin)> preparer;
  const char* raison;  // in the line that sets it aside
};

void ecrire_brut(const std::string& chemin, const std::string& contenu) {
  std::ofstream(chemin, std::ios::binary) << contenu;
}

class SauvegardesAbimees : public ::testing::TestWithParam<SauvegardeAbimee> {};

// Each one once crashed, hung or misreported the start; each is set aside with one line and the game offers Jouer.
TEST_P(SauvegardesAbimees, AreSetAsideWithOneLineAndTheGameStarts) {
  const auto& c = GetParam();
  test::Harnais h;
  c.preparer(h.chemin_document("sauvegarde"));
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1u);
  EXPECT_EQ(h.lignes_contenant(std::string("ERREUR TARVEX : sauvegarde illisible (") + c.raison), 1);
  EXPECT_EQ(commencant_par(h.documents, "sauvegarde.illisible-").size(), 1u) << "kept, not deleted";
  EXPECT_FALSE(fs::exists(fs::symlink_status(h.chemin_document("sauvegarde"))));
  // The next save has its place again.
  test::Sonde s;
  s.envoyer({"sauvegarder"});
  EXPECT_TRUE(nlohmann::json::parse(h.lire_document("sauvegarde")).is_array());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SauvegardesAbimees,
    ::testing::Values(
        SauvegardeAbimee{"CrochetsImbriques", [](const std::string& c) { ecrire_brut(c, std::string(20000, '[')); },
                         "imbrication trop profonde"},
        SauvegardeAbimee{"ObjetsImbriques",
                         [](const std::string& c) {
                           std::string objets;
                           for (int i = 0; i < 20000; ++i) objets += R"({"a":)";
                           ecrire_brut(c, objets + "0" + std::string(20000, '}'));
                         },
                         "imbrication trop profonde"},
        SauvegardeAbimee{"Dossier", [](const std::string& c) { fs::create_directory(c); },
                         "pas un fichier ordinaire mais un dossier"},
        SauvegardeAbimee{"Tube", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
                         "pas un fichier ordinaire mais un tube"},
        SauvegardeAbimee{"Vide", [](const std::string& c) { ecrire_brut(c, ""); }, "fichier vide"},
        SauvegardeAbimee{"Blancs", [](const std::string& c) { ecrire_brut(c, " \n\t "); }, "fichier vide"}),
    [](const auto& i) { return std::string(i.param.nom); });

// The bound sits between anything the game writes and what the stack holds; brackets inside texts do not count.
TEST_F(Fichiers, NestingIsReadUpToItsBoundAndSetAsideBeyond) {
  const int max = tarvex::Gestionnaire_Json::profondeur_max;
  struct Cas {
    std::string texte;
    bool lu;
  };
  const Cas cas[] = {
      {std::string(max, '[') + std::string(max, ']'), true},
      {std::string(max + 1, '[') + std::string(max + 1, ']'), false},
      {R"(["[[[[[[[[)" + std::string(200, '[') + R"(\"{{{", {"a":[1]}])", true},
  };
  for (const auto& c : cas) {
    for (const auto& f : commencant_par(h.documents, "profond.illisible-")) fs::remove(h.chemin_document(f));
    h.ecrire_document("profond", c.texte);
    const Valeur v = sonde->demander({"recuperer fichier json", "profond"});
    EXPECT_EQ(!v.absent(), c.lu) << c.texte.substr(0, 80);
    EXPECT_EQ(commencant_par(h.documents, "profond.illisible-").size(), c.lu ? 0u : 1u);
  }
  EXPECT_EQ(tarvex::Gestionnaire_Json::profondeur(R"([1,{"a":[[2]]}])"), 4);
}

// Word files that are not regular files read as missing, without blocking, with a line naming the cause.
TEST_F(Fichiers, WordFilesThatAreNotRegularFilesReadAsMissingAndSaySo) {
  struct Cas {
    const char* fichier;
    std::function<void(const std::string&)> preparer;
    const char* cause;
  };
  const Cas cas[] = {
      {"mode", [](const std::string& c) { fs::create_directory(c); }, "un dossier"},
      {"boutonPub1", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); }, "un tube"},
      {"questions_perim_antique_facile", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
       "un tube"},
  };
  for (const auto& c : cas) {
    c.preparer(h.chemin_document(c.fichier));
    EXPECT_TRUE(recuperer(c.fichier).empty()) << c.fichier;
    EXPECT_EQ(h.lignes_contenant(std::string("ERREUR TARVEX : ") + c.fichier +
                                 " illisible (pas un fichier ordinaire mais " + c.cause + "), lu comme absent"),
              1)
        << c.fichier;
    // Appending must not lose what it cannot read.
    sonde->envoyer({"ajouter dans fichier", c.fichier, "12"});
    EXPECT_FALSE(fs::is_regular_file(h.chemin_document(c.fichier))) << c.fichier;
  }
}

TEST(FichiersDemarrage, AModeFolderAndAFirstplayPipeLetTheGameStart) {
  test::Harnais h;
  fs::create_directory(h.chemin_document("mode"));
  ASSERT_EQ(::mkfifo(h.chemin_document("firstplay").c_str(), 0644), 0);
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1u);
  EXPECT_EQ(h.director().mode, "challenge");
  EXPECT_GE(h.lignes_contenant("ERREUR TARVEX : mode illisible (pas un fichier ordinaire mais un dossier)"), 1);
}

// A save read with defaults in place of wrong values is copied aside before the first write over it.
TEST(FichiersReparation, ARepairedSaveIsCopiedBeforeItsFirstOverwriteAndWrittenBackWhole) {
  test::Harnais h;
  const std::string original = fixture("valeurs_de_travers");
  ASSERT_FALSE(original.empty());
  h.ecrire_document("sauvegarde", original);
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.director().bdd, "moderne");
  EXPECT_EQ(h.director().niveau, 1) << "\"trois\" took the default";
  test::Sonde s;
  s.envoyer({"sauvegarder"});
  const auto copies = commencant_par(h.documents, "sauvegarde.reparee-");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(h.lire_document(copies[0]), original) << "byte for byte";
  EXPECT_EQ(
      h.lignes_contenant("ERREUR TARVEX : sauvegarde lu avec reparations (valeurs remplacees par defaut a la lecture), "
                         "original garde sous " +
                         copies[0]),
      1);
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
  for (const char* mode : {"blitz", "challenge"}) {
    for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
      ASSERT_TRUE(j[14][mode][theme].is_array()) << mode << " " << theme << ": " << j[14].dump();
      EXPECT_EQ(j[14][mode][theme][0], 0) << mode << " " << theme;
    }
  }
  // Only the first write is preceded by a copy.
  s.envoyer({"sauvegarder"});
  EXPECT_EQ(commencant_par(h.documents, "sauvegarde.reparee-").size(), 1u);
}

TEST(FichiersReparation, AWholeSaveIsWrittenOverWithoutACopy) {
  for (const char* nom : {"saine", ""}) {
    test::Harnais h;
    if (*nom != 0) h.ecrire_document("sauvegarde", fixture(nom));
    h.demarrer();
    h.millisecondes(1050);
    test::Sonde s;
    s.envoyer({"sauvegarder"});
    s.envoyer({"sauvegarder"});
    EXPECT_TRUE(commencant_par(h.documents, "sauvegarde.reparee-").empty()) << nom;
    EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : sauvegarde "), 0) << nom;
  }
}

}  // namespace
