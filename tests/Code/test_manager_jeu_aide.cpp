#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Code/bases_essai.hpp"
#include "aides_essai.hpp"
#include "ges_text.hpp"
#include "vue_jeu_indice.hpp"
#include "vue_jeu_joker.hpp"

namespace {

// The words of a text, one blank between them: a frame breaks its lines where it must.
std::string mots(const std::string& t) {
  std::istringstream in(t);
  std::string r;
  for (std::string m; in >> m;) r += (r.empty() ? "" : " ") + m;
  return r;
}

// One aid driven by a probe, every name in full.
struct AideSondee {
  const char* nom;
  const char* manager;
  const char* vue;
  const char *autre, *vue_autre;  // the other aid, hidden with the question while the message is up
  const char* get_nombre;
  const char* lancer;
  const char* supprimer_message;
  const char* fermer;  // the frame's button
  const char* manque;
  const char* supprimer_bouton;
  const char* demande;  // the engine's request for what the message shows
  const char* maj_texte;
  const char* erreur;
  int Director::*stock;
  std::size_t position_sauvee;  // in the saved stocks: joker, hint, flee
  double x_bouton;              // left of the right edge
  double vol_ms;
  std::string test::Partie_Aides::*message;  // what the engine answers
  const char* vu;                            // a word of the frame
  const char* mot_message;                   // a word of the message
  const char* image;
  bool doigt;  // the character points at the frame while it is up
};

class ManagerAide : public ::testing::TestWithParam<AideSondee>, public test::Partie_Aides {
 protected:
  // The aid's stock as given, 1 for each of the others.
  void demarrer_avec(int stock) {
    const bool joker = GetParam().stock == &Director::nombre_joker;
    demarrer(joker ? stock : 1, joker ? 1 : stock, 1);
  }
  int& stock() { return h.director().*GetParam().stock; }
  void taper_aide() { h.taper(tools::bord_droit - GetParam().x_bouton, tools::bord_bas - 40); }
  // The stocks saved when this aid holds n and the others 1.
  std::vector<int> sauves_avec(int n) const {
    std::vector<int> s{1, 1, 1};
    s.at(GetParam().position_sauvee) = n;
    return s;
  }
};

TEST_P(ManagerAide, AUseHidesTheQuestionRemovesTheButtonShowsTheMessageThenSpendsAndSavesOne) {
  const AideSondee& a = GetParam();
  const int depart = a.stock == &Director::nombre_joker ? 3 : 5;
  demarrer_avec(depart);
  montrer_options();
  int stock_au_message = -1;
  auto reaction = sonde->reaction;
  sonde->reaction = [&, reaction](const std::string& nom, const tarvex::Paquet& p) {
    if (nom == a.vue) stock_au_message = stock();
    reaction(nom, p);
  };
  sonde->recus.clear();
  taper_aide();

  EXPECT_EQ(sonde->compte(a.lancer), 1);
  EXPECT_EQ(suite({"suspendre manager", a.supprimer_bouton, a.demande, a.vue, "sauvegarder", a.maj_texte, a.manque}),
            (std::vector<std::string>{"suspendre manager | vue question", std::string("suspendre manager | ") + a.autre,
                                      "suspendre manager | fuir", a.supprimer_bouton, a.demande,
                                      std::string(a.vue) + " | " + this->*a.message, "sauvegarder", a.maj_texte}));
  EXPECT_EQ(stock_au_message, depart) << "spent after the message";
  EXPECT_EQ(stock(), depart - 1);
  EXPECT_EQ(stocks_sauves(), sauves_avec(depart - 1)) << "saved at once, not at the next question";
  EXPECT_EQ(sonde->compte("perso doigt"), a.doigt ? 1 : 0);
  for (const char* m : {"vue question", a.autre, a.vue_autre, "fuir", "vue fuir"}) EXPECT_EQ(etat(m), "suspendu") << m;
  EXPECT_EQ(etat(a.manager), "actif");
  EXPECT_TRUE(boutons(a.lancer).empty());
  EXPECT_TRUE(h.texte_visible(a.vu));
}

TEST_P(ManagerAide, ClosingBringsTheQuestionBackAndDeletesTheAidWithEverythingItShowed) {
  const AideSondee& a = GetParam();
  demarrer_avec(2);
  montrer_options();
  taper_aide();
  h.millisecondes(a.vol_ms + 50);
  sonde->recus.clear();
  h.taper(60, 200);

  // The probe hears a signal once its handlers are done, so the message comes after what it caused.
  std::vector<std::string> attendu{"lancer manager | vue question", std::string("lancer manager | ") + a.autre,
                                   "lancer manager | fuir", std::string("supprimer manager | ") + a.manager,
                                   a.supprimer_message};
  if (a.doigt) attendu.insert(attendu.begin(), "perso fin doigt");
  EXPECT_EQ(suite({"perso fin doigt", a.supprimer_message, "lancer manager", "supprimer manager"}), attendu);
  EXPECT_EQ(sonde->compte(a.supprimer_message), 1);
  for (const char* m : {"vue question", a.autre, a.vue_autre, "fuir", "vue fuir"}) EXPECT_EQ(etat(m), "actif") << m;
  EXPECT_EQ(etat(a.manager), "inactif");
  EXPECT_EQ(etat(a.vue), "inactif");
  for (const char* image : {a.image, "Graphismes/bulle.png", "Graphismes/fleche.png", "Graphismes/nombre.png"}) {
    EXPECT_TRUE(h.images_de(image).empty()) << image;
  }
  EXPECT_FALSE(h.texte_visible(a.vu));
  EXPECT_FALSE(h.texte_visible(a.mot_message));
  EXPECT_TRUE(boutons(a.fermer).empty());
  // Used once per question: the deleted aid ignores a second press.
  sonde->envoyer({a.lancer});
  EXPECT_EQ(stock(), 1);
}

TEST_P(ManagerAide, WithNoStockLeftAPressSaysSoAndChangesNothing) {
  const AideSondee& a = GetParam();
  demarrer_avec(0);
  EXPECT_EQ(sonde->demander({a.get_nombre}), tarvex::Valeur(0)) << "the question screen asks for no button";
  sonde->envoyer({a.lancer});
  EXPECT_EQ(sonde->compte(a.manque), 1);
  EXPECT_EQ(sonde->compte("suspendre manager"), 0);
  EXPECT_EQ(sonde->compte(a.demande), 0);
  EXPECT_EQ(sonde->compte("sauvegarder"), 0);
  EXPECT_EQ(stock(), 0);
  EXPECT_EQ(etat("vue question"), "actif");
}

TEST_P(ManagerAide, TheStockRequestAnswersTheRecordsField) {
  demarrer_avec(1);
  for (int n : {0, 1, 3}) {
    stock() = n;
    EXPECT_EQ(sonde->demander({GetParam().get_nombre}), tarvex::Valeur(n));
  }
}

TEST_P(ManagerAide, AnEngineWithNothingToShowGetsAnErrorLineAndTheAidIsNotSpent) {
  const AideSondee& a = GetParam();
  demarrer_avec(2);
  montrer_options();
  sonde->reaction = nullptr;  // nobody answers the request
  taper_aide();
  EXPECT_EQ(h.lignes_contenant(a.erreur), 1);
  EXPECT_EQ(stock(), 2);
  EXPECT_EQ(etat("vue question"), "actif");
  EXPECT_EQ(etat(a.autre), "actif");
  EXPECT_EQ(boutons(a.lancer).size(), 1u) << "offered again";
  EXPECT_EQ(sonde->compte(a.vue), 0);
}

INSTANTIATE_TEST_SUITE_P(JokerEtIndice, ManagerAide,
                         ::testing::Values(AideSondee{"Joker",
                                                      "joker",
                                                      "vue joker",
                                                      "indice",
                                                      "vue indice",
                                                      "get nombre joker",
                                                      "lancer joker",
                                                      "supprimer message joker",
                                                      "supprimer joker",
                                                      "manque joker",
                                                      "supprimer bouton joker",
                                                      "get reponse",
                                                      "maj texte joker",
                                                      "ERREUR TARVEX : joker",
                                                      &Director::nombre_joker,
                                                      0,
                                                      150,
                                                      Vue_Joker_Jeu::duree_vol_ms,
                                                      &test::Partie_Aides::reponse,
                                                      "Je dirais",
                                                      "Gaulle",
                                                      "Graphismes/bouton joker.png",
                                                      true},
                                           AideSondee{"Indice",
                                                      "indice",
                                                      "vue indice",
                                                      "joker",
                                                      "vue joker",
                                                      "get nombre indice",
                                                      "lancer indice",
                                                      "supprimer message indice",
                                                      "supprimer indice",
                                                      "manque indice",
                                                      "supprimer bouton indice",
                                                      "get indice",
                                                      "maj texte indice",
                                                      "ERREUR TARVEX : indice",
                                                      &Director::nombre_indice,
                                                      1,
                                                      250,
                                                      Vue_Indice_Jeu::duree_vol_ms,
                                                      &test::Partie_Aides::indice_question,
                                                      "Londres",
                                                      "Londres",
                                                      "Graphismes/bouton indice.png",
                                                      false}),
                         [](const auto& i) { return std::string(i.param.nom); });

class ManagerAideSondee : public ::testing::Test, public test::Partie_Aides {
 protected:
  void taper_indice() { h.taper(tools::bord_droit - 250, tools::bord_bas - 40); }
  void fermer() {
    h.millisecondes(250);
    h.taper(60, 200);
  }
};

TEST_F(ManagerAideSondee, HintThenJokerOnOneQuestionEachHidesAndBringsBackTheOtherAndBothAreSpent) {
  demarrer(2, 2, 1);
  montrer_options();
  taper_indice();
  EXPECT_EQ(etat("vue joker"), "suspendu");
  EXPECT_TRUE(h.images_de("Graphismes/bouton joker.png").empty()) << "hidden under the hint";
  fermer();
  ASSERT_EQ(boutons("lancer joker").size(), 1u);
  EXPECT_EQ(h.images_de("Graphismes/bouton joker.png").size(), 1u) << "back with the question";
  EXPECT_TRUE(boutons("lancer indice").empty());

  h.taper(tools::bord_droit - 150, tools::bord_bas - 40);
  EXPECT_EQ(etat("indice"), "suspendu");
  h.millisecondes(200);
  h.taper(60, 200);
  EXPECT_EQ(etat("indice"), "actif");
  EXPECT_EQ(etat("joker"), "inactif");
  EXPECT_EQ(etat("vue question"), "actif");
  EXPECT_TRUE(boutons("lancer indice").empty());
  EXPECT_TRUE(boutons("lancer joker").empty());
  EXPECT_EQ(h.director().nombre_indice, 1);
  EXPECT_EQ(h.director().nombre_joker, 1);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(h.texte_visible("Londres"));
  EXPECT_FALSE(h.texte_visible("Je dirais"));
}

// One aid in a real game.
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

// The joker in a real game, tapped as a player would.
class ManagerJokerPartie : public ::testing::Test, public test::Jeu_Aides {
 protected:
  Vue_Joker_Jeu& vue() const { return static_cast<Vue_Joker_Jeu&>(manager("vue joker")); }
  // What the joker button shows: "-" without a button, "" for a button without a badge.
  std::string badge() const {
    if (!p->bouton("lancer joker")) return "-";
    return vue().rond && vue().texte ? vue().texte->texte() : std::string();
  }
  static std::string contenu(const std::shared_ptr<moteur::Groupe>& g) {
    std::string r;
    if (g) {
      for (const auto& e : g->enfants()) r += static_cast<moteur::Texte&>(*e).texte() + " ";
    }
    return mots(r);
  }
};

TEST_F(ManagerJokerPartie, AUseProposesTheRightAnswerOfTheShownRecordSpendsOneAndLeavesTheAnswerToThePlayer) {
  commencer(2, 1, 1);
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "2");
  const std::string bonne = test::Partie::reponse_juste();
  ASSERT_FALSE(bonne.empty());
  ASSERT_EQ(tarvex::Valeur(bonne), p->question_affichee()->at(2)) << "the engine answers the shown record's answer";
  const auto option = p->bouton("lancer reponse", [&](const tarvex::Valeur& v) { return v == tarvex::Valeur(bonne); });
  ASSERT_TRUE(option);
  const auto& l = *option->localisation;
  const double x = (l.at(1).nombre() + l.at(3).nombre()) / 2, y = (l.at(2).nombre() + l.at(4).nombre()) / 2;
  test::Sonde s;

