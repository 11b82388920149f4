#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>

#include "Moteur/zones.hpp"
#include "harnais.hpp"

namespace {

using moteur::Trace;

// A straight copy of a texture into the box (x, y, w, h), its zone as the drawing code gives it.
Trace copie(const void* objet, float x, float y, float w, float h, Uint64 numero = 1) {
  Trace t{.objet = objet,
          .numero_texture = numero,
          .sommets = {x, y, x + w, y, x + w, y + h, x, y + h},
          .couleur = {255, 255, 255, 255}};
  t.zone = {static_cast<int>(x) - 2, static_cast<int>(y) - 2, static_cast<int>(w) + 4, static_cast<int>(h) + 4};
  return t;
}

bool contient(const std::vector<SDL_Rect>& zones, const SDL_Rect& r) {
  return std::any_of(zones.begin(), zones.end(), [&](const SDL_Rect& z) {
    return r.x >= z.x && r.y >= z.y && r.x + r.w <= z.x + z.w && r.y + r.h <= z.y + z.h;
  });
}

const int a = 0, b = 0, c = 0;  // three objects, known by their addresses

TEST(ZonesChangees, EachKindOfChangeMarksItsOldAndNewPlaces) {
  const std::vector<Trace> avant = {copie(&a, 0, 0, 100, 100), copie(&b, 200, 0, 10, 10), copie(&c, 400, 0, 10, 10)};
  struct Cas {
    const char* nom;
    std::vector<Trace> apres;
    std::vector<SDL_Rect> attendues;
  };
  auto avec = [&](std::size_t i, const Trace& t) {
    auto v = avant;
    v[i] = t;
    return v;
  };
  auto faner = [](Trace t) {
    t.couleur.a = 128;
    return t;
  };
  const std::vector<Cas> cas = {
      {"nothing", avant, {}},
      {"moved", avec(1, copie(&b, 250, 0, 10, 10)), {copie(&b, 250, 0, 10, 10).zone, avant[1].zone}},
      {"faded", avec(1, faner(avant[1])), {avant[1].zone, avant[1].zone}},
      {"new texture", avec(2, copie(&c, 400, 0, 10, 10, 7)), {avant[2].zone, avant[2].zone}},
      {"removed", {avant[0], avant[2]}, {avant[1].zone}},
      {"added", {avant[0], avant[1], avant[2], copie(&a, 300, 300, 5, 5)}, {copie(&a, 300, 300, 5, 5).zone}},
      // b brought to the front: only where b lies can the picture differ.
      {"reordered", {avant[0], avant[2], avant[1]}, {avant[1].zone}},
  };
  for (const auto& [nom, apres, attendues] : cas) {
    const auto zones = moteur::zones_changees(avant, apres);
    ASSERT_EQ(zones.size(), attendues.size()) << nom;
    for (const auto& z : attendues) EXPECT_TRUE(contient(zones, z)) << nom;
  }
}

TEST(ZonesChangees, ADrawingSentBehindOthersMarksItselfNotThem) {
  // c sent behind the background a and the picture b: the pixels that change all lie where c lies.
  const std::vector<Trace> avant = {copie(&a, 0, 0, 960, 640), copie(&b, 100, 0, 50, 50), copie(&c, 20, 0, 120, 20)};
  const auto zones = moteur::zones_changees(avant, {avant[2], avant[0], avant[1]});
  ASSERT_EQ(zones.size(), 1U);
  EXPECT_TRUE(contient(zones, avant[2].zone));
  // Two pictures that swap: one of the two places holds every pixel where they overlap.
  const auto echange = moteur::zones_changees(avant, {avant[0], avant[2], avant[1]});
  ASSERT_EQ(echange.size(), 1U);
  EXPECT_FALSE(contient(echange, avant[0].zone));
}

TEST(ZonesChangees, AnObjectDrawnTwiceIsMatchedDrawingByDrawing) {
  const std::vector<Trace> avant = {copie(&a, 0, 0, 10, 10), copie(&a, 100, 0, 10, 10)};
  auto apres = avant;
  apres[1] = copie(&a, 120, 0, 10, 10);
  const auto zones = moteur::zones_changees(avant, apres);
  ASSERT_EQ(zones.size(), 2U);
  EXPECT_FALSE(contient(zones, avant[0].zone));
}

TEST(ZonesChangees, AreasAreCutToTheScreenAndJoinedOnlyWhenItCostsNothing) {
  // Inside the screen, one over the edge, one beside the first, one far away, one off screen.
  const auto zones = moteur::regrouper_zones(
      {{10, 10, 20, 20}, {-5, 300, 20, 20}, {30, 10, 20, 20}, {500, 500, 10, 10}, {2000, 0, 5, 5}}, 960, 640);
  ASSERT_EQ(zones.size(), 3U);
  EXPECT_TRUE(contient(zones, {10, 10, 40, 20}));
  EXPECT_TRUE(contient(zones, {0, 300, 15, 20}));
  EXPECT_TRUE(contient(zones, {500, 500, 10, 10}));
  for (const auto& z : zones) EXPECT_LE(z.w * z.h, 40 * 20);
  // Too many areas: one box around them all.
  std::vector<SDL_Rect> beaucoup;
  for (int i = 0; i < 12; ++i) beaucoup.push_back({i * 50, i * 40, 5, 5});
  const auto une = moteur::regrouper_zones(beaucoup, 960, 640, 8);
  ASSERT_EQ(une.size(), 1U);
  EXPECT_TRUE(contient(une, {0, 0, 555, 445}));
}

// The game headless, drawn by areas onto a picture that keeps its pixels like a window, and compared after each
// frame with a whole drawing made on the same renderer.
class DessinParZones : public ::testing::Test {
 protected:
  explicit DessinParZones(int largeur = 960, int hauteur = 640)
      : h(test::Options_Harnais{.largeur = largeur, .hauteur = hauteur, .images_essai = true}) {}
  void SetUp() override {
    h.demarrer();
    auto& ecran = h.app().ecran();
    fenetre = SDL_CreateRGBSurfaceWithFormat(0, ecran.largeur_px(), ecran.hauteur_px(), 32, format);
    ASSERT_NE(fenetre, nullptr);
    renderer = SDL_CreateSoftwareRenderer(fenetre);
    ASSERT_NE(renderer, nullptr);
    entiere = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, fenetre->w, fenetre->h);
    ASSERT_NE(entiere, nullptr);
  }
  void TearDown() override {
    zones.oublier();
    echelles_entieres.vider();
    moteur::Images::instance().oublier_textures(renderer);
    if (renderer != nullptr) {
      moteur::renderer_detruit(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (fenetre != nullptr) SDL_FreeSurface(fenetre);
  }

  [[nodiscard]] moteur::Rendu rendu() { return {renderer, &h.app().ecran(), finesse()}; }
  [[nodiscard]] int finesse() { return std::max(1, static_cast<int>(std::ceil(h.app().ecran().echelle() - 1e-9))); }
  // One frame drawn by areas; `tout` for the first.
  std::vector<SDL_Rect> dessiner(bool tout = false) {
    return zones.dessiner(
        rendu(), format, [this](moteur::Rendu& r) { h.app().scene().dessiner_tout(r); }, tout);
  }
  // The number of pixels that differ from a whole drawing of the same scene (scaled pictures copied at their size,
  // as the drawing by areas copies them).
  int ecarts() {
    SDL_SetRenderTarget(renderer, entiere);
    moteur::Rendu r = rendu();
    r.echelles = &echelles_entieres;
    h.app().scene().dessiner_tout(r);
    std::vector<Uint32> pixels(static_cast<std::size_t>(fenetre->w) * static_cast<std::size_t>(fenetre->h));
    SDL_RenderReadPixels(renderer, nullptr, format, pixels.data(), fenetre->w * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    int n = 0;
    for (int y = 0; y < fenetre->h; ++y) {
      const auto* ligne =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(fenetre->pixels) + y * fenetre->pitch);
      for (int x = 0; x < fenetre->w; ++x) n += ligne[x] != pixels[static_cast<std::size_t>(y * fenetre->w + x)];
    }
    return n;
  }
  // Pixel box of an object's place on screen.
  [[nodiscard]] SDL_Rect place(const moteur::ObjetAffichage& o) {
    const auto& e = h.app().ecran();
    const moteur::Limites l = o.limites();
    const int x0 = static_cast<int>(std::ceil(e.vers_px_x(l.xMin))),
              y0 = static_cast<int>(std::ceil(e.vers_px_y(l.yMin)));
    return {x0, y0, static_cast<int>(std::floor(e.vers_px_x(l.xMax))) - x0,
            static_cast<int>(std::floor(e.vers_px_y(l.yMax))) - y0};
  }
  // Frame after frame drawn by areas, the window stays the whole drawing.
  void suivre_le_menu(int images) {
    dessiner(true);
    long dessinees = 0;
    for (int i = 0; i < images; ++i) {
      h.images(1);
      dessinees += dessiner().empty() ? 0 : 1;
      ASSERT_EQ(ecarts(), 0) << "frame " << i;
    }
    EXPECT_GT(dessinees, 20);
  }
  static long aire(const std::vector<SDL_Rect>& zones) {
    long n = 0;
    for (const auto& z : zones) n += static_cast<long>(z.w) * z.h;
    return n;
  }

  static constexpr Uint32 format = SDL_PIXELFORMAT_RGB888;  // a window's, without alpha
  test::Harnais h;
  SDL_Surface* fenetre = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* entiere = nullptr;
  moteur::DessinParZones zones;
  moteur::CopiesALEchelle echelles_entieres;
};

TEST_F(DessinParZones, EachKindOfChangeRedrawsItsPlaceAndTheWindowMatchesAWholeDrawing) {
  auto& scene = h.app().scene();
  h.images(240);  // the intro has settled on the home menu
  auto image = std::make_shared<moteur::Image>("Essais/rect100x50.png");
  auto texte = std::make_shared<moteur::Texte>("Bonjour", "#44 Font Shadow", 14, moteur::Couleur{0, 0, 1, 1});
  auto cadre = std::make_shared<moteur::RectangleArrondi>(40, 20, 4);
  cadre->remplissage = {0, 1, 0, 0.6};
  auto groupe = std::make_shared<moteur::Groupe>();
  auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"Essais/feuille.png", 20, 30, 4});
  auto sprite = std::make_shared<moteur::Sprite>(feuille, std::vector<moteur::Sequence>{{.nom = "tout", .nombre = 4}});
  image->x = 100, image->y = 100, texte->x = 300, texte->y = 60, cadre->x = 110, cadre->y = 110;
  groupe->x = 400, groupe->y = 250;
  groupe->inserer(sprite);
  for (const moteur::ObjetRef& o :
       {moteur::ObjetRef(image), moteur::ObjetRef(texte), moteur::ObjetRef(cadre), moteur::ObjetRef(groupe)})
    scene.inserer(o);
  h.images(1);
  dessiner(true);
  ASSERT_EQ(ecarts(), 0);

