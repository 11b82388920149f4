#include "partie.hpp"

#include "gestionnaire_boutons.hpp"
#include "manager_jeu_moteur.hpp"
#include "regisseur_director.hpp"

namespace test {

using tarvex::Valeur;

std::shared_ptr<tarvex::Brisquet_Bouton> Partie::bouton(const std::string& signal,
                                                        const std::function<bool(const Valeur&)>& parametre) const {
  const auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*h.regisseur().gestionnaire.at("boutons"));
  for (const auto& b : service.liste_boutons) {
    if (b->fonc != signal || b->stop || !b->localisation) continue;
    const auto objet = b->objet();
    if (objet && !objet->visible) continue;
    if (parametre && !parametre(b->paramIn ? b->paramIn->at(1) : Valeur())) continue;
    return b;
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
  attendre_bouton("bouton_out");
  h.millisecondes(1100);  // the buttons slide in before they are measured where they stop
  if (!taper_bouton("bouton_out", egal("jouer"))) taper_bouton("bouton_out", egal("recommencer"));
  attendre_bouton("loading");
  h.millisecondes(600);  // the era buttons grow to their size
  if (h.director().mode != mode) {
    taper_bouton("changer mode");
    h.millisecondes(100);
  }
  taper_bouton("loading", egal("theme " + theme));
  h.millisecondes(1500);  // the loading screen, then the game's start
}

void Partie::continuer() {
  attendre_bouton("bouton_out");
  h.millisecondes(1100);
  taper_bouton("bouton_out", egal("jouer"));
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
  if (!bouton("lancer reponse")) {
    if (!attendre_bouton("presser bouton repondre", 3000)) return false;
    taper_bouton("presser bouton repondre");
  }
  if (!attendre_bouton("lancer reponse", 3000)) return false;
  const std::string bonne = reponse_juste();
  return taper_bouton("lancer reponse",
                      [&](const Valeur& v) { return v.est_texte() && (v.texte() == bonne) == juste; });
}

bool Partie::continuer_reponse() {
  if (!attendre_bouton("virer reponse", 8000)) return false;
  return taper_bouton("virer reponse");
}

bool Partie::fermer_niveau() {
  if (!attendre_bouton("effacer vue niveau", 3000)) return false;
  return taper_bouton("effacer vue niveau");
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
