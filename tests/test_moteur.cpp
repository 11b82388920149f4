#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "Moteur/affichage.hpp"
#include "Moteur/animation.hpp"
#include "Moteur/ecran.hpp"
#include "Moteur/journal.hpp"
#include "Moteur/stockage.hpp"
#include "harnais.hpp"

namespace {

TEST(Moteur, TransitionsEaseCompleteAndCancel) {
  moteur::Animations a;
  auto objet = std::make_shared<moteur::Groupe>();
  int fins = 0;
  a.vers(objet, moteur::Cible{.x = 100, .alpha = 0}, 1000, moteur::Assouplissement::lineaire,
         [&](moteur::ObjetAffichage&) { ++fins; });
  a.avancer(500);
  EXPECT_NEAR(objet->x, 50, 1e-9);
  EXPECT_NEAR(objet->alpha, 0.5, 1e-9);
  a.avancer(1200);
  EXPECT_EQ(objet->x, 100);
  EXPECT_EQ(fins, 1);
  a.avancer(1400);
  EXPECT_EQ(fins, 1);

  auto annulee = a.vers(
      objet, moteur::Cible{.y = 50}, 100, moteur::Assouplissement::exponentiel_sortie,
      [&](moteur::ObjetAffichage&) { ++fins; }, 100);
  a.avancer(1450);
  EXPECT_EQ(objet->y, 0) << "still in its delay";
  moteur::Animations::annuler(annulee);
  a.avancer(2000);
  EXPECT_EQ(objet->y, 0);
  EXPECT_EQ(fins, 1);
  EXPECT_EQ(a.transitions_en_cours(), 0u);
  EXPECT_GT(moteur::assouplir(moteur::Assouplissement::exponentiel_sortie, 0.2), 0.7);
  EXPECT_LT(moteur::assouplir(moteur::Assouplissement::exponentiel_entree, 0.5), 0.05);
}

TEST(Moteur, TimersRepeatCountOrForeverAndCancel) {
  moteur::Animations a;
  std::vector<int> comptes;
  auto trois = a.minuteur(
      100, [&](moteur::EvenementMinuteur& e) { comptes.push_back(e.compte); }, 3);
  int sans_fin = 0;
  moteur::MinuteurRef infini;
  infini = a.minuteur(
      50,
      [&](moteur::EvenementMinuteur& e) {
        ++sans_fin;
        EXPECT_EQ(e.source, infini);
      },
      0);
  for (double t = 0; t <= 1000; t += 1000.0 / 60) a.avancer(t);
  EXPECT_EQ(comptes, (std::vector<int>{1, 2, 3}));
  EXPECT_GE(sans_fin, 19);
  EXPECT_FALSE(moteur::Animations::annuler(trois)) << "an ended timer cannot be cancelled";
  EXPECT_TRUE(moteur::Animations::annuler(infini));
  const int avant = sans_fin;
  a.avancer(2000);
  EXPECT_EQ(sans_fin, avant);
}

TEST(Moteur, SpriteSequencesBounceAndReportTheirEnd) {
  auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"x.png", 10, 10, 8});
  moteur::Sequence aller_retour{"yeux", 2, 3, 400, 1, "bounce"};
  moteur::Sprite s(feuille, {aller_retour});
  std::vector<std::string> evenements;
  s.ecouteur_sprite = [&](const std::string& phase) { evenements.push_back(phase); };
  s.choisir_sequence("yeux");
  s.jouer();
  std::vector<int> images;
  for (int i = 0; i < 5; ++i) {
    images.push_back(s.image());
    s.avancer(100);
  }
  EXPECT_EQ(images, (std::vector<int>{2, 3, 4, 3, 2}));
  EXPECT_EQ(s.image(), 2) << "a bounce comes back to its first frame";
  EXPECT_EQ(evenements, std::vector<std::string>{"ended"});
  EXPECT_FALSE(s.en_lecture());
}

TEST(Moteur, ASequenceMayListItsFramesInAnyOrder) {
  auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"x.png", 10, 10, 9});
  moteur::Sequence retombe{"retombe", 1, 1, 700, 1, "forward", {7, 6, 5, 4, 3, 2, 1}};
  moteur::Sprite s(feuille, {retombe});
  s.jouer();
  std::vector<int> images;
  for (int i = 0; i < 8; ++i) {
    images.push_back(s.image());
    s.avancer(100);
  }
  EXPECT_EQ(images, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 1}));
  s.jouer();  // an ended sequence plays again from its start
  EXPECT_EQ(s.image(), 1);
  s.avancer(100);
  EXPECT_EQ(s.image(), 6);
}

