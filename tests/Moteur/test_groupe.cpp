#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Moteur/affichage.hpp"

namespace {

// Inserting behind a child puts the new one just before it in the drawing order; a reference that is not a child
// puts it on top. A child moved in again is taken out of its old place first.
TEST(GroupeOrdre, InsertedBehindAChildOrOnTop) {
  struct Cas {
    const char* nom;
    int repere;              // index of the reference among a, b, c; -1: none; 3: an object outside the group
    std::vector<int> ordre;  // a, b, c = 0, 1, 2; the new one = 9
  };
  for (const Cas& c : {Cas{"behind the first", 0, {9, 0, 1, 2}}, Cas{"behind the middle", 1, {0, 9, 1, 2}},
                       Cas{"behind the last", 2, {0, 1, 9, 2}}, Cas{"no reference", -1, {0, 1, 2, 9}},
                       Cas{"a stranger", 3, {0, 1, 2, 9}}}) {
    moteur::Groupe g;
    std::vector<moteur::ObjetRef> enfants;
    for (int i = 0; i < 3; ++i) {
      enfants.push_back(std::make_shared<moteur::Groupe>());
      g.inserer(enfants.back());
    }
    const auto etranger = std::make_shared<moteur::Groupe>();
    const auto nouveau = std::make_shared<moteur::Groupe>();
    const moteur::ObjetAffichage* repere = c.repere < 0    ? nullptr
                                           : c.repere == 3 ? etranger.get()
                                                           : enfants[static_cast<std::size_t>(c.repere)].get();
    g.inserer_sous(nouveau, repere);
    g.inserer_sous(nouveau, repere);  // again: still one place
    std::vector<int> ordre;
    for (const auto& e : g.enfants()) {
      const auto it = std::find(enfants.begin(), enfants.end(), e);
      ordre.push_back(it == enfants.end() ? 9 : static_cast<int>(it - enfants.begin()));
    }
    EXPECT_EQ(ordre, c.ordre) << c.nom;
  }
}

// A group that dies leaves its children without a parent: removing one later touches nothing.
TEST(GroupeOrdre, ChildrenOutliveTheirGroup) {
  const auto enfant = std::make_shared<moteur::Groupe>();
  {
    auto g = std::make_shared<moteur::Groupe>();
    g->inserer(enfant);
  }
  enfant->retirer();
  enfant->devant();
  EXPECT_TRUE(enfant->retire());
  moteur::Groupe autre;
  autre.inserer(enfant);
  EXPECT_EQ(autre.enfants().size(), 1U);
}

}  // namespace
