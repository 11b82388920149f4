#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "Code/bases_essai.hpp"
#include "harnais.hpp"
#include "tools.hpp"

using tarvex::ListeRef;
using tarvex::Valeur;

namespace {

using Ids = std::vector<int>;

// The level table of a challenge game: thresholds of "facile", "moyen", "difficile" by level.
const std::array<std::array<int, 3>, 8> seuils_niveaux = {
    {{5, 0, 0}, {3, 1, 0}, {2, 1, 0}, {1, 1, 1}, {1, 1, 1}, {0, 1, 2}, {0, 1, 3}, {0, 0, 5}}};

ListeRef config_challenge(const std::array<std::array<int, 3>, 8>& seuils = seuils_niveaux) {
  auto c = tarvex::liste();
  for (const auto& s : seuils) c->ajouter(tarvex::liste({s[0], s[1], s[2]}));
  return c;
}

ListeRef config_blitz() { return tarvex::liste({tarvex::liste({"f", "f", "m", "m", "m", "d", "d", "d"})}); }

ListeRef liste_ids(const Ids& ids) {
  auto l = tarvex::liste();
  for (const int i : ids) l->ajouter(i);
  return l;
}

class SelectionQuestions : public ::testing::Test {
 protected:
  SelectionQuestions() : h(test::Options_Harnais{.ressources = res.dossier}) {}
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
    config = config_challenge();
    sonde->reaction = [this](const std::string& nom, const tarvex::Paquet& p) {
      if (nom == "recup config niveau") p.expediteur->get_data = config;
    };
    d().bdd = "antique";
    d().mode = "challenge";
  }
  Director& d() { return h.director(); }

  // The theme's databases with these row counts, opened by a running bank and selection.
  void partie(int facile, int moyen, int difficile, const char* racine = "questions") {
    res.theme("antique", facile, moyen, difficile);
    sonde->envoyer({"lancer manager", "base questions"});
    sonde->envoyer({"lancer manager", racine});
    ASSERT_EQ(sonde->demander({"initialiser base de donnees"}), Valeur(true));
  }
  void semer(unsigned graine) {
    tools::charger(tools::bord_gauche_abs, tools::bord_haut, tools::device_modele, graine);
  }

  Ids ids(const char* diffic) {
    Ids r;
    const ListeRef l = d().liste_questions->membre(diffic).liste();
    if (l)
      for (const auto& e : l->elements) r.push_back(e.entier(-1));
    return r;
  }
  void listes(const Ids& f, const Ids& m, const Ids& dd) {
    d().liste_questions = tarvex::liste({"nil"});
    d().liste_questions->membres["facile"] = liste_ids(f);
    d().liste_questions->membres["moyen"] = liste_ids(m);
    d().liste_questions->membres["difficile"] = liste_ids(dd);
  }
  void reponses(const std::vector<std::pair<const char*, const char*>>& r) {
    d().recap_reponses = tarvex::liste();
    d().recap_diffic_reponses = tarvex::liste();
    for (const auto& [verdict, diffic] : r) {
      d().recap_reponses->ajouter(verdict);
      d().recap_diffic_reponses->ajouter(diffic);
    }
  }
  // The question chosen, as its text ("antiquefacile 3"); empty when none is left.
  std::string choisir() {
    const Valeur r = sonde->demander({"choisir une question"});
    EXPECT_TRUE(r.est_liste());
    return r.est_liste() ? r.liste()->at(1).texte() : std::string("<pas de reponse>");
  }

  test::Ressources_Essai res;
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
  ListeRef config;
};

std::set<int> de(const Ids& v) { return {v.begin(), v.end()}; }