  ASSERT_TRUE(p->taper_bouton("lancer joker"));
  EXPECT_EQ(h->director().nombre_joker, 1);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 1, 1})) << "saved at once";
  std::string attendu = "\"" + bonne + "\"";
  std::replace(attendu.begin(), attendu.end(), '+', ' ');
  EXPECT_EQ(contenu(vue().texte_1), "Je dirais");
  EXPECT_EQ(vue().texte_aide, ges_text::accents(attendu + " "));
  EXPECT_EQ(contenu(vue().texte_ok), mots(ges_text::accents(attendu))) << "the whole answer, quoted";
  EXPECT_FALSE(p->bouton("lancer joker"));
  EXPECT_FALSE(p->bouton("lancer reponse")) << "the options are hidden under the frame";
  // A tap where the right option was answers nothing, during the flight nor on the frame.
  h->taper(x, y);
  h->millisecondes(Vue_Joker_Jeu::duree_vol_ms + 50);
  EXPECT_EQ(s.compte("lancer reponse"), 0);
  EXPECT_TRUE(h->texte_visible("Je dirais"));

  ASSERT_TRUE(p->taper_bouton("supprimer joker"));
  h->millisecondes(50);
  EXPECT_FALSE(h->texte_visible("Je dirais"));
  EXPECT_TRUE(h->images_de("Graphismes/bulle.png").empty());
  EXPECT_FALSE(p->bouton("lancer joker")) << "once per question";
  EXPECT_EQ(s.compte("lancer reponse"), 0) << "the joker does not answer for the player";
  // The player answers; the answer is judged like any other.
  ASSERT_TRUE(p->repondre(true));
  EXPECT_EQ(h->director().couronnes, 1);
  ASSERT_TRUE(p->continuer_reponse());
  h->millisecondes(300);
  ASSERT_TRUE(attendre_question());
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "") << "a stock of 1: no badge";
  EXPECT_TRUE(h->images_de("Graphismes/nombre.png").empty()) << "no badge on the joker nor on the hint";
}

