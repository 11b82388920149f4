#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "Moteur/journal.hpp"
#include "harnais.hpp"

namespace {

using moteur::Images;

// The booted game with a picture of our own on the stage.
class ImagesPartagees : public test::AvecImagesEssai {
 protected:
  void SetUp() override {
    AvecImagesEssai::SetUp();
    image = std::make_shared<moteur::Image>("Essais/rect100x50.png");
    h.app().scene().inserer(image);
  }
  std::shared_ptr<moteur::Image> image;
};

TEST_F(ImagesPartagees, APictureIsReadOnceAndGoesWithItsLastUser) {
  const std::string chemin = "Essais/rect100x50.png";
  auto& images = Images::instance();
  auto deuxieme = std::make_shared<moteur::Image>(chemin);
  EXPECT_EQ(images.prendre(chemin).get(), images.prendre(chemin).get());
  const std::weak_ptr<moteur::Graphisme> partage = images.prendre(chemin);
  const std::size_t tenues = images.en_memoire();
  deuxieme.reset();
  EXPECT_FALSE(partage.expired());  // the fixture's picture still shows it
  image->retirer();
  image.reset();
  EXPECT_TRUE(partage.expired());
  EXPECT_EQ(images.en_memoire(), tenues - 1);
  int w = 0, h_ = 0;
  EXPECT_TRUE(images.taille(chemin, w, h_));  // its size stays known
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h_, 50);
}

TEST_F(ImagesPartagees, AReservedPictureWaitsDecodedForItsFirstUserWhoThenHoldsItAlone) {
  const std::string chemin = "Essais/rect100x50.png";
  auto& images = Images::instance();
  image->retirer();
  image.reset();
  ASSERT_EQ(images.reservee(chemin), nullptr);
  const std::size_t avant = images.en_memoire(), reservees = images.reservees();  // the menus' own included

  std::weak_ptr<moteur::Graphisme> suivie;
  {
    const auto reservee = images.reserver(chemin);
    ASSERT_NE(reservee, nullptr);
    EXPECT_EQ(reservee->largeur(), 100);  // read already, with no object showing it
    EXPECT_EQ(images.reserver(chemin), reservee) << "reserved once";
    suivie = reservee;
  }
  EXPECT_FALSE(suivie.expired()) << "held by the reserve alone";
  EXPECT_EQ(images.en_memoire(), avant + 1);
  EXPECT_EQ(images.reservees(), reservees + 1);

  auto premiere = std::make_shared<moteur::Image>(chemin);
  EXPECT_EQ(images.reservee(chemin), nullptr) << "taken by its first user";
  EXPECT_EQ(images.reservees(), reservees);
  EXPECT_EQ(images.prendre(chemin).get(), suivie.lock().get()) << "the same picture, not read again";
  EXPECT_EQ(premiere->largeur(), 100);
  premiere.reset();
  EXPECT_TRUE(suivie.expired()) << "it goes with its last user, the reserve no longer holds it";
  EXPECT_EQ(images.en_memoire(), avant);
}

// A PNG's signature and header chunk alone, claiming the size given: a few dozen bytes on disk.
std::string entete_png(std::uint32_t w, std::uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n", 8);
  auto mot = [&s](std::uint32_t v) {
    for (int d = 24; d >= 0; d -= 8) s += static_cast<char>((v >> d) & 0xff);
  };
  mot(13);
  s += "IHDR";
  mot(w);
  mot(h);
  s += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
  mot(0);                                       // a CRC never looked at: the size alone refuses it
  return s;
}

// The size is read from the header first: a picture larger than the game can hold is never decoded, is said
// once, and is left out for good; the largest allowed ones are read.
class ImagesTaille : public test::AvecImagesEssai {};

TEST_F(ImagesTaille, APictureTooLargeIsLeftOutFromItsHeaderAlone) {
  struct Cas {
    const char* nom;
    std::uint32_t w, h;
    bool vraie;  // a whole PNG, else its header alone
    bool lue;
  };
  const Cas cas[] = {
      {"20000 x 20000", 20000, 20000, false, false},
      {"one side too long", moteur::Graphisme::cote_max + 1, 1, false, false},
      {"too many pixels", 2049, 2048, false, false},
      {"the longest side", moteur::Graphisme::cote_max, 16, true, true},
      {"the most pixels", 2048, 2048, true, true},
  };
  const std::string dossier = Images::instance().dossier() + "/Essais/";
  int k = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = "Essais/taille" + std::to_string(++k) + ".png";
    if (c.vraie) {
      SDL_Surface* s =
          SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(c.w), static_cast<int>(c.h), 32, SDL_PIXELFORMAT_RGBA32);
      ASSERT_NE(s, nullptr);
      ASSERT_EQ(IMG_SavePNG(s, (dossier + "taille" + std::to_string(k) + ".png").c_str()), 0);
      SDL_FreeSurface(s);
    } else {
      std::ofstream(dossier + "taille" + std::to_string(k) + ".png", std::ios::binary) << entete_png(c.w, c.h);
    }
    const std::string ligne = "ERREUR TARVEX : image trop grande : " + chemin + " (" + std::to_string(c.w) + " x " +
                              std::to_string(c.h) + ")";
    int w = 0, ht = 0;
    EXPECT_EQ(Images::instance().taille(chemin, w, ht), c.lue);
    EXPECT_EQ(w, c.lue ? static_cast<int>(c.w) : 0);
    EXPECT_EQ(ht, c.lue ? static_cast<int>(c.h) : 0);
    EXPECT_EQ(h.lignes_contenant(ligne), c.lue ? 0 : 1);
    EXPECT_EQ(h.lignes_contenant("image illisible : " + chemin), 0) << "too large is not unreadable";
    // Shown on screen, then asked again after every user has gone: not read again.
    {
      auto image = std::make_shared<moteur::Image>(chemin);
      EXPECT_EQ(image->chargee(), c.lue);
    }
    auto encore = std::make_shared<moteur::Image>(chemin);
    EXPECT_EQ(h.lignes_contenant(ligne), c.lue ? 0 : 1);
  }
}

}  // namespace
