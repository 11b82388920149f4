/*
 * Writes values as JSON through the service, reads them back, and tries nested texts around the
 * depth limit. A text nested too deeply gives an absent answer and is set aside under a name that
 * begins with the file's own and ".illisible-". A text that is read leaves no such file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gestionnaire_json.hpp"
#include "harnais.hpp"

using tarvex::Valeur;

namespace {

namespace fs = std::filesystem;

class Json : public ::testing::Test {
 protected:
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

std::vector<std::string> commencant_par(const std::string& dossier, const std::string& debut) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(dossier)) {
    const auto n = e.path().filename().string();
    if (n.rfind(debut, 0) == 0) r.push_back(n);
  }
  return r;
}

TEST_F(Json, JsonValuesReadBackAsWritten) {
  auto d = tarvex::dico();
  d->set("a", tarvex::liste({1, 2.5, "t", true, Valeur()}));
  sonde->envoyer({"ecrire fichier json", "essai", d});
  // The file ends with one space after the closing brace, and texte() gives the same form, so the
  // two can be compared directly.
  EXPECT_EQ(h.lire_document("essai"), R"({"a":[1,2.5,"t",true,null]} )");
  const auto lu = sonde->demander({"recuperer fichier json", "essai"});
  ASSERT_TRUE(lu.est_dico());
  EXPECT_EQ(tarvex::Gestionnaire_Json::texte(lu), h.lire_document("essai"));
  const char* ligne = "ERREUR TARVEX : *recuperer fichier json* dans *json* ne renvoie rien !";
  const int avant = h.lignes_contenant(ligne);
  EXPECT_TRUE(sonde->demander({"recuperer fichier json", "rien"}).absent());
  EXPECT_EQ(h.lignes_contenant(ligne), avant + 1);
}

// The bound sits between anything the game writes and what the stack holds; brackets inside texts do not count.
TEST_F(Json, NestingIsReadUpToItsBoundAndSetAsideBeyond) {
  const int max = tarvex::Gestionnaire_Json::profondeur_max;
  struct Cas {
    std::string texte;
    bool lu;
  };
  // At the limit, one past it, and a string full of brackets. The escaped quote does not end that
  // string, so the third text is really 3 deep: the outer list, the object and its list.
  const Cas cas[] = {
      {std::string(max, '[') + std::string(max, ']'), true},
      {std::string(max + 1, '[') + std::string(max + 1, ']'), false},
      {R"(["[[[[[[[[)" + std::string(200, '[') + R"(\"{{{", {"a":[1]}])", true},
  };
  for (const auto& c : cas) {
    // Clears what the previous case set aside, so the count below is this case's alone.
    for (const auto& f : commencant_par(h.documents, "profond.illisible-")) fs::remove(h.chemin_document(f));
    h.ecrire_document("profond", c.texte);
    const Valeur v = sonde->demander({"recuperer fichier json", "profond"});
    EXPECT_EQ(!v.absent(), c.lu) << c.texte.substr(0, 80);
    EXPECT_EQ(commencant_par(h.documents, "profond.illisible-").size(), c.lu ? 0u : 1u);
  }
  // List, object, list, list: 4 open at once.
  EXPECT_EQ(tarvex::Gestionnaire_Json::profondeur(R"([1,{"a":[[2]]}])"), 4);
}

}  // namespace
