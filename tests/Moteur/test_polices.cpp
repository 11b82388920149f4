#include <SDL_image.h>
#include <gtest/gtest.h>

#include "brisquet_bouton.hpp"
#include "ges_text.hpp"
#include "harnais.hpp"
#include "tools.hpp"

namespace {

// The services drawn together: a picture, a button tapped through the input service, a justified paragraph.
TEST(EcranEssai, PictureButtonAndParagraphAreDrawn) {
  test::Options_Harnais o;
  o.images_essai = true;
  o.largeur = 1138;
  test::Harnais h(o);
  h.demarrer();
  for (const auto& e : std::vector<moteur::ObjetRef>(h.app().scene().enfants())) e->visible = false;  // the menus
  test::Sonde s;
  auto image = s.demander({"creer graphisme", "Essais/feuille.png", 80, 60, 1}).objet_de<tarvex::Brisquet_Affichage>();
  auto bouton = s.demander({"creer bouton", "Essais/rect100x50.png", 380, 260, "essai", tarvex::liste(), "court", 1})
                    .objet_de<tarvex::Brisquet_Bouton>();
  auto texte = ges_text::texteJustif(tools::UTF8("Un paragraphe justifi\xE9 sur deux lignes au moins, pour voir les "
                                                 "espaces s'\xE9largir comme dans les bulles du jeu. "),
                                     "Comic Sans MS", 15, tarvex::liste({255, 255, 255}), 230);
  texte->x = 150;
  texte->y = 90;
  ASSERT_TRUE(image && bouton);
  EXPECT_FALSE(h.textes("justifi").empty());
  h.appuyer(380, 260);
  h.images(2);
  const std::string fichier = h.capture("services-bouton-presse");
  h.relacher(380, 260);
  EXPECT_EQ(s.compte("essai"), 1);

  // The pressed button is drawn at 0.8: its red area is 80 units wide, 160 pixels at scale 2.
  SDL_Surface* png = IMG_Load(fichier.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1138);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const double echelle = 640.0 / 320.0;
  const int y = static_cast<int>((260 - tools::bord_haut) * echelle);
  int rouges = 0;
  for (int x = 0; x < rgba->w; ++x) {
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    if (p[0] > 180 && p[1] < 80 && p[2] < 80) ++rouges;
  }
  EXPECT_NEAR(rouges, 80 * echelle, 8);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

// The outlined difficulty word: "#44 Font" in colour under "#44 Font Shadow" in black gives an outline.
TEST(EcranEssai, OutlinedWordHasAColouredInsideAndABlackEdge) {
  test::Harnais h;
  h.demarrer();
  for (const auto& e : std::vector<moteur::ObjetRef>(h.app().scene().enfants())) e->visible = false;
  auto& scene = h.app().scene();
  auto plein = std::make_shared<moteur::Texte>("difficile", "#44 Font", 40, moteur::Couleur::octets(230, 60, 60));
  auto contour = std::make_shared<moteur::Texte>("difficile", "#44 Font Shadow", 40, moteur::Couleur::octets(0, 0, 0));
  for (const auto& t : {plein, contour}) {
    t->x = 240;
    t->y = 160;
    scene.inserer(t);
  }
  EXPECT_EQ(plein->largeur(), contour->largeur()) << "both are laid out as the same word";
  scene.fond = {1, 1, 1, 1};
  const std::string fichier = h.capture("police-contour");
  SDL_Surface* png = IMG_Load(fichier.c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  int rouges = 0, noirs = 0;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
      rouges += p[0] > 200 && p[1] < 90 && p[2] < 90;
      noirs += p[0] < 40 && p[1] < 40 && p[2] < 40;
    }
  }
  EXPECT_GT(rouges, 3000) << "the inside stays coloured";
  EXPECT_GT(noirs, 1500) << "a black band runs along the letters";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

}  // namespace
