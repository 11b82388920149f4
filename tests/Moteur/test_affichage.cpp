#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Moteur/journal.hpp"
#include "harnais.hpp"

namespace {

using moteur::Images;

// The booted game left to settle, then a few objects of our own on the stage.
class AffichageChangement : public test::AvecImagesEssai {
 protected:
  void SetUp() override {
    h.ecrire_document("boutonPub1", "ok ");  // the other edition's button seen: it does not wiggle
    AvecImagesEssai::SetUp();
    auto& scene = h.app().scene();
    image = std::make_shared<moteur::Image>("Essais/rect100x50.png");
    texte = std::make_shared<moteur::Texte>("Bonjour", "Trebuchet MS", 14);
    cadre = std::make_shared<moteur::RectangleArrondi>(40, 20, 4);
    groupe = std::make_shared<moteur::Groupe>();
    auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"Essais/feuille.png", 20, 30, 4});
    sprite = std::make_shared<moteur::Sprite>(feuille, std::vector<moteur::Sequence>{{.nom = "tout", .nombre = 4}});
    groupe->inserer(sprite);
    for (const moteur::ObjetRef& o :
         {moteur::ObjetRef(image), moteur::ObjetRef(texte), moteur::ObjetRef(cadre), moteur::ObjetRef(groupe)})
      scene.inserer(o);
    calme = attendre_le_calme();
  }

  // Steps until a few frames in a row draw nothing; false if the screen never stops changing.
  bool attendre_le_calme() {
    for (int i = 0; i < 1200; ++i) {
      const long avant = dessins();
      h.images(5);
      if (dessins() == avant) return true;
    }
    return false;
  }
  long dessins() { return h.app().images_dessinees(); }
  // Frames drawn over the next few frames after a change.
  long dessins_apres(const std::function<void()>& changement) {
    const long avant = dessins();
    changement();
    h.images(4);
    return dessins() - avant;
  }
  static void evenement_fenetre(Uint8 quoi) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = quoi;
    SDL_PushEvent(&ev);
  }

  bool calme = false;
  std::shared_ptr<moteur::Image> image;
  std::shared_ptr<moteur::Texte> texte;
  std::shared_ptr<moteur::RectangleArrondi> cadre;
  std::shared_ptr<moteur::Groupe> groupe;
  std::shared_ptr<moteur::Sprite> sprite;
};

TEST_F(AffichageChangement, FramesWithNothingChangedDrawNothing) {
  ASSERT_TRUE(calme);
  const long avant = dessins();
  h.images(120);
  EXPECT_EQ(dessins(), avant);
  // Setting a value to what it already is, or a text to its own words, is no change.
  image->x = image->x;
  texte->changer_texte("Bonjour");
  sprite->choisir_sequence("tout");
  h.images(10);
  EXPECT_EQ(dessins(), avant);
}

TEST_F(AffichageChangement, EachKindOfChangeDrawsOnce) {
  ASSERT_TRUE(calme);
  auto& scene = h.app().scene();
  const std::vector<std::pair<const char*, std::function<void()>>> cas = {
      {"added", [&] { scene.inserer(std::make_shared<moteur::Image>("Essais/rect100x50.png")); }},
      {"removed", [&] { image->retirer(); }},
      {"added to a group", [&] { groupe->inserer(std::make_shared<moteur::RectangleArrondi>(5, 5, 1)); }},
      {"put in front", [&] { cadre->devant(); }},
      {"put behind", [&] { cadre->derriere(); }},
      {"moved", [&] { texte->x += 3; }},
      {"moved by its group", [&] { groupe->y += 2; }},
      {"scaled", [&] { cadre->echelle_x = 2; }},
      {"turned", [&] { texte->rotation = 15; }},
      {"faded", [&] { cadre->alpha = 0.5; }},
      {"hidden", [&] { texte->visible = false; }},
      {"shown", [&] { texte->visible = true; }},
      {"text changed", [&] { texte->changer_texte("Au revoir"); }},
      {"text colour changed",
       [&] {
         texte->changer_couleur({1, 0, 0, 1});
       }},
      {"box resized", [&] { cadre->w = 60; }},
      {"box filled otherwise",
       [&] {
         cadre->remplissage = {0, 1, 0, 1};
       }},
      {"sprite frame changed",
       [&] {
         sprite->definir_sequence({.nom = "b", .debut = 3});
         sprite->choisir_sequence("b");
       }},
      {"background changed",
       [&] {
         scene.fond = {0.2, 0.2, 0.2, 1};
       }},
      {"system layer", [&] { scene.systeme->inserer(std::make_shared<moteur::RectangleArrondi>(5, 5, 1)); }},
      {"window exposed", [] { evenement_fenetre(SDL_WINDOWEVENT_EXPOSED); }},
      {"window resized", [] { evenement_fenetre(SDL_WINDOWEVENT_SIZE_CHANGED); }},
  };
  for (const auto& [nom, changement] : cas) EXPECT_EQ(dessins_apres(changement), 1) << nom;
}

