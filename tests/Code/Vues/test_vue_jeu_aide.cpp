#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../aides_essai.hpp"
#include "bords_ecran.hpp"
#include "brisquet_affichage.hpp"
#include "vue_jeu_fuir.hpp"
#include "vue_jeu_indice.hpp"
#include "vue_jeu_joker.hpp"

namespace {

struct Point {
  double x, y;
};

// One aid as the player meets it.
struct Aide {
  const char* nom;
  const char* vue;
  const char* manager;
  std::size_t rang;                         // among the stocks: joker, hint, flee
  std::string test::Partie_Aides::*source;  // where its frame's text comes from
  const char* afficher;                     // the question screen's request for the button
  const char* lancer;
  const char* fermer;
  const char* message;  // sent once the frame is closed
  const char* image;
  double x, haut;  // the button's picture: its x, its height above the bottom edge
  double echelle;
  double rond_x, rond_haut, texte_x, texte_haut;  // the stock's badge and number
  double largeur_dessin, largeur_touche;          // of the button's picture and of its hit area
  double duree_vol_ms;
  double marge, trait;                                      // of the frame
  Point (*arrivee)(const moteur::RectangleArrondi& cadre);  // where the copy lands
  double echelle_arrivee;
  const char* en_tete;  // the line above the text, or none
  int doigts;           // times the character points at the frame
  // A short text: as it comes, as shown, its lines (none when not said), a word of it on screen.
  const char *court, *court_montre, *court_lignes, *court_visible;
  // A long text and the end of its last line, and the long text of the screen shapes' captures.
  const char *long_texte, *fin_longue, *texte_ecrans;
  const char* mot;   // a word of the text the game starts with
  double mi_vol_ms;  // a moment of the flight
  Point fermeture;   // a tap that closes the frame
};

const Aide joker{
    .nom = "Joker",
    .vue = "vue joker",
    .manager = "joker",
    .rang = 0,
    .source = &test::Partie_Aides::reponse,
    .afficher = "afficher bouton joker",
    .lancer = "lancer joker",
    .fermer = "supprimer joker",
    .message = "supprimer message joker",
    .image = "Graphismes/bouton joker.png",
    .x = tools::bord_droit - 150,
    .haut = 40,
    .echelle = 0.37,
    .rond_x = tools::bord_droit - 127,
    .rond_haut = 40,
    .texte_x = tools::bord_droit - 126,
    .texte_haut = 40,
    .largeur_dessin = 160 * 0.37,
    .largeur_touche = 160 * 0.37,  // measured on the scaled picture
    .duree_vol_ms = Vue_Joker_Jeu::duree_vol_ms,
    .marge = 50,
    .trait = 3,
    .arrivee =
        [](const moteur::RectangleArrondi& c) {
          return Point{c.x + c.w / 2 + 70, c.y + c.h / 2};
        },
    .echelle_arrivee = 0.5,
    .en_tete = "Je dirais",
    .doigts = 1,
    .court = "Fran\xE7ois+Mitterrand",
    .court_montre = "\"François Mitterrand\" ",
    .court_lignes = "\"François Mitterrand\" |",
    .court_visible = "Mitterrand",
    .long_texte = "le tra\xEFt\xE9 de Versailles sign\xE9 dans la galerie des Glaces+en juin 1919",
    .fin_longue = "1919\" |",
    .texte_ecrans = "la conf\xE9rence de Yalta+en f\xE9vrier 1945",
    .mot = "Gaulle",
    .mi_vol_ms = 50,
    .fermeture = {400, 40},
};

const Aide indice{
    .nom = "Indice",
    .vue = "vue indice",
    .manager = "indice",
    .rang = 1,
    .source = &test::Partie_Aides::indice_question,
    .afficher = "afficher bouton indice",
    .lancer = "lancer indice",
    .fermer = "supprimer indice",
    .message = "supprimer message indice",
    .image = "Graphismes/bouton indice.png",
    .x = tools::bord_droit - 250,
    .haut = 40,
    .echelle = 0.75,
    .rond_x = tools::bord_droit - 232,
    .rond_haut = 36,
    .texte_x = tools::bord_droit - 231,
    .texte_haut = 36,
    .largeur_dessin = 60,
    .largeur_touche = 80,  // that of the full-size picture
    .duree_vol_ms = Vue_Indice_Jeu::duree_vol_ms,
    .marge = 20,
    .trait = 2,
    .arrivee =
        [](const moteur::RectangleArrondi& c) {
          return Point{c.x, c.y - 40};
        },
    .echelle_arrivee = 1,
    .en_tete = nullptr,
    .doigts = 0,
    .court = "Il a lanc\xE9 l'appel+du 18 juin",
    .court_montre = "Il a lancé l'appel+du 18 juin",  // nothing added, nothing replaced
    .court_lignes = nullptr,
    .court_visible = "lancé",
    .long_texte =
        "Cette conf\xE9rence r\xE9unit Roosevelt, Churchill et Staline en Crim\xE9"
        "e pour d\xE9"
        "cider du sort de l'Europe apr\xE8s la guerre.",
    .fin_longue = "guerre.|",
    .texte_ecrans =
        "Cette conf\xE9rence r\xE9unit Roosevelt, Churchill et Staline en Crim\xE9"
        "e pour d\xE9"
        "cider du sort de l'Europe apr\xE8s la guerre.",
    .mot = "Londres",
    .mi_vol_ms = 80,
    .fermeture = {300, 100},
};

const auto aides = ::testing::Values(joker, indice);

void PrintTo(const Aide& a, std::ostream* os) { *os << a.nom; }

std::string lignes(const moteur::Groupe& g) {
  std::string r;
  for (const auto& e : g.enfants()) r += static_cast<moteur::Texte&>(*e).texte() + "|";
  return r;
}

// The aids driven alone, the probe playing the engine and the question screen.
class Essai_Aide : public test::Partie_Aides {
 public:
  explicit Essai_Aide(const Aide& a, test::Options_Harnais o = {}) : Partie_Aides(std::move(o)), aide(a) {}