TEST(Moteur, ObjectListenersComeBeforeTheGlobalOnes) {
  test::Harnais h;
  h.demarrer();
  auto rect = std::make_shared<moteur::RectangleArrondi>(40, 40, 4);
  rect->x = 100;
  rect->y = 100;
  h.app().scene().inserer(rect);
  int touchers = 0, taps = 0;
  rect->ecouteur_toucher = [&](const moteur::EvenementToucher&) {
    ++touchers;
    return true;
  };
  rect->ecouteur_tap = [&](const moteur::EvenementToucher&) {
    ++taps;
    return true;
  };
  test::Sonde s;
  h.taper(100, 100);
  EXPECT_EQ(touchers, 2);
  EXPECT_EQ(s.compte("debut clic"), 0) << "handled by the object";
  rect->ecouteur_toucher = nullptr;
  h.taper(110, 110);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(s.compte("debut clic"), 1);
  h.appuyer(100, 100);
  h.relacher(300, 300);
  EXPECT_EQ(taps, 1) << "a tap begins and ends on the object";
  h.taper(10, 10);
  EXPECT_EQ(s.compte("debut clic"), 3);
}

// One piece a frame, whatever it costs: a seeded game plays the same however fast the machine.
TEST(Moteur, WorkAheadRunsOnePieceAFrameInOrderAfterTheFramesOwnWork) {
  test::Harnais h;
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 200 && app.travaux_en_avance() > 0; ++i) h.images(1);  // the menus prepare their own
  ASSERT_EQ(app.travaux_en_avance(), 0u);
  std::vector<std::string> fait;
  app.en_avance([&] { fait.emplace_back("a"); });
  app.en_avance([&] {
    fait.emplace_back("b");
    app.en_avance([&] { fait.emplace_back("d"); });  // asked by a piece: after those asked before it
  });
  app.en_avance(nullptr);  // nothing to do is not a piece
  app.en_avance([&] { fait.emplace_back("c"); });
  EXPECT_EQ(app.travaux_en_avance(), 3u);
  const auto par_image = app.par_image;
  app.par_image = [&] {
    fait.emplace_back("|");
    if (par_image) par_image();
  };
  h.images(5);
  app.par_image = par_image;
  EXPECT_EQ(fait, (std::vector<std::string>{"|", "a", "|", "b", "|", "c", "|", "d", "|"}));
  EXPECT_EQ(app.travaux_en_avance(), 0u);
}

// A text's letters are loaded in several small pieces, and only once: the home menu and each new game ask for the
// same letters again, which then costs no piece.
TEST(Moteur, WorkAheadLoadsATextsLettersOnceInSmallPieces) {
  test::Harnais h;
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 400 && app.travaux_en_avance() > 0; ++i) h.images(1);
  ASSERT_EQ(app.travaux_en_avance(), 0u);
  const std::string texte =
      "Quelle ville fut d\xC3\xA9vast\xC3\xA9"
      "e par un s\xC3\xA9isme en 1906 ?";
  app.preparer_texte("Trebuchet MS", 19, texte);
  EXPECT_GT(app.travaux_en_avance(), 3u) << "a piece per size at least, and more at the big ones";
  for (int i = 0; i < 400 && app.travaux_en_avance() > 0; ++i) h.images(1);
  ASSERT_EQ(app.travaux_en_avance(), 0u);
  app.preparer_texte("Trebuchet MS", 19, texte);
  EXPECT_EQ(app.travaux_en_avance(), 0u);
  app.preparer_texte("Trebuchet MS", 21, texte);
  EXPECT_GT(app.travaux_en_avance(), 0u) << "another size is another font";
}

