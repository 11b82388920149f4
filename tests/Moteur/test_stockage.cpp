#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Moteur/stockage.hpp"
#include "harnais.hpp"

namespace {

namespace fs = std::filesystem;

void ecrire(const std::string& fichier, const std::string& contenu) {
  std::ofstream(fichier, std::ios::binary | std::ios::trunc) << contenu;
}

// A process id that no longer runs.
pid_t pid_mort() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

}  // namespace

// Only the regular temporary files of processes that no longer run go; the rest is left as it was.
TEST(Stockage, TheTemporaryFilesOfDeadProcessesGoAtStart) {
  test::Harnais h;
  const std::string mort = std::to_string(pid_mort()), vivant = std::to_string(::getpid());
  struct Cas {
    std::string nom;
    bool reste;
  };
  const Cas cas[] = {
      {"sauvegarde.tmp-" + mort, false},
      {"questions_perim_antique_facile.tmp-" + mort, false},
      {"sauvegarde.tmp-" + vivant, true},  // this very process may be writing it
      {"mode.tmp-1", true},                // a process that runs
      {"notes.tmp-abc", true},             // not named after a process
      {"notes", true},
  };
  for (const auto& c : cas) ecrire(h.chemin_document(c.nom), "contenu");
  fs::create_directories(h.chemin_document("dossier.tmp-" + mort));
  h.demarrer();
  for (const auto& c : cas) EXPECT_EQ(fs::exists(h.chemin_document(c.nom)), c.reste) << c.nom;
  EXPECT_TRUE(fs::is_directory(h.chemin_document("dossier.tmp-" + mort))) << "only files are removed";
  EXPECT_EQ(h.lignes_contenant("TARVEX : 2 fichier(s) temporaire(s) d'ecritures interrompues retire(s)"), 1);
}

// A file longer than the bound is refused with its reason, never read in part; devices are never read.
TEST(Stockage, ReadingIsBounded) {
  const std::string dossier = test::dossier_temporaire("oribelle-stockage");
  ecrire(dossier + "/dix", "0123456789");
  struct Cas {
    std::string chemin;
    std::size_t taille_max;
    bool lu;
    const char* raison;
  };
  const Cas cas[] = {
      {dossier + "/dix", 10, true, ""},
      {dossier + "/dix", 9, false, "trop grand (plus de 9 octets)"},
      {"/dev/zero", 1u << 20, false, "pas un fichier ordinaire mais un peripherique"},
  };
  for (const auto& c : cas) {
    std::string erreur;
    const auto lu = moteur::Stockage::lire(c.chemin, &erreur, c.taille_max);
    EXPECT_EQ(lu.has_value(), c.lu) << c.chemin << " " << c.taille_max;
    EXPECT_EQ(erreur, c.raison) << c.chemin << " " << c.taille_max;
  }
  fs::remove_all(dossier);
}

// Each failed write is noted for its file until one succeeds; the player is told once per run.
TEST(Stockage, AFailedWriteIsNotedAndToldOnce) {
  test::Harnais h;
  h.demarrer();
  const auto& alertes = h.app().systeme().alertes_ouvertes;
  const std::size_t avant = alertes.size();
  const std::string bloque = h.chemin_document("bloque");
  fs::create_directories(bloque + ".tmp-" + std::to_string(::getpid()) + "/x");
  EXPECT_FALSE(moteur::Stockage::ecrire(bloque, "a"));
  EXPECT_FALSE(moteur::Stockage::ecrire(bloque, "b"));
  EXPECT_TRUE(moteur::Stockage::ecriture_en_echec(bloque));
  EXPECT_FALSE(moteur::Stockage::ecriture_en_echec(h.chemin_document("autre")));
  moteur::Stockage::echec_ecriture("disque plein");  // as the browser's copy reports it
  ASSERT_EQ(alertes.size(), avant + 1);
  EXPECT_EQ(alertes.back().titre, "Progression non enregistree");
  EXPECT_EQ(alertes.back().message, "Sauvegarde impossible : erreur du systeme : Is a directory.");
  EXPECT_EQ(moteur::Stockage::raison_echec(), "disque plein");
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : ecriture impossible : " + bloque), 2);

  fs::remove_all(bloque + ".tmp-" + std::to_string(::getpid()));
  EXPECT_TRUE(moteur::Stockage::ecrire(bloque, "c"));
  EXPECT_FALSE(moteur::Stockage::ecriture_en_echec(bloque)) << "the file on disk is the game's again";
  EXPECT_EQ(alertes.size(), avant + 1);
}

TEST(Stockage, WritingReplacesWholeFilesOnly) {
  const std::string dossier = test::dossier_temporaire("oribelle-stockage");
  const std::string f = dossier + "/fichier";
  EXPECT_FALSE(moteur::Stockage::lire(f).has_value());
  EXPECT_TRUE(moteur::Stockage::ecrire(f, "ancien"));
  EXPECT_TRUE(moteur::Stockage::ajouter(f, " et suite"));
  EXPECT_EQ(moteur::Stockage::lire(f).value(), "ancien et suite");
  EXPECT_FALSE(moteur::Stockage::ecrire(dossier + "/absent/fichier", "x")) << "a failed write is reported";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), std::filesystem::directory_iterator()), 1);
  std::filesystem::remove_all(dossier);
}