TEST_F(SelectionQuestions, SortPutsNeverMetFirstThenFledThenAnswered) {
  struct Cas {
    const char* nom;
    int n;
    const char* perim;  // nullptr: no file
    const char* fuir;
    std::set<int> jamais, fuies, repondues;
    const char* perim_apres;  // nullptr: still no file
  };
  const Cas cas[] = {
      {"first game", 5, nullptr, nullptr, {1, 2, 3, 4, 5}, {}, {}, nullptr},
      {"three kinds", 5, "3 1 ", "2 ", {4, 5}, {2}, {1, 3}, "3 1 "},
      {"all answered", 5, "5 4 3 2 1 ", "4 ", {}, {4}, {1, 2, 3, 5}, ""},
      {"stray pieces",
       5,
       "1 x 0 7 2.5 -3 002  4 +5 99999999999 ",
       "",
       {3, 5},
       {},
       {1, 2, 4},
       "1 x 0 7 2.5 -3 002  4 +5 99999999999 "},
      {"repeated ids", 5, "2 3 3 ", "2 2 ", {1, 4, 5}, {2}, {3}, "2 3 3 "},
      {"larger database", 5, "1 2 3 4 6 ", nullptr, {5}, {}, {1, 2, 3, 4}, "1 2 3 4 6 "},
      {"full with a stray and a repeat", 5, "1 2 2 3 4 5 9 ", nullptr, {}, {}, {1, 2, 3, 4, 5}, ""},
      {"no final space", 5, "3", nullptr, {1, 2, 4, 5}, {}, {3}, "3"},
      {"empty database", 0, "1 2 ", "3 ", {}, {}, {}, "1 2 "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* f : {"questions_perim_antique_facile", "questions_fuir_antique_facile"})
      std::filesystem::remove(h.chemin_document(f));
    if (c.perim != nullptr) h.ecrire_document("questions_perim_antique_facile", c.perim);
    if (c.fuir != nullptr) h.ecrire_document("questions_fuir_antique_facile", c.fuir);
    partie(c.n, 3, 2);
    d().liste_questions = tarvex::liste({"nil"});
    sonde->envoyer({"tri questions"});

    const Ids l = ids("facile");
    ASSERT_EQ(l.size(), c.jamais.size() + c.fuies.size() + c.repondues.size());
    const auto a = l.begin() + static_cast<long>(c.jamais.size()), b = a + static_cast<long>(c.fuies.size());
    EXPECT_EQ(std::set<int>(l.begin(), a), c.jamais);
    EXPECT_EQ(std::set<int>(a, b), c.fuies);
    EXPECT_EQ(std::set<int>(b, l.end()), c.repondues);
    EXPECT_EQ(de(ids("moyen")), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(de(ids("difficile")), (std::set<int>{1, 2}));
    EXPECT_EQ(d().liste_questions->at(1), Valeur("nil")) << "the marker stays";
    if (c.perim_apres == nullptr) {
      EXPECT_FALSE(h.document_existe("questions_perim_antique_facile"));
    } else {
      EXPECT_EQ(h.lire_document("questions_perim_antique_facile"), c.perim_apres);
    }
    if (c.fuir != nullptr) {
      EXPECT_EQ(h.lire_document("questions_fuir_antique_facile"), c.fuir) << "never emptied";
    }
  }
}

TEST_F(SelectionQuestions, EachPartIsShuffledTheSameWayUnderTheSameSeed) {
  std::string perim, fuir;
  for (int i = 1; i <= 30; ++i) perim += std::to_string(i) + " ";
  for (int i = 31; i <= 60; ++i) fuir += std::to_string(i) + " ";
  h.ecrire_document("questions_perim_antique_moyen", perim);
  h.ecrire_document("questions_fuir_antique_moyen", fuir);
  partie(40, 90, 5);
  std::vector<Ids> tirages;
  for (unsigned graine : {7u, 7u, 8u}) {
    semer(graine);
    sonde->envoyer({"tri questions"});
    tirages.push_back(ids("moyen"));
  }
  EXPECT_EQ(tirages[0], tirages[1]);
  EXPECT_NE(tirages[0], tirages[2]);
  const Ids& l = tirages[0];
  ASSERT_EQ(l.size(), 90u);
  for (const auto& [debut, fin] : {std::pair{0, 30}, std::pair{30, 60}, std::pair{60, 90}}) {
    const Ids part(l.begin() + debut, l.begin() + fin);
    EXPECT_FALSE(std::is_sorted(part.begin(), part.end())) << "part from " << debut;
  }
  EXPECT_EQ(*std::min_element(l.begin(), l.begin() + 30), 61) << "never-met first";
  EXPECT_EQ(*std::max_element(l.begin() + 30, l.begin() + 60), 60) << "then fled";
  EXPECT_EQ(*std::max_element(l.begin() + 60, l.end()), 30) << "then answered";
}

TEST_F(SelectionQuestions, DifficultyFollowsTheNewestAnswersAndTheLevelThresholds) {
  struct Cas {
    int niveau, couronnes;
    std::vector<std::pair<const char*, const char*>> reponses;  // oldest first
    const char* avant;
    const char* apres;
    std::array<int, 3> seuils{-1, -1, -1};  // replaces the level's entry when set
  };
  const char *f = "facile", *m = "moyen", *dd = "difficile";
  const Cas cas[] = {
      {2, 3, {{"good", f}, {"good", f}, {"good", f}}, f, m},
      {2, 2, {{"good", f}, {"good", f}, {"good", f}}, f, f},  // too few crowns
      {2, 1, {{"good", m}}, m, m},                            // no hard questions at level 2
      {2, 1, {{"bad", m}}, m, f},
      {1, 4, {{"good", f}, {"good", f}, {"good", f}, {"good", f}}, f, f},  // a threshold of 5 never moves
      // The worked example at level 3.
      {3, 2, {{"good", f}, {"good", f}}, f, m},
      {3, 3, {{"good", f}, {"good", f}, {"good", m}}, m, m},
      {3, 3, {{"good", f}, {"good", f}, {"good", m}, {"bad", m}}, m, f},
      {3, 3, {{"good", f}, {"good", f}, {"good", m}, {"bad", m}, {"bad", f}}, f, f},
      {3, 3, {{"good", f}, {"good", f}, {"good", m}, {"bad", m}, {"bad", f}, {"bad", f}}, f, f},
      {6, 1, {{"bad", m}}, m, m},  // no easy questions at level 6
      {6, 2, {{"bad", dd}, {"bad", dd}}, dd, m},
      {7, 2, {{"bad", dd}, {"bad", dd}}, dd, dd},  // two crowns cannot reach a threshold of 3
      {5, 1, {{"good", dd}}, dd, dd},
      {4, 1, {{"good", f}}, m, m},  // answers at another difficulty never move it
      // The newest answer is the last one given.
      {4, 2, {{"bad", m}, {"good", m}}, m, dd},
      {4, 2, {{"good", m}, {"bad", m}}, m, f},
      // A threshold of 0 moves the game off that difficulty at once.
      {6, 0, {}, f, m},
      {1, 0, {}, m, f},
      {8, 0, {}, m, dd},
      {1, 0, {}, dd, m},
      {0, 0, {}, m, f, {1, 0, 1}},  // both steps hold: the step down stands
      {12, 0, {}, f, m},            // levels above 8 use the eighth entry
  };
  partie(5, 5, 5);
  for (const auto& c : cas) {
    SCOPED_TRACE("level " + std::to_string(c.niveau) + ", " + std::to_string(c.couronnes) + " crowns, from " + c.avant +
                 ", " + std::to_string(c.reponses.size()) + " answers");
    auto seuils = seuils_niveaux;
    if (c.seuils[0] >= 0) seuils[0] = c.seuils;
    config = config_challenge(seuils);
    listes({1, 2}, {1, 2}, {1, 2});
    d().niveau = c.seuils[0] >= 0 ? 1 : c.niveau;
    d().couronnes = c.couronnes;
    d().diffic_en_cours = c.avant;
    reponses(c.reponses);
    EXPECT_EQ(choisir(), std::string("antique") + c.apres + " 1");
    EXPECT_EQ(d().diffic_en_cours, c.apres);
    EXPECT_EQ(ids(c.apres), (Ids{1, 2})) << "the question stays at the head of its list";
  }
}

TEST_F(SelectionQuestions, BlitzFollowsItsSequenceByTheAnswersGiven) {
  struct Cas {
    int checks, numero;
    bool ouverture;
    int numero_apres;
    const char* diffic;
  };
  const Cas cas[] = {
      {0, 0, true, 1, "facile"},     {1, 1, false, 2, "facile"},
      {2, 2, false, 3, "moyen"},     {5, 5, false, 6, "difficile"},
      {7, 7, false, 8, "difficile"}, {4, 5, true, 5, "moyen"},  // resumed while question 5 was showing: asked again
      {5, 5, true, 6, "difficile"},                             // resumed on the answer screen of question 5
      {8, 8, false, 8, "difficile"},                            // never past the eighth letter
  };
  d().mode = "blitz";
  config = config_blitz();
  partie(3, 3, 3);
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.checks) + " checks, number " + std::to_string(c.numero));
    listes({1}, {1}, {1});
    d().checks = c.checks;
    d().numero_blitz_question = c.numero;
    d().ouverture_blitz = c.ouverture;
    d().couronnes = 4;  // the challenge rule plays no part
    d().diffic_en_cours = "moyen";
    EXPECT_EQ(choisir(), std::string("antique") + c.diffic + " 1");
    EXPECT_EQ(d().numero_blitz_question, c.numero_apres);
    EXPECT_EQ(d().diffic_en_cours, c.diffic);
    EXPECT_FALSE(d().ouverture_blitz);
  }
}

