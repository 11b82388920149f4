#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "director.hpp"
#include "harnais.hpp"
#include "joueur/joueur.hpp"

namespace {

// Saves are fsynced; on a memory-backed folder the soak measures the game, not the disk.
std::string dossier_documents(const std::string& prefixe) {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) {
    std::string modele = "/dev/shm/" + prefixe + "-XXXXXX";
    if (::mkdtemp(modele.data()) != nullptr) return modele;
  }
  return test::dossier_temporaire(prefixe);
}

struct Dossier {
  explicit Dossier(const std::string& prefixe) : chemin(dossier_documents(prefixe)) {}
  ~Dossier() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  std::string chemin;
};

autojeu::Reglages reglages(const std::string& documents, int parties, std::uint64_t graine, double justes = 0.6) {
  autojeu::Reglages r;
  r.ressources = ORIBELLE_RES_DIR;
  r.documents = documents;
  r.parties = parties;
  r.graine = graine;
  r.justes = justes;
  return r;
}

std::string lire(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The program itself, its output in a file; its exit code.
int lancer_autojeu(const std::vector<std::string>& args, const std::string& sortie) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(ORIBELLE_AUTOJEU)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (std::FILE* f = std::freopen(sortie.c_str(), "w", stdout)) (void)f;
    if (std::FILE* f = std::freopen((sortie + ".err").c_str(), "w", stderr)) (void)f;
    ::execv(ORIBELLE_AUTOJEU, argv.data());
    ::_exit(127);
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// What the allocator holds for the program: unlike the resident size, free of the heap's high-water mark.
[[maybe_unused]] long memoire_en_usage_ko() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

}  // namespace

// The program: one line per game, the closing count, and a non-zero exit on bad options.
TEST(AutojeuProgramme, PrintsOneLinePerGameAndTheClosingCount) {
  Dossier d("oribelle-autojeu");
  const std::string sortie = d.chemin + "/sortie";
  ASSERT_EQ(lancer_autojeu({"--documents", d.chemin + "/docs", "--parties", "6", "--graine", "4"}, sortie), 0)
      << lire(sortie + ".err");
  std::istringstream lignes(lire(sortie));
  std::string ligne;
  int parties = 0;
  std::string derniere;
  while (std::getline(lignes, ligne)) {
    if (ligne.rfind("partie ", 0) == 0) {
      ++parties;
      EXPECT_NE(ligne.find(" questions"), std::string::npos) << ligne;
      EXPECT_TRUE(ligne.find("challenge") != std::string::npos || ligne.find("blitz") != std::string::npos) << ligne;
    }
    derniere = ligne;
  }
  EXPECT_EQ(parties, 6);
  EXPECT_EQ(derniere, "6 parties, 0 fautes");
}

TEST(AutojeuProgramme, TheSameSeedPlaysTheSameGames) {
  Dossier a("oribelle-autojeu"), b("oribelle-autojeu");
  for (const auto* d : {&a, &b})
    ASSERT_EQ(
        lancer_autojeu({"--documents", d->chemin + "/docs", "--parties", "8", "--graine", "21"}, d->chemin + "/s"), 0);
  EXPECT_EQ(lire(a.chemin + "/s"), lire(b.chemin + "/s"));
  EXPECT_FALSE(lire(a.chemin + "/s").empty());
}

// The save in place of a file: read by the game's storage layer, set aside, and a game plays to its end.
TEST(AutojeuProgramme, ASaveThatIsNoFileIsSetAsideAndTheGamesGoOn) {
  struct Cas {
    const char* nom;
    std::function<void(const std::string&)> preparer;
  };
  const Cas cas[] = {
      {"LienVersDevZero", [](const std::string& c) { std::filesystem::create_symlink("/dev/zero", c); }},
      {"Tube", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); }},
      {"Enorme", [](const std::string& c) { std::ofstream(c) << std::string(3u << 20, '['); }},
  };
  for (const auto& c : cas) {
    Dossier d("oribelle-autojeu");
    const std::string docs = d.chemin + "/docs", sortie = d.chemin + "/sortie";
    std::filesystem::create_directories(docs);
    c.preparer(docs + "/sauvegarde");
    ASSERT_EQ(lancer_autojeu({"--documents", docs, "--parties", "1", "--graine", "5"}, sortie), 0)
        << c.nom << ": " << lire(sortie + ".err");
    EXPECT_NE(lire(sortie).find("1 parties, 0 fautes"), std::string::npos) << c.nom;
    int de_cote = 0;
    for (const auto& e : std::filesystem::directory_iterator(docs))
      de_cote += e.path().filename().string().rfind("sauvegarde.illisible-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(de_cote, 1) << c.nom;
    EXPECT_TRUE(nlohmann::json::parse(lire(docs + "/sauvegarde"), nullptr, false).is_array()) << c.nom;
  }
}