TEST_F(ManagerJokerPartie, AJokerStaysSpentWhenTheProcessEndsWhileItsFrameIsShown) {
  commencer(2, 1, 1);
  ASSERT_TRUE(montrer_options());
  const std::string question = texte_question();
  ASSERT_TRUE(p->taper_bouton("lancer joker"));
  h->millisecondes(Vue_Joker_Jeu::duree_vol_ms + 50);
  ASSERT_TRUE(h->texte_visible("Je dirais"));
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_joker, 1);
  EXPECT_EQ(texte_question(), question) << "the same question, with its options";
  ASSERT_TRUE(p->attendre_bouton("lancer reponse"));
  h->millisecondes(100);
  EXPECT_EQ(badge(), "");
  EXPECT_FALSE(h->texte_visible("Je dirais"));
  ASSERT_TRUE(utiliser_et_fermer("lancer joker", "supprimer joker", Vue_Joker_Jeu::duree_vol_ms));
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_joker, 0);
  ASSERT_TRUE(p->attendre_bouton("lancer reponse"));
  h->millisecondes(100);
  EXPECT_EQ(badge(), "-");
}

// No aid is offered with a stock of 0, nor in blitz.
TEST_F(ManagerJokerPartie, NoAidButtonWithAStockOf0NorInBlitz) {
  auto aucune_aide = [](test::Jeu_Aides& jeu) {
    EXPECT_FALSE(jeu.p->bouton("fuir question"));
    ASSERT_TRUE(jeu.montrer_options());
    EXPECT_FALSE(jeu.p->bouton("lancer joker"));
    EXPECT_FALSE(jeu.p->bouton("lancer indice"));
    for (const char* image : {"Graphismes/bouton fuir.png", "Graphismes/bouton joker.png",
                              "Graphismes/bouton indice.png", "Graphismes/nombre.png"}) {
      EXPECT_TRUE(jeu.h->images_de(image).empty()) << image;
    }
    // Taps where the buttons would be do nothing.
    jeu.h->taper(tools::bord_droit - 150, tools::bord_bas - 40);
    jeu.h->taper(tools::bord_droit - 250, tools::bord_bas - 40);
    jeu.h->millisecondes(300);
    EXPECT_FALSE(jeu.h->texte_visible("Je dirais"));
    EXPECT_TRUE(jeu.h->images_de("Graphismes/bulle.png").empty());
    EXPECT_TRUE(jeu.p->bouton("lancer reponse"));
  };
  {
    SCOPED_TRACE("challenge");
    commencer(0, 0, 0);
    aucune_aide(*this);
    ASSERT_TRUE(repondre_et_continuer(true));
    aucune_aide(*this);
  }
  {
    SCOPED_TRACE("blitz");
    test::Jeu_Aides jeu;
    jeu.p->nouvelle_partie("moderne", "blitz");
    ASSERT_TRUE(jeu.attendre_question());
    const auto& d = jeu.h->director();
    EXPECT_EQ((std::vector<int>{d.nombre_joker, d.nombre_indice, d.nombre_fuir}), (std::vector<int>{0, 0, 0}));
    aucune_aide(jeu);
  }
}

