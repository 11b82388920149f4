/*
 * Runs the desktop Facebook object through logins and a dialog frame by frame, and checks the
 * percent-escaping of address values.
 */
#include <gtest/gtest.h>

#include "Moteur/services_bureau.hpp"
#include "harnais.hpp"

namespace {

TEST(FacebookBureau, LoginsOfOneFrameOpenOnePageAndLaterOnesOpenAnother) {
  test::Harnais h;
  h.demarrer();
  moteur::Facebook_Bureau f("https://dialogues.exemple/", "");
  int reponses = 0;
  // A refusal would add 100, so a total of 1 or 2 counts the answers and shows that each was a
  // success.
  f.connexion("42", false, [&](bool ok) { reponses += ok ? 1 : 100; });
  f.connexion("42", true, [&](bool ok) { reponses += ok ? 1 : 100; });
  EXPECT_EQ(reponses, 0) << "answered later, like a phone's service";
  h.images(1);
  // Two logins in one frame share one answer.
  EXPECT_EQ(reponses, 1);
  h.images(2);
  EXPECT_EQ(reponses, 1);
  f.connexion("42", true, [&](bool ok) { reponses += ok ? 1 : 100; });
  h.images(1);
  EXPECT_EQ(reponses, 2);
  f.dialogue("feed", {{"link", "l"}, {"name", "n"}, {"autre", "a b"}});
  ASSERT_EQ(h.app().systeme().adresses_ouvertes.size(), 1u);
  EXPECT_EQ(h.app().systeme().adresses_ouvertes[0],
            "https://dialogues.exemple/feed?app_id=42&name=n&link=l&autre=a%20b");
}

TEST(Echappement, EveryValueIsEscapedForAnAddress) {
  // Escaping works on bytes: é is two in UTF-8, hence %C3%A9.
  EXPECT_EQ(moteur::echapper_adresse("a b&c=d?é/#+"), "a%20b%26c%3Dd%3F%C3%A9%2F%23%2B");
  EXPECT_EQ(moteur::echapper_adresse("Oribelle-2.9_x~"), "Oribelle-2.9_x~");
  EXPECT_EQ(moteur::echapper_adresse(""), "");
}

}  // namespace