// Stopped by SIGTERM, the player quits the game as a person would, prints its summary and leaves a whole save.
TEST(AutojeuProgramme, SigtermEndsCleanly) {
  Dossier d("oribelle-autojeu");
  const std::string docs = d.chemin + "/docs", sortie = d.chemin + "/sortie";
  std::filesystem::create_directories(docs);
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (std::FILE* f = std::freopen(sortie.c_str(), "w", stdout)) (void)f;
    ::execl(ORIBELLE_AUTOJEU, ORIBELLE_AUTOJEU, "--documents", docs.c_str(), "--parties", "100000", "--graine", "3",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(pid, 0);
  // Once it has saved, it is playing.
  for (int i = 0; i < 600 && !std::filesystem::exists(docs + "/sauvegarde"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  ::kill(pid, SIGTERM);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut)) << "ended by the signal itself, status " << statut;
  EXPECT_EQ(WEXITSTATUS(statut), 0);
  const std::string dit = lire(sortie);
  EXPECT_NE(dit.find("arret demande\n"), std::string::npos) << dit;
  EXPECT_NE(dit.find("parties, 0 fautes\n"), std::string::npos) << dit;
  const auto j = nlohmann::json::parse(lire(docs + "/sauvegarde"), nullptr, false);
  ASSERT_TRUE(j.is_array());
  EXPECT_EQ(j.size(), 16u);
}

TEST(AutojeuProgramme, BadOptionsAreRefusedWithOneLine) {
  const std::vector<std::vector<std::string>> cas = {
      {"--parties", "-3"}, {"--parties", "dix"}, {"--justes", "1.5"}, {"--justes", "x"}, {"--graine", "1e3"},
      {"--window", "800"}, {"--window", "0x0"},  {"--inconnue", "1"}, {"--parties"},
  };
  Dossier d("oribelle-autojeu");
  for (const auto& args : cas) {
    const std::string sortie = d.chemin + "/sortie";
    EXPECT_EQ(lancer_autojeu(args, sortie), 2) << args[0];
    const std::string err = lire(sortie + ".err");
    EXPECT_NE(err.find("oribelle_autojeu : "), std::string::npos) << args[0];
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// The checks can fail: each counter pushed past its bounds is named.
TEST(AutojeuInvariants, ACounterOutOfItsBoundsIsNamed) {
  struct Cas {
    int Director::*champ;
    int valeur;
    const char* nom;
  };
  const Cas cas[] = {
      {&Director::trefles, -1, "trefles"},       {&Director::trefles, 8, "trefles"},
      {&Director::couronnes, 6, "couronnes"},    {&Director::nombre_joker, 4, "jokers"},
      {&Director::nombre_indice, -1, "indices"}, {&Director::nombre_fuir, 4, "fuites"},
      {&Director::checks, -2, "checks"},         {&Director::numero_blitz_question, 9, "blitz"},
  };
  Dossier d("oribelle-autojeu");
  autojeu::Joueur j(reglages(d.chemin, 1, 5));
  j.demarrer();
  ASSERT_EQ(j.verifier(), "");
  Director& dir = j.jeu()->regisseur->director();
  for (const auto& c : cas) {
    const int avant = dir.*c.champ;
    dir.*c.champ = c.valeur;
    EXPECT_NE(j.verifier().find(c.nom), std::string::npos) << c.nom << " " << c.valeur;
    dir.*c.champ = avant;
    EXPECT_EQ(j.verifier(), "");
  }
}

TEST(AutojeuInvariants, ARecordThatGoesDownOrASaveThatCannotContinueIsCaught) {
  Dossier d("oribelle-autojeu");
  autojeu::Joueur j(reglages(d.chemin, 1, 6, 0.9));
  ASSERT_TRUE(j.jouer_une_partie()) << j.faute();
  ASSERT_EQ(j.verifier(), "");
  Director& dir = j.jeu()->regisseur->director();
  ASSERT_TRUE(dir.records);
  const auto& r = j.resultats().front();
  auto entree = dir.records->get(r.mode).dico()->get(r.theme).liste();
  ASSERT_TRUE(entree);
  const tarvex::Valeur meilleur = entree->at(1);
  entree->set(1, meilleur.entier() - 1);
  EXPECT_NE(j.verifier().find("record en baisse"), std::string::npos);
  entree->set(1, meilleur);

  std::ofstream(d.chemin + "/sauvegarde") << R"(["moderne",2,0,5,1,1,1,"nil",false,[],[],"moyen",0,0,{},0])";
  EXPECT_NE(j.verifier().find("sans listes"), std::string::npos);
  std::ofstream(d.chemin + "/sauvegarde") << R"(["moderne",2,0,5,1)";
  EXPECT_NE(j.verifier().find("illisible"), std::string::npos);
}

// Soak: 300 games in three runs of 100, across every era and both modes, with menus, aids and quits, no fault.
class AutojeuEndurance : public ::testing::TestWithParam<int> {};

TEST_P(AutojeuEndurance, AHundredGamesWithoutAFault) {
  Dossier d("oribelle-soak");
  autojeu::Joueur j(reglages(d.chemin, 100, 2024 + static_cast<std::uint64_t>(GetParam()), 0.6));
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(j.jouer(), "");
  const auto duree = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  EXPECT_EQ(j.parties_jouees(), 100);
  std::set<std::string> vus;
  for (const auto& r : j.resultats()) vus.insert(r.mode + " " + r.theme);
  EXPECT_EQ(vus.size(), 8u) << "every era in both modes";
  for (const char* g : {"lancer joker", "lancer indice", "fuir question", "retour menu", "quitter"})
    EXPECT_GT(j.gestes().count(g) != 0 ? j.gestes().at(g) : 0, 0) << g;
  std::printf("soak : %d parties, %ld questions, %d redemarrages en %.1f s\n", j.parties_jouees(), j.questions_vues(),
              j.redemarrages(), duree);
}

INSTANTIATE_TEST_SUITE_P(Tranches, AutojeuEndurance, ::testing::Range(0, 3));

// Growth: the memory in use after the games 41 to 50 is within 400 kB of that after the games 21 to 30, the
// lowest of each ten (a game ends on one of a few screens, each holding its own). The resident size would keep
// the heap's high-water mark, which the mix of screens and eras (drawn by the seed and by the frames' timing)
// reaches at a different game from one machine to the next; the bytes in use do not. A leak of 40 kB a game
// shows as about 800 kB.
constexpr std::uint64_t graine_croissance = 3;
TEST(AutojeuCroissance, MemoryDoesNotGrowWithPlay) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine";
#else
  Dossier d("oribelle-croissance");
  auto r = reglages(d.chemin, 50, graine_croissance, 0.6);
  r.part_quitter = 0;  // one process, one application: a restart would give the memory back
  autojeu::Joueur j(r);
  // Each era's scenery is kept once loaded: the first four games meet every era, in both modes.
  const char* const premieres[][2] = {
      {"antique", "challenge"}, {"medieval", "blitz"}, {"moderne", "challenge"}, {"contemporain", "blitz"}};
  std::vector<long> releves;  // after each game
  std::string suite;
  for (int i = 1; i <= 50; ++i) {
    if (i <= 4) {
      j.imposer(premieres[i - 1][0], premieres[i - 1][1]);
    } else {
      j.imposer("", "");
    }
    ASSERT_TRUE(j.jouer_une_partie()) << j.faute();
    releves.push_back(memoire_en_usage_ko());
    suite += " " + std::to_string(releves.back());
  }
  const long avant = *std::min_element(releves.begin() + 20, releves.begin() + 30);
  const long apres = *std::min_element(releves.begin() + 40, releves.end());
  ASSERT_GT(avant, 0);
  EXPECT_LE(apres - avant, 400) << "ko in use after each game:" << suite;
#endif
}

namespace {

// Theme of the game in progress in the save, empty when none or unreadable.
std::string theme_sauve(const std::string& documents) {
  const auto j = nlohmann::json::parse(lire(documents + "/sauvegarde"), nullptr, false);
  return j.is_array() && !j.empty() && j[0].is_string() ? j[0].get<std::string>() : std::string();
}

// A child plays and is killed at a random moment; a fresh start must continue the game and end it.
void tuer_et_reprendre(const std::string& documents, std::mt19937& alea, int numero) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string graine = std::to_string(numero);
    if (std::FILE* f = std::freopen("/dev/null", "w", stdout)) (void)f;
    ::execl(ORIBELLE_AUTOJEU, ORIBELLE_AUTOJEU, "--documents", documents.c_str(), "--parties", "100000", "--graine",
            graine.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(30, 400)(alea)));
  ::kill(pid, SIGKILL);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  ASSERT_TRUE(WIFSIGNALED(statut)) << "kill " << numero << ": the child ended by itself, status " << statut;

  const std::string en_cours = theme_sauve(documents);
  autojeu::Joueur j(reglages(documents, 1, static_cast<std::uint64_t>(numero), 0.5));
  ASSERT_TRUE(j.jouer_une_partie()) << "kill " << numero << ": " << j.faute();
  if (!en_cours.empty()) {
    EXPECT_EQ(j.resultats().front().theme, en_cours) << "kill " << numero << ": not continued";
  }
  j.quitter();
}

}  // namespace