TEST_F(AffichageChangement, ChangesOfHiddenObjectsDrawNothing) {
  ASSERT_TRUE(calme);
  groupe->visible = false;
  cadre->alpha = 0;
  h.images(2);
  const std::vector<std::pair<const char*, std::function<void()>>> cas = {
      {"moved in a hidden group", [&] { sprite->x += 10; }},
      {"added to a hidden group", [&] { groupe->inserer(std::make_shared<moteur::RectangleArrondi>(5, 5, 1)); }},
      {"transparent box moved", [&] { cadre->x += 10; }},
      {"transparent box resized", [&] { cadre->w = 90; }},
  };
  for (const auto& [nom, changement] : cas) EXPECT_EQ(dessins_apres(changement), 0) << nom;
  EXPECT_EQ(dessins_apres([&] { groupe->visible = true; }), 1);
}

TEST_F(AffichageChangement, APlayingSpriteDrawsOncePerFrameItShows) {
  ASSERT_TRUE(calme);
  sprite->definir_sequence({.nom = "lent", .nombre = 4, .duree_ms = 400, .boucles = 1});
  sprite->choisir_sequence("lent");
  sprite->jouer();
  h.images(60);
  // Frames 2, 3 and 4 each shown once, then still.
  EXPECT_EQ(sprite->image(), 4);
  const long avant = dessins();
  h.images(30);
  EXPECT_EQ(dessins(), avant);
}

