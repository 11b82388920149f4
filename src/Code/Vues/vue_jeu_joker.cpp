#include "vue_jeu_joker.hpp"

#include <algorithm>

#include "ges_text.hpp"
#include "tools.hpp"

void Vue_Joker_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "afficher bouton joker") {
    afficher_bouton_joker();
  } else if (nom == "supprimer bouton joker") {
    supprimer_bouton_joker();
  } else if (nom == "vue joker") {
    vue_joker(p.arg(2).texte());
  } else if (nom == "maj texte joker") {
    if (texte) texte->changer_texte(std::to_string(director->nombre_joker));
  } else if (nom == "supprimer joker") {
    supprimer_joker();
  }
}

// The plug-in removes what is listed; a move still under way must not install its tap area afterwards.
void Vue_Joker_Jeu::supprimer() {
  ++affichage_;
  moteur::Animations::annuler(transition);
  oublier();
}

void Vue_Joker_Jeu::oublier() {
  bouton_joker = nullptr;
  rond = queue = sprite_joker = fleche = nullptr;
  texte = nullptr;
  texte_ok = texte_1 = nullptr;
  cadre = nullptr;
  zone_tap = nullptr;
  transition = nullptr;
  texte_joker.clear();
  bout_du_cadre = hauteur_cadre = 0;
}

void Vue_Joker_Jeu::afficher_bouton_joker() {
  if (bouton_joker) return;  // one button per question
  if (texte) {
    std::erase(greffon_manager->liste_textes, moteur::ObjetRef(texte));
    texte->retirer();
  }
  const bulle_aide::Modele_Bouton m{"Graphismes/bouton joker.png",
                                    tools::bord_droit - 150,
                                    tools::bord_bas - 40,
                                    "lancer joker",
                                    echelle_bouton,
                                    true,
                                    tools::bord_droit - 127,
                                    tools::bord_bas - 40,
                                    tools::bord_droit - 126,
                                    tools::bord_bas - 40};
  const auto b = bulle_aide::afficher_bouton(*this, m, director->nombre_joker);
  bouton_joker = b.bouton;
  rond = b.rond;
  texte = b.texte;
}

void Vue_Joker_Jeu::supprimer_bouton_joker() {
  bulle_aide::Bouton_Aide b{bouton_joker, rond, texte};
  bulle_aide::retirer_bouton(*this, b);
  bouton_joker = nullptr;
  rond = nullptr;
}

void Vue_Joker_Jeu::vue_joker(const std::string& reponse) {
  if (cadre) return;  // one proposal per question
  envoyer({"perso doigt"});
  texte_joker = ges_text::accents("\"" + reponse + "\" ");
  std::replace(texte_joker.begin(), texte_joker.end(), '+', ' ');

  auto& g = *greffon_manager;
  sprite_joker =
      demander({"creer graphisme", "Graphismes/bouton joker.png", tools::bord_droit - 150, tools::bord_bas - 40, 1})
          .objet_de<tarvex::Brisquet_Affichage>();
  if (sprite_joker) {
    g.liste_graphismes.push_back(sprite_joker);
    sprite_joker->redimensionner(echelle_bouton, echelle_bouton);
  }

  const auto bulle = bulle_aide::construire_bulle(*this, texte_joker, 50, 3);
  texte_ok = bulle.texte;
  cadre = bulle.cadre;
  queue = bulle.queue;
  bout_du_cadre = bulle.droite() + 70;
  hauteur_cadre = bulle.milieu();

  // "Je dirais" takes the first line, the quoted answer goes under it.
  texte_1 = ges_text::texteJustif("Je dirais", director->font1, 17, tarvex::liste({0, 0, 0}), 230);
  texte_1->ancrer_enfants = true;
  texte_1->ancre_x = 0;
  texte_1->ancre_y = 0;
  const moteur::Limites l = texte_ok->limites();
  texte_1->x = l.xMin;
  texte_1->y = l.yMin;
  g.liste_textes.push_back(texte_1);
  texte_ok->y += 25;

  if (!sprite_joker) {
    fin_du_vol();
    return;
  }
  const int affichage = ++affichage_;
  transition = animations().vers(
      sprite_joker->graph, moteur::Cible{.x = bout_du_cadre, .y = hauteur_cadre, .echelle_x = 0.5, .echelle_y = 0.5},
      duree_vol_ms, moteur::Assouplissement::lineaire, [this, affichage](moteur::ObjetAffichage&) {
        if (affichage == affichage_) fin_du_vol();
      });
}

// The proposal can be closed only once the copy has landed.
void Vue_Joker_Jeu::fin_du_vol() {
  moteur::Animations::annuler(transition);
  transition = nullptr;
  const auto f = bulle_aide::installer_fermeture(*this, "supprimer joker");
  zone_tap = f.bouton;
  fleche = f.fleche;
}

void Vue_Joker_Jeu::supprimer_joker() {
  if (!zone_tap) return;
  envoyer({"perso fin doigt"});
  if (sprite_joker) {
    std::erase(greffon_manager->liste_graphismes, sprite_joker);
    envoyer({"supprimer graphisme", sprite_joker});
    sprite_joker = nullptr;
  }
  envoyer({"supprimer message joker"});
}
