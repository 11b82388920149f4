/*
 * Drives the picture service with named signals sent through a probe, then checks its answers and
 * the state of the elements it returns. The tests make pictures with "creer graphisme", compare
 * their order in the scene's list of children, and send orders to move, place, delete or animate
 * them. Freezing is a state of the whole service, so what is refused between "immobiliser
 * graphismes" and "rendre tout mobile" is checked together with what works again afterwards.
 */
#include <gtest/gtest.h>

#include "brisquet_affichage.hpp"
#include "gestionnaire_affichage.hpp"
#include "harnais.hpp"

using tarvex::Brisquet_Affichage;
using tarvex::Valeur;

namespace {

class Affichage : public test::AvecImagesEssai {
 protected:
  std::shared_ptr<Brisquet_Affichage> creer(double x, double y) {
    return sonde->demander({"creer graphisme", "Essais/rect100x50.png", x, y, 1}).objet_de<Brisquet_Affichage>();
  }
  const std::vector<moteur::ObjetRef>& scene() { return h.app().scene().enfants(); }
  // Index among the scene's children, where a higher one lies above. An object that is not in the
  // scene gives scene().size(), so compare only pictures that are still there.
  std::size_t rang(const std::shared_ptr<Brisquet_Affichage>& e) {
    return static_cast<std::size_t>(std::find(scene().begin(), scene().end(), e->graph) - scene().begin());
  }
};

TEST_F(Affichage, APictureIsCentredOnItsPositionAboveEarlierOnes) {
  auto a = creer(100, 50);
  auto b = creer(100, 50);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->graph_type, "fixe");
  const auto l = sonde->demander({"localiser graphisme", a}).liste();
  ASSERT_TRUE(l);
  // Left, top, right, bottom: 100 - 50, 50 - 25, 100 + 50, 50 + 25 for the 100 x 50 picture.
  EXPECT_EQ(l->elements, (std::vector<Valeur>{50, 25, 150, 75}));
  EXPECT_GT(rang(b), rang(a));
}

TEST_F(Affichage, BackAndFrontMoveToTheVeryEnds) {
  auto fond = creer(240, 160);
  sonde->envoyer({"graphisme derriere", fond});
  auto apres = creer(10, 10);
  auto devant = creer(20, 20);
  EXPECT_EQ(rang(fond), 0u);
  sonde->envoyer({"graphisme devant", apres});
  EXPECT_EQ(rang(apres), scene().size() - 1);
}

TEST_F(Affichage, DeletingTwiceOrDeletingStrangersIsHarmless) {
  auto a = creer(10, 10);
  auto& service = static_cast<tarvex::Gestionnaire_Affichage&>(*h.regisseur().gestionnaire.at("affichage"));
  // Counted after the creation, so the four deletions below must remove one entry in all: the
  // repeat, the text object the service did not make and the signal without an argument change
  // nothing.
  const auto avant = service.dico_graphismes.size();
  sonde->envoyer({"supprimer graphisme", a});
  sonde->envoyer({"supprimer graphisme", a});
  sonde->envoyer({"supprimer graphisme", std::make_shared<moteur::Texte>("x", "Trebuchet MS", 10)});
  sonde->envoyer({"supprimer graphisme"});
  EXPECT_EQ(service.dico_graphismes.size(), avant - 1);
  EXPECT_TRUE(a->remove);
  EXPECT_TRUE(a->graph->retire());
}

TEST_F(Affichage, FreezingStopsMovesAndSequencesButNotPlacing) {
  auto a = creer(10, 10);
  sonde->envoyer({"immobiliser graphismes"});
  EXPECT_EQ(sonde->demander({"verif mobile"}), Valeur(true));
  sonde->envoyer({"deplacer graphisme", a, 5, 5});
  EXPECT_EQ(a->x, 10);
  sonde->envoyer({"positionner graphisme", a, 30, 40});
  EXPECT_EQ(a->graph->x, 30);
  EXPECT_EQ(a->y, 40);
  sonde->envoyer({"rendre tout mobile"});
  EXPECT_EQ(sonde->demander({"verif mobile"}), Valeur(false));
  sonde->envoyer({"deplacer graphisme", a, 5, -5});
  // 30 + 5 = 35 and 40 - 5 = 35: moves are relative to the last placing. The move refused while
  // frozen is dropped, not queued, or x would be 40 here.
  EXPECT_EQ(a->x, 35);
  EXPECT_EQ(a->y, 35);
}

TEST_F(Affichage, SpriteSequencesPlayAndResumeAfterUnfreezing) {
  auto s = sonde->demander({"creer graphisme", "Essais/feuille.png", 50, 50, 1, 20, 30, 1, 4})
               .objet_de<Brisquet_Affichage>();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->graph_type, "anim");
  EXPECT_EQ(s->graph->largeur(), 20);
  sonde->envoyer({"config anim", s, "marche", 1, 4, 400, 0});
  sonde->envoyer({"lancer anim", s, "marche"});
  h.millisecondes(210);
  // Four frames over 400 ms make 100 ms each, so 210 ms falls in the third.
  EXPECT_EQ(s->spriteSet->image(), 3);
  sonde->envoyer({"immobiliser graphismes"});
  EXPECT_FALSE(s->spriteSet->en_lecture());
  sonde->envoyer({"lancer anim", s, "marche"});
  EXPECT_FALSE(s->spriteSet->en_lecture()) << "no sequence starts while frozen";
  sonde->envoyer({"rendre tout mobile"});
  EXPECT_TRUE(s->spriteSet->en_lecture());
  EXPECT_EQ(s->spriteSet->image(), 3) << "it goes on where it stopped";

  // Frames of a sequence count from the element's own set: a set from frame 2 starts its frame 1 there.
  auto partiel = sonde->demander({"creer graphisme", "Essais/feuille.png", 50, 50, 1, 20, 30, 2, 3})
                     .objet_de<Brisquet_Affichage>();
  sonde->envoyer({"config anim", partiel, "un", 1, 2, 200, 1});
  sonde->envoyer({"preparer anim", partiel, "un"});
  EXPECT_EQ(partiel->spriteSet->image(), 2);
}

TEST_F(Affichage, AbsentAnswersPrintTheErrorLine) {
  EXPECT_TRUE(sonde->demander({"creer graphisme"}).absent());
  EXPECT_TRUE(
      sonde->demander({"localiser graphisme", std::make_shared<moteur::Texte>("x", "Trebuchet MS", 9)}).absent());
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : *creer graphisme* dans *gestionnaire affichage* ne renvoie rien !"), 1);
  EXPECT_EQ(h.lignes_contenant("ERREUR TARVEX : *localiser graphisme* dans *gestionnaire affichage* ne renvoie rien !"),
            1);
}

}  // namespace
