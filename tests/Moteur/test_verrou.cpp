#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Moteur/verrou.hpp"
#include "harnais.hpp"

namespace {

namespace fs = std::filesystem;

std::string lire(const std::string& fichier) {
  std::ifstream f(fichier, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Every file of the folder with its content.
std::map<std::string, std::string> contenu(const std::string& dossier) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::directory_iterator(dossier)) r[e.path().filename().string()] = lire(e.path().string());
  return r;
}

// The game itself, headless on the folder, its error output in a file.
pid_t lancer_jeu(const std::string& documents, long images, const std::string& erreurs) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (std::FILE* f = std::freopen("/dev/null", "w", stdout)) (void)f;
    if (std::FILE* f = std::freopen(erreurs.c_str(), "w", stderr)) (void)f;
    const std::string n = std::to_string(images);
    ::execl(ORIBELLE_BINAIRE, ORIBELLE_BINAIRE, "--headless", "--frames", n.c_str(), "--resources", ORIBELLE_RES_DIR,
            "--documents", documents.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

int attendre(pid_t pid) {
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

struct Dossier {
  Dossier() : chemin(test::dossier_temporaire("oribelle-verrou")) {}
  ~Dossier() {
    std::error_code ec;
    fs::remove_all(chemin, ec);
  }
  std::string chemin;
};

}  // namespace

// The lock is the process's: taken again by it, refused to another one, and only on that folder.
TEST(Verrou, HeldByOneProcessPerFolder) {
  Dossier a, b;
  ASSERT_TRUE(moteur::Verrou::prendre(a.chemin));
  EXPECT_TRUE(moteur::Verrou::prendre(a.chemin)) << "a restart inside the same process";
  EXPECT_TRUE(moteur::Verrou::prendre(a.chemin + "/.")) << "the same folder spelt otherwise";
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    const bool sur_a = moteur::Verrou::prendre(a.chemin);
    const bool sur_b = moteur::Verrou::prendre(b.chemin);
    ::_exit((sur_a ? 1 : 0) + (sur_b ? 2 : 0));
  }
  EXPECT_EQ(attendre(enfant), 2) << "refused on the folder held, taken on the other";
}

// A second copy on the same documents says so in one line and leaves without writing; once the first is killed,
// the next one starts.
TEST(Verrou, ASecondCopyIsRefusedAndAKilledOneBlocksNothing) {
  Dossier d;
  const std::string erreurs1 = d.chemin + "-1.err", erreurs2 = d.chemin + "-2.err", erreurs3 = d.chemin + "-3.err";
  const pid_t premiere = lancer_jeu(d.chemin, 100000000L, erreurs1);
  ASSERT_GT(premiere, 0);
  // The first copy is at its intro once it has written its first start.
  for (int i = 0; i < 600 && !fs::exists(d.chemin + "/firstplay"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(fs::exists(d.chemin + "/firstplay"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto avant = contenu(d.chemin);

  EXPECT_EQ(attendre(lancer_jeu(d.chemin, 30, erreurs2)), 4);
  const std::string dit = lire(erreurs2);
  EXPECT_EQ(
      dit, "oribelle : une autre copie du jeu est ouverte sur " + d.chemin + " ; celle-ci s'arrete sans rien ecrire\n");
  EXPECT_EQ(contenu(d.chemin), avant) << "nothing written by the refused copy";

  ::kill(premiere, SIGKILL);
  attendre(premiere);
  EXPECT_EQ(attendre(lancer_jeu(d.chemin, 30, erreurs3)), 0);
  EXPECT_EQ(lire(erreurs3).find("une autre copie"), std::string::npos);
  for (const auto& f : {erreurs1, erreurs2, erreurs3}) fs::remove(f);
}