TEST_F(SelectionQuestions, AnEmptyListFallsBackAndOnlyThreeEmptyListsEndTheQuestions) {
  struct Cas {
    Ids f, m, dd;
    const char* avant;
    const char* apres;  // "" when no question is left
    int niveau = 4;     // thresholds 1, 1, 1 with no crown: the rule does not move
  };
  const Cas cas[] = {
      {{}, {1}, {1}, "facile", "moyen"},
      {{1}, {}, {1}, "moyen", "difficile"},
      {{1}, {1}, {}, "difficile", "moyen"},
      {{1}, {}, {}, "difficile", "facile"},
      {{}, {}, {1}, "facile", "difficile"},
      {{1}, {}, {}, "moyen", "facile"},
      {{}, {}, {}, "moyen", ""},
      {{}, {}, {}, "difficile", ""},
      // Level 1 has no medium questions: the game steps back to easy, whose empty list sends it to medium again.
      {{}, {1}, {1}, "moyen", "moyen", 1},
  };
  partie(2, 2, 2);
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string("from ") + c.avant + " with " + std::to_string(c.f.size()) + std::to_string(c.m.size()) +
                 std::to_string(c.dd.size()));
    listes(c.f, c.m, c.dd);
    d().niveau = c.niveau;
    d().couronnes = 0;
    reponses({});
    d().diffic_en_cours = c.avant;
    const std::string q = choisir();
    if (*c.apres == '\0') {
      EXPECT_EQ(q, "");
      const Valeur r = sonde->demander({"choisir une question"});
      ASSERT_TRUE(r.est_liste());
      EXPECT_EQ(r.liste()->taille(), 0u) << "no question: an empty record";
    } else {
      EXPECT_EQ(q, std::string("antique") + c.apres + " 1");
      EXPECT_EQ(d().diffic_en_cours, c.apres);
    }
  }
}

