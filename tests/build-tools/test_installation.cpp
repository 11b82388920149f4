/*
 * Installs the build once with CMake under a temporary prefix, then checks the result from
 * outside: copied resources, desktop entry, icons, packaged documents and the behaviour of the
 * installed program. The fixture keeps the prefix, the exit code and the log in static members,
 * and each test first asserts that the install succeeded. Checks run shell commands through
 * executer, send their output to a file and read it back with lire. Those output files sit beside
 * the prefix, not in it, so the installed tree stays as CMake left it. The validators and zcat
 * must be on the path.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "harnais.hpp"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string and no exception, so a missing file shows up
// as a failed check in the caller.
std::string lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Makes the path a single word for the shell, spaces included. The path itself must hold no single
// quote.
std::string entre_guillemets(const fs::path& p) { return "'" + p.string() + "'"; }

// std::system returns a wait status, not an exit code, so the code has to be extracted. If the
// shell did not exit normally, the result is -1, which no exit code can equal.
int executer(const std::string& commande) {
  const int statut = std::system(commande.c_str());
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

// Width and height from a PNG's header chunk, or {0, 0} if the file is no PNG.
std::pair<int, int> taille_png(const fs::path& fichier) {
  const std::string o = lire(fichier);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
  // width, 4 of height. The size test comes first because the reads below index without a check.
  if (o.size() < 24 || o.compare(1, 3, "PNG") != 0 || o.compare(12, 4, "IHDR") != 0) return {0, 0};
  const auto mot = [&](std::size_t i) {
    int v = 0;
    // PNG numbers are big-endian: the bytes 0, 0, 2, 0 give 0, 0, 2, then 2 * 256 + 0 = 512.
    // Without the cast, a byte from 128 up would count as negative where char is signed.
    for (std::size_t k = i; k < i + 4; ++k) v = v * 256 + static_cast<unsigned char>(o[k]);
    return v;
  };
  return {mot(16), mot(20)};
}

// One install of this build under a temporary prefix, shared by the cases below.
class Installation : public ::testing::Test {
 protected:
  // Runs once before the first test of the class, as installing for each test would repeat the
  // same work. It records the outcome and asserts nothing; SetUp then fails each test with the log
  // as explanation.
  static void SetUpTestSuite() {
    prefixe_ = test::dossier_temporaire("oribelle-prefixe");
    const std::string journal = prefixe_ + ".journal";
    code_installation_ = executer(std::string(ORIBELLE_CMAKE) + " --install " + entre_guillemets(ORIBELLE_BUILD_DIR) +
                                  " --prefix " + entre_guillemets(prefixe_) + " >" + journal + " 2>&1");
    journal_installation_ = lire(journal);
    fs::remove(journal);
  }
  static void TearDownTestSuite() { fs::remove_all(prefixe_); }

  void SetUp() override { ASSERT_EQ(code_installation_, 0) << journal_installation_; }

  static fs::path prefixe() { return prefixe_; }

 private:
  static inline std::string prefixe_;
  static inline std::string journal_installation_;
  // Starts as a failure, so the tests cannot pass if the install command was never run.
  static inline int code_installation_ = -1;
};

TEST_F(Installation, PutsEveryResourceBesideTheProgram) {
  const fs::path programme = prefixe() / "games/oribelle";
  ASSERT_TRUE(fs::is_regular_file(programme));
  EXPECT_NE(fs::status(programme).permissions() & fs::perms::owner_exec, fs::perms::none);
  const fs::path res(ORIBELLE_RES_DIR), installees = prefixe() / "share/oribelle";
  int fichiers = 0;
  // Walks the source folder and looks for each file in the installed one, so a forgotten file is
  // caught but an extra installed file is not. Contents are compared by size alone.
  for (const auto& e : fs::recursive_directory_iterator(res)) {
    if (!e.is_regular_file()) continue;
    ++fichiers;
    const fs::path copie = installees / fs::relative(e.path(), res);
    ASSERT_TRUE(fs::is_regular_file(copie)) << copie;
    EXPECT_EQ(fs::file_size(copie), e.file_size()) << copie;
  }
  // The loop above would also pass on an empty source folder; this lower bound rules that out.
  EXPECT_GT(fichiers, 100) << "pictures, sounds, fonts, databases and settings";
  for (const char* f : {"reglages.json", "Polices/ComicNeue-Bold.otf", "Donnees"}) {
    EXPECT_TRUE(fs::exists(installees / f)) << f;
  }
}

TEST_F(Installation, DesktopEntryIsValidAndNamesTheGameInFrenchAndEnglish) {
  const fs::path entree = prefixe() / "share/applications/oribelle.desktop";
  ASSERT_TRUE(fs::is_regular_file(entree));
  const std::string sortie = prefixe().string() + ".validation";
  EXPECT_EQ(executer("desktop-file-validate " + entre_guillemets(entree) + " >" + sortie + " 2>&1"), 0) << lire(sortie);
  // Game;Education; are two main categories on purpose: the validator only hints at it.
  const std::string remarques = lire(sortie);
  EXPECT_EQ(remarques.find("error:"), std::string::npos) << remarques;
  EXPECT_EQ(remarques.find("warning:"), std::string::npos) << remarques;
  fs::remove(sortie);
  const std::string texte = lire(entree);
  // The newlines on both sides demand a whole line: without the first, "Name=" could also match
  // the end of "GenericName=".
  for (const char* ligne : {"\nName=Oribelle\n", "\nName[fr]=Oribelle\n", "\nGenericName=History quiz\n",
                            "\nGenericName[fr]=Quiz d'histoire\n", "\nCategories=Game;Education;\n",
                            "\nExec=oribelle\n", "\nIcon=oribelle\n"}) {
    EXPECT_NE(texte.find(ligne), std::string::npos) << ligne;
  }
}

TEST_F(Installation, IconsAtTheUsualSizes) {
  const fs::path theme = prefixe() / "share/icons/hicolor";
  for (const int n : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const fs::path png = theme / (std::to_string(n) + "x" + std::to_string(n)) / "apps/oribelle.png";
    // A missing or damaged icon yields {0, 0} from taille_png and so fails here too.
    EXPECT_EQ(taille_png(png), std::make_pair(n, n)) << png;
  }
  const std::string svg = lire(theme / "scalable/apps/oribelle.svg");
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  EXPECT_NE(svg.find("viewBox="), std::string::npos) << "scales to any size";
}

// The manual page, the AppStream entry and the package's documents, compressed as Debian wants them.
TEST_F(Installation, ManualPageAppStreamEntryAndPackageDocuments) {
  for (const char* gz : {"share/man/man6/oribelle.6.gz", "share/doc/oribelle/changelog.gz"}) {
    const std::string o = lire(prefixe() / gz);
    // A gzip header is 10 bytes long; the length is asserted first because substr throws when its
    // start lies beyond the end.
    ASSERT_GE(o.size(), 10U) << gz;
    EXPECT_EQ(o.substr(0, 2), "\x1f\x8b") << gz << " is gzip";
    // Bytes 4 to 7 hold the modification time. The expected value is built with a count, since a
    // literal of null characters would convert to an empty string.
    EXPECT_EQ(o.substr(4, 4), std::string(4, '\0')) << gz << " holds no time stamp (gzip -n)";
  }
  const std::string sortie = prefixe().string() + ".man";
  EXPECT_EQ(executer("zcat " + entre_guillemets(prefixe() / "share/man/man6/oribelle.6.gz") + " >" + sortie), 0);
  EXPECT_NE(lire(sortie).find(std::string("Oribelle ") + ORIBELLE_VERSION), std::string::npos);
  EXPECT_EQ(executer("zcat " + entre_guillemets(prefixe() / "share/doc/oribelle/changelog.gz") + " >" + sortie), 0);
  // The first entry of the changelog must be for the version being built, so raising the version
  // calls for a new entry at the top.
  EXPECT_EQ(lire(sortie).rfind(std::string("oribelle (") + ORIBELLE_VERSION + ") ", 0), 0U) << lire(sortie);
  const fs::path metainfo = prefixe() / "share/metainfo/fr.oribelle.oribelle.metainfo.xml";
  EXPECT_EQ(executer("appstreamcli validate --no-net " + entre_guillemets(metainfo) + " >" + sortie + " 2>&1"), 0)
      << lire(sortie);
  EXPECT_NE(lire(metainfo).find(std::string("<release version=\"") + ORIBELLE_VERSION + "\""), std::string::npos);
  fs::remove(sortie);
  EXPECT_EQ(lire(prefixe() / "share/doc/oribelle/copyright")
                .rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
            0U);
}

TEST_F(Installation, VersionIsPrinted) {
  const std::string sortie = prefixe().string() + ".version";
  EXPECT_EQ(executer(entre_guillemets(prefixe() / "games/oribelle") + " --version >" + sortie + " 2>&1"), 0);
  // Standard error goes to the same file, so this exact comparison also proves that nothing was
  // printed there.
  EXPECT_EQ(lire(sortie), std::string("oribelle ") + ORIBELLE_VERSION + "\n");
  EXPECT_NE(std::string(ORIBELLE_VERSION).find('.'), std::string::npos);
  fs::remove(sortie);
}

// Without --resources or --documents, from a folder that is neither the program's nor the build's: the
// installed program and the build's own both show and log exactly what the build's program does when told its
// folders, keep their documents in the user's data folder and leave the working directory alone.
TEST_F(Installation, StartsFromAnyFolderAndKeepsDocumentsInTheUserDataFolder) {
  const std::string options = " --headless --frames 30 --screenshot ecran.png";
  const fs::path reference = test::dossier_temporaire("oribelle-reference");
  // The relative names ecran.png, docs, sortie and erreurs all land in reference because of the
  // cd. This must succeed, as both runs below are compared with its files.
  ASSERT_EQ(executer("cd " + entre_guillemets(reference) + " && " + entre_guillemets(ORIBELLE_BINAIRE) + options +
                     " --resources " + entre_guillemets(ORIBELLE_RES_DIR) + " --documents docs >sortie 2>erreurs"),
            0);
  struct Cas {
    const char* nom;
    fs::path programme;
  };
  const std::array<Cas, 2> cas{{{"installed", prefixe() / "games/oribelle"}, {"build tree", ORIBELLE_BINAIRE}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const fs::path ailleurs = test::dossier_temporaire("oribelle-ailleurs");
    const fs::path maison = test::dossier_temporaire("oribelle-maison");
    // The logs get a folder of their own: written to ailleurs, they would appear in the listing
    // that must show the screenshot alone.
    const fs::path journaux = test::dossier_temporaire("oribelle-journaux");
    // XDG_DATA_HOME takes precedence over HOME by the XDG convention, so a value set by the caller
    // is removed; the documents then go under .local/share in the temporary home.
    const std::string commande = "cd " + entre_guillemets(ailleurs) +
                                 " && env -u XDG_DATA_HOME HOME=" + entre_guillemets(maison) + " " +
                                 entre_guillemets(c.programme) + options + " >" +
                                 entre_guillemets(journaux / "sortie") + " 2>" + entre_guillemets(journaux / "erreurs");
    EXPECT_EQ(executer(commande), 0);
    const std::string sortie = lire(journaux / "sortie");
    EXPECT_NE(sortie.find("capture event : Demarrage Session"), std::string::npos) << sortie;
    EXPECT_EQ(sortie, lire(reference / "sortie"));
    EXPECT_EQ(lire(journaux / "erreurs"), lire(reference / "erreurs")) << "no missing picture, sound or font";
    // Compared inside EXPECT_TRUE so that a difference does not print two whole PNG files into the
    // test log.
    EXPECT_TRUE(lire(ailleurs / "ecran.png") == lire(reference / "ecran.png")) << "the same screen, drawn in full";
    std::set<std::string> laisses;
    for (const auto& e : fs::directory_iterator(ailleurs)) laisses.insert(e.path().filename().string());
    EXPECT_EQ(laisses, std::set<std::string>{"ecran.png"}) << "the screenshot asked for, nothing else";
    const fs::path documents = maison / ".local/share/oribelle/Oribelle";
    EXPECT_TRUE(fs::is_regular_file(documents / "firstplay")) << "the first start is remembered there";
    for (const auto& d : {ailleurs, maison, journaux}) fs::remove_all(d);
  }
  fs::remove_all(reference);
}

}  // namespace