// The hint in a real game, tapped as a player would.
class ManagerIndicePartie : public ::testing::Test, public test::Jeu_Aides {
 protected:
  Vue_Indice_Jeu& vue() const { return static_cast<Vue_Indice_Jeu&>(manager("vue indice")); }
  // What the hint button shows: "-" without a button, "" for a button without a badge.
  std::string badge() const {
    if (!p->bouton("lancer indice")) return "-";
    return vue().rond && vue().texte ? vue().texte->texte() : std::string();
  }
  std::string contenu() const {
    std::string r;
    if (vue().texte_ok) {
      for (const auto& e : vue().texte_ok->enfants()) r += static_cast<moteur::Texte&>(*e).texte() + " ";
    }
    return mots(r);
  }
};

TEST_F(ManagerIndicePartie, AUseShowsTheHintOfTheShownRecordSpendsOneAndTheQuestionComesBack) {
  commencer(1, 5, 1);
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "5");
  test::Sonde s;
  const tarvex::Valeur indice = s.demander({"get indice"});
  ASSERT_TRUE(indice.est_texte());
  ASSERT_FALSE(indice.texte().empty());
  ASSERT_EQ(indice, p->question_affichee()->at(3)) << "the engine answers the shown record's hint";

  ASSERT_TRUE(p->taper_bouton("lancer indice"));
  EXPECT_EQ(h->director().nombre_indice, 4);
  EXPECT_EQ(stocks_sauves(), (std::vector<int>{1, 4, 1})) << "saved at once";
  EXPECT_EQ(contenu(), mots(ges_text::accents(indice.texte()))) << "the whole hint, nothing added";
  EXPECT_FALSE(p->bouton("lancer reponse")) << "the options are hidden under the frame";
  EXPECT_FALSE(p->bouton("lancer joker"));
  h->millisecondes(Vue_Indice_Jeu::duree_vol_ms + 50);
  ASSERT_TRUE(p->taper_bouton("supprimer indice"));
  h->millisecondes(50);
  EXPECT_TRUE(h->images_de("Graphismes/bulle.png").empty());
  EXPECT_TRUE(p->bouton("lancer reponse")) << "the question is back with its options";
  EXPECT_TRUE(p->bouton("lancer joker"));
  EXPECT_FALSE(p->bouton("lancer indice")) << "once per question";
  EXPECT_EQ(s.compte("lancer reponse"), 0);
  ASSERT_TRUE(repondre_et_continuer(false));
  EXPECT_EQ(h->director().trefles, 4) << "judged like any other answer";
  ASSERT_TRUE(montrer_options());
  EXPECT_EQ(badge(), "4");
}

