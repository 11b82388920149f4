/*
 * Checks the analytics layer from the logged event to the accepted post. An event given to flurry
 * becomes a line of the document "analytique"; with an endpoint set, the lines are also posted in
 * batches to a loopback server that records each request with its answer. Each test installs its
 * service before starting the harness, because the start itself logs the first events. The
 * document "analytique_envoye" marks how much of the log was delivered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "Moteur/analytique_bureau.hpp"
#include "flurry.hpp"
#include "harnais.hpp"
#include "reglages.hpp"
#include "serveur_http.hpp"

namespace {

// Puts the analytics module back on its own layer whatever the test did.
struct Service_Remis {
  // Declared first in each test, so it runs last, after the harness and the server are gone, and
  // also when an ASSERT leaves the test early.
  ~Service_Remis() { flurry::utiliser_service(nullptr); }
};

std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> r;
  std::size_t debut = 0;
  // Only text closed by a newline is returned: "a", a newline and "b" give {"a"} and leave debut
  // at 2 of 3, which fails the check below.
  for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
    r.push_back(texte.substr(debut, fin - debut));
  EXPECT_EQ(debut, texte.size()) << "every line is complete";
  return r;
}

TEST(AnalytiqueBureau, EveryEventIsOneTimedLineOfAnAppendOnlyFile) {
  Service_Remis remis;
  flurry::utiliser_service(std::make_unique<moteur::Analytique_Bureau>(""));
  test::Harnais h;
  h.demarrer();
  const std::string avant = h.lire_document("analytique");
  flurry::logEvent("Fin partie challenge moderne");
  // The newline must not survive into the log, or this event would take two lines and the count
  // below would be 5.
  flurry::logEvent("un nom\nsur deux lignes");
  const std::string apres = h.lire_document("analytique");
  EXPECT_EQ(apres.substr(0, avant.size()), avant) << "only ever appended";
  const auto l = lignes(apres);
  ASSERT_EQ(l.size(), 4u);
  // The date takes 20 characters and a space follows, so the name begins at index 21.
  const std::regex date(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ .+)");
  for (const auto& x : l) EXPECT_TRUE(std::regex_match(x, date)) << x;
  EXPECT_EQ(l[0].substr(21), "Demarrage Session");
  EXPECT_EQ(l[1].substr(21), "New user iOs");
  EXPECT_EQ(l[2].substr(21), "Fin partie challenge moderne");
  EXPECT_EQ(l[3].substr(21), "un nom sur deux lignes");
  EXPECT_EQ(h.app().reseau().en_cours(), 0u) << "without an endpoint nothing is posted";
  EXPECT_FALSE(h.document_existe("analytique_envoye"));
}

// The analytics endpoint: a loopback server; the posts it answered with 200 carry the accepted events.
class Point_Collecte : public test::Serveur_Http {
 public:
  std::string adresse = Serveur_Http::adresse("/evenements");
  std::vector<nlohmann::json> acceptes() {
    std::vector<nlohmann::json> r;
    for (const auto& q : Serveur_Http::requetes()) {
      if (q.statut == 200) r.push_back(nlohmann::json::parse(q.corps));
    }
    return r;
  }
  [[nodiscard]] int requetes() { return static_cast<int>(Serveur_Http::requetes().size()); }
  // The names of every accepted event, in the order received.
  std::vector<std::string> noms() {
    std::vector<std::string> r;
    for (const auto& corps : acceptes()) {
      for (const auto& e : corps.at("evenements")) r.push_back(e.at("nom"));
    }
    return r;
  }
};

// Runs frames until the posts under way have their answers (the network works in real time).
void attendre_reseau(test::Harnais& h) {
  // A limit in real time keeps a lost answer from hanging the test; reaching it is not reported
  // here, so the caller's checks have to notice.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    h.images(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (h.app().reseau().en_cours() > 0 && std::chrono::steady_clock::now() < limite);
  h.images(1);
}

TEST(AnalytiqueBureau, RefusedPostsAreKeptAndSentAgainLater) {
  Service_Remis remis;
  Point_Collecte point;
  point.statut = 503;
  flurry::utiliser_service(std::make_unique<moteur::Analytique_Bureau>(point.adresse));
  test::Harnais h({.plateforme = "Android"});
  h.demarrer();
  attendre_reseau(h);
  EXPECT_GE(point.requetes(), 1);
  EXPECT_TRUE(point.noms().empty());
  EXPECT_FALSE(h.document_existe("analytique_envoye"));

  point.statut = 200;
  // The refused events wait for the retry delay, so the clock is moved by that much before a new
  // post is expected.
  h.millisecondes(moteur::Analytique_Bureau::delai_reessai_ms);
  attendre_reseau(h);
  attendre_reseau(h);
  EXPECT_EQ(point.noms(), (std::vector<std::string>{"Demarrage Session", "New user Android"})) << "each once";
  ASSERT_FALSE(point.acceptes().empty());
  EXPECT_EQ(point.acceptes().front().at("application"), reglages::valeur("flurry_cle_android"));
  // The mark is the log's length in bytes: lines of 39 and 38, newlines included, give "77".
  EXPECT_EQ(h.lire_document("analytique_envoye"), std::to_string(h.lire_document("analytique").size()));

  flurry::logEvent("Fin partie challenge moderne");
  attendre_reseau(h);
  ASSERT_EQ(point.acceptes().size(), 2u);
  EXPECT_EQ(point.acceptes().back().at("evenements").size(), 1u) << "only what is new";
  EXPECT_EQ(point.noms().back(), "Fin partie challenge moderne");
}

TEST(AnalytiqueBureau, WhatANetworkDownKeptIsDeliveredAtTheNextStart) {
  Service_Remis remis;
  const std::string dossier = test::dossier_temporaire("oribelle-analytique");
  std::string injoignable;
  {
    Point_Collecte ferme;  // a port that nobody listens on once it is closed
    injoignable = ferme.adresse;
  }
  flurry::utiliser_service(std::make_unique<moteur::Analytique_Bureau>(injoignable));
  {
    test::Harnais h({.documents = dossier});
    h.demarrer();
    flurry::logEvent("Fin partie blitz medieval");
    attendre_reseau(h);
    EXPECT_FALSE(h.document_existe("analytique_envoye"));
    EXPECT_EQ(lignes(h.lire_document("analytique")).size(), 3u);
  }
  Point_Collecte point;
  flurry::utiliser_service(std::make_unique<moteur::Analytique_Bureau>(point.adresse));
  test::Harnais h({.documents = dossier});
  h.demarrer();
  attendre_reseau(h);
  attendre_reseau(h);
  // The log kept three events and the second start adds one; the folder has been used before, so
  // no second "New user iOs" appears.
  EXPECT_EQ(point.noms(), (std::vector<std::string>{"Demarrage Session", "New user iOs", "Fin partie blitz medieval",
                                                    "Demarrage Session"}));
  std::filesystem::remove_all(dossier);
}

}  // namespace
