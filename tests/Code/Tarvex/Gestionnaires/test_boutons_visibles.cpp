#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "boutons_visibles.hpp"
#include "harnais.hpp"

namespace {

namespace signaux = tarvex::signaux_joueur;

// Every name is written out in full where a screen makes its button: a name in the players' list that no screen
// uses (a typo, a renamed signal) would leave every player waiting for a button that never comes.
TEST(SignauxJoueur, EveryRoleHasItsOwnSignalAndAScreenMakesItsButton) {
  std::string sources;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(std::filesystem::path(ORIBELLE_SOURCE_DIR) / "src" / "Code")) {
    if (e.path().extension() != ".cpp" || e.path().filename() == "boutons_visibles.cpp") continue;
    std::ifstream f(e.path());
    sources.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  std::set<std::string> roles, noms;
  for (const auto& [role, signal] : signaux::tous) {
    EXPECT_TRUE(roles.insert(role).second) << role;
    EXPECT_TRUE(noms.insert(signal).second) << signal << " stands for two roles";
    EXPECT_NE(sources.find('"' + std::string(signal) + '"'), std::string::npos) << role << ": " << signal;
  }
  for (const char* bulle : {"supprimer joker", "supprimer indice"}) {
    EXPECT_NE(sources.find('"' + std::string(bulle) + '"'), std::string::npos) << bulle;
    EXPECT_TRUE(signaux::ferme_un_ecran(bulle)) << bulle;
  }
}

TEST(SignauxJoueur, OnlyWhatCoversTheGameIsClosedFirst) {
  struct Cas {
    const char* signal;
    bool ferme;
  };
  const Cas cas[] = {
      {signaux::fermer_niveau, true},
      {signaux::continuer, true},
      {"supprimer fuir", true},
      {"supprimer", false},
      {"supprimerjoker", false},
      {" supprimer joker", false},
      {signaux::reponse, false},
      {signaux::retour_menu, false},
      {signaux::joker, false},
      {signaux::repondre, false},
      {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(signaux::ferme_un_ecran(c.signal), c.ferme) << '"' << c.signal << '"';
}

}  // namespace