TEST_F(SelectionQuestions, AnIdWithoutItsRowIsDroppedAndTheNextQuestionTaken) {
  res.theme("antique", 1, 2, 2);
  // Two rows for id 2, none for 3, and a row 4 without its question: four rows counted.
  res.creer_base("antiquefacile",
                 "CREATE TABLE questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, "
                 "choix2 TEXT, choix3 TEXT, choix4 TEXT, texte_reponse TEXT);"
                 "INSERT INTO questions VALUES (1, 'un', 'a', 'i', 'a', 'b', 'c', 'd', 'e');"
                 "INSERT INTO questions VALUES (2, 'deux', 'a', 'i', 'a', 'b', 'c', 'd', 'e');"
                 "INSERT INTO questions VALUES (2, 'deux bis', 'a', 'i', 'a', 'b', 'c', 'd', 'e');"
                 "INSERT INTO questions VALUES (4, NULL, 'a', 'i', 'a', 'b', 'c', 'd', 'e');");
  sonde->envoyer({"lancer manager", "base questions"});
  sonde->envoyer({"lancer manager", "questions"});
  ASSERT_EQ(sonde->demander({"initialiser base de donnees"}), Valeur(true));
  d().niveau = 4;
  d().diffic_en_cours = "facile";

  listes({3, 4, 2, 1}, {1, 2}, {1});
  EXPECT_EQ(choisir(), "deux bis");
  EXPECT_EQ(ids("facile"), (Ids{2, 1}));
  EXPECT_EQ(h.lignes_contenant("ERREUR : questions : question 3 absente de la base antique facile"), 1);
  EXPECT_EQ(h.lignes_contenant("ERREUR : questions : question 4 absente de la base antique facile"), 1);

  // A list made only of missing ids is used up, and the fallback goes on.
  listes({3, 4}, {2}, {1});
  EXPECT_EQ(choisir(), "antiquemoyen 2");
  EXPECT_EQ(d().diffic_en_cours, "moyen");
  EXPECT_EQ(ids("facile"), Ids{});

  // A bank that cannot answer at all proves nothing about the ids: the lists are kept.
  listes({1, 2}, {1}, {1});
  d().diffic_en_cours = "facile";
  sonde->envoyer({"signal quitter"});
  EXPECT_TRUE(sonde->demander({"choisir une question"}).absent()) << "no answer, never the empty record of the end";
  EXPECT_EQ(ids("facile"), (Ids{1, 2}));
  EXPECT_EQ(ids("moyen"), Ids{1});
  sonde->envoyer({"virer question", "perim"});
  EXPECT_EQ(ids("facile"), (Ids{1, 2})) << "nothing was chosen, nothing is set aside";
  EXPECT_FALSE(h.document_existe("questions_perim_antique_facile"));
}

