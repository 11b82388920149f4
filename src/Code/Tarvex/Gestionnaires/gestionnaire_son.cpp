#include "gestionnaire_son.hpp"

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"

namespace tarvex {

Gestionnaire_Son::Gestionnaire_Son(Regisseur_Director* r)
    : Gestionnaire(r, "manager sons"),
      musique(lire_interrupteur(fichier_musique)),
      effets(lire_interrupteur(fichier_effets)) {}

bool Gestionnaire_Son::lire_interrupteur(const char* fichier) {
  const auto& stockage = moteur::Application::instance().stockage();
  if (stockage.documents().empty()) return true;
  const std::string chemin = stockage.chemin_document(fichier);
  std::string erreur;
  const auto texte = moteur::Stockage::lire(chemin, &erreur);
  if (!erreur.empty()) moteur::journal("ERREUR TARVEX : " + erreur);
  if (!texte) return true;
  std::string mot;
  for (const char c : *texte) {
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') mot += c;
  }
  if (mot == "oui" || mot == "non") return mot == "oui";
  // Sound stays on rather than silently lost to a damaged file.
  moteur::journal("ERREUR TARVEX : " + chemin + " illisible (attendu : oui ou non) ; son actif");
  return true;
}

void Gestionnaire_Son::ecrire_interrupteur(const char* fichier, bool actif) {
  const auto& stockage = moteur::Application::instance().stockage();
  if (stockage.documents().empty()) return;
  const std::string chemin = stockage.chemin_document(fichier);
  if (!moteur::Stockage::ecrire(chemin, actif ? "oui" : "non"))
    moteur::journal("ERREUR TARVEX : " + chemin + " impossible a ecrire");
}

void Gestionnaire_Son::faire_taire(bool les_musiques) {
  for (auto& [n, s] : dico_objets_sons) {
    if ((musiques.count(n) != 0) == les_musiques) s->stopper();
  }
}

bool Gestionnaire_Son::basculer_musique() {
  musique = !musique;
  if (!musique) faire_taire(true);
  ecrire_interrupteur(fichier_musique, musique);
  return musique;
}

bool Gestionnaire_Son::basculer_effets() {
  effets = !effets;
  if (!effets) faire_taire(false);
  ecrire_interrupteur(fichier_effets, effets);
  return effets;
}

// One line per signal, which the formatter would pack two by two.
// clang-format off
const Signaux<Gestionnaire_Son> Gestionnaire_Son::signaux{
    {"creer son", &Gestionnaire_Son::creer_son},
    {"supprimer sons", &Gestionnaire_Son::supprimer_sons},
    {"jouer son", &Gestionnaire_Son::jouer_son},
    {"stopper son", &Gestionnaire_Son::stopper_son},
    {"retourner son", &Gestionnaire_Son::retourner_son},
};
// clang-format on

void Gestionnaire_Son::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

Brisquet_Son* Gestionnaire_Son::trouver(const Valeur& nom) const {
  auto it = dico_objets_sons.find(nom.texte());
  return it == dico_objets_sons.end() ? nullptr : it->second.get();
}

void Gestionnaire_Son::creer_son(const Paquet& p) {
  if (free_channels <= 0) {
    moteur::journal("PLUS DE CHANNELS DISPONIBLES");
    return;
  }
  const std::string& n = p.arg(2).texte();
  dico_objets_sons[n] = std::make_shared<Brisquet_Son>(this, n, p.arg(3).texte(), p.arg(4).booleen(), free_channels);
  --free_channels;
}

void Gestionnaire_Son::supprimer_sons() {
  moteur::Application::instance().audio().arreter_tout();
  for (auto& [n, s] : dico_objets_sons) s->supprimer();
  dico_objets_sons.clear();
}

void Gestionnaire_Son::jouer_son(const Paquet& p) {
  Brisquet_Son* s = trouver(p.arg(2));
  if (s == nullptr || !permis(s->nom)) return;
  s->stopper();
  s->jouer(std::max(0, p.arg(3).entier(0)));
}

void Gestionnaire_Son::stopper_son(const Paquet& p) {
  if (Brisquet_Son* s = trouver(p.arg(2))) s->stopper();
}

void Gestionnaire_Son::retourner_son(const Paquet& p) {
  if (Brisquet_Son* s = trouver(p.arg(2)); s != nullptr && s->son) {
    p.expediteur->get_data = s->son;
  } else {
    erreur_sans_reponse(p.nom(), type);
  }
}

}  // namespace tarvex
