/*
 * Writes, appends to and reads small word files through the file service, comparing the bytes on
 * disk with the list of words returned. A word is stored with one space after it, so splitting
 * gives a last empty element, and an empty file differs from a missing one. Other cases put a
 * folder or a pipe where a word file belongs: reading must answer as if the file were missing, and
 * appending must not replace it with a regular file. The last test sets up the same obstacles
 * before the game starts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "harnais.hpp"

using tarvex::Valeur;

namespace {

namespace fs = std::filesystem;

class Fichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  std::vector<Valeur> recuperer(const std::string& nom) {
    auto l = sonde->demander({"recuperer fichier", nom}).liste();
    // A marker for an absent answer, so that it is not mistaken for the empty list which a missing
    // file gives.
    return l ? l->elements : std::vector<Valeur>{Valeur("<absent>")};
  }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(Fichiers, WordFilesAreWordsEachFollowedByOneSpace) {
  // Taken first because the start may already have printed such lines; the reads below, missing
  // file included, must not add one.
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

// What is added after a file's last word is a word of its own, whether or not the file ended with its blank.
TEST_F(Fichiers, AddingAfterALastWordWithoutItsBlankKeepsBothWords) {
  struct Cas {
    const char* nom;
    const char* avant;  // nullptr: no file
    const char* apres;
  };
  const Cas cas[] = {
      {"no file", nullptr, "5 "},
      {"empty", "", "5 "},
      {"ends with its blank", "3 ", "3 5 "},
      {"no final blank", "3", "3 5 "},
      {"two words, no final blank", "12 3", "12 3 5 "},
      {"a line break at the end", "3\n", "3\n 5 "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // The cases share one file name, so the previous file must go before this case sets up its
    // own, above all for the case with no file.
    std::filesystem::remove(h.chemin_document("questions_perim_antique_facile"));
    if (c.avant != nullptr) h.ecrire_document("questions_perim_antique_facile", c.avant);
    sonde->envoyer({"ajouter dans fichier", "questions_perim_antique_facile", 5});
    EXPECT_EQ(h.lire_document("questions_perim_antique_facile"), c.apres);
  }
}

// Word files that are not regular files read as missing, without blocking, with a line naming the cause.
TEST_F(Fichiers, WordFilesThatAreNotRegularFilesReadAsMissingAndSaySo) {
  struct Cas {
    const char* fichier;
    std::function<void(const std::string&)> preparer;
    const char* cause;
  };
  // Opening a pipe for reading normally blocks until a writer opens it, and none does here, so a
  // service that just opened the path would hang the test.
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
  // Both obstacles are placed before demarrer(), since the test is about what the game meets while
  // it starts.
  fs::create_directory(h.chemin_document("mode"));
  ASSERT_EQ(::mkfifo(h.chemin_document("firstplay").c_str(), 0644), 0);
  h.demarrer();
  h.millisecondes(1050);
  EXPECT_EQ(h.images_de("Graphismes/bouton_jouer.png").size(), 1u);
  // With its file unreadable, the mode is "challenge".
  EXPECT_EQ(h.director().mode, "challenge");
  EXPECT_GE(h.lignes_contenant("ERREUR TARVEX : mode illisible (pas un fichier ordinaire mais un dossier)"), 1);
}

}  // namespace