  Vue_Aide_Jeu& vue() { return static_cast<Vue_Aide_Jeu&>(*h.regisseur().manager.at(aide.vue)); }
  // The game with this stock of the aid and 1 of each other.
  void demarrer_avec(int stock) {
    std::array<int, 3> s{1, 1, 1};
    s.at(aide.rang) = stock;
    demarrer(s[0], s[1], s[2]);
  }
  void ouvrir() {
    montrer_options();
    sonde->envoyer({aide.lancer});
  }

  // The frame holds its texts and its tail points at the same spot whatever the text.
  void verifier_bulle() {
    ASSERT_TRUE(vue().cadre && vue().texte_ok && vue().queue);
    const moteur::RectangleArrondi& cadre = *vue().cadre;
    const moteur::Groupe& texte = *vue().texte_ok;
    const tarvex::Brisquet_Affichage& queue = *vue().queue;
    const moteur::Limites c = cadre.limites(), t = texte.limites(), q = queue.graph->limites();
    EXPECT_DOUBLE_EQ(queue.graph->x, bulle_aide::queue_x);
    EXPECT_DOUBLE_EQ(queue.graph->y, bulle_aide::queue_y);
    EXPECT_DOUBLE_EQ(q.xMax, bulle_aide::queue_x) << "anchored by the middle of its right side";
    EXPECT_DOUBLE_EQ(q.yMin + q.hauteur() / 2, bulle_aide::queue_y);
    EXPECT_NEAR(q.xMax - q.xMin, 30, 1e-9) << "half size";
    EXPECT_NEAR(q.xMax, c.xMin + 3, 1) << "the tail leaves the frame's left edge";
    EXPECT_NEAR(q.yMin + q.hauteur() / 2, c.yMin + c.hauteur() / 2, 1);
    EXPECT_DOUBLE_EQ(cadre.w, texte.largeur() + aide.marge);
    EXPECT_DOUBLE_EQ(cadre.h, texte.hauteur() + aide.marge);
    EXPECT_DOUBLE_EQ(cadre.epaisseur_trait, aide.trait);
    EXPECT_DOUBLE_EQ(cadre.rayon, 8);
    EXPECT_NEAR(cadre.remplissage.r * 255, 253, 1e-6);
    EXPECT_NEAR(cadre.remplissage.g * 255, 183, 1e-6);
    EXPECT_NEAR(cadre.remplissage.b * 255, 61, 1e-6);
    EXPECT_GE(t.xMin, c.xMin);
    EXPECT_LE(t.xMax, c.xMax);
    EXPECT_GE(t.yMin, c.yMin);
    EXPECT_LE(t.yMax, c.yMax);
    for (const auto& ligne : texte.enfants()) {
      const moteur::Limites l = ligne->limites();
      const std::string& mots = static_cast<moteur::Texte&>(*ligne).texte();
      EXPECT_GE(l.xMin, c.xMin) << mots;
      EXPECT_LE(l.xMax, c.xMax) << mots;
      EXPECT_GE(l.yMin, c.yMin) << mots;
      EXPECT_LE(l.yMax, c.yMax) << mots;
    }
    // The line above the text stays in the frame too.
    if (aide.en_tete != nullptr) {
      ASSERT_TRUE(vue().texte_1);
      const moteur::Limites d = vue().texte_1->limites();
      EXPECT_GE(d.xMin, c.xMin);
      EXPECT_GE(d.yMin, c.yMin);
    }
  }

