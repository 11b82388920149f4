#include <curl/curl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "emailshare.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "reglages.hpp"
#include "tools.hpp"
#include "vue_partage.hpp"

namespace {

const std::string message = "J'ai fini le niveau 5 à l'été !";

std::string decoder(const std::string& morceau) {
  int n = 0;
  char* d = curl_easy_unescape(nullptr, morceau.c_str(), static_cast<int>(morceau.size()), &n);
  std::string r(d, static_cast<std::size_t>(n));
  curl_free(d);
  return r;
}

// An address cut into its base and its query fields, in order, each value decoded.
struct Adresse {
  std::string base;
  std::vector<std::pair<std::string, std::string>> champs;
  std::string brute;
  explicit Adresse(const std::string& a) : brute(a) {
    const auto q = a.find('?');
    base = a.substr(0, q);
    std::string reste = q == std::string::npos ? "" : a.substr(q + 1);
    while (!reste.empty()) {
      const auto fin = reste.find('&');
      const std::string champ = reste.substr(0, fin);
      const auto egal = champ.find('=');
      champs.emplace_back(champ.substr(0, egal), decoder(champ.substr(egal + 1)));
      reste = fin == std::string::npos ? "" : reste.substr(fin + 1);
    }
  }
  [[nodiscard]] std::vector<std::string> cles() const {
    std::vector<std::string> r;
    for (const auto& [c, v] : champs) r.push_back(c);
    return r;
  }
  [[nodiscard]] std::string valeur(const std::string& cle) const {
    for (const auto& [c, v] : champs) {
      if (c == cle) return v;
    }
    return "<absent>";
  }
  // Only the characters a web address carries as they are: everything else went through the escaping.
  [[nodiscard]] bool requete_echappee() const {
    const auto q = brute.find('?');
    return brute.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%&=", q + 1) ==
           std::string::npos;
  }
};

struct Plateforme {
  const char* nom;
  bool android;
};

// The share window alone, as the end of a game opens it.
class Partage : public ::testing::TestWithParam<Plateforme> {
 protected:
  Partage() : h({.plateforme = GetParam().android ? "Android" : "iPhone OS"}) {}
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
    sonde->envoyer({"supprimer manager", "admin intro"});
    sonde->envoyer({"lancer manager", "vue partage"});
    sonde->envoyer({"creer fenetre partage", 5, message});
  }
  Vue_Partage& vue() { return static_cast<Vue_Partage&>(*h.regisseur().manager.at("vue partage")); }
  [[nodiscard]] bool android() const { return GetParam().android; }
  void taper_centre(const std::shared_ptr<moteur::Image>& i) {
    const auto l = i->limites();
    h.taper((l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2);
  }
  const std::vector<std::string>& adresses() { return h.app().systeme().adresses_ouvertes; }

  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

TEST_P(Partage, TheWindowIsADarkBandWithTheIconsOfThePlatformAndItsText) {
  auto& v = vue();
  ASSERT_TRUE(v.cadre && v.icone_gauche && v.icone_mail && v.texte);
  const auto lc = v.cadre->limites();
  const double gauche = lc.xMin, droite = lc.xMax, haut = lc.yMin, bas = lc.yMax;
  EXPECT_GE(gauche, tools::bord_gauche_abs) << "the band stands inside the screen";
  EXPECT_LE(droite, tools::bord_droit_abs);
  EXPECT_GE(haut, tools::bord_haut);
  EXPECT_LE(bas, tools::bord_bas);
  EXPECT_LT(v.cadre->rayon, v.cadre->h / 2) << "rounded corners, still a band";
  EXPECT_GT(v.cadre->epaisseur_trait, 0) << "an edge is drawn";
  const auto& fond = v.cadre->remplissage;
  EXPECT_TRUE(fond.a > 0 && fond.a < 1) << "the game shows through the band";
  EXPECT_LT(std::max({fond.r, fond.g, fond.b}), 0.25) << "dark, so that the text reads";

  EXPECT_EQ(v.icone_gauche->chemin(), android() ? "Graphismes/fb.png" : "Graphismes/twitter.png");
  EXPECT_EQ(v.icone_mail->chemin(), "Graphismes/mailauto.png");
  for (const auto& [icone, x] : {std::pair{v.icone_gauche, gauche + 2}, std::pair{v.icone_mail, droite - 80}}) {
    EXPECT_NEAR(icone->limites().xMin, x, 1e-9);
    EXPECT_NEAR(icone->limites().yMin, haut, 1e-9);
    EXPECT_LE(icone->limites().yMax, bas) << "the icon fits in the band's height";
  }

  const std::string attendu = android() ? "faites découvrir Oribelle à vos amis via Facebook ou par email"
                                        : "faites découvrir Oribelle à vos amis via Twitter ou par email";
  std::string lu;
  const auto centre_icone = (v.icone_gauche->limites().xMin + v.icone_gauche->limites().xMax) / 2;
  EXPECT_DOUBLE_EQ(v.texte->x, centre_icone + 32);
  ASSERT_GE(v.texte->enfants().size(), 2u) << "wrapped at 200";
  for (const auto& e : v.texte->enfants()) {
    auto ligne = std::dynamic_pointer_cast<moteur::Texte>(e);
    ASSERT_TRUE(ligne);
    EXPECT_EQ(ligne->police(), "#44 Font");
    EXPECT_EQ(ligne->taille(), 14);
    EXPECT_LE(ligne->largeur(), 200);
    const auto l = ligne->limites();
    EXPECT_NEAR((l.xMin + l.xMax) / 2, v.texte->x + 100, 0.5) << "centred: " << ligne->texte();
    lu += (lu.empty() ? "" : " ") + ligne->texte();
  }
  EXPECT_EQ(lu, attendu);
  const auto l = v.texte->limites();
  EXPECT_NEAR((l.yMin + l.yMax) / 2, v.cadre->y, 0.5);
  EXPECT_TRUE(l.yMin >= haut && l.yMax <= bas && l.xMax <= droite) << "the text stays inside the band";
  h.capture(std::string("partage_") + GetParam().nom);
}

TEST_P(Partage, TheMailIconRecommendsTheGameAndTheWindowStays) {
  taper_centre(vue().icone_mail);
  ASSERT_EQ(adresses().size(), 1u);
  const Adresse a(adresses()[0]);
  EXPECT_EQ(a.base, "mailto:") << "no recipient";
  EXPECT_EQ(a.cles(), (std::vector<std::string>{"subject", "body"}));
  EXPECT_EQ(a.valeur("subject"), "Une appli sur l'histoire à essayer");
  const std::string corps =
      android()
          ? "Je suis en train de jouer à une appli intéressante sur l'histoire du 20e siècle.  L'appli est gratuite "
            "et s'appelle Oribelle. Elle couvre toute l'histoire du siècle dernier en plus de 300 questions. Elle "
            "marche sur Android, et sera bientôt disponible pour iPhone et iPad. Pour voir à quoi ça ressemble sur "
            "Android, c'est là : " +
                reglages::valeur("boutique_jeu_android")
          : "Je suis en train de jouer à une appli intéressante sur l'histoire. L'appli s'appelle Oribelle, et est "
            "disponible sur iPhone, iPad et Android. Elle couvre toute l'histoire en plus de 600 questions. Pour voir "
            "à quoi ça ressemble, c'est là : " +
                reglages::valeur("boutique_autre_edition_ios");
  EXPECT_EQ(a.valeur("body"), corps);
  EXPECT_TRUE(a.requete_echappee()) << a.brute;
  EXPECT_NE(a.brute.find("%20L%27appli"), std::string::npos) << "spaces and apostrophes escaped";
  EXPECT_TRUE(vue().cadre);
  EXPECT_FALSE(vue().icone_mail->retire());
}

TEST_P(Partage, TheLeftIconPostsOnAndroidAndTweetsElsewhere) {
  reglages::definir("facebook_id_application", "123456789012345");
  reglages::definir("boutique_jeu_android", "https://exemple.fr/jeu?id=oribelle&v=2");
  bool ferme_avant = false;
  sonde->reaction = [&](const std::string& nom, const tarvex::Paquet&) {
    if (nom == "supprimer fenetre partage") ferme_avant = adresses().empty();
  };
  const auto icone = vue().icone_gauche;
  taper_centre(icone);
  h.images(1);  // a login is answered on the next frame
  ASSERT_EQ(adresses().size(), 1u) << "one page for the two logins of a post";
  const Adresse a(adresses()[0]);
  EXPECT_TRUE(a.requete_echappee()) << a.brute;
  if (android()) {
    EXPECT_EQ(a.base, reglages::valeur("facebook_adresse_dialogues") + "feed");
    EXPECT_EQ(a.cles(), (std::vector<std::string>{"app_id", "name", "description", "link", "redirect_uri"}));
    EXPECT_EQ(a.valeur("app_id"), "123456789012345");
    EXPECT_EQ(a.valeur("name"), message) << "the message is the post's name";
    EXPECT_EQ(a.valeur("description"), "Oribelle 20e siècle, le jeu mobile gratuit qui vous fera aimer l'histoire !");
    EXPECT_EQ(a.valeur("link"), "https://exemple.fr/jeu?id=oribelle&v=2");
    EXPECT_EQ(a.valeur("redirect_uri"), reglages::valeur("facebook_adresse_retour"));
    EXPECT_NE(a.brute.find("name=J%27ai%20fini%20le%20niveau%205%20%C3%A0%20l%27%C3%A9t%C3%A9%20%21"),
              std::string::npos);
    EXPECT_TRUE(vue().cadre) << "the window stays";
    EXPECT_EQ(sonde->compte("supprimer fenetre partage"), 0);
  } else {
    EXPECT_EQ(a.base, reglages::valeur("twitter_adresse_tweet"));
    EXPECT_EQ(a.cles(), (std::vector<std::string>{"text"}));
    EXPECT_EQ(a.valeur("text"), message + " " + reglages::valeur("lien_court") + "  #Oribelle");
    EXPECT_EQ(h.lignes_contenant("moyenage.png n'est pas jointe"), 1) << "the picture cannot travel by the web form";
    EXPECT_TRUE(ferme_avant) << "closed before the composer opens";
    EXPECT_FALSE(vue().cadre);
    EXPECT_TRUE(icone->retire());
  }
}

TEST_P(Partage, ClosingRemovesEverythingAndIsHarmlessWhenClosed) {
  const std::vector<moteur::ObjetRef> objets = {vue().cadre, vue().icone_gauche, vue().icone_mail, vue().texte};
  sonde->envoyer({"supprimer fenetre partage"});
  for (const auto& o : objets) EXPECT_TRUE(o->retire());
  EXPECT_FALSE(h.texte_visible("faites découvrir"));
  sonde->envoyer({"supprimer fenetre partage"});
  EXPECT_FALSE(vue().cadre);
  // A new window after a closed one is whole again.
  sonde->envoyer({"creer fenetre partage", 3, message});
  EXPECT_TRUE(h.texte_visible("faites découvrir"));
  EXPECT_EQ(h.images_de("Graphismes/mailauto.png").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Plateformes, Partage, ::testing::Values(Plateforme{"Android", true}, Plateforme{"iOS", false}),
                         [](const auto& i) { return std::string(i.param.nom); });

TEST(Tweet, TheTextAlwaysEndsWithTheShortLinkTwoSpacesAndTheHashtag) {
  test::Harnais h;
  h.demarrer();
  for (const std::string m : {"", "Score : 8/8", "Niveau 3 atteint, qui dit mieux ?"})
    EXPECT_EQ(Vue_Partage::texte_tweet(m), m + " " + reglages::valeur("lien_court") + "  #Oribelle");
}

}  // namespace
