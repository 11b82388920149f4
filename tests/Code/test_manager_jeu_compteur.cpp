#include "manager_jeu_compteur.hpp"
#include "partie_compteurs.hpp"

using tarvex::Valeur;

namespace {

struct Compteur {
  const char* manager;
  const char* mot;
  int Director::*champ;
  std::size_t place;  // in the saved game
};
const Compteur compteurs_jeu[] = {{"trefles", "trefles", &Director::trefles, 4},
                                  {"couronnes", "couronnes", &Director::couronnes, 3},
                                  {"checks", "checks", &Director::checks, 14}};

class CompteurJeu : public compteurs::Partie, public ::testing::WithParamInterface<Compteur> {
 protected:
  void SetUp() override {
    Partie::SetUp();
    lancer(GetParam().manager);
  }
  int& champ() { return h.director().*GetParam().champ; }
  std::string signal(const char* operation) const { return std::string(operation) + " " + GetParam().mot; }
  // The arguments of every refresh the view was sent.
  std::vector<Valeur> rafraichis() const {
    std::vector<Valeur> r;
    for (const auto& recu : sonde->recus)
      if (recu.nom == std::string("rafraichir affichage ") + GetParam().mot) r.push_back(recu.charge->at(2));
    return r;
  }
};

TEST_P(CompteurJeu, GetAnswersTheRecordsFieldAlsoBeforeAnyDrawing) {
  champ() = 3;
  EXPECT_EQ(demander({signal("get")}), Valeur(3));
  champ() = 0;
  EXPECT_EQ(demander({signal("get")}), Valeur(0));
}

TEST_P(CompteurJeu, InitialiserSendsTheRowTheCountAndChangesNothing) {
  champ() = 4;
  envoyer({signal("initialiser")});
  ASSERT_EQ(sonde->compte(std::string("affichage ") + GetParam().mot), 1);
  EXPECT_EQ(dernier(std::string("affichage ") + GetParam().mot), Valeur(4));
  EXPECT_EQ(champ(), 4);
  EXPECT_TRUE(rafraichis().empty());
}

TEST_P(CompteurJeu, AjouterAndSetWriteTheRecordAndRefreshTheRowWithTheNewCount) {
  champ() = 2;
  envoyer({signal("ajouter"), 1});
  EXPECT_EQ(champ(), 3);
  envoyer({signal("ajouter"), -1});
  EXPECT_EQ(champ(), 2);
  envoyer({signal("set"), 0});
  EXPECT_EQ(champ(), 0);
  envoyer({signal("set"), 4});
  EXPECT_EQ(champ(), 4);
  EXPECT_EQ(rafraichis(), (std::vector<Valeur>{3, 2, 0, 4}));
  // No copy is kept: the next save holds the count.
  envoyer({"sauvegarder"});
  const auto sauvegarde = demander({"recuperer_sauvegarde"}).liste();
  ASSERT_TRUE(sauvegarde);
  EXPECT_EQ(sauvegarde->at(GetParam().place), Valeur(4));
}

TEST_P(CompteurJeu, AnAdditionWithoutANumberIsReportedAndLosesNothing) {
  champ() = 3;
  for (const Valeur& mauvais : {Valeur("deux"), Valeur(), Valeur(true), Valeur(1e12)}) {
    envoyer({signal("ajouter"), mauvais});
    envoyer({signal("set"), mauvais});
  }
  EXPECT_EQ(champ(), 3);
  EXPECT_TRUE(rafraichis().empty());
  EXPECT_EQ(h.lignes_contenant(std::string("ERREUR TARVEX : ") + GetParam().manager + " : "), 8);
}

TEST_P(CompteurJeu, SupprimerDeletesTheManagerWithItsView) {
  envoyer({signal("supprimer")});
  EXPECT_EQ(etat(GetParam().manager), "inactif");
  EXPECT_EQ(etat((std::string("vue ") + GetParam().manager).c_str()), "inactif");
}

TEST_P(CompteurJeu, AnInactiveCounterAnswersNothingAndChangesNothing) {
  envoyer({"supprimer manager", GetParam().manager});
  champ() = 2;
  EXPECT_TRUE(demander({signal("get")}).absent());
  envoyer({signal("ajouter"), 1});
  envoyer({signal("set"), 5});
  envoyer({signal("initialiser")});
  EXPECT_EQ(champ(), 2);
  EXPECT_TRUE(rafraichis().empty());
  EXPECT_EQ(sonde->compte(std::string("affichage ") + GetParam().mot), 0);
}

INSTANTIATE_TEST_SUITE_P(Compteurs, CompteurJeu, ::testing::ValuesIn(compteurs_jeu),
                         [](const auto& cas) { return std::string(cas.param.manager); });

}  // namespace
