#include "partie.hpp"

#include <algorithm>

#include "boutons_visibles.hpp"
#include "gestionnaire_boutons.hpp"
#include "manager_jeu_moteur.hpp"
#include "regisseur_director.hpp"

namespace test {

using tarvex::Valeur;
namespace signaux = tarvex::signaux_joueur;

std::shared_ptr<tarvex::Brisquet_Bouton> Partie::bouton(const std::string& signal,
                                                        const std::function<bool(const Valeur&)>& parametre) const {
  const auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*h.regisseur().gestionnaire.at("boutons"));
  for (const auto& v : tarvex::boutons_visibles(service)) {
    if (v.signal != signal) continue;
    const auto b = std::find_if(service.liste_boutons.begin(), service.liste_boutons.end(),
                                [&](const auto& x) { return x.get() == v.cle; });
    if (parametre && !parametre((*b)->paramIn ? (*b)->paramIn->at(1) : Valeur())) continue;
    return *b;
  }
  return nullptr;
}

bool Partie::taper_bouton(const std::string& signal, const std::function<bool(const Valeur&)>& parametre) {
  const auto b = bouton(signal, parametre);
  if (!b) return false;
  const auto& l = *b->localisation;
  h.taper((l.at(1).nombre() + l.at(3).nombre()) / 2, (l.at(2).nombre() + l.at(4).nombre()) / 2);
  return true;
}

bool Partie::attendre_bouton(const std::string& signal, double ms) {
  for (double t = 0; t < ms; t += 50) {
    if (bouton(signal)) return true;
    h.millisecondes(50);
  }
  return bouton(signal) != nullptr;
}

namespace {
auto egal(const std::string& texte) {
  return [texte](const Valeur& v) { return v.est_texte() && v.texte() == texte; };
}
}  // namespace

void Partie::nouvelle_partie(const std::string& theme, const std::string& mode) {
  attendre_bouton(signaux::jouer);
  h.millisecondes(1100);  // the buttons slide in before they are measured where they stop
  if (!taper_bouton(signaux::jouer, egal("jouer"))) taper_bouton(signaux::jouer, egal("recommencer"));
  attendre_bouton(signaux::theme);
  h.millisecondes(600);  // the era buttons grow to their size
  if (h.director().mode != mode) {
    taper_bouton(signaux::changer_mode);
    h.millisecondes(100);
  }
  taper_bouton(signaux::theme, egal("theme " + theme));
  h.millisecondes(1500);  // the loading screen, then the game's start
}

void Partie::continuer() {
  attendre_bouton(signaux::jouer);
  h.millisecondes(1100);
  taper_bouton(signaux::jouer, egal("jouer"));
  h.millisecondes(1500);
}

tarvex::ListeRef Partie::question_affichee() const {
  return static_cast<Manager_Moteur_Jeu&>(*h.regisseur().manager.at("moteur jeu")).question;
}

std::string Partie::reponse_juste() {
  Sonde s;
  const Valeur v = s.demander({"get reponse"});
  return v.est_texte() ? v.texte() : std::string();
}

bool Partie::repondre(bool juste) {
  if (!bouton(signaux::reponse)) {
    if (!attendre_bouton(signaux::repondre, 3000)) return false;
    taper_bouton(signaux::repondre);
  }
  if (!attendre_bouton(signaux::reponse, 3000)) return false;
  const std::string bonne = reponse_juste();
  return taper_bouton(signaux::reponse,
                      [&](const Valeur& v) { return v.est_texte() && (v.texte() == bonne) == juste; });
}

bool Partie::continuer_reponse() {
  if (!attendre_bouton(signaux::continuer, 8000)) return false;
  return taper_bouton(signaux::continuer);
}

bool Partie::fermer_niveau() {
  if (!attendre_bouton(signaux::fermer_niveau, 3000)) return false;
  return taper_bouton(signaux::fermer_niveau);
}

bool Partie::fermer_alerte() {
  const auto& ouvertes = h.app().systeme().alertes_ouvertes;
  if (ouvertes.empty() || ouvertes.front().boutons.empty()) return false;
  const std::string bouton = ouvertes.front().boutons.front();
  for (const auto& t : h.textes(bouton)) {
    if (t->texte() != bouton) continue;
    h.taper(t->x, t->y);
    return true;
  }
  return false;
}

}  // namespace test