// 200 kills in four slices of 50, so that ctest can spread them.
class AutojeuTuer : public ::testing::TestWithParam<int> {};

TEST_P(AutojeuTuer, KilledAtRandomMomentsTheGameContinuesAndEnds) {
  Dossier d("oribelle-tuer");
  std::mt19937 alea(static_cast<unsigned>(1000 + GetParam()));
  for (int i = 0; i < 50; ++i) {
    tuer_et_reprendre(d.chemin, alea, GetParam() * 50 + i);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Tranches, AutojeuTuer, ::testing::Range(0, 4));

// Between two runs the save is replaced by a damaged one: the next start copes and a game ends normally.
TEST(AutojeuSauvegardesAbimees, AFreshStartPlaysOnAfterADamagedSave) {
  const std::vector<std::string> abimees = {
      R"(["antique",3,0,5,1,)",
      "pas du json",
      R"({"bdd":"antique"} )",
      "",
      std::string("\x00\xff\x13[\"moderne\"", 13),
      R"(["moderne",0,-1,8,4,6,4,"nil",false,["good"],["facile"],"difficile",-5,-1,{},-3])",
      R"(["medieval",3,2,6,2,4,2,{"facile":[1,2],"moyen":"x","difficile":[999999,-4,"a"]},true,[],[],"moyen",0,0,{},0])",
      R"(["Antique",3,2,6,2,4,2,"nil",false,[],[],"moyen",0,0,{"challenge":{"antique":[-7]},"blitz":7},0])",
  };
  Dossier d("oribelle-abimees");
  std::mt19937 alea(99);
  int numero = 0;
  for (const auto& contenu : abimees) {
    tuer_et_reprendre(d.chemin, alea, 500 + numero);
    ASSERT_FALSE(HasFatalFailure());
    std::ofstream(d.chemin + "/sauvegarde", std::ios::binary | std::ios::trunc) << contenu;
    autojeu::Joueur j(reglages(d.chemin, 1, static_cast<std::uint64_t>(600 + numero), 0.5));
    EXPECT_TRUE(j.jouer_une_partie()) << "save " << numero << ": " << j.faute();
    ++numero;
  }
}
