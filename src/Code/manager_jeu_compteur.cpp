#include "manager_jeu_compteur.hpp"

#include <algorithm>
#include <climits>

#include "Moteur/journal.hpp"

Manager_Compteur_Jeu::Manager_Compteur_Jeu(Director* d, const std::string& nom, const std::string& mot,
                                           int Director::*champ, bool relancable, std::optional<int> plafond)
    : tarvex::Manager(d, nom),
      champ_(champ),
      relancable_(relancable),
      plafond_(plafond),
      initialiser_("initialiser " + mot),
      ajouter_("ajouter " + mot),
      set_("set " + mot),
      get_("get " + mot),
      relancer_("relancer " + mot),
      supprimer_("supprimer " + mot),
      affichage_("affichage " + mot),
      rafraichir_("rafraichir affichage " + mot) {}

void Manager_Compteur_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (!actif()) return;
  int n = 0;
  if (nom == get_) {
    p.expediteur->get_data = compte();
  } else if (nom == initialiser_) {
    envoyer({affichage_, compte()});
  } else if (nom == ajouter_) {
    if (nombre_lu(p, nom, n)) changer(static_cast<long long>(compte()) + n, n);
  } else if (nom == set_) {
    if (nombre_lu(p, nom, n)) changer(n, n - static_cast<long long>(compte()));
  } else if (nom == relancer_ && relancable_) {
    director->*champ_ = 0;
    envoyer({"supprimer/remplacer manager", type, type});  // the row goes and comes back empty
  } else if (nom == supprimer_) {
    envoyer({"supprimer manager", type});
  }
}

// A count already at or above its cap is never raised; a lowering always applies.
void Manager_Compteur_Jeu::changer(long long nouveau, long long ajout) {
  if (plafond_ && ajout > 0 && nouveau >= *plafond_) nouveau = std::max<long long>(*plafond_, compte());
  director->*champ_ = static_cast<int>(std::clamp<long long>(nouveau, INT_MIN, INT_MAX));
  envoyer({rafraichir_, compte()});
}

bool Manager_Compteur_Jeu::nombre_lu(const tarvex::Paquet& p, const std::string& nom, int& n) const {
  const tarvex::Valeur& v = p.arg(2);
  if (!v.est_nombre() || v.entier(INT_MIN) == INT_MIN) {
    moteur::journal("ERREUR TARVEX : " + type + " : \"" + nom + "\" sans nombre entier, compte laisse a " +
                    std::to_string(compte()));
    return false;
  }
  n = v.entier();
  return true;
}
