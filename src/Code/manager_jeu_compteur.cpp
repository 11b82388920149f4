#include "manager_jeu_compteur.hpp"

#include <algorithm>
#include <climits>

#include "Moteur/journal.hpp"

Manager_Compteur_Jeu::Manager_Compteur_Jeu(Director* d, const Compteur& compteur)
    : tarvex::Manager(d, compteur.nom), compteur_(compteur) {}

void Manager_Compteur_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) compteur_.signaux->traiter(*this, nom, p);
}

void Manager_Compteur_Jeu::get(const tarvex::Paquet& p) { p.expediteur->get_data = compte(); }

void Manager_Compteur_Jeu::initialiser() { envoyer({compteur_.affichage, compte()}); }

void Manager_Compteur_Jeu::ajouter(const tarvex::Paquet& p) {
  int n = 0;
  if (nombre_lu(p, n)) changer(static_cast<long long>(compte()) + n, n);
}

void Manager_Compteur_Jeu::set(const tarvex::Paquet& p) {
  int n = 0;
  if (nombre_lu(p, n)) changer(n, n - static_cast<long long>(compte()));
}

void Manager_Compteur_Jeu::relancer() {
  director->*compteur_.champ = 0;
  envoyer({"supprimer/remplacer manager", type, type});  // the row goes and comes back empty
}

void Manager_Compteur_Jeu::retirer() { envoyer({"supprimer manager", type}); }

// A count already at or above its cap is never raised; a lowering always applies.
void Manager_Compteur_Jeu::changer(long long nouveau, long long ajout) {
  const std::optional<int>& plafond = compteur_.plafond;
  if (plafond && ajout > 0 && nouveau >= *plafond) nouveau = std::max<long long>(*plafond, compte());
  director->*compteur_.champ = static_cast<int>(std::clamp<long long>(nouveau, INT_MIN, INT_MAX));
  envoyer({compteur_.rafraichir, compte()});
}

bool Manager_Compteur_Jeu::nombre_lu(const tarvex::Paquet& p, int& n) const {
  const tarvex::Valeur& v = p.arg(2);
  if (!v.est_nombre() || v.entier(INT_MIN) == INT_MIN) {
    moteur::journal("ERREUR TARVEX : " + type + " : \"" + p.nom() + "\" sans nombre entier, compte laisse a " +
                    std::to_string(compte()));
    return false;
  }
  n = v.entier();
  return true;
}
