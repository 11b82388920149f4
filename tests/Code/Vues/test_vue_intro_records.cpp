/*
 * Checks the table of records, from the saved game to the labels on the theme buttons. A save is
 * written before the application starts, because the table is read and mended then; without one,
 * the table is created when the theme menu opens. Making the labels also raises a challenge record
 * of 0 to 1, so the same entry reads 0 before the menu has opened and 1 after it. Labels and
 * frames exist for both modes under the mode's name joined to the theme's, and a change of mode
 * swaps which ones are visible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"
#include "vue_intro_menu_themes.hpp"
#include "vue_intro_records.hpp"

using tarvex::Valeur;

namespace {

// Start of the log line written for a repair; the tests count it to tell a mended table from one
// that was whole or newly created.
constexpr const char* ligne_reparation = "ERREUR TARVEX : records : ";

// A saved game without a game in progress, holding this records table (JSON) in its fifteenth slot.
std::string sauvegarde_avec(const std::string& records) {
  // Fourteen values come before the table, which makes it element 14 when counted from 0, as in
  // j[14] in the last test.
  return R"([0,1,0,5,1,1,1,["nil"],false,[],[],"moyen",0,0,)" + records + ",0] ";
}

// 3 is valid in both modes and differs from 0 and 1, the values a mended entry can read, so an
// entry left alone is easy to tell. Blitz comes first in the text, which the replacements further
// down rely on.
const std::string table_de_3 = R"({"blitz":{"antique":[3],"medieval":[3],"moderne":[3],"contemporain":[3]},)"
                               R"("challenge":{"antique":[3],"medieval":[3],"moderne":[3],"contemporain":[3]}})";

class Records : public ::testing::Test {
 protected:
  // The intro loads the save at start; the theme menu then opens as the home menu hands over to it.
  void demarrer(const std::string& sauvegarde = {}) {
    // Called without a save, this writes no file and the application starts as a fresh install.
    if (!sauvegarde.empty()) h.ecrire_document("sauvegarde", sauvegarde);
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
  }
  // The default wait outlasts the buttons' growth, after which the labels are placed.
  void ouvrir_menu(double attente_ms = 600) {
    sonde->envoyer({"supprimer/remplacer manager", "menu home", "menu themes"});
    sonde->envoyer({"lancer menu themes"});
    h.millisecondes(attente_ms);
  }
  // Gives the first number of an entry, list positions counting from 1. If the mode or the theme
  // is missing it returns an empty value, so the comparison fails instead of the test reading
  // through a null pointer. The table itself must exist.
  Valeur premier(const std::string& mode, const std::string& theme) {
    auto par_theme = h.director().records->get(mode).dico();
    if (!par_theme) return {};
    auto entree = par_theme->get(theme).liste();
    return entree ? entree->at(1) : Valeur();
  }
  Vue_Records_Intro& vue() { return static_cast<Vue_Records_Intro&>(*h.regisseur().manager.at("vue records")); }
  Vue_Menu_Themes_Intro& menu() {
    return static_cast<Vue_Menu_Themes_Intro&>(*h.regisseur().manager.at("vue menu themes"));
  }
  std::size_t visibles(const std::string& texte) const { return h.textes(texte).size(); }

  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_F(Records, AFreshInstallReadsLevel1And0Of8AndKeepsTheLevel1) {
  demarrer();
  // Starting without a save leaves the table absent; opening the menu is what creates it.
  EXPECT_FALSE(h.director().records);
  ouvrir_menu();
  ASSERT_TRUE(h.director().records);
  EXPECT_EQ(h.director().records->membres.size(), 2u);
  for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
    // Both modes are created with 0, and the challenge labels then raise theirs to 1, since levels
    // are shown from 1.
    EXPECT_EQ(premier("challenge", theme), Valeur(1)) << theme;
    EXPECT_EQ(premier("blitz", theme), Valeur(0)) << theme;
    EXPECT_EQ(h.director().records->get("blitz").dico()->get(theme).liste()->taille(), 2u) << "(0, 0)";
  }
  EXPECT_EQ(visibles("Vous êtes niveau 1"), 4u);
  EXPECT_EQ(visibles("0/8"), 0u);
  sonde->envoyer({"changer mode"});
  EXPECT_EQ(visibles("0/8"), 4u);
  EXPECT_EQ(visibles("Vous êtes"), 0u);
  EXPECT_EQ(h.lignes_contenant(ligne_reparation), 0) << "a table made whole is no repair";
  // Saved with the state record: the next save holds the table.
  sonde->envoyer({"sauvegarder"});
  // The raised level is stored in the table and not just displayed: the pair (0, 0) is saved as
  // [1,0].
  EXPECT_NE(h.lire_document("sauvegarde").find(R"("challenge":{"antique":[1,0])"), std::string::npos);
}

TEST_F(Records, SavedRecordsAreShownForTheirModeAndLeftUnchanged) {
  // The entries mix lists of one and two numbers, and both forms count as whole. Blitz includes 8,
  // the highest score allowed, and one challenge entry is 0 to show it being raised.
  demarrer(sauvegarde_avec(R"({"blitz":{"antique":[0,0],"medieval":[5],"moderne":[8],"contemporain":[0,0]},)"
                           R"("challenge":{"antique":[4],"medieval":[1,0],"moderne":[12],"contemporain":[0,0]}})"));
  ouvrir_menu();
  EXPECT_EQ(visibles("Vous êtes niveau 4"), 1u);
  EXPECT_EQ(visibles("Vous êtes niveau 12"), 1u);
  // The three are medieval at 1, contemporain raised from 0 to 1, and moderne at 12.
  EXPECT_EQ(visibles("Vous êtes niveau 1"), 3u);  // "Niveau 12" holds "Niveau 1" too
  EXPECT_EQ(premier("blitz", "medieval"), Valeur(5));
  EXPECT_EQ(premier("challenge", "moderne"), Valeur(12));
  EXPECT_EQ(premier("challenge", "contemporain"), Valeur(1));
  sonde->envoyer({"changer mode"});
  EXPECT_EQ(visibles("5/8"), 1u);
  EXPECT_EQ(visibles("8/8"), 1u);
  EXPECT_EQ(visibles("0/8"), 2u);
  EXPECT_EQ(h.lignes_contenant(ligne_reparation), 0);
}

TEST_F(Records, ALabelSitsOnItsButtonsLowerRightOnAFrameAndShrinksWithIt) {
  demarrer();
  ouvrir_menu();
  const auto boutons = menu().boutons_themes();
  for (std::size_t i = 0; i < 4; ++i) {
    const char* theme = Vue_Menu_Themes_Intro::themes[i].cle;
    const auto& image = *boutons[i]->graph->graph;
    // The key is the mode directly followed by the theme, with nothing between them, as in
    // "challengemedieval".
    const auto& label = *vue().texte_record.at(std::string("challenge") + theme);
    const auto& cadre = *vue().liste_cadres.at(std::string("challenge") + theme);
    EXPECT_TRUE(label.visible);
    EXPECT_DOUBLE_EQ(label.ancre_x, 1);
    EXPECT_DOUBLE_EQ(label.ancre_y, 0.5);
    // Measured from the lower right corner of the half-size picture. With a picture of 200 x 100
    // centred at (300, 100), that corner is at (350, 125), so the label's right end is at 337 and
    // its middle at 129.
    EXPECT_DOUBLE_EQ(label.x, image.x + image.largeur() / 4 - 13) << theme;
    EXPECT_DOUBLE_EQ(label.y, image.y + image.hauteur() / 4 + 4) << theme;
    // The frame is 5 wider than the label and its right end lies 2 further right, which leaves 3
    // on the left, so the text stays inside on both sides.
    EXPECT_DOUBLE_EQ(cadre.w, label.largeur() + 5);
    EXPECT_DOUBLE_EQ(cadre.h, label.hauteur() - 1);
    EXPECT_DOUBLE_EQ(cadre.ancre_x, 1);
    EXPECT_DOUBLE_EQ(cadre.x, label.x + 2);
    EXPECT_DOUBLE_EQ(cadre.y, label.y);
    // The label stands inside its frame, which overlaps the button's picture.
    const auto li = image.limites(), lc = cadre.limites(), ll = label.limites();
    EXPECT_TRUE(ll.xMin >= lc.xMin && ll.xMax <= lc.xMax) << theme;
    EXPECT_TRUE(lc.xMin < li.xMax && lc.yMin < li.yMax) << theme;
    // Colour components are held from 0 to 1, hence the factor 255.
    EXPECT_NEAR(cadre.remplissage.g * 255, 216, 0.01);
    EXPECT_NEAR(cadre.trait.b * 255, 57, 0.01);
    EXPECT_EQ(label.police(), "Trebuchet MS");
    // Frame, then label, in front of the button.
    const auto& scene = h.app().scene().enfants();
    // Position among the scene's children; a higher one is drawn later and so lies in front.
    auto rang = [&scene](const moteur::ObjetAffichage* o) {
      return std::find_if(scene.begin(), scene.end(), [o](const auto& e) { return e.get() == o; }) - scene.begin();
    };
    EXPECT_LT(rang(&image), rang(&cadre));
    EXPECT_LT(rang(&cadre), rang(&label));
    EXPECT_FALSE(vue().texte_record.at(std::string("blitz") + theme)->visible);
  }
  // Pressed, the button takes its label and frame down with it; released, back to size.
  const auto& label = *vue().texte_record.at("challengemedieval");
  h.appuyer(tools::bord_droit - 125, tools::bord_haut + 120);
  // The smaller scale is read after one frame has passed.
  h.images(1);
  EXPECT_DOUBLE_EQ(label.echelle_x, 0.8);
  EXPECT_DOUBLE_EQ(vue().liste_cadres.at("challengemedieval")->echelle_y, 0.8);
  // The release comes at (0, 0) and not at the pressed point, and the label must still return to
  // full size.
  h.relacher(0, 0);
  EXPECT_DOUBLE_EQ(label.echelle_x, 1);
}

TEST_F(Records, SwitchingModesPutsTheOtherLabelsAtTheSamePlaces) {
  demarrer();
  ouvrir_menu();
  // These references stay good across the change of mode, because labels are hidden and shown, not
  // removed and made again.
  const auto& challenge = *vue().texte_record.at("challengemoderne");
  const auto& blitz = *vue().texte_record.at("blitzmoderne");
  sonde->envoyer({"changer mode"});
  EXPECT_TRUE(blitz.visible);
  EXPECT_FALSE(challenge.visible);
  EXPECT_DOUBLE_EQ(blitz.x, challenge.x);
  EXPECT_DOUBLE_EQ(blitz.y, challenge.y);
  EXPECT_EQ(challenge.texte(), "Vous êtes niveau 1") << "hidden labels keep their texts";
}

TEST_F(Records, RemovingTheLabelsDropsThemAndALatePlacementDoesNothing) {
  demarrer();
  ouvrir_menu();
  sonde->envoyer({"detruire textes records"});
  EXPECT_TRUE(vue().texte_record.empty());
  EXPECT_TRUE(vue().liste_cadres.empty());
  EXPECT_EQ(visibles("Vous êtes"), 0u);
  // The button is real and still there; what is missing is the label, so the placement has nothing
  // to move or show.
  sonde->envoyer({"afficher texte record", menu().bouton_antique, "antique"});
  EXPECT_EQ(visibles("Vous êtes"), 0u);
}

TEST_F(Records, TheTableIsCreatedInEveryStateOfTheManager) {
  demarrer();
  // Puts the manager in its inactive state first: the request to create the table must be answered
  // there as well.
  sonde->envoyer({"supprimer manager", "records"});
  ASSERT_EQ(h.regisseur().manager.at("records")->greffon_manager->etat, "inactif");
  sonde->envoyer({"initialiser records"});
  ASSERT_TRUE(h.director().records);
  // Still 0, because the menu was not opened and no label has raised it to 1.
  EXPECT_EQ(premier("challenge", "contemporain"), Valeur(0));
}

// One damaged table and the entries expected to be mended. Entries not listed in abimees must keep
// their 3, and an empty list means that nothing but unknown keys was wrong.
struct Degat {
  const char* nom;
  std::string table;
  std::vector<std::pair<const char*, const char*>> abimees;  // mode, theme
};

class ReparationRecords : public Records, public ::testing::WithParamInterface<Degat> {};

TEST_P(ReparationRecords, MissingOrBrokenEntriesBecome00AndTheLogSaysSoOnce) {
  const Degat& d = GetParam();
  demarrer(sauvegarde_avec(d.table));
  ouvrir_menu();
  // One line for the whole table, however many entries were mended: a missing mode costs four
  // entries and still logs once.
  EXPECT_EQ(h.lignes_contenant(ligne_reparation), 1);
  for (const char* mode : {"blitz", "challenge"}) {
    for (const char* theme : {"antique", "medieval", "moderne", "contemporain"}) {
      const bool abimee = std::find(d.abimees.begin(), d.abimees.end(),
                                    std::pair<const char*, const char*>{mode, theme}) != d.abimees.end();
      const bool challenge = std::string(mode) == "challenge";
      // A mended challenge entry reads 1 once the labels are made, like a fresh one.
      EXPECT_EQ(premier(mode, theme), Valeur(abimee ? (challenge ? 1 : 0) : 3)) << mode << " " << theme;
    }
  }
  EXPECT_EQ(visibles("Vous êtes niveau"), 4u);
  // Only whole numbers in range are ever shown.
  for (const char* faux : {"-", ".", "e+", "9/8"}) EXPECT_EQ(visibles(faux), 0u) << faux;
  sonde->envoyer({"changer mode"});
  EXPECT_EQ(visibles("/8"), 4u);
  // Each piece would give away a raw value that slipped through: "-" a negative one, "." a
  // fraction, "e+" the number 1e+300 and "9/8" a blitz score above the limit.
  for (const char* faux : {"-", ".", "e+", "9/8"}) EXPECT_EQ(visibles(faux), 0u) << faux;
  // Mended once: opening the menu again finds the table whole.
  sonde->envoyer({"lancer menu themes"});
  EXPECT_EQ(h.lignes_contenant(ligne_reparation), 1);
}

// Replaces the first occurrence only. The text searched for must be present: otherwise find
// returns npos and replace throws std::out_of_range.
std::string remplacer(std::string s, const std::string& de, const std::string& par) {
  s.replace(s.find(de), de.size(), par);
  return s;
}

// A short pattern such as "medieval":[3] hits blitz, which comes first; reaching challenge takes a
// pattern that includes its opening or the table's closing braces. Where two replacements are
// nested, the inner one has already changed the blitz entry, so the same pattern then finds the
// challenge one.
INSTANTIATE_TEST_SUITE_P(
    Tables, ReparationRecords,
    ::testing::Values(
        Degat{"EntreeManquante", remplacer(table_de_3, R"("medieval":[3],)", ""), {{"blitz", "medieval"}}},
        Degat{"EntreeTexte", remplacer(table_de_3, R"("moderne":[3])", R"("moderne":"3")"), {{"blitz", "moderne"}}},
        Degat{"PremierElementTexte",
              remplacer(table_de_3, R"("challenge":{"antique":[3])", R"("challenge":{"antique":["trois",0])"),
              {{"challenge", "antique"}}},
        Degat{"ModeQuiNestPasUnObjet",
              R"({"blitz":[3,3],"challenge":{"antique":[3],"medieval":[3],"moderne":[3],"contemporain":[3]}})",
              {{"blitz", "antique"}, {"blitz", "medieval"}, {"blitz", "moderne"}, {"blitz", "contemporain"}}},
        Degat{"ChallengeNegatif",
              remplacer(table_de_3, R"("challenge":{"antique":[3])", R"("challenge":{"antique":[-5])"),
              {{"challenge", "antique"}}},
        Degat{"ChallengeFractionnaire",
              remplacer(table_de_3, R"("challenge":{"antique":[3],"medieval":[3],"moderne":[3])",
                        R"("challenge":{"antique":[3],"medieval":[3],"moderne":[2.5])"),
              {{"challenge", "moderne"}}},
        Degat{"ChallengeImmense",
              remplacer(table_de_3, R"("contemporain":[3]}})", R"("contemporain":[1e+300]}})"),
              {{"challenge", "contemporain"}}},
        Degat{
            "BlitzAuDelaDe8", remplacer(table_de_3, R"({"antique":[3])", R"({"antique":[9])"), {{"blitz", "antique"}}},
        Degat{"BlitzNegatifEtChallengeFractionnaire",
              remplacer(remplacer(table_de_3, R"("medieval":[3])", R"("medieval":[-1])"), R"("medieval":[3])",
                        R"("medieval":[0.5,0])"),
              {{"blitz", "medieval"}, {"challenge", "medieval"}}},
        Degat{"ClesInconnues",
              remplacer(remplacer(table_de_3, R"({"blitz":{)", R"({"rapide":{"antique":[9]},"blitz":{"futur":[8],)"),
                        R"("challenge":{)", R"("challenge":{"":[1],)"),
              {}},
        Degat{"ModeManquant",
              R"({"blitz":{"antique":[3],"medieval":[3],"moderne":[3],"contemporain":[3]}})",
              {{"challenge", "antique"},
               {"challenge", "medieval"},
               {"challenge", "moderne"},
               {"challenge", "contemporain"}}}),
    [](const auto& i) { return std::string(i.param.nom); });

// Mended as the save is read, before any menu: the next save writes the table back whole.
TEST_F(Records, ASavedTableIsMendedWhenReadAndWrittenBackWhole) {
  // Three kinds of damage at once: a text instead of a list, a blitz score of 12 where 8 is the
  // limit, and themes that are absent.
  demarrer(sauvegarde_avec(R"({"challenge":{"moderne":"haut","antique":[4]},"blitz":{"medieval":[12]}})"));
  EXPECT_EQ(h.lignes_contenant(ligne_reparation), 1);
  EXPECT_EQ(premier("challenge", "antique"), Valeur(4));
  // A mended challenge entry is still 0 here, since no menu has made the labels that raise it to
  // 1.
  EXPECT_EQ(premier("challenge", "moderne"), Valeur(0));
  EXPECT_EQ(premier("blitz", "medieval"), Valeur(0));
  sonde->envoyer({"sauvegarder"});
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"));
  for (const char* mode : {"blitz", "challenge"}) {
    for (const char* theme : {"antique", "medieval", "moderne", "contemporain"})
      EXPECT_TRUE(j[14][mode][theme].is_array()) << mode << " " << theme << " " << j[14].dump();
  }
  // The sound entry comes through the repair and the save with its value; JSON arrays count from
  // 0, unlike the lists read by premier.
  EXPECT_EQ(j[14]["challenge"]["antique"][0], 4);
}

}  // namespace
