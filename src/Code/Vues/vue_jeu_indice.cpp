#include "vue_jeu_indice.hpp"

#include <algorithm>

#include "ges_text.hpp"
#include "tools.hpp"

void Vue_Indice_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  if (nom == "afficher bouton indice") {
    afficher_bouton_indice();
  } else if (nom == "supprimer bouton indice") {
    supprimer_bouton_indice();
  } else if (nom == "vue indice") {
    vue_indice(p.arg(2).texte());
  } else if (nom == "maj texte indice") {
    if (texte) texte->changer_texte(std::to_string(director->nombre_indice));
  } else if (nom == "supprimer indice") {
    supprimer_indice();
  }
}

// The plug-in removes what is listed; a move still under way must not install its tap area afterwards.
void Vue_Indice_Jeu::supprimer() {
  ++affichage_;
  moteur::Animations::annuler(transition);
  oublier();
}

void Vue_Indice_Jeu::oublier() {
  bouton_indice = nullptr;
  rond = queue = sprite_indice = fleche = nullptr;
  texte = nullptr;
  texte_ok = nullptr;
  cadre = nullptr;
  zone_tap = nullptr;
  transition = nullptr;
  texte_indice.clear();
  bout_du_cadre = hauteur_cadre = 0;
}

void Vue_Indice_Jeu::afficher_bouton_indice() {
  if (bouton_indice) return;  // one button per question
  if (texte) {
    std::erase(greffon_manager->liste_textes, moteur::ObjetRef(texte));
    texte->retirer();
  }
  // The hit area stays that of the full-size picture: a touch just beside the drawn button still counts.
  const bulle_aide::Modele_Bouton m{"Graphismes/bouton indice.png",
                                    tools::bord_droit - 250,
                                    tools::bord_bas - 40,
                                    "lancer indice",
                                    echelle_bouton,
                                    false,
                                    tools::bord_droit - 232,
                                    tools::bord_bas - 36,
                                    tools::bord_droit - 231,
                                    tools::bord_bas - 36};
  const auto b = bulle_aide::afficher_bouton(*this, m, director->nombre_indice);
  bouton_indice = b.bouton;
  rond = b.rond;
  texte = b.texte;
}

void Vue_Indice_Jeu::supprimer_bouton_indice() {
  bulle_aide::Bouton_Aide b{bouton_indice, rond, texte};
  bulle_aide::retirer_bouton(*this, b);
  bouton_indice = nullptr;
  rond = nullptr;
}

void Vue_Indice_Jeu::vue_indice(const std::string& indice) {
  if (cadre) return;  // one hint per question
  texte_indice = ges_text::accents(indice);

  auto& g = *greffon_manager;
  sprite_indice =
      demander({"creer graphisme", "Graphismes/bouton indice.png", tools::bord_droit - 250, tools::bord_bas - 40, 1})
          .objet_de<tarvex::Brisquet_Affichage>();
  if (sprite_indice) {
    g.liste_graphismes.push_back(sprite_indice);
    sprite_indice->redimensionner(echelle_bouton, echelle_bouton);
  }

  const auto bulle = bulle_aide::construire_bulle(*this, texte_indice, 20, 2);
  texte_ok = bulle.texte;
  cadre = bulle.cadre;
  queue = bulle.queue;
  bout_du_cadre = cadre->x;
  hauteur_cadre = bulle.haut() - 40;

  if (!sprite_indice) {
    fin_du_vol();
    return;
  }
  const int affichage = ++affichage_;
  transition = animations().vers(
      sprite_indice->graph, moteur::Cible{.x = bout_du_cadre, .y = hauteur_cadre, .echelle_x = 1, .echelle_y = 1},
      duree_vol_ms, moteur::Assouplissement::lineaire, [this, affichage](moteur::ObjetAffichage&) {
        if (affichage == affichage_) fin_du_vol();
      });
}

// The hint can be closed only once the copy has landed.
void Vue_Indice_Jeu::fin_du_vol() {
  moteur::Animations::annuler(transition);
  transition = nullptr;
  const auto f = bulle_aide::installer_fermeture(*this, "supprimer indice");
  zone_tap = f.bouton;
  fleche = f.fleche;
}

void Vue_Indice_Jeu::supprimer_indice() {
  if (!zone_tap) return;
  if (sprite_indice) {
    std::erase(greffon_manager->liste_graphismes, sprite_indice);
    envoyer({"supprimer graphisme", sprite_indice});
    sprite_indice = nullptr;
  }
  moteur::Animations::annuler(transition);
  transition = nullptr;
  envoyer({"supprimer message indice"});
}