TEST_F(AffichageChangement, APictureIsReadOnceAndGoesWithItsLastUser) {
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

TEST_F(AffichageChangement, AReservedPictureWaitsDecodedForItsFirstUserWhoThenHoldsItAlone) {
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

// The box's pixels, each worked out from its distance to the edge: the picture the fast drawing must give exactly.
std::vector<Uint8> boite_pixel_par_pixel(int pw, int ph, double rayon, double t, moteur::Couleur f, moteur::Couleur c) {
  const auto octet = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
  std::vector<Uint8> px(static_cast<std::size_t>(pw) * ph * 4);
  const double r = std::clamp(rayon, 0.0, std::min(pw, ph) / 2.0);
  for (int y = 0; y < ph; ++y) {
    for (int x = 0; x < pw; ++x) {
      const double qx = std::abs(x + 0.5 - pw / 2.0) - (pw / 2.0 - r),
                   qy = std::abs(y + 0.5 - ph / 2.0) - (ph / 2.0 - r);
      const double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
      const double dedans = std::clamp(0.5 - d, 0.0, 1.0);
      const double fond = t > 0 ? std::clamp(0.5 - (d + t), 0.0, 1.0) : dedans;
      const double af = f.a * fond, at = c.a * (dedans - fond), a = af + at;
      Uint8* p = &px[(static_cast<std::size_t>(y) * pw + x) * 4];
      if (a <= 0) continue;
      p[0] = octet((f.r * af + c.r * at) / a);
      p[1] = octet((f.g * af + c.g * at) / a);
      p[2] = octet((f.b * af + c.b * at) / a);
      p[3] = octet(a);
    }
  }
  return px;
}

// Inserting behind a child puts the new one just before it in the drawing order; a reference that is not a child
// puts it on top. A child moved in again is taken out of its old place first.
TEST(GroupeOrdre, InsertedBehindAChildOrOnTop) {
  struct Cas {
    const char* nom;
    int repere;              // index of the reference among a, b, c; -1: none; 3: an object outside the group
    std::vector<int> ordre;  // a, b, c = 0, 1, 2; the new one = 9
  };
  for (const Cas& c : {Cas{"behind the first", 0, {9, 0, 1, 2}}, Cas{"behind the middle", 1, {0, 9, 1, 2}},
                       Cas{"behind the last", 2, {0, 1, 9, 2}}, Cas{"no reference", -1, {0, 1, 2, 9}},
                       Cas{"a stranger", 3, {0, 1, 2, 9}}}) {
    moteur::Groupe g;
    std::vector<moteur::ObjetRef> enfants;
    for (int i = 0; i < 3; ++i) {
      enfants.push_back(std::make_shared<moteur::Groupe>());
      g.inserer(enfants.back());
    }
    const auto etranger = std::make_shared<moteur::Groupe>();
    const auto nouveau = std::make_shared<moteur::Groupe>();
    const moteur::ObjetAffichage* repere = c.repere < 0    ? nullptr
                                           : c.repere == 3 ? etranger.get()
                                                           : enfants[static_cast<std::size_t>(c.repere)].get();
    g.inserer_sous(nouveau, repere);
    g.inserer_sous(nouveau, repere);  // again: still one place
    std::vector<int> ordre;
    for (const auto& e : g.enfants()) {
      const auto it = std::find(enfants.begin(), enfants.end(), e);
      ordre.push_back(it == enfants.end() ? 9 : static_cast<int>(it - enfants.begin()));
    }
    EXPECT_EQ(ordre, c.ordre) << c.nom;
  }
}

// A group that dies leaves its children without a parent: removing one later touches nothing.
TEST(GroupeOrdre, ChildrenOutliveTheirGroup) {
  const auto enfant = std::make_shared<moteur::Groupe>();
  {
    auto g = std::make_shared<moteur::Groupe>();
    g->inserer(enfant);
  }
  enfant->retirer();
  enfant->devant();
  EXPECT_TRUE(enfant->retire());
  moteur::Groupe autre;
  autre.inserer(enfant);
  EXPECT_EQ(autre.enfants().size(), 1U);
}

TEST(BoiteArrondie, DrawsEveryPixelAsItsDistanceToTheEdgeSays) {
  const moteur::Couleur sombre{0.1, 0.1, 0.12, 0.85}, vert{0.2, 0.9, 0.3, 1}, clair{1, 1, 1, 0};
  struct Cas {
    int w, h;
    double rayon, trait;
    moteur::Couleur fond, bord;
  };
  const Cas cas[] = {
      {1200, 330, 36, 6, sombre, vert},  // an option at three pixels a unit
      {97, 41, 12.5, 0, sombre, vert},   // no outline, odd sizes
      {60, 20, 40, 3, sombre, vert},     // a radius beyond half the height: round ends
      {50, 50, 0, 2, vert, sombre},      // square corners
      {40, 30, 8, 20, sombre, vert},     // an outline thicker than the box
      {80, 40, 10, 4, clair, vert},      // outline only
      {1, 1, 0.5, 0, vert, vert},        // one pixel
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " rayon " << c.rayon << " trait " << c.trait);
    SDL_Surface* s = moteur::surface_boite_arrondie(c.w, c.h, c.rayon, c.trait, c.fond, c.bord);
    ASSERT_NE(s, nullptr);
    const auto attendu = boite_pixel_par_pixel(c.w, c.h, c.rayon, c.trait, c.fond, c.bord);
    int differents = 0;
    for (int y = 0; y < c.h; ++y) {
      const auto* ligne = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
      differents +=
          std::memcmp(ligne, &attendu[static_cast<std::size_t>(y) * c.w * 4], static_cast<std::size_t>(c.w) * 4) != 0;
    }
    EXPECT_EQ(differents, 0) << "rows differ";
    SDL_FreeSurface(s);
  }
}

// Boxes that look the same are drawn from one texture, one that looks otherwise from its own; a small one's texture
// outlives its box a while (the next question's option frames), and all go with their renderer.
TEST(BoiteArrondie, BoxesThatLookTheSameShareOneTexture) {
  SDL_Surface* cible = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(cible, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(cible);
  ASSERT_NE(renderer, nullptr);
  moteur::Ecran ecran;
  ecran.disposer(200, 100);
  const auto boite = [](moteur::Couleur fond) {
    auto b = std::make_shared<moteur::RectangleArrondi>(40, 20, 4);
    b->remplissage = fond;
    b->epaisseur_trait = 1;
    return b;
  };
  const moteur::Couleur gris{0.2, 0.2, 0.2, 0.8}, rouge{0.9, 0.1, 0.1, 0.8};
  // The texture each box is drawn from, in their order.
  const auto textures = [&](const std::vector<std::shared_ptr<moteur::RectangleArrondi>>& boites) {
    std::vector<moteur::Trace> traces;
    moteur::Rendu r{renderer, &ecran, 2, moteur::Passe::notee, &traces};
    for (const auto& b : boites) b->dessiner(r, moteur::Affine{}, 1);
    std::vector<Uint64> n;
    for (const auto& t : traces) n.push_back(t.numero_texture);
    return n;
  };
  auto a = boite(gris), b = boite(gris), c = boite(rouge);
  const auto premieres = textures({a, b, c});
  ASSERT_EQ(premieres.size(), 3U);
  EXPECT_EQ(premieres[0], premieres[1]);
  EXPECT_NE(premieres[0], premieres[2]);
  b->remplissage = rouge;  // a box that changes takes the look it now has, the other keeps its own
  const auto apres = textures({a, b, c});
  EXPECT_EQ(apres, (std::vector<Uint64>{premieres[0], premieres[2], premieres[2]}));
  a.reset();
  b.reset();
  c.reset();
  EXPECT_EQ(textures({boite(gris)}), (std::vector<Uint64>{premieres[0]})) << "drawn again from the kept texture";
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  renderer = SDL_CreateSoftwareRenderer(cible);
  ASSERT_NE(renderer, nullptr);
  const auto neuves = textures({boite(gris)});
  ASSERT_EQ(neuves.size(), 1U);
  EXPECT_NE(neuves[0], premieres[0]) << "a new renderer makes its own";
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(cible);
}

// SDL frees a renderer's textures with it, and a later renderer may be given the same address: a kept texture is
// neither reused nor freed once its renderer is said gone, whatever address comes next.
TEST(TextureDeRendu, AKeptTextureDiesWithItsRendererEvenWhenTheAddressComesBack) {
  SDL_Surface* cible = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(cible, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(cible);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
  ASSERT_NE(texture, nullptr);
  {
    moteur::TextureDeRendu gardee;
    gardee.garder(renderer, texture);
    EXPECT_EQ(gardee.pour(renderer), texture);
    // Said gone, while the same address is still handed over: as if a new renderer had taken the old one's place.
    moteur::renderer_detruit(renderer);
    EXPECT_EQ(gardee.pour(renderer), nullptr);
    gardee.liberer();
  }
  int w = 0;
  EXPECT_EQ(SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr), 0);  // not freed behind its renderer's back
  EXPECT_EQ(w, 4);
  moteur::TextureDeRendu nouvelle;  // the renderer, known again under a new number, is served again
  nouvelle.garder(renderer, texture);
  EXPECT_EQ(nouvelle.pour(renderer), texture);
  nouvelle.liberer();
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(cible);
}

}  // namespace

namespace {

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