  struct Cas {
    const char* nom;
    moteur::ObjetAffichage* objet;
    std::function<void()> changement;
  };
  const std::vector<Cas> cas = {
      {"moved", image.get(), [&] { image->x += 7.3; }},
      {"scaled", image.get(), [&] { image->echelle_x = 1.37; }},
      {"turned", texte.get(), [&] { texte->rotation = 15; }},
      {"faded", cadre.get(), [&] { cadre->alpha = 0.5; }},
      {"text changed", texte.get(), [&] { texte->changer_texte("Au revoir"); }},
      {"box filled otherwise", cadre.get(),
       [&] {
         cadre->remplissage = {1, 0, 0, 1};
       }},
      {"put behind", cadre.get(), [&] { cadre->derriere(); }},
      {"put in front", cadre.get(), [&] { cadre->devant(); }},
      {"moved by its group", sprite.get(), [&] { groupe->y -= 11.5; }},
      {"sprite frame changed", sprite.get(),
       [&] {
         sprite->definir_sequence({.nom = "b", .debut = 3});
         sprite->choisir_sequence("b");
       }},
      {"faded by its group", sprite.get(), [&] { groupe->alpha = 0.3; }},
      {"hidden", image.get(), [&] { image->visible = false; }},
      {"shown", image.get(), [&] { image->visible = true; }},
      {"removed", texte.get(), [&] { texte->retirer(); }},
  };
  for (const auto& [nom, objet, changement] : cas) {
    const SDL_Rect avant = place(*objet);
    changement();
    const auto zones_dessinees = dessiner();
    EXPECT_EQ(ecarts(), 0) << nom;
    if (objet->visible) {
      EXPECT_TRUE(contient(zones_dessinees, place(*objet))) << nom;
    }
    EXPECT_TRUE(contient(zones_dessinees, avant)) << nom;
    EXPECT_LT(aire(zones_dessinees), 960L * 640 / 8) << nom;  // the place, not the screen
  }
  EXPECT_TRUE(dessiner().empty());  // nothing changed: nothing drawn
  scene.fond = {0.3, 0.3, 0.3, 1};
  EXPECT_EQ(aire(dessiner()), 960L * 640);
}

