#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "harnais.hpp"
#include "reglages.hpp"
#include "serveur_http.hpp"

namespace {

TEST(Demarrage, TheStartLogsTheSessionAndRunsTheFrameLoop) {
  test::Harnais h;
  h.demarrer();
  EXPECT_EQ(h.lignes_contenant("capture event : Demarrage Session"), 1);
  test::Sonde s;
  h.appuyer(100, 100);
  h.images(5);
  EXPECT_EQ(s.compte("clic"), 5) << "the services' loop runs once per frame";
  const auto fichier = h.capture("demarrage");
  EXPECT_TRUE(std::filesystem::exists(fichier));
}

TEST(Demarrage, PushRegistrationPostsTheRequestToTheService) {
  for (const char* plateforme : {"Android", "iPhone OS"}) {
    test::Serveur_Http serveur;
    test::Options_Harnais o;
    o.plateforme = plateforme;
    test::Harnais h(o);
    h.demarrer();
    reglages::definir("push_hote", serveur.adresse());
    h.app().push().recevoir({"remoteRegistration", "jeton-abc", ""});
    for (int i = 0; i < 2000 && serveur.requetes().empty(); ++i) {
      h.images(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(serveur.requetes().size(), 1u) << plateforme;
    const auto r = serveur.requetes().front();
    EXPECT_EQ(r.entete.rfind("POST /json/1.3/registerDevice HTTP/1.1", 0), 0u);
    EXPECT_NE(r.entete.find("Content-Type: application/json"), std::string::npos);
    EXPECT_NE(r.entete.find("Accept-Language: en-US"), std::string::npos);
    const auto corps = nlohmann::json::parse(r.corps);
    const auto& q = corps.at("request");
    EXPECT_EQ(q.at("application"), "4F2A1-9C3B7");
    EXPECT_EQ(q.at("push_token"), "jeton-abc");
    EXPECT_EQ(q.at("timezone"), 3600);
    EXPECT_EQ(q.at("device_type"), std::string(plateforme) == "Android" ? 3 : 1);
    EXPECT_FALSE(q.at("hwid").get<std::string>().empty());
    EXPECT_FALSE(q.at("language").get<std::string>().empty());
  }
}

TEST(Demarrage, ANotificationShowsAnAlertWithoutStoppingTheGame) {
  test::Harnais h;
  h.demarrer();
  test::Sonde s;
  h.appuyer(10, 10, 1);  // a finger already down keeps being reported under the alert
  h.app().push().recevoir({"remote", "", "Nouveau defi !"});
  h.images(3);
  ASSERT_EQ(h.app().systeme().alertes_ouvertes.size(), 1u);
  const auto& a = h.app().systeme().alertes_ouvertes[0];
  EXPECT_EQ(a.titre, "Notification");
  EXPECT_EQ(a.message, "Nouveau defi !");
  EXPECT_EQ(a.boutons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(h.texte_visible("Nouveau defi !"));
  EXPECT_EQ(s.compte("clic"), 3);
  h.capture("notification");
  h.taper(100, 100, 2);
  EXPECT_EQ(s.compte("debut clic"), 1) << "the alert is modal: only the finger put down before it";
  h.taper(240, 192, 2);  // its one button closes it
  EXPECT_TRUE(h.app().systeme().alertes_ouvertes.empty());
  EXPECT_FALSE(h.texte_visible("Nouveau defi !"));
  h.taper(100, 100, 2);
  EXPECT_EQ(s.compte("debut clic"), 2);
}

TEST(Demarrage, MissingSettingsAreNotedAndTheFeatureDoesNothing) {
  test::Harnais h;
  h.demarrer();
  reglages::definir("push_hote", "");
  h.app().push().recevoir({"remoteRegistration", "jeton", ""});
  h.images(2);
  h.images(2);
  EXPECT_EQ(h.app().reseau().en_cours(), 0u);
  EXPECT_EQ(h.lignes_contenant("TARVEX : reglage absent : push_hote"), 1);
}

// The binary itself: headless frames, a screenshot, the help and a clear line without a display.
TEST(Programme, CommandLine) {
  const std::string docs = test::dossier_temporaire("oribelle-cli");
  const std::string png = docs + "/ecran.png";
  const std::string base = std::string(ORIBELLE_BINAIRE) + " --resources " + ORIBELLE_RES_DIR + " --documents " + docs;
  EXPECT_EQ(
      std::system((base + " --headless --frames 5 --window 1138x640 --screenshot " + png + " >/dev/null").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(png));
  EXPECT_EQ(std::system((std::string(ORIBELLE_BINAIRE) + " --help | grep -q -- --headless").c_str()), 0);
  EXPECT_NE(std::system((base + " --frames nope >/dev/null 2>&1").c_str()), 0);
  const std::string sans_ecran = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + base;
  EXPECT_EQ(std::system((sans_ecran + " 2>&1 | grep -q 'xvfb-run'").c_str()), 0) << "one clear line";
  EXPECT_EQ(WEXITSTATUS(std::system((sans_ecran + " >/dev/null 2>&1").c_str())), 3);
  std::filesystem::remove_all(docs);
}

// ---- the command line: a refusal is one line on standard error, naming the option, and exit code 2 ----

std::string lire_tout(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Refus {
  const char* nom;
  const char* arguments;  // as the shell reads them
  const char* option;     // named in the line
};

class LigneDeCommande : public ::testing::TestWithParam<Refus> {};

TEST_P(LigneDeCommande, IsRefusedWithOneLineOnStandardErrorAndCode2) {
  const auto& c = GetParam();
  const std::string docs = test::dossier_temporaire("oribelle-refus");
  const std::string sortie = docs + "/sortie", erreurs = docs + "/erreurs";
  const std::string commande = std::string(ORIBELLE_BINAIRE) + " --headless --frames 1 --resources " +
                               ORIBELLE_RES_DIR + " --documents " + docs + " " + c.arguments + " >" + sortie + " 2>" +
                               erreurs;
  const int statut = std::system(commande.c_str());
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 2);
  EXPECT_EQ(lire_tout(sortie), "");
  const std::string e = lire_tout(erreurs);
  EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
  EXPECT_EQ(e.rfind("oribelle : ", 0), 0u) << e;
  EXPECT_NE(e.find(c.option), std::string::npos) << e;
  std::filesystem::remove_all(docs);
}

INSTANTIATE_TEST_SUITE_P(Refus, LigneDeCommande,
                         ::testing::Values(Refus{"FenetreATroisDimensions", "--window 960x640x3", "--window"},
                                           Refus{"FenetreNulle", "--window 0x0", "--window"},
                                           Refus{"FenetreTropPetite", "--window 40x30", "--window"},
                                           Refus{"FenetreNegative", "--window -960x640", "--window"},
                                           Refus{"FenetreEnLettres", "--window grande", "--window"},
                                           Refus{"FenetreSansValeur", "--window", "--window"},
                                           Refus{"PlateformeInconnue", "--platform Windows", "--platform"},
                                           Refus{"DocumentsVide", "--documents ''", "--documents"},
                                           Refus{"RessourcesVide", "--resources ''", "--resources"},
                                           Refus{"ImagesNegatives", "--frames -1", "--frames"},
                                           Refus{"ImagesEnLettres", "--frames nope", "--frames"},
                                           Refus{"OptionInconnue", "--fullscreen", "--fullscreen"}),
                         [](const auto& i) { return std::string(i.param.nom); });

// Error lines go to standard error, ordinary ones to standard output; bytes quoted from a file come out escaped.
TEST(Programme, ErrorLinesGoToStandardErrorAndQuotedBytesAreEscaped) {
  const std::string docs = test::dossier_temporaire("oribelle-flux");
  {
    std::ofstream f(docs + "/sauvegarde", std::ios::binary);
    f << "[\"nil\xff\xfe\x01\x1b[31m";
  }
  const std::string sortie = docs + "/sortie", erreurs = docs + "/erreurs";
  const std::string commande = std::string(ORIBELLE_BINAIRE) + " --headless --frames 3 --resources " +
                               ORIBELLE_RES_DIR + " --documents " + docs + " >" + sortie + " 2>" + erreurs;
  ASSERT_EQ(std::system(commande.c_str()), 0);
  const std::string o = lire_tout(sortie), e = lire_tout(erreurs);
  EXPECT_NE(o.find("capture event : Demarrage Session"), std::string::npos) << o;
  EXPECT_EQ(o.find("ERREUR"), std::string::npos) << o;
  EXPECT_NE(e.find("ERREUR TARVEX : sauvegarde illisible ("), std::string::npos) << e;
  std::istringstream lignes(e);
  for (std::string l; std::getline(lignes, l);) EXPECT_EQ(l.rfind("ERREUR", 0), 0u) << l;
  for (const char brut : {'\xff', '\xfe', '\x01', '\x1b'}) EXPECT_EQ(e.find(brut), std::string::npos);
  EXPECT_NE(e.find("\\xff"), std::string::npos) << e;
  std::filesystem::remove_all(docs);
}

#ifdef ORIBELLE_BENCH_BINAIRE
// `make bench` names the benchmark binary by its path: that path must be the one the build makes.
TEST(Programme, MakeBenchRunsTheBenchmarkBinaryWhereItIsBuilt) {
  std::istringstream makefile(lire_tout(std::string(ORIBELLE_SOURCE_DIR) + "/Makefile"));
  std::string commande;
  bool dans_bench = false;
  for (std::string l; std::getline(makefile, l);) {
    if (l.rfind("bench:", 0) == 0) {
      dans_bench = true;
    } else if (dans_bench && !l.empty() && l[0] == '\t') {
      commande = l.substr(1);
      break;
    }
  }
  ASSERT_FALSE(commande.empty());
  const std::string chemin = commande.substr(0, commande.find(' '));
  const auto binaire = std::filesystem::path(ORIBELLE_SOURCE_DIR) / chemin;
  ASSERT_TRUE(std::filesystem::exists(binaire)) << chemin;
  EXPECT_TRUE(std::filesystem::equivalent(binaire, ORIBELLE_BENCH_BINAIRE)) << chemin;
  EXPECT_EQ(std::system((binaire.string() + " --benchmark_list_tests >/dev/null").c_str()), 0);
}
#endif

// The sanitizer run checks leaks; what it lets pass names system libraries only, each with its reason.
TEST(Programme, LeakSuppressionsNameOnlySystemLibrariesEachWithAComment) {
  std::istringstream f(lire_tout(std::string(ORIBELLE_SOURCE_DIR) + "/tests/lsan.supp"));
  bool commentaire = false;
  int regles = 0;
  for (std::string l; std::getline(f, l);) {
    if (l.empty()) {
      commentaire = false;
    } else if (l[0] == '#') {
      commentaire = true;
    } else {
      ++regles;
      EXPECT_TRUE(commentaire) << l << ": no comment says why";
      ASSERT_EQ(l.rfind("leak:lib", 0), 0u) << l;
      EXPECT_NE(l.find(".so"), std::string::npos) << l << ": a library, never a function of ours";
    }
  }
  EXPECT_GE(regles, 1);
}

}  // namespace