// A database that cannot be counted makes no list: the sort says so, and the full history is not emptied.
TEST_F(SelectionQuestions, ASortThatCannotCountAnswersFalseAndLeavesTheHistoryAlone) {
  partie(3, 3, 3);
  EXPECT_EQ(sonde->demander({"tri questions"}), Valeur(true));
  h.ecrire_document("questions_perim_antique_difficile", "1 2 3 ");
  res.base_paginee("antiquedifficile", 3, {});
  res.abimer_pages("antiquedifficile", 2);
  ASSERT_EQ(sonde->demander({"initialiser base de donnees"}), Valeur(true));
  const int erreurs = h.lignes_contenant("ERREUR");
  d().liste_questions = tarvex::liste({"nil"});
  EXPECT_EQ(sonde->demander({"tri questions"}), Valeur(false));
  EXPECT_EQ(h.lignes_contenant("ERREUR"), erreurs + 1) << "the bank's line alone";
  EXPECT_EQ(h.lire_document("questions_perim_antique_difficile"), "1 2 3 ");
}

TEST_F(SelectionQuestions, SettingAsideWritesTheHistoryOnceAndTakesTheHeadOut) {
  partie(3, 3, 3);
  listes({2, 3, 1}, {3, 1}, {1});
  d().niveau = 4;
  d().diffic_en_cours = "facile";
  EXPECT_EQ(choisir(), "antiquefacile 2");
  sonde->envoyer({"virer question", "perim"});
  EXPECT_EQ(ids("facile"), (Ids{3, 1}));
  EXPECT_EQ(h.lire_document("questions_perim_antique_facile"), "2 ");

  d().liste_questions->membre("facile").liste()->elements.insert(
      d().liste_questions->membre("facile").liste()->elements.begin(), Valeur(2));
  EXPECT_EQ(choisir(), "antiquefacile 2");
  sonde->envoyer({"virer question", "perim"});
  EXPECT_EQ(h.lire_document("questions_perim_antique_facile"), "2 ") << "an id is written once";
  sonde->envoyer({"virer question", "perim"});
  EXPECT_EQ(ids("facile"), (Ids{3, 1})) << "a second set-aside of one choice takes nothing more";

  d().diffic_en_cours = "moyen";
  EXPECT_EQ(choisir(), "antiquemoyen 3");
  sonde->envoyer({"virer question", "ailleurs"});
  EXPECT_EQ(ids("moyen"), (Ids{3, 1}));
  EXPECT_EQ(h.lignes_contenant("raison de mise de cote inconnue \"ailleurs\""), 1);
  sonde->envoyer({"virer question", "fuir"});
  EXPECT_EQ(h.lire_document("questions_fuir_antique_moyen"), "3 ");
  EXPECT_EQ(ids("moyen"), Ids{1});
}

TEST_F(SelectionQuestions, TheFleeRelaunchesTheEngineBetweenTheChoiceAndTheSetAside) {
  partie(3, 3, 3, "moteur jeu");
  listes({2, 3, 1}, {1}, {1});
  d().niveau = 4;
  d().diffic_en_cours = "facile";
  EXPECT_EQ(choisir(), "antiquefacile 2");
  sonde->envoyer({"supprimer/remplacer manager", "moteur jeu", "moteur jeu"});
  sonde->envoyer({"virer question", "fuir"});
  EXPECT_EQ(h.lire_document("questions_fuir_antique_facile"), "2 ");
  EXPECT_EQ(ids("facile"), (Ids{3, 1}));
  EXPECT_EQ(choisir(), "antiquefacile 3");
}