TEST_F(DessinParZones, TwoChangesFarApartAreBothDrawnAndNothingBetween) {
  h.images(240);
  auto& scene = h.app().scene();
  auto gauche = std::make_shared<moteur::Image>("Essais/rect100x50.png");
  auto droite = std::make_shared<moteur::Image>("Essais/rect100x50.png");
  gauche->x = 60, gauche->y = 40, droite->x = 420, droite->y = 280;
  scene.inserer(gauche);
  scene.inserer(droite);
  h.images(1);
  dessiner(true);
  gauche->x += 5;
  droite->y -= 5;
  const auto zones_dessinees = dessiner();
  EXPECT_EQ(ecarts(), 0);
  EXPECT_EQ(zones_dessinees.size(), 2U);
  EXPECT_FALSE(contient(zones_dessinees, {470, 300, 2, 2}));  // the middle of the screen
}

// The other edition's button wiggles on the home menu of a first run.
TEST_F(DessinParZones, TheHomeMenuOfAFirstRunStaysExact) { suivre_le_menu(420); }

class DessinParZonesMisALEchelle : public DessinParZones {
 protected:
  DessinParZonesMisALEchelle() : DessinParZones(1280, 800) {}
};

// At 2.5 pixels per unit every picture is scaled, and scaled pictures cut by an area's edge would shift.
TEST_F(DessinParZonesMisALEchelle, TheHomeMenuStaysExactWhenPicturesAreScaled) { suivre_le_menu(420); }

}  // namespace

namespace {

TEST(CopiesALEchelle, OneCopyPerSizeKeptWhileItsTextureIsDrawn) {
  SDL_Surface* cible = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(cible);
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(cible != nullptr && renderer != nullptr && image != nullptr);
  SDL_Texture* texture = moteur::creer_texture(renderer, image);
  const auto numero = static_cast<Uint64>(reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture)));
  ASSERT_NE(numero, 0U);
  {
    moteur::CopiesALEchelle copies;
    SDL_Texture* une = copies.copie(renderer, texture, numero, nullptr, 25, 13);
    ASSERT_NE(une, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(une, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 25);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(copies.copie(renderer, texture, numero, nullptr, 25, 13), une);
    const SDL_Rect moitie{0, 0, 5, 10};
    EXPECT_NE(copies.copie(renderer, texture, numero, &moitie, 25, 13), une);
    EXPECT_EQ(copies.nombre(), 2U);
    copies.garder({Trace{.numero_texture = numero}});
    EXPECT_EQ(copies.nombre(), 2U);
    copies.garder({Trace{.numero_texture = numero + 1}});  // no longer drawn: its copies go
    EXPECT_EQ(copies.nombre(), 0U);
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(image);
  moteur::renderer_detruit(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(cible);
}

}  // namespace
