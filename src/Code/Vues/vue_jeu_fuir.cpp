#include "vue_jeu_fuir.hpp"

#include <algorithm>

#include "Moteur/application.hpp"
#include "tools.hpp"

const tarvex::Signaux<Vue_Fuir_Jeu> Vue_Fuir_Jeu::signaux{
    {"afficher bouton fuir", &Vue_Fuir_Jeu::afficher_bouton_fuir},
    {"maj texte fuir", &Vue_Fuir_Jeu::maj_texte_fuir},
    {"supprimer bouton fuir", &Vue_Fuir_Jeu::supprimer_bouton_fuir},
    {"virer bouton fuir", &Vue_Fuir_Jeu::virer_bouton_fuir},
};

void Vue_Fuir_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Fuir_Jeu::supprimer() {
  bouton_fuir = nullptr;
  texte = nullptr;
}

void Vue_Fuir_Jeu::afficher_bouton_fuir() {
  if (bouton_fuir) return;  // one button per question
  auto& g = *greffon_manager;
  bouton_fuir = demander({"creer bouton", "Graphismes/bouton fuir.png", tools::milieuX + 65, tools::bord_haut + 250,
                          "fuir question", tarvex::liste(), "court", 1})
                    .objet_de<tarvex::Brisquet_Bouton>();
  if (!bouton_fuir) return;
  g.liste_boutons.push_back(bouton_fuir);
  bouton_fuir->graph->redimensionner(0.5, 0.5);
  bouton_fuir->graph->graph->suivi_y = moteur::Suivi::bord_min;  // laid out from the top edge
  bouton_fuir->localisation = bouton_fuir->localiser();
  bouton_fuir->graph->graph->alpha = 0.8;
  if (director->nombre_fuir <= 1) return;
  if (texte) {
    std::erase(g.liste_textes, moteur::ObjetRef(texte));
    texte->retirer();
  }
  texte = std::make_shared<moteur::Texte>(std::to_string(director->nombre_fuir), director->font1, 20,
                                          moteur::Couleur{1, 1, 1, 1});
  texte->x = tools::milieuX + 95;
  texte->y = tools::bord_haut + 273;
  texte->suivi_y = moteur::Suivi::bord_min;
  moteur::Application::instance().scene().inserer(texte);
  g.liste_textes.push_back(texte);
}

void Vue_Fuir_Jeu::maj_texte_fuir() {
  if (texte) texte->changer_texte(std::to_string(director->nombre_fuir));
}

void Vue_Fuir_Jeu::supprimer_bouton_fuir() {
  envoyer({"supprimer tuto"});
  if (bouton_fuir) {
    std::erase(greffon_manager->liste_boutons, bouton_fuir);
    envoyer({"supprimer bouton", bouton_fuir});
    bouton_fuir = nullptr;
  }
  if (texte) texte->derriere();
}

// The options are shown: the flee is no longer offered for this question.
void Vue_Fuir_Jeu::virer_bouton_fuir() {
  envoyer({"supprimer tuto"});
  greffon_manager->supprimer();
}