TEST_F(ManagerIndicePartie, AHintStaysSpentWhenTheProcessEndsWhileItsFrameIsShown) {
  commencer(1, 2, 1);
  ASSERT_TRUE(montrer_options());
  ASSERT_TRUE(p->taper_bouton("lancer indice"));
  h->millisecondes(Vue_Indice_Jeu::duree_vol_ms + 50);
  ASSERT_TRUE(p->bouton("supprimer indice"));
  tuer_et_continuer();
  EXPECT_EQ(h->director().nombre_indice, 1);
  ASSERT_TRUE(p->attendre_bouton("lancer reponse"));
  h->millisecondes(100);
  EXPECT_EQ(badge(), "");
}

// A question whose hint column is NULL, empty or blank has no hint: a press shows no empty frame and spends
// nothing, the question and its options stay. A real hint from the same database is shown and spent.
TEST(IndiceVide, ANullEmptyOrBlankHintIsNeitherShownNorSpent) {
  struct Cas {
    const char* nom;
    const char* indice;  // SQL value of every row's hint
    bool montre;
  };
  const Cas cas[] = {
      {"NULL", "NULL", false}, {"empty", "''", false}, {"blanks", "'  '", false}, {"a hint", "'Londres'", true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    test::Ressources_Essai res("oribelle-indice-vide");
    res.base_textes("antiquefacile", 5, c.indice, "'explication'");
    res.base_simple("antiquemoyen", 5);
    res.base_simple("antiquedifficile", 5);
    test::Harnais h(test::Options_Harnais{.ressources = res.dossier});
    h.demarrer();
    test::Partie p(h);
    p.nouvelle_partie("antique");
    h.director().nombre_indice = 2;  // while the level screen is up
    ASSERT_TRUE(p.fermer_niveau());
    ASSERT_TRUE(p.attendre_bouton("presser bouton repondre", 3000));
    ASSERT_TRUE(p.taper_bouton("presser bouton repondre"));
    ASSERT_TRUE(p.attendre_bouton("lancer indice", 3000));
    h.millisecondes(100);
    const int lignes = h.lignes_contenant("ERREUR TARVEX : indice sans texte a montrer");

    ASSERT_TRUE(p.taper_bouton("lancer indice"));
    h.millisecondes(Vue_Indice_Jeu::duree_vol_ms + 50);
    EXPECT_EQ(h.director().nombre_indice, c.montre ? 1 : 2);
    EXPECT_EQ(test::stocks_sauves_dans(h).at(1), c.montre ? 1 : 2) << "saved spent only when spent";
    EXPECT_EQ(h.images_de("Graphismes/bulle.png").empty(), !c.montre);
    EXPECT_EQ(p.bouton("supprimer indice") == nullptr, !c.montre);
    EXPECT_EQ(p.bouton("lancer reponse") != nullptr, !c.montre) << "the options stay for a hint not shown";
    EXPECT_EQ(p.bouton("lancer indice") != nullptr, !c.montre) << "and so does its button";
    EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : indice sans texte a montrer"), lignes + (c.montre ? 0 : 1));
    EXPECT_EQ(h.texte_visible("Londres"), c.montre);
  }
}

}  // namespace
