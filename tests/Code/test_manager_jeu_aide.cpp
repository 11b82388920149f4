#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aides_essai.hpp"
#include "vue_jeu_indice.hpp"
#include "vue_jeu_joker.hpp"

namespace {

struct Aide {
  const char* nom;
  const char* vue;
  const char* lancer;
  const char* fermer;
  const char* image;
  double vol_ms;
  int Director::*stock;
  std::size_t position_sauvee;  // in the saved stocks: joker, hint, flee
  int joker, indice;            // the stocks the game starts with
};

class AidePartie : public ::testing::TestWithParam<Aide>, public test::Jeu_Aides {
 protected:
  // What the aid's button shows: "-" without a button, "" for a button without a badge.
  std::string badge() const {
    const Aide& a = GetParam();
    if (!p->bouton(a.lancer)) return "-";
    if (a.stock == &Director::nombre_joker) return texte_badge(static_cast<Vue_Joker_Jeu&>(manager(a.vue)));
    return texte_badge(static_cast<Vue_Indice_Jeu&>(manager(a.vue)));
  }
  template <class Vue>
  static std::string texte_badge(const Vue& v) {
    return v.rond && v.texte ? v.texte->texte() : std::string();
  }
};

// Using the aid at every question: the badge counts down, then the button goes for good.
TEST_P(AidePartie, TheBadgeCountsDownAtEachQuestionAndNoButtonIsLeftAfterTheLast) {
  const Aide& a = GetParam();
  commencer(a.joker, a.indice, 1);
  std::vector<std::string> vus;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(montrer_options()) << i;
    vus.push_back(badge());
    if (p->bouton(a.lancer)) {
      const int avant = h->director().*a.stock;
      ASSERT_TRUE(utiliser_et_fermer(a.lancer, a.fermer, a.vol_ms));
      EXPECT_EQ(h->director().*a.stock, avant - 1);
      EXPECT_EQ(stocks_sauves().at(a.position_sauvee), avant - 1);
    }
    ASSERT_TRUE(repondre_et_continuer(true)) << i;
  }
  EXPECT_EQ(vus, (std::vector<std::string>{"3", "2", "", "-"}));
  EXPECT_EQ(h->director().*a.stock, 0);
  EXPECT_TRUE(h->images_de(a.image).empty());
}

INSTANTIATE_TEST_SUITE_P(
    JokerEtIndice, AidePartie,
    ::testing::Values(Aide{"Joker", "vue joker", "lancer joker", "supprimer joker", "Graphismes/bouton joker.png",
                           Vue_Joker_Jeu::duree_vol_ms, &Director::nombre_joker, 0, 3, 1},
                      Aide{"Indice", "vue indice", "lancer indice", "supprimer indice", "Graphismes/bouton indice.png",
                           Vue_Indice_Jeu::duree_vol_ms, &Director::nombre_indice, 1, 1, 3}),
    [](const auto& i) { return std::string(i.param.nom); });

}  // namespace
