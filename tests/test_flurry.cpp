#include <gtest/gtest.h>

#include <regex>

#include "flurry.hpp"
#include "harnais.hpp"
#include "reglages.hpp"

namespace {

// Puts the module back on its own layer whatever the test did.
struct Service_Remis {
  ~Service_Remis() { flurry::utiliser_service(nullptr); }
};

// An analytics service that keeps what it is given.
struct Trace {
  std::vector<std::string> cles, evenements;
};
class Analytique_Essai : public moteur::Analytique {
 public:
  explicit Analytique_Essai(std::shared_ptr<Trace> t) : trace(std::move(t)) {}
  void initialiser(const std::string& cle) override { trace->cles.push_back(cle); }
  void evenement(const std::string& nom) override { trace->evenements.push_back(nom); }
  std::shared_ptr<Trace> trace;
};

TEST(Flurry, InitialisesItsServiceOnceWithThePlatformsKeyAndHandsOverEveryEvent) {
  Service_Remis remis;
  struct Cas {
    const char* plateforme;
    const char* cle;
  };
  for (const auto& c : {Cas{"Android", "flurry_cle_android"}, Cas{"iPhone OS", "flurry_cle_ios"}}) {
    SCOPED_TRACE(c.plateforme);
    auto trace = std::make_shared<Trace>();
    flurry::utiliser_service(std::make_unique<Analytique_Essai>(trace));
    {
      test::Harnais h({.plateforme = c.plateforme});
      h.demarrer();
      EXPECT_EQ(trace->cles, std::vector<std::string>{reglages::valeur(c.cle)});
      flurry::logEvent("Fin partie blitz antique");
      EXPECT_EQ(h.lignes_contenant("capture event : "), 3) << "one console line per event";
      EXPECT_EQ(h.lignes_contenant("capture event : Fin partie blitz antique"), 1);
    }
    test::Harnais h({.plateforme = c.plateforme});
    h.demarrer();
    EXPECT_EQ(trace->cles.size(), 1u) << "a later load does not initialise again";
    const std::string nouveau = std::string(c.plateforme) == "Android" ? "New user Android" : "New user iOs";
    EXPECT_EQ(trace->evenements, (std::vector<std::string>{"Demarrage Session", nouveau, "Fin partie blitz antique",
                                                           "Demarrage Session", nouveau}));
  }
}

TEST(Flurry, TheKeysAreTwentyCapitalsOrDigits) {
  test::Harnais h;
  h.demarrer();
  for (const char* cle : {"flurry_cle_android", "flurry_cle_ios"})
    EXPECT_TRUE(std::regex_match(reglages::valeur(cle), std::regex("[A-Z0-9]{20}"))) << cle;
}

}  // namespace
