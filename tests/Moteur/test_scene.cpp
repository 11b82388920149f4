#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Moteur/affichage.hpp"
#include "harnais.hpp"

namespace {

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

// A sprite's listener may remove or add objects, or move them in the drawing order, while the frame advances the
// sprites: each group's children are those it had when the walk reached it, each advanced once, even one taken away
// meanwhile; one added waits for the next frame.
TEST(SceneSprites, AListenerChangingTheStageLeavesEverySpriteAdvancedOnce) {
  struct Objets {
    std::shared_ptr<moteur::Sprite> a, b, c, nouveau;
    std::shared_ptr<moteur::Groupe> groupe;  // the stage holds a, the group (which holds b), then c
  };
  struct Cas {
    const char* nom;
    std::function<void(moteur::Scene&, Objets&)> action;  // in `a`'s listener, at the end of its sequence
    int b, nouveau;  // their frames after the first step: a new one added to a group not yet reached is found there
  };
  const Cas cas[] = {
      {"it removes itself", [](moteur::Scene&, Objets& o) { o.a->retirer(); }, 2, 1},
      {"it removes b from its group, not yet reached", [](moteur::Scene&, Objets& o) { o.b->retirer(); }, 1, 1},
      {"it removes b's group", [](moteur::Scene&, Objets& o) { o.groupe->retirer(); }, 2, 1},
      {"it removes the last one", [](moteur::Scene&, Objets& o) { o.c->retirer(); }, 2, 1},
      {"it adds one", [](moteur::Scene& scene, Objets& o) { scene.inserer(o.nouveau); }, 2, 1},
      {"it adds one behind itself", [](moteur::Scene& scene, Objets& o) { scene.inserer_sous(o.nouveau, o.a.get()); },
       2, 1},
      {"it adds one to b's group", [](moteur::Scene&, Objets& o) { o.groupe->inserer(o.nouveau); }, 2, 2},
      {"it goes in front", [](moteur::Scene&, Objets& o) { o.a->devant(); }, 2, 1},
      {"it puts the last one behind", [](moteur::Scene&, Objets& o) { o.c->derriere(); }, 2, 1},
  };
  auto feuille = std::make_shared<moteur::FeuilleSprites>(moteur::FeuilleSprites{"x.png", 10, 10, 10});
  const auto sprite = [&](const moteur::Sequence& q) {
    auto s = std::make_shared<moteur::Sprite>(feuille, std::vector<moteur::Sequence>{q});
    s->jouer();
    return s;
  };
  const moteur::Sequence longue{.nom = "longue", .nombre = 10, .duree_ms = 1000};
  for (const auto& c : cas) {
    moteur::Scene scene;
    Objets o{sprite({.nom = "breve", .nombre = 1, .duree_ms = 1, .boucles = 1}), sprite(longue), sprite(longue),
             sprite(longue), std::make_shared<moteur::Groupe>()};
    int fins = 0;
    o.a->ecouteur_sprite = [&](const std::string&) {
      ++fins;
      c.action(scene, o);
    };
    scene.inserer(o.a);
    scene.inserer(o.groupe);
    o.groupe->inserer(o.b);
    scene.inserer(o.c);
    scene.avancer_sprites(100);
    EXPECT_EQ(fins, 1) << c.nom;
    EXPECT_EQ(o.b->image(), c.b) << c.nom;
    EXPECT_EQ(o.c->image(), 2) << c.nom;
    EXPECT_EQ(o.nouveau->image(), c.nouveau) << c.nom;
    const int avant = o.nouveau->image();
    scene.avancer_sprites(100);
    EXPECT_EQ(o.nouveau->image(), o.nouveau->parent() != nullptr ? avant + 1 : avant) << c.nom;
  }
}

}  // namespace
