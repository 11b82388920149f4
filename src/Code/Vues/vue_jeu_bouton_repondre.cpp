#include "vue_jeu_bouton_repondre.hpp"

#include <vector>

#include "tools.hpp"

const tarvex::Signaux<Vue_Bouton_Repondre_Jeu> Vue_Bouton_Repondre_Jeu::signaux{
    {"afficher bouton repondre", &Vue_Bouton_Repondre_Jeu::afficher_bouton_repondre},
    {"virer bouton repondre", &Vue_Bouton_Repondre_Jeu::virer_bouton_repondre},
};

void Vue_Bouton_Repondre_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Bouton_Repondre_Jeu::afficher_bouton_repondre(const tarvex::Paquet& p) {
  const tarvex::Valeur& question = p.arg(2);
  if (bouton_repondre) {
    envoyer({"supprimer bouton", bouton_repondre});
    std::erase(greffon_manager->liste_boutons, bouton_repondre);
  }
  bouton_repondre = demander({"creer bouton", "Graphismes/bouton repondre.png", tools::milieuX - 45,
                              tools::bord_haut + 250, "presser bouton repondre", tarvex::liste({question}), "court", 1})
                        .objet_de<tarvex::Brisquet_Bouton>();
  if (bouton_repondre) {
    bouton_repondre->graph->redimensionner(0.5, 0.5);
    bouton_repondre->graph->graph->suivi_y = moteur::Suivi::bord_min;  // laid out from the top edge
    bouton_repondre->localisation = bouton_repondre->localiser();
    greffon_manager->liste_boutons.push_back(bouton_repondre);
  }
  // No flee left: nothing to decide, the options come at once.
  if (director->nombre_fuir <= 0) envoyer({"presser bouton repondre", question});
}

void Vue_Bouton_Repondre_Jeu::virer_bouton_repondre() {
  envoyer({"supprimer tuto"});
  greffon_manager->supprimer();
}
