#include "boutons_visibles.hpp"

namespace tarvex {

std::vector<Bouton_Visible> boutons_visibles(const Gestionnaire_Boutons& service) {
  std::vector<Bouton_Visible> r;
  for (const auto& b : service.liste_boutons) {
    if (b->stop || !b->localisation) continue;
    const auto objet = b->objet();
    if (objet && !objet->visible) continue;
    const auto& l = *b->localisation;
    Bouton_Visible x;
    x.signal = b->fonc;
    if (b->paramIn && b->paramIn->at(1).est_texte()) x.parametre = b->paramIn->at(1).texte();
    x.x = (l.at(1).nombre() + l.at(3).nombre()) / 2;
    x.y = (l.at(2).nombre() + l.at(4).nombre()) / 2;
    x.cle = b.get();
    r.push_back(x);
  }
  return r;
}

bool signaux_joueur::ferme_un_ecran(std::string_view signal) {
  return signal.substr(0, prefixe_fermer_bulle.size()) == prefixe_fermer_bulle || signal == fermer_niveau ||
         signal == continuer;
}

}  // namespace tarvex
