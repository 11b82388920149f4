/*
 * Checks the sound service inside a started game, partly by reading its table directly and partly
 * by sending it signals from a probe. Channels are handed out downwards from 31 as sounds are
 * created, and free_channels holds how many are left. The second test plays and looks up sounds,
 * uses up the remaining channels, then empties the table.
 */
#include <gtest/gtest.h>

#include "gestionnaire_son.hpp"
#include "harnais.hpp"

namespace {

tarvex::Gestionnaire_Son& service(test::Harnais& h) {
  // at() throws if the game has not registered "son", and the cast is unchecked, so h must be
  // started first.
  return static_cast<tarvex::Gestionnaire_Son&>(*h.regisseur().gestionnaire.at("son"));
}

TEST(Son, TheElevenSoundsOwnChannels31To21) {
  test::Harnais h;
  h.demarrer();
  auto& s = service(h);
  const std::pair<const char*, int> attendus[] = {{"clic", 31},    {"bravo", 30},  {"hou", 29},     {"tir", 28},
                                                  {"tambour", 27}, {"home", 26},   {"level", 25},   {"boum", 24},
                                                  {"perdu", 23},   {"finish", 22}, {"victoire", 21}};
  for (const auto& [nom, canal] : attendus) {
    ASSERT_TRUE(s.dico_objets_sons.count(nom)) << nom;
    EXPECT_EQ(s.dico_objets_sons.at(nom)->channel, canal) << nom;
  }
  EXPECT_EQ(s.free_channels, 20);
  EXPECT_EQ(h.lignes_contenant("son illisible"), 0) << "every sound file decodes";
  EXPECT_EQ(s.dico_objets_sons.at("home")->fichier_son, "Sons/music_home.mp3");
}

TEST(Son, PlayingRestartsOnTheSoundsOwnChannelAndPastThirtyOneNothingIsCreated) {
  test::Harnais h;
  h.demarrer();
  test::Sonde sonde;
  auto& audio = h.app().audio();
  const int avant = audio.lectures;
  sonde.envoyer({"jouer son", "home", 0});
  sonde.envoyer({"jouer son", "home", 0});
  sonde.envoyer({"jouer son", "bravo"});
  // Asking for "home" twice counts as two plays, so a repeat is not ignored while the sound is on.
  EXPECT_EQ(audio.lectures, avant + 3);
  EXPECT_NE(audio.dernier_joue.find("Sons/bravo.mp3"), std::string::npos);
  const auto son = sonde.demander({"retourner son", "clic"});
  EXPECT_TRUE(son.objet_de<moteur::Son>() != nullptr);
  EXPECT_TRUE(sonde.demander({"retourner son", "inconnu"}).absent());
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : *retourner son* dans *manager sons* ne renvoie rien !"), 1);

  // The built-in sounds leave 31 - 11 = 20 channels. Twenty creations bring that to 0, and the
  // next one is logged and not stored.
  for (int i = 0; i < 20; ++i) sonde.envoyer({"creer son", "en plus " + std::to_string(i), "Sons/clic.mp3"});
  EXPECT_EQ(service(h).free_channels, 0);
  sonde.envoyer({"creer son", "de trop", "Sons/clic.mp3"});
  EXPECT_EQ(h.lignes_contenant("PLUS DE CHANNELS DISPONIBLES"), 1);
  EXPECT_EQ(service(h).dico_objets_sons.count("de trop"), 0u);
  sonde.envoyer({"supprimer sons"});
  EXPECT_TRUE(service(h).dico_objets_sons.empty());
}

}  // namespace