TEST_F(SelectionQuestions, LoadingTheSaveBetweenChoiceAndSetAsideActsOnTheLoadedLists) {
  partie(3, 3, 3);
  listes({2, 3, 1}, {1}, {1});
  d().niveau = 4;
  d().diffic_en_cours = "facile";
  EXPECT_EQ(choisir(), "antiquefacile 2");
  const ListeRef avant = d().liste_questions->membre("facile").liste();
  sonde->envoyer({"sauvegarder"});
  sonde->envoyer({"charger sauvegarde"});
  ASSERT_NE(d().liste_questions->membre("facile").liste(), avant) << "the load brings new lists";
  sonde->envoyer({"virer question", "perim"});
  EXPECT_EQ(ids("facile"), (Ids{3, 1}));
  EXPECT_EQ(choisir(), "antiquefacile 3");
}

TEST_F(SelectionQuestions, SortedListsRoundTripThroughTheSaveWithTheMarkerAndEmptyLists) {
  partie(3, 2, 0);
  sonde->envoyer({"sauvegarder"});
  EXPECT_NE(h.lire_document("sauvegarde").find(R"(,["nil"],)"), std::string::npos) << h.lire_document("sauvegarde");
  sonde->envoyer({"charger sauvegarde"});
  ASSERT_EQ(d().liste_questions->taille(), 1u);
  EXPECT_EQ(d().liste_questions->at(1), Valeur("nil"));
  EXPECT_TRUE(d().liste_questions->membres.empty()) << "not sorted yet";

  sonde->envoyer({"tri questions"});
  const Ids f = ids("facile"), m = ids("moyen");
  sonde->envoyer({"sauvegarder"});
  const std::string ecrit = h.lire_document("sauvegarde");
  EXPECT_NE(ecrit.find(R"("difficile":[])"), std::string::npos) << ecrit;
  sonde->envoyer({"reinitialiser variables"});
  sonde->envoyer({"charger sauvegarde"});
  EXPECT_EQ(ids("facile"), f);
  EXPECT_EQ(ids("moyen"), m);
  ASSERT_TRUE(d().liste_questions->membre("difficile").est_liste()) << "an empty list stays a list";
  EXPECT_EQ(ids("difficile"), Ids{});
  EXPECT_NE(d().liste_questions->at(1), Valeur("nil")) << "sorted lists are never taken for the marker";
  sonde->envoyer({"sauvegarder"});
  EXPECT_EQ(h.lire_document("sauvegarde"), ecrit);
}

TEST_F(SelectionQuestions, AWholeChallengeGameAsksEveryQuestionOnceThenNone) {
  partie(3, 2, 1);
  sonde->envoyer({"tri questions"});
  d().niveau = 1;
  d().couronnes = 0;
  d().diffic_en_cours = "facile";
  std::multiset<std::string> posees;
  for (int i = 0; i < 6; ++i) {
    const std::string q = choisir();
    ASSERT_NE(q, "") << "question " << i + 1;
    posees.insert(q);
    sonde->envoyer({"virer question", "perim"});
  }
  EXPECT_EQ(posees, (std::multiset<std::string>{"antiquefacile 1", "antiquefacile 2", "antiquefacile 3",
                                                "antiquemoyen 1", "antiquemoyen 2", "antiquedifficile 1"}));
  EXPECT_EQ(choisir(), "");
  for (const auto& [fichier, n] : {std::pair{"facile", 3u}, std::pair{"moyen", 2u}, std::pair{"difficile", 1u}}) {
    const std::string contenu = h.lire_document(std::string("questions_perim_antique_") + fichier);
    EXPECT_EQ(std::count(contenu.begin(), contenu.end(), ' '), static_cast<long>(n)) << contenu;
  }
  // The next game asks them again, the answered history being full.
  sonde->envoyer({"tri questions"});
  EXPECT_EQ(de(ids("facile")), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(h.lire_document("questions_perim_antique_facile"), "");
}

}  // namespace