// In a browser a lot may arrive after the screen that prepares its pictures: one prepared before its file is there
// is not remembered as missing, and reads when it comes.
TEST(Moteur, WorkAheadLeavesAPictureNotYetThereToBeReadWhenItArrives) {
  test::Harnais h;
  h.demarrer();
  auto& app = h.app();
  for (int i = 0; i < 200 && app.travaux_en_avance() > 0; ++i) h.images(1);
  const std::string dossier = moteur::Images::instance().dossier();
  const std::string nom = "Graphismes/en-route-" + std::to_string(::getpid()) + ".png";
  app.preparer_image(nom);
  for (int i = 0; i < 10 && app.travaux_en_avance() > 0; ++i) h.images(1);
  EXPECT_EQ(h.lignes_contenant("image illisible : " + nom), 0) << "nothing to say of a file not yet there";
  std::filesystem::copy_file(dossier + "/Graphismes/loading.png", dossier + "/" + nom);
  int w = 0, hauteur = 0;
  EXPECT_TRUE(moteur::Images::instance().taille(nom, w, hauteur)) << "read once it is there";
  EXPECT_GT(w, 0);
  std::filesystem::remove(dossier + "/" + nom);
}

TEST(Moteur, TheLetterboxMapsPixelsToContent) {
  moteur::Ecran e;
  e.disposer(1387, 640);
  EXPECT_DOUBLE_EQ(e.echelle(), 2);
  EXPECT_NEAR(e.origine_x(), -106.75, 1e-9);
  EXPECT_EQ(e.origine_y(), 0);
  EXPECT_NEAR(e.depuis_px_x(e.vers_px_x(240)), 240, 1e-9);
  EXPECT_NEAR(e.vers_px_x(0), 213.5, 1e-9);
  e.disposer(960, 720);
  EXPECT_NEAR(e.visible().yMin, -20, 1e-9);
  EXPECT_NEAR(e.visible().yMax, 340, 1e-9);
}

TEST(Moteur, WritingReplacesWholeFilesOnly) {
  const std::string dossier = test::dossier_temporaire("oribelle-stockage");
  const std::string f = dossier + "/fichier";
  EXPECT_FALSE(moteur::Stockage::lire(f).has_value());
  EXPECT_TRUE(moteur::Stockage::ecrire(f, "ancien"));
  EXPECT_TRUE(moteur::Stockage::ajouter(f, " et suite"));
  EXPECT_EQ(moteur::Stockage::lire(f).value(), "ancien et suite");
  EXPECT_FALSE(moteur::Stockage::ecrire(dossier + "/absent/fichier", "x")) << "a failed write is reported";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), std::filesystem::directory_iterator()), 1);
  std::filesystem::remove_all(dossier);
}

// Log lines keep well-formed UTF-8 and escape every other byte that would garble a terminal.
TEST(Journal, BytesThatAreNotTextAreEscaped) {
  const std::pair<std::string, std::string> cas[] = {
      {"sauvegarde illisible", "sauvegarde illisible"},
      {"Vous \xC3\xAAtes Niveau 4", "Vous \xC3\xAAtes Niveau 4"},  // UTF-8 kept
      {"\xF0\x9F\x8E\xB2 4 octets", "\xF0\x9F\x8E\xB2 4 octets"},
      {"Latin-1 \xE9t\xE9", "Latin-1 \\xe9t\\xe9"},
      {"\x1b[31mrouge\x7f", "\\x1b[31mrouge\\x7f"},
      {"ligne\nsuivante\t", "ligne\\x0asuivante\\x09"},
      {"surlong \xC0\xAF", "surlong \\xc0\\xaf"},
      {"substitut \xED\xA0\x80", "substitut \\xed\\xa0\\x80"},
      {"tronque \xE2\x82", "tronque \\xe2\\x82"},
      {"hors Unicode \xF4\x90\x80\x80", "hors Unicode \\xf4\\x90\\x80\\x80"},
      {std::string("nul \0 dedans", 12), "nul \\x00 dedans"},
  };
  for (const auto& [brut, attendu] : cas) EXPECT_EQ(moteur::lisible(brut), attendu) << attendu;
  // What listeners hear is the escaped line.
  std::vector<std::string> lignes;
  moteur::journal_silencieux(true);
  moteur::ecouter_journal([&](const std::string& l) { lignes.push_back(l); });
  moteur::journal("ERREUR TARVEX : \xff");
  moteur::journal_erreur("oribelle : \x01");
  moteur::ecouter_journal(nullptr);
  moteur::journal_silencieux(false);
  EXPECT_EQ(lignes, (std::vector<std::string>{"ERREUR TARVEX : \\xff", "oribelle : \\x01"}));
}

}  // namespace
