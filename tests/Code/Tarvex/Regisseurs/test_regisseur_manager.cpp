/*
 * Drives the life cycle of managers by signal: launch, suspend, delete, replace, change and quit,
 * plus the loop run in each frame. The fixture starts a real game, then adds five test managers
 * and a parent-to-children table to its registries. When started, a test manager puts a picture, a
 * text and a timer into the lists of its plug-in, and the signals then act on those lists and on
 * the plug-in's etat. Counters on the managers and a shared start journal show how often and in
 * what order the calls came.
 */
#include <gtest/gtest.h>

#include <functional>

#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"

using tarvex::Valeur;

namespace {

// Shared by the managers of a test and kept outside the fixture, so it survives from one test to
// the next unless SetUp clears it.
std::vector<std::string> journal_demarrages;

// A manager that records its starts and deletions, and puts one picture and one timer on screen.
class Manager_Essai : public tarvex::Manager {
 public:
  Manager_Essai(Director* d, const std::string& nom) : tarvex::Manager(d, nom) {}
  int demarrages = 0, suppressions = 0, minuteur_appels = 0;
  void demarrer_manager() override {
    ++demarrages;
    journal_demarrages.push_back(type);
    auto g = demander({"creer graphisme", "Graphismes/essai.png", 10, 10, 1}).objet_de<tarvex::Brisquet_Affichage>();
    if (g) greffon_manager->liste_graphismes.push_back(g);
    auto texte = std::make_shared<moteur::Texte>("texte de " + type + " ;", "Trebuchet MS", 12);
    moteur::Application::instance().scene().inserer(texte);
    greffon_manager->liste_textes.push_back(texte);
    // The callback holds a raw this, so the manager must outlive its timer. The timer fires every
    // 100 ms and repeats.
    greffon_manager->liste_timer.push_back(animations().minuteur(
        100, [this](moteur::EvenementMinuteur&) { ++minuteur_appels; }, 0));
  }
  void supprimer() override { ++suppressions; }
  void recepteur(const std::string&, const tarvex::Paquet&) override {}
  int tours = 0;
  std::function<void(Manager_Essai&)> a_chaque_tour;
  void boucle() override {
    // Counted before the hook runs, so a hook sees tours == 1 on its first turn.
    ++tours;
    if (a_chaque_tour) a_chaque_tour(*this);
  }
};

class Cycle : public ::testing::Test {
 protected:
  void SetUp() override {
    journal_demarrages.clear();
    h.demarrer();
    auto& r = h.regisseur();
    for (const char* nom : {"racine", "a", "b", "a1", "partage"}) {
      auto m = std::make_shared<Manager_Essai>(&h.director(), nom);
      r.manager[nom] = m;
      r.liste_managers.push_back(m);
      // The plug-in takes a raw pointer to its manager. It must be in place before a launch,
      // because demarrer_manager writes straight into its lists.
      m->greffon_manager = std::make_shared<tarvex::Regisseur_Manager>(m.get());
    }
    // Children start in the order listed here. "partage" stands under both "racine" and "a", which
    // separates work done once per manager from work done once per parent.
    r.esclaves["racine"] = {"a", "b", "partage"};
    r.esclaves["a"] = {"a1", "partage"};
  }
  // Looks in the manager map and not in liste_managers, so the counters stay readable after
  // "quitter jeu" has emptied that list. The cast is unchecked: the name must be that of a
  // Manager_Essai.
  Manager_Essai& m(const std::string& nom) { return static_cast<Manager_Essai&>(*h.regisseur().manager.at(nom)); }
  std::string etat(const std::string& nom) { return m(nom).greffon_manager->etat; }
  test::Sonde& sonde() {
    // Created on first use, after SetUp has started the game. Being declared after h, the probe is
    // destroyed before it.
    if (!sonde_) sonde_ = std::make_unique<test::Sonde>();
    return *sonde_;
  }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde_;
};

TEST_F(Cycle, LaunchRunsChildrenFirstDepthFirstAndASharedChildOnce) {
  sonde().envoyer({"lancer manager", "racine"});
  // "racine" goes down to "a", which starts "a1" and "partage" before itself. Then comes "b";
  // "partage" is already active and is skipped, and "racine" starts last.
  EXPECT_EQ(journal_demarrages, (std::vector<std::string>{"a1", "partage", "a", "b", "racine"}));
  for (const char* n : {"racine", "a", "b", "a1", "partage"}) EXPECT_EQ(etat(n), "actif") << n;
}

TEST_F(Cycle, RelaunchingAnActiveManagerStartsOnlyItsInactiveChildren) {
  sonde().envoyer({"lancer manager", "racine"});
  sonde().envoyer({"supprimer manager", "b"});
  journal_demarrages.clear();
  sonde().envoyer({"lancer manager", "racine"});
  // "racine" is already active and does not start again, but its children are still visited, and
  // "b" is the only inactive one.
  EXPECT_EQ(journal_demarrages, (std::vector<std::string>{"b"}));
}

TEST_F(Cycle, SuspendHidesAndRelaunchShowsAndStartsAgain) {
  sonde().envoyer({"lancer manager", "a"});
  auto image = m("a").greffon_manager->liste_graphismes.at(0);
  auto texte = m("a").greffon_manager->liste_textes.at(0);
  sonde().envoyer({"suspendre manager", "a"});
  EXPECT_EQ(etat("a"), "suspendu");
  EXPECT_EQ(etat("a1"), "suspendu");
  EXPECT_FALSE(image->graph->visible);
  EXPECT_FALSE(texte->visible);
  sonde().envoyer({"lancer manager", "a"});
  EXPECT_TRUE(image->graph->visible);
  EXPECT_TRUE(texte->visible);
  // Coming back from suspension runs demarrer_manager again, which creates another picture and
  // text. The two checked above were taken before the suspension, so they prove that the old ones
  // are shown again.
  EXPECT_EQ(m("a").demarrages, 2);
}

TEST_F(Cycle, DeleteRemovesWhatWasShownKeepsTimersAndCanBeRepeated) {
  sonde().envoyer({"lancer manager", "racine"});
  auto texte = m("a").greffon_manager->liste_textes.at(0);
  h.millisecondes(250);
  const int avant = m("a").minuteur_appels;
  // With a 100 ms period, 250 ms covers the ticks at 100 and 200, hence at least two calls.
  EXPECT_GE(avant, 2);
  sonde().envoyer({"supprimer manager", "racine"});
  EXPECT_EQ(etat("racine"), "inactif");
  EXPECT_TRUE(m("a").greffon_manager->liste_graphismes.empty());
  EXPECT_TRUE(texte->retire());
  EXPECT_FALSE(h.texte_visible("texte de a ;"));
  // "partage" sits under two parents: deleted twice, its own clean-up runs twice.
  EXPECT_EQ(m("partage").suppressions, 2);
  h.millisecondes(250);
  EXPECT_GT(m("a").minuteur_appels, avant) << "deleting does not cancel timers";
  sonde().envoyer({"supprimer manager", "racine"});
  // Deleting an inactive manager is not a no-op: its own supprimer runs again, so that method must
  // bear being called twice.
  EXPECT_EQ(m("racine").suppressions, 2);
}

TEST_F(Cycle, SuspendingBlocksAndHidesButtonsAndRelaunchingBringsThemBack) {
  sonde().envoyer({"lancer manager", "b"});
  auto bouton = m("b")
                    .demander({"creer bouton", "Graphismes/fleche.png", 400, 200, "essai", tarvex::liste(), "court", 1})
                    .objet_de<tarvex::Brisquet_Bouton>();
  ASSERT_TRUE(bouton);
  // The plug-in only blocks, hides or removes buttons found in its list, so the new button has to
  // be put there by hand.
  m("b").greffon_manager->liste_boutons.push_back(bouton);
  sonde().envoyer({"suspendre manager", "b"});
  EXPECT_TRUE(bouton->stop);
  EXPECT_FALSE(bouton->objet()->visible);
  sonde().envoyer({"lancer manager", "b"});
  EXPECT_FALSE(bouton->stop);
  EXPECT_TRUE(bouton->objet()->visible);
  sonde().envoyer({"supprimer manager", "b"});
  EXPECT_TRUE(bouton->graph->remove);
  EXPECT_TRUE(m("b").greffon_manager->liste_boutons.empty());
}

TEST_F(Cycle, ClearCancelsTimersAndRemovesEverythingButKeepsTheState) {
  sonde().envoyer({"lancer manager", "b"});
  // Called directly on the plug-in and not by signal. Unlike "supprimer manager", it stops the
  // timers and leaves etat as it was.
  m("b").greffon_manager->nettoyer();
  const int avant = m("b").minuteur_appels;
  h.millisecondes(300);
  EXPECT_EQ(m("b").minuteur_appels, avant);
  EXPECT_EQ(etat("b"), "actif");
  EXPECT_FALSE(h.texte_visible("texte de b ;"));
  m("b").greffon_manager->nettoyer();  // a second clear with nothing left is harmless
}

TEST_F(Cycle, ReplaceWithItselfDeletesAndLaunchesAfresh) {
  sonde().envoyer({"lancer manager", "a"});
  sonde().envoyer({"supprimer/remplacer manager", "a", "a"});
  EXPECT_EQ(etat("a"), "actif");
  EXPECT_EQ(m("a").demarrages, 2);
  EXPECT_EQ(m("a").suppressions, 1);
  // A single text shows that the deletion came before the new launch's picture and text; left in
  // place, the first text would make two.
  EXPECT_EQ(h.textes("texte de a ;").size(), 1u);
}

TEST_F(Cycle, ChangeSuspendsTheOldAndLaunchesTheNew) {
  sonde().envoyer({"lancer manager", "a"});
  sonde().envoyer({"changer manager", "a", "b"});
  EXPECT_EQ(etat("a"), "suspendu");
  EXPECT_EQ(etat("b"), "actif");
  EXPECT_EQ(h.regisseur().manager_actif, &m("b"));
}

TEST_F(Cycle, AnUnknownNameIsReportedAndChangesNothing) {
  const char* ligne = "ERREUR TARVEX : lancement de manager impossible - pas de manager cible";
  // Counted as a difference, so that the same line logged earlier would not upset the check.
  const int avant = h.lignes_contenant(ligne);
  sonde().envoyer({"lancer manager", "inconnu"});
  EXPECT_EQ(h.lignes_contenant(ligne), avant + 1);
}

TEST_F(Cycle, QuitterJeuRunsCleanUpsAndLeavesOnlyServicesInTheLoop) {
  sonde().envoyer({"lancer manager", "racine"});
  sonde().envoyer({"quitter jeu"});
  EXPECT_EQ(m("racine").suppressions, 1);
  EXPECT_TRUE(h.regisseur().liste_managers.empty());
  h.images(3);  // the services' loop still runs
  h.appuyer(5, 5);
  h.images(2);
  EXPECT_GE(sonde().compte("clic"), 2);
}

// A manager's loop may end the game: the managers after it, deleted with it, are not walked in that frame.
TEST_F(Cycle, AManagersLoopThatEndsTheGameEndsTheWalkOfTheManagers) {
  // The walk follows the order of SetUp: "racine" has had its turn, "a" ends the game, and "b" is
  // deleted without being reached.
  m("a").a_chaque_tour = [](Manager_Essai& e) { e.envoyer({"quitter jeu"}); };
  h.images(1);
  EXPECT_EQ(m("racine").tours, 1);
  EXPECT_EQ(m("a").tours, 1);
  EXPECT_EQ(m("b").tours, 0) << "deleted before its turn";
  EXPECT_EQ(m("b").suppressions, 1);
  EXPECT_TRUE(h.regisseur().liste_managers.empty());
}

// The loop walks the live list: a manager added during the walk has its turn in that frame.
TEST_F(Cycle, AManagerAddedDuringTheWalkHasItsTurn) {
  auto& r = h.regisseur();
  auto ajoute = std::make_shared<Manager_Essai>(&h.director(), "ajoute");
  ajoute->greffon_manager = std::make_shared<tarvex::Regisseur_Manager>(ajoute.get());
  r.manager["ajoute"] = ajoute;  // on the bus until the game goes, as every manager
  m("racine").a_chaque_tour = [&](Manager_Essai& e) {
    // Added on the first turn only. The push happens while the list is being walked, so the walk
    // must not keep iterators or an end computed beforehand.
    if (e.tours == 1) r.liste_managers.push_back(ajoute);
  };
  h.images(1);
  EXPECT_EQ(ajoute->tours, 1);
  EXPECT_EQ(m("partage").tours, 1) << "the others once each";
}

}  // namespace
