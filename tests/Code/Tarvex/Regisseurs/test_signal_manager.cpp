/*
 * Pins down how signals travel: the order of delivery, nested requests and their answers, changes
 * to the client list during a delivery, and the tables that map a signal name to a member
 * function. Most tests use a small bus of their own with probes as clients, whose reactions run
 * inside the delivery itself. Delivery is synchronous, so a request can return its answer, which a
 * client writes into the sender's get_data. The last tests start the real game, to check the order
 * of its clients and that the signals it sends are declared in some table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Moteur/journal.hpp"
#include "harnais.hpp"
#include "joueur/joueur.hpp"
#include "tools.hpp"

using tarvex::Valeur;

namespace {

// A fresh bus for each test, set as the global one.
class Bus : public ::testing::Test {
 protected:
  void SetUp() override { tarvex::regisseur_signaux = &bus; }
  // Runs after the probes local to the test are gone, so they can still leave the bus, and before
  // the fixture destroys it, so the global pointer never dangles.
  void TearDown() override {
    tarvex::regisseur_signaux = nullptr;
    moteur::ecouter_journal(nullptr);
  }
  tarvex::Signal_Manager bus;
};

TEST_F(Bus, DeliversInRegistrationOrderIncludingToTheSender) {
  std::vector<std::string> ordre;
  test::Sonde a("a"), b("b"), c("c");
  for (auto* s : {&a, &b, &c})
    s->reaction = [&ordre, s](const std::string&, const tarvex::Paquet&) { ordre.push_back(s->type); };
  b.envoyer({"bonjour", 1});
  EXPECT_EQ(ordre, (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_EQ(b.recus.size(), 1u);
  // Positions in the payload count from 1 and the signal name takes the first, so the first
  // argument is at 2.
  EXPECT_EQ(b.recus[0].charge->at(2), Valeur(1));
}

TEST_F(Bus, NestedSendsRunDepthFirstAndAnswersArriveBeforeTheNextClient) {
  test::Sonde premier("premier"), serveur("serveur"), dernier("dernier");
  Valeur lu;
  premier.reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    // The request goes out while "A" is still being delivered, and the value is back before this
    // line ends.
    if (nom == "A") lu = premier.demander({"question"});
  };
  serveur.reaction = [&](const std::string& nom, const tarvex::Paquet& p) {
    if (nom == "question") p.expediteur->get_data = 42;
  };
  premier.envoyer({"A"});
  EXPECT_EQ(lu, Valeur(42));
  // The last client hears the nested request before the outer signal.
  EXPECT_EQ(dernier.noms(), (std::vector<std::string>{"question", "A"}));
  // The answer is taken out of get_data, so it cannot be mistaken for the reply to a later
  // request.
  EXPECT_TRUE(premier.get_data.absent());
}

TEST_F(Bus, TheLaterOfTwoAnswerersWinsAndAnUnansweredRequestReadsAbsent) {
  test::Sonde demandeur, un("un"), deux("deux");
  un.reaction = [](const std::string& n, const tarvex::Paquet& p) {
    if (n == "q") p.expediteur->get_data = "un";
  };
  deux.reaction = [](const std::string& n, const tarvex::Paquet& p) {
    if (n == "q") p.expediteur->get_data = "deux";
  };
  // Both clients write to the same get_data in registration order, so "deux" overwrites "un".
  EXPECT_EQ(demandeur.demander({"q"}), Valeur("deux"));
  EXPECT_TRUE(demandeur.demander({"personne ne sait"}).absent());
}

TEST_F(Bus, ListsTravelByReferenceAndMissingArgumentsReadAbsent) {
  test::Sonde emetteur, modifieur("modifieur");
  Valeur deuxieme;
  modifieur.reaction = [&](const std::string&, const tarvex::Paquet& p) {
    // p.arg(2) shares the sender's list and does not copy it, so the addition is visible through l
    // after the send.
    if (auto l = p.arg(2).liste()) l->ajouter("ajoute");
    deuxieme = p.arg(3);
  };
  auto l = tarvex::liste({"x"});
  emetteur.envoyer({"modifier", l});
  EXPECT_EQ(l->taille(), 2u);
  EXPECT_EQ(l->at(2), Valeur("ajoute"));
  EXPECT_TRUE(deuxieme.absent());
}

TEST_F(Bus, TheWalkReadsTheLiveList) {
  test::Sonde a("a");
  std::unique_ptr<test::Sonde> tard;
  a.reaction = [&](const std::string& n, const tarvex::Paquet&) {
    // The test on tard keeps the reaction from creating a second probe on a later "x".
    if (n == "x" && !tard) tard = std::make_unique<test::Sonde>("tard");
  };
  a.envoyer({"x"});
  ASSERT_TRUE(tard);
  EXPECT_EQ(tard->compte("x"), 1) << "a client appended during the walk is reached in the same delivery";

  // A client removed during the walk moves the next one into its place, which misses this delivery.
  test::Sonde b("b"), c("c");
  b.reaction = [&](const std::string& n, const tarvex::Paquet&) {
    if (n == "y") bus.resiliation(&b);
  };
  // The clients are now a, tard, b and c. When b, the third, leaves, c moves from fourth to third
  // place while the walk goes on to the fourth, which no longer exists.
  a.envoyer({"y"});
  EXPECT_EQ(c.compte("y"), 0);
  EXPECT_EQ(b.signal, nullptr);
}

TEST_F(Bus, TraceSwitchPrintsEveryNameButClic) {
  std::vector<std::string> lignes;
  moteur::journal_silencieux(true);
  // The report of names no table declares is checked on its own below.
  moteur::ecouter_journal([&](const std::string& l) {
    if (l.find("n'est declare par aucun client") == std::string::npos) lignes.push_back(l);
  });
  test::Sonde s;
  // This switch is global, so it has to be turned off again before the test ends. "muet" is sent
  // afterwards to show that nothing more is printed.
  tools::balise = true;
  s.envoyer({"clic"});
  s.envoyer({"creer graphisme"});
  tools::balise = false;
  s.envoyer({"muet"});
  EXPECT_EQ(lignes, (std::vector<std::string>{"creer graphisme"}));
}

TEST_F(Bus, GetOfAnAbsentValueStopsTheProgram) {
  EXPECT_EQ(tarvex::Signal::Get(Valeur(3)), Valeur(3));
  // The statement runs in a child process and only its stderr is matched, so the journal is sent
  // there. The listener set inside does not touch this process.
  EXPECT_DEATH(
      {
        moteur::ecouter_journal([](const std::string& l) { std::fputs(l.c_str(), stderr); });
        tarvex::Signal::Get(Valeur());
      },
      "ERREUR SIGNAL GET DATA : VARIABLE NULLE");
}

// A client whose table names one member of each kind.
class Essai : public tarvex::Client {
 public:
  // Joins the bus only if there is one, so the class also serves in tests that call the table
  // directly.
  Essai() {
    if (tarvex::regisseur_signaux != nullptr) tarvex::regisseur_signaux->inscription(this);
  }
  ~Essai() override {
    if (tarvex::regisseur_signaux != nullptr) tarvex::regisseur_signaux->resiliation(this);
  }
  Essai(const Essai&) = delete;
  Essai& operator=(const Essai&) = delete;
  // The result of traiter is dropped: a name outside the table is simply not for this client.
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override { signaux.traiter(*this, nom, p); }
  void sans() { ++sans_paquet; }
  void avec(const tarvex::Paquet& p) { recus.push_back(p.arg(2)); }
  static const tarvex::Signaux<Essai> signaux;
  int sans_paquet = 0;
  std::vector<Valeur> recus;
};

// Built during static initialisation, so these names already count as declared when the first test
// runs. Members with and without a packet can share one table.
const tarvex::Signaux<Essai> Essai::signaux{
    {"essai sans paquet", &Essai::sans},
    {"essai avec paquet", &Essai::avec},
};

TEST(TableDeSignaux, ADeclaredNameCallsItsMemberAndAnUnknownOneReturnsFalse) {
  struct Cas {
    const char* nom;
    bool traite;
    int sans_paquet;
    std::size_t avec_paquet;
  };
  const Cas cas[] = {
      {"essai sans paquet", true, 1, 0},
      {"essai avec paquet", true, 0, 1},
      {"essai inconnu", false, 0, 0},
      {"essai sans", false, 0, 0},  // a prefix of a declared name is another name
      {"", false, 0, 0},
  };
  for (const auto& c : cas) {
    Essai e;
    // The table is called without going through a bus. The sender can be null because neither
    // member reads it, and 7 sits at position 2, where avec looks.
    const tarvex::Paquet p{nullptr, tarvex::liste({c.nom, 7}), nullptr};
    EXPECT_EQ(Essai::signaux.traiter(e, c.nom, p), c.traite) << c.nom;
    EXPECT_EQ(e.sans_paquet, c.sans_paquet) << c.nom;
    ASSERT_EQ(e.recus.size(), c.avec_paquet) << c.nom;
    if (c.avec_paquet != 0) {
      EXPECT_EQ(e.recus[0], Valeur(7)) << "the member reads the very packet";
    }
  }
  EXPECT_TRUE(tarvex::signal_declare("essai avec paquet"));
  EXPECT_FALSE(tarvex::signal_declare("essai inconnu"));
  // The names come back sorted, not in the order of declaration.
  EXPECT_EQ(Essai::signaux.noms(), (std::vector<std::string_view>{"essai avec paquet", "essai sans paquet"}));
}

// Kept in a function because the commas between braces would be taken as separate arguments of the
// EXPECT_DEATH macro. The repeated names are not neighbours and point to different members, so
// neither fact may hide the clash.
void declarer_deux_fois() {
  moteur::ecouter_journal([](const std::string& l) { std::fputs(l.c_str(), stderr); });
  const tarvex::Signaux<Essai> double_nom{
      {"essai deux fois", &Essai::sans},
      {"essai une fois", &Essai::sans},
      {"essai deux fois", &Essai::avec},
  };
}

TEST(TableDeSignaux, ANameDeclaredTwiceStopsTheProgram) {
  // The pattern is a regular expression, so the star that closes the name in the message is
  // escaped.
  EXPECT_DEATH(declarer_deux_fois(), "essai deux fois\\* figure deux fois");
}

TEST_F(Bus, ASignalNoTableDeclaresIsReportedOnceAndADeclaredOneIsNot) {
  std::vector<std::string> lignes;
  moteur::journal_silencieux(true);
  moteur::ecouter_journal([&](const std::string& l) { lignes.push_back(l); });
  Essai e;
  test::Sonde s;
  s.envoyer({"essai jamais declare"});
  s.envoyer({"essai avec paquet", 1});
  s.envoyer({"essai jamais declare"});
  s.envoyer({"essai sans paquet"});
  // The name is sent twice but kept once, and that record is what limits the journal to one line.
  EXPECT_EQ(bus.non_declares, (std::vector<std::string>{"essai jamais declare"}));
  EXPECT_EQ(
      std::count(lignes.begin(), lignes.end(), "ERREUR TARVEX : *essai jamais declare* n'est declare par aucun client"),
      1);
  EXPECT_EQ(s.compte("essai jamais declare"), 2) << "still delivered to every client";
  EXPECT_EQ(e.sans_paquet, 1);
  EXPECT_EQ(e.recus, (std::vector<Valeur>{1}));
}

// The order of delivery: top director, services, game director, managers and views, then their plug-ins.
TEST(BusDuJeu, ClientsAreRegisteredInTheGamesOrder) {
  test::Harnais h;
  h.demarrer();
  std::vector<std::string> types;
  for (const auto* c : tarvex::regisseur_signaux->liste_clients) types.push_back(c->type);
  const std::vector<std::string> debut = {
      "regisseur_director", "gestionnaire evenements", "fichiers", "json", "sauvegarder", "gestionnaire affichage",
      "manager sons",       "gestionnaire boutons",    "director"};
  // Guards the range below, which takes the first nine entries.
  ASSERT_GT(types.size(), debut.size());
  EXPECT_EQ(std::vector<std::string>(types.begin(), types.begin() + 9), debut);
  const auto& managers = h.regisseur().liste_managers;
  // With three managers, for example, they would stand at 9 to 11 and their plug-ins at 12 to 14,
  // in the same order.
  for (std::size_t i = 0; i < managers.size(); ++i) {
    EXPECT_EQ(types[9 + i], managers[i]->type);
    EXPECT_EQ(types[9 + managers.size() + i], "greffon " + managers[i]->type) << "plug-ins come last";
  }
}

TEST(Valeurs, KindsNeverCompareEqualAcrossTypes) {
  EXPECT_FALSE(Valeur(3) == Valeur("3"));
  EXPECT_FALSE(Valeur(false) == Valeur());
  EXPECT_TRUE(Valeur("a") == Valeur(std::string("a")));
  auto l = tarvex::liste();
  EXPECT_TRUE(Valeur(l) == Valeur(l));
  // Lists are equal by identity and not by content: two empty lists differ.
  EXPECT_FALSE(Valeur(l) == Valeur(tarvex::liste()));
  EXPECT_EQ(Valeur(12.0).en_texte(), "12");
  EXPECT_EQ(Valeur(2.5).en_texte(), "2.5");
}

}  // namespace

namespace {

// Removes its directory on every way out of a test, failed assertions included. The error_code
// form keeps the destructor from throwing if the removal fails.
struct Dossier {
  Dossier() : chemin(test::dossier_temporaire("oribelle-signaux")) {}
  ~Dossier() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  std::string chemin;
};

// Makes the text of a failure message, for example " [a] [b]" for two names.
std::string noms(const std::vector<std::string>& liste) {
  std::string r;
  for (const auto& n : liste) r += " [" + n + "]";
  return r;
}

}  // namespace

// Whole games through taps only, often left for the menus and continued, then the application closed: every
// signal the game sent is one that some table declares.
TEST(BusDuJeu, WholeGamesSendOnlyDeclaredSignals) {
  // Declared before the player, so the directory is removed only after the player has been
  // destroyed.
  Dossier d;
  autojeu::Reglages r;
  r.ressources = ORIBELLE_RES_DIR;
  r.documents = d.chemin;
  r.graine = 11;
  r.part_menus = 0.5;
  r.part_quitter = 0;  // one application, one bus: its report covers every game
  autojeu::Joueur j(r);
  for (const char* mode : {"challenge", "blitz", "challenge", "blitz"}) {
    j.imposer("", mode);
    ASSERT_TRUE(j.jouer_une_partie()) << mode << ": " << j.faute();
    // Confirms that the imposed mode was really played; otherwise the run could pass without
    // covering both modes.
    ASSERT_EQ(j.resultats().back().mode, mode);
  }
  // Suspension and exit come before the report is read, so signals sent while closing count too.
  // The call to quitter stays last because the checks still need the bus.
  j.application()->evenement_suspension();
  j.application()->evenement_sortie();
  ASSERT_NE(tarvex::regisseur_signaux, nullptr);
  EXPECT_TRUE(tarvex::regisseur_signaux->non_declares.empty())
      << "sent but declared by no table:" << noms(tarvex::regisseur_signaux->non_declares);
  j.quitter();
}