  const Aide& aide;
};

class VueAide : public ::testing::TestWithParam<Aide>, public Essai_Aide {
 protected:
  VueAide() : Essai_Aide(GetParam()) {}
};

const auto nom_aide = [](const auto& i) { return std::string(i.param.nom); };

TEST_P(VueAide, TheButtonSitsInTheAidsRowAndCarriesItsStockOnlyAbove1) {
  for (int stock : {1, 2, 3}) {
    SCOPED_TRACE(stock);
    Essai_Aide p(aide);
    p.demarrer_avec(stock);
    p.montrer_options();
    auto& v = p.vue();
    ASSERT_TRUE(v.bouton);
    const auto& image = *v.bouton->graph->graph;
    EXPECT_DOUBLE_EQ(image.x, aide.x);
    EXPECT_DOUBLE_EQ(image.y, tools::bord_bas - aide.haut);
    EXPECT_DOUBLE_EQ(image.echelle_x, aide.echelle);
    EXPECT_NEAR(image.limites().largeur(), aide.largeur_dessin, 1e-9);
    EXPECT_NEAR(v.bouton->localisation->at(3).nombre() - v.bouton->localisation->at(1).nombre(), aide.largeur_touche,
                1e-9);
    EXPECT_EQ(v.bouton->fonc, aide.lancer);
    EXPECT_EQ(v.bouton->btype, "court");
    EXPECT_EQ(p.h.images_de("Graphismes/nombre.png").size(), stock > 1 ? 1u : 0u);
    if (stock > 1) {
      ASSERT_TRUE(v.rond && v.texte);
      EXPECT_DOUBLE_EQ(v.rond->graph->x, aide.rond_x);
      EXPECT_DOUBLE_EQ(v.rond->graph->y, tools::bord_bas - aide.rond_haut);
      EXPECT_EQ(v.texte->texte(), std::to_string(stock));
      EXPECT_EQ(v.texte->taille(), 10);
      EXPECT_EQ(v.texte->police(), "Comic Sans MS");
      EXPECT_DOUBLE_EQ(v.texte->x, aide.texte_x);
      EXPECT_DOUBLE_EQ(v.texte->y, tools::bord_bas - aide.texte_haut);
    } else {
      EXPECT_FALSE(v.texte);
    }
    // A second request on the same question makes no second button.
    p.sonde->envoyer({aide.afficher, p.reponse});
    EXPECT_EQ(p.boutons(aide.lancer).size(), 1u);
    // 35 units left of the centre is inside the hit area only when it is that of the full-size picture.
    p.h.taper(aide.x - 35, tools::bord_bas - 40);
    EXPECT_EQ(p.sonde->compte(aide.lancer), aide.largeur_touche / 2 > 35 ? 1 : 0);
  }
}

TEST_P(VueAide, ThePressRemovesButtonAndBadgeAndSendsTheStockBehindEverything) {
  demarrer_avec(3);
  montrer_options();
  const auto texte = vue().texte;
  ASSERT_TRUE(texte);
  ouvrir();
  EXPECT_TRUE(boutons(aide.lancer).empty());
  EXPECT_TRUE(h.images_de("Graphismes/nombre.png").empty());
  EXPECT_EQ(h.app().scene().enfants().front(), texte);
  EXPECT_EQ(texte->texte(), "2") << "brought up to date after the use";
}

TEST_P(VueAide, TheFrameShowsItsTextAsTheAidShapesIt) {
  this->*aide.source = aide.court;
  demarrer_avec(1);
  ouvrir();
  EXPECT_EQ(vue().texte_aide, aide.court_montre);
  ASSERT_TRUE(vue().texte_ok && vue().cadre && vue().queue);
  if (aide.court_lignes != nullptr) {
    EXPECT_EQ(lignes(*vue().texte_ok), aide.court_lignes);
  }
  const auto& t = static_cast<moteur::Texte&>(*vue().texte_ok->enfants().front());
  EXPECT_EQ(t.police(), "Comic Sans MS");
  EXPECT_EQ(t.taille(), 17);
  if (aide.en_tete != nullptr) {
    ASSERT_TRUE(vue().texte_1);
    EXPECT_EQ(lignes(*vue().texte_1), std::string(aide.en_tete) + "|");
    // The line above takes the first line's place, the text goes 25 units under it.
    const moteur::Limites dessus = vue().texte_1->limites(), l = vue().texte_ok->limites();
    EXPECT_DOUBLE_EQ(l.yMin, dessus.yMin + 25);
    EXPECT_DOUBLE_EQ(l.xMin, dessus.xMin);
  } else {
    EXPECT_FALSE(vue().texte_1);
  }
  verifier_bulle();
  EXPECT_EQ(sonde->compte("perso doigt"), aide.doigts);
  EXPECT_TRUE(h.texte_visible(aide.court_visible));
}

TEST_P(VueAide, ALongTextWrapsAtTheWidthAndEveryWordStaysInTheFrame) {
  this->*aide.source = aide.long_texte;
  demarrer_avec(1);
  ouvrir();
  ASSERT_TRUE(vue().texte_ok);
  const auto& l = vue().texte_ok->enfants();
  ASSERT_GE(l.size(), 2u) << lignes(*vue().texte_ok);
  const std::string tout = lignes(*vue().texte_ok);
  EXPECT_EQ(tout.substr(tout.size() - std::string(aide.fin_longue).size()), aide.fin_longue)
      << "the last word wraps like the others: " << tout;
  verifier_bulle();
}

TEST_P(VueAide, TheCopyFliesToTheFrameAndOnlyThenCanTheFrameBeClosed) {
  demarrer_avec(1);
  ouvrir();
  ASSERT_TRUE(vue().sprite);
  const auto copie = vue().sprite->graph;
  EXPECT_DOUBLE_EQ(copie->x, aide.x);
  EXPECT_DOUBLE_EQ(copie->y, tools::bord_bas - aide.haut);
  EXPECT_DOUBLE_EQ(copie->echelle_x, aide.echelle);
  const Point arrivee = aide.arrivee(*vue().cadre);
  EXPECT_DOUBLE_EQ(vue().bout_du_cadre, arrivee.x);
  EXPECT_DOUBLE_EQ(vue().hauteur_cadre, arrivee.y);
  EXPECT_TRUE(boutons(aide.fermer).empty());
  h.taper(60, 200);  // too early: nothing to tap yet
  EXPECT_EQ(sonde->compte(aide.fermer), 0);
  EXPECT_TRUE(h.images_de("Graphismes/fleche.png").empty());
  h.millisecondes(aide.duree_vol_ms - 100);  // the tap took three images, 50 ms
  EXPECT_TRUE(boutons(aide.fermer).empty()) << "still flying 50 ms before its end";

  h.millisecondes(60);
  EXPECT_DOUBLE_EQ(copie->x, vue().bout_du_cadre);
  EXPECT_DOUBLE_EQ(copie->y, vue().hauteur_cadre);
  EXPECT_DOUBLE_EQ(copie->echelle_x, aide.echelle_arrivee);
  const auto zone = boutons(aide.fermer);
  ASSERT_EQ(zone.size(), 1u);
  const auto& a = *zone.front()->localisation;
  EXPECT_EQ((std::vector<double>{a.at(1).nombre(), a.at(2).nombre(), a.at(3).nombre(), a.at(4).nombre()}),
            (std::vector<double>{0, 0, tools::bord_droit, tools::bord_bas}));
  const auto fleche = h.images_de("Graphismes/fleche.png");
  ASSERT_EQ(fleche.size(), 1u);
  EXPECT_DOUBLE_EQ(fleche.front()->x, tools::bord_droit - 30);
  EXPECT_DOUBLE_EQ(fleche.front()->y, tools::bord_bas - 20);
  EXPECT_DOUBLE_EQ(fleche.front()->echelle_x, 0.8);
  h.taper(aide.fermeture.x, aide.fermeture.y);
  EXPECT_EQ(sonde->compte(aide.fermer), 1);
  EXPECT_EQ(sonde->compte(aide.message), 1);
  EXPECT_EQ(sonde->compte("perso fin doigt"), aide.doigts);
}

TEST_P(VueAide, DeletedMidFlightLeavesNothingBehindAndNothingFiresLater) {
  demarrer_avec(1);
  ouvrir();
  ASSERT_TRUE(vue().sprite);
  const auto copie = vue().sprite->graph;
  h.millisecondes(aide.mi_vol_ms);
  const double x = copie->x;
  sonde->envoyer({"supprimer manager", aide.manager});  // what an answer does first, whatever the aid shows
  h.millisecondes(500);
  EXPECT_DOUBLE_EQ(copie->x, x) << "its move was cancelled";
  EXPECT_TRUE(boutons(aide.fermer).empty());
  for (const char* image : {aide.image, "Graphismes/bulle.png", "Graphismes/fleche.png"}) {
    EXPECT_TRUE(h.images_de(image).empty()) << image;
  }
  EXPECT_FALSE(h.texte_visible(aide.mot));
  if (aide.en_tete != nullptr) {
    EXPECT_FALSE(h.texte_visible(aide.en_tete));
  }
  EXPECT_FALSE(vue().cadre);
  EXPECT_EQ(etat(aide.vue), "inactif");
  EXPECT_EQ(sonde->compte(aide.fermer) + sonde->compte(aide.message), 0);
}

// In play the tap area comes only once the copy has landed, and the aid's manager deletes the view when the frame
// closes. The view alone, a tap area up mid-flight, still ends the copy's move itself and keeps no handle on it:
// the move's end must not put up a tap area over a closed frame.
TEST_P(VueAide, ClosingTheFrameStopsAMoveOfTheCopyUnderWay) {
  h.demarrer();
  sonde = std::make_unique<test::Sonde>();
  sonde->envoyer({"supprimer manager", "admin intro"});
  sonde->envoyer({"lancer manager", aide.vue});
  sonde->envoyer({aide.vue, "Charles+de Gaulle"});
  ASSERT_TRUE(vue().sprite);
  const auto copie = vue().sprite->graph;
  h.millisecondes(aide.mi_vol_ms);
  sonde->envoyer({aide.fermer});
  EXPECT_TRUE(vue().sprite) << "nothing to close before the landing";
  EXPECT_EQ(sonde->compte(aide.message), 0);

  vue().zone_tap = std::make_shared<tarvex::Brisquet_Bouton>(nullptr, "bouton graph", "essai", tarvex::liste(), "court",
                                                             1, std::vector<moteur::ObjetRef>{});
  const double x = copie->x;
  sonde->envoyer({aide.fermer});
  EXPECT_FALSE(vue().sprite);
  EXPECT_FALSE(vue().transition);
  EXPECT_EQ(sonde->compte(aide.message), 1);
  h.millisecondes(aide.duree_vol_ms);
  EXPECT_DOUBLE_EQ(copie->x, x);
  EXPECT_TRUE(boutons(aide.fermer).empty());
  EXPECT_TRUE(h.images_de("Graphismes/fleche.png").empty());
}

INSTANTIATE_TEST_SUITE_P(JokerEtIndice, VueAide, aides, nom_aide);

// The three aid buttons on three screen shapes.
class EcransBoutons : public ::testing::TestWithParam<int>, public test::Partie_Aides {
 protected:
  EcransBoutons() : Partie_Aides(test::Options_Harnais{.largeur = GetParam(), .hauteur = 640}) {}
};

TEST_P(EcransBoutons, TheButtonsStayOnScreen) {
  demarrer(3, 5, 2);
  montrer_question();
  h.images(2);
  auto& fuir = static_cast<Vue_Fuir_Jeu&>(*h.regisseur().manager.at("vue fuir"));
  ASSERT_TRUE(fuir.bouton_fuir);
  h.capture("aides-fuir-" + std::to_string(GetParam()));
  montrer_options();
  h.images(2);
  for (const char* vue : {"vue joker", "vue indice"}) {
    const auto& b = static_cast<Vue_Aide_Jeu&>(*h.regisseur().manager.at(vue)).bouton;
    ASSERT_TRUE(b) << vue;
    const moteur::Limites l = b->graph->graph->limites();
    EXPECT_GE(l.xMin, tools::bord_gauche) << vue;
    EXPECT_LE(l.xMax, tools::bord_droit) << vue;
    EXPECT_LE(l.yMax, tools::bord_bas) << vue;
  }
  h.capture("aides-boutons-" + std::to_string(GetParam()));
}

const auto largeurs = ::testing::Values(960, 1138, 1387);

INSTANTIATE_TEST_SUITE_P(Formats, EcransBoutons, largeurs,
                         [](const auto& i) { return "Largeur" + std::to_string(i.param); });

// Each aid's frame on three screen shapes.
class EcransAide : public ::testing::TestWithParam<std::tuple<Aide, int>>, public Essai_Aide {
 protected:
  EcransAide()
      : Essai_Aide(std::get<0>(GetParam()), test::Options_Harnais{.largeur = std::get<1>(GetParam()), .hauteur = 640}) {
  }
};

TEST_P(EcransAide, TheFrameHoldsALongText) {
  this->*aide.source = aide.texte_ecrans;
  demarrer(3, 5, 2);
  montrer_question();
  h.images(2);
  montrer_options();
  h.images(2);
  sonde->envoyer({aide.lancer});
  h.millisecondes(aide.duree_vol_ms + 20);
  verifier_bulle();
  h.capture(std::string("aides-") + aide.manager + "-" + std::to_string(std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Formats, EcransAide, ::testing::Combine(aides, largeurs), [](const auto& i) {
  return std::string(std::get<0>(i.param).nom) + "_Largeur" + std::to_string(std::get<1>(i.param));
});

class BordsAide : public ::testing::TestWithParam<std::tuple<Aide, test::Bord>>, public Essai_Aide {
 protected:
  BordsAide()
      : Essai_Aide(std::get<0>(GetParam()), test::Options_Harnais{.largeur = std::get<1>(GetParam()).largeur,
                                                                  .hauteur = std::get<1>(GetParam()).hauteur}) {}
};

TEST_P(BordsAide, TheFrameClosesOnATapAtAnyEdgeOfTheVisibleScreen) {
  demarrer_avec(1);
  ouvrir();
  h.millisecondes(aide.duree_vol_ms + 20);
  ASSERT_EQ(boutons(aide.fermer).size(), 1u);
  const auto [x, y] = test::point_du_bord(std::get<1>(GetParam()).cote);
  h.taper(x, y);
  EXPECT_EQ(sonde->compte(aide.fermer), 1) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Ecrans, BordsAide, ::testing::Combine(aides, test::bords), [](const auto& i) {
  return std::string(std::get<0>(i.param).nom) + "_" + std::get<1>(i.param).nom;
});

}  // namespace
