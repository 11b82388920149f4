/*
 * Runs an aid's button and the speech frame it opens, reading everything that differs between aids
 * from the description in aide. vue_aide builds the frame and a copy of the button, then flies the
 * copy to the frame. fin_du_vol, reached when the move ends or at once when there is no copy,
 * installs the tap area, and supprimer_aide answers only from then on. affichage_ ties a move's
 * callback to the display that started it.
 */
#include "vue_jeu_aide.hpp"

#include <algorithm>

#include "ges_text.hpp"
#include "tools.hpp"

void Vue_Aide_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) aide.signaux.traiter(*this, nom, p);
}

// The plug-in removes what is listed; a move still under way must not install its tap area afterwards.
void Vue_Aide_Jeu::supprimer() {
  ++affichage_;
  moteur::Animations::annuler(transition);
  oublier();
}

void Vue_Aide_Jeu::oublier() {
  bouton = nullptr;
  rond = queue = sprite = fleche = nullptr;
  texte = nullptr;
  texte_ok = texte_1 = nullptr;
  cadre = nullptr;
  zone_tap = nullptr;
  transition = nullptr;
  texte_aide.clear();
  bout_du_cadre = hauteur_cadre = 0;
}

void Vue_Aide_Jeu::afficher_bouton() {
  if (bouton) return;  // one button per question
  // supprimer_bouton leaves texte set, so the stock of an earlier button can still be here; it
  // leaves the list and is withdrawn before its pointer is overwritten.
  if (texte) {
    std::erase(greffon_manager->liste_textes, moteur::ObjetRef(texte));
    texte->retirer();
  }
  const auto b = bulle_aide::afficher_bouton(*this, aide.bouton, director->*aide.stock);
  bouton = b.bouton;
  rond = b.rond;
  texte = b.texte;
}

void Vue_Aide_Jeu::supprimer_bouton() {
  bulle_aide::Bouton_Aide b{bouton, rond, texte};
  bulle_aide::retirer_bouton(*this, b);
  bouton = nullptr;
  rond = nullptr;
}

void Vue_Aide_Jeu::maj_texte() {
  // The description holds a pointer to a member of Director, so each aid reads its own counter.
  if (texte) texte->changer_texte(std::to_string(director->*aide.stock));
}

void Vue_Aide_Jeu::vue_aide(const tarvex::Paquet& p) {
  const std::string recu = p.arg(2).texte();
  // Only oublier resets cadre: closing with supprimer_aide does not by itself let a second frame
  // open.
  if (cadre) return;  // one frame per question
  if (aide.doigt != nullptr) envoyer({aide.doigt});
  texte_aide = aide.texte(recu);

  auto& g = *greffon_manager;
  const bulle_aide::Modele_Bouton& m = aide.bouton;
  sprite = demander({"creer graphisme", m.image, m.place.x(), m.place.y(), 1}).objet_de<tarvex::Brisquet_Affichage>();
  if (sprite) {
    g.liste_graphismes.push_back(sprite);
    sprite->redimensionner(m.echelle, m.echelle);
  }

  const auto bulle = bulle_aide::construire_bulle(*this, texte_aide, aide.marge, aide.trait);
  texte_ok = bulle.texte;
  cadre = bulle.cadre;
  queue = bulle.queue;
  // Worked out before a header pushes the text down by 25, so the landing point does not depend on
  // that shift.
  const Description_Aide::Point arrivee = aide.arrivee(bulle);
  bout_du_cadre = arrivee.x;
  hauteur_cadre = arrivee.y;

  if (aide.en_tete != nullptr) {
    // The first line takes the top of the frame, the text goes under it.
    texte_1 = ges_text::texteJustif(aide.en_tete, director->font1, 17, tarvex::liste({0, 0, 0}), 230);
    texte_1->ancrer_enfants = true;
    texte_1->ancre_x = 0;
    texte_1->ancre_y = 0;
    const moteur::Limites l = texte_ok->limites();
    texte_1->x = l.xMin;
    texte_1->y = l.yMin;
    g.liste_textes.push_back(texte_1);
    texte_ok->y += 25;
  }

  // Without a copy no move will end, so the closing tap is installed here; otherwise the frame
  // could not be closed.
  if (!sprite) {
    fin_du_vol();
    return;
  }
  const int affichage = ++affichage_;
  transition = animations().vers(
      sprite->graph,
      moteur::Cible{
          .x = bout_du_cadre, .y = hauteur_cadre, .echelle_x = aide.echelle_arrivee, .echelle_y = aide.echelle_arrivee},
      aide.duree_vol_ms, moteur::Assouplissement::lineaire, [this, affichage](moteur::ObjetAffichage&) {
        if (affichage == affichage_) fin_du_vol();
      });
}

// The frame can be closed only once the copy has landed.
void Vue_Aide_Jeu::fin_du_vol() {
  moteur::Animations::annuler(transition);
  transition = nullptr;
  const auto f = bulle_aide::installer_fermeture(*this, aide.fermer);
  zone_tap = f.bouton;
  fleche = f.fleche;
}

// Closing the frame also stops a move of the copy still under way.
void Vue_Aide_Jeu::supprimer_aide() {
  // Null until fin_du_vol has run: a close that comes during the flight is ignored.
  if (!zone_tap) return;
  if (aide.fin_doigt != nullptr) envoyer({aide.fin_doigt});
  if (sprite) {
    std::erase(greffon_manager->liste_graphismes, sprite);
    envoyer({"supprimer graphisme", sprite});
    sprite = nullptr;
  }
  moteur::Animations::annuler(transition);
  transition = nullptr;
  // Sent last, once the copy is gone; the frame and its text are still up at this point.
  envoyer({aide.message_ferme});
}
