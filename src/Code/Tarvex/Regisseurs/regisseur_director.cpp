#include "regisseur_director.hpp"

#include "Moteur/journal.hpp"
#include "director.hpp"
#include "gestionnaire_affichage.hpp"
#include "gestionnaire_boutons.hpp"
#include "gestionnaire_evenements.hpp"
#include "gestionnaire_fichiers.hpp"
#include "gestionnaire_json.hpp"
#include "gestionnaire_sauvegardes.hpp"
#include "gestionnaire_son.hpp"

namespace tarvex {

Regisseur_Director::Regisseur_Director(Application_Oribelle* application) : main(application) {
  type = "regisseur_director";
  regisseur_signaux->inscription(this);

  // Creation order is also delivery order on the bus.
  const std::vector<std::pair<std::string, std::shared_ptr<Gestionnaire>>> services = {
      {"evenements", std::make_shared<Gestionnaire_Evenements>(this)},
      {"fichiers", std::make_shared<Gestionnaire_Fichiers>(this)},
      {"json", std::make_shared<Gestionnaire_Json>(this)},
      {"sauvegardes", std::make_shared<Gestionnaire_Sauvegardes>(this)},
      {"affichage", std::make_shared<Gestionnaire_Affichage>(this)},
      {"son", std::make_shared<Gestionnaire_Son>(this)},
      {"boutons", std::make_shared<Gestionnaire_Boutons>(this)},
      {"director", std::make_shared<Director>(this)},
  };
  for (const auto& [cle, service] : services) {
    gestionnaire[cle] = service;
    liste_gestionnaires.push_back(service);
  }

  Director& d = director();
  d.reinitialiser_variables();
  d.variables_du_jeu();
  for (const auto& m : d.lancer_managers()) {
    manager[m->type] = m;
    liste_managers.push_back(m);
  }
  esclaves = d.hierarchiser_managers();

  for (const auto& m : liste_managers) {
    m->greffon_manager = std::make_shared<Regisseur_Manager>(m.get());
    greffons.push_back(m->greffon_manager);
  }
}

Regisseur_Director::~Regisseur_Director() {
  if (regisseur_signaux != nullptr) regisseur_signaux->fermer_gestionnaire();
}

Director& Regisseur_Director::director() const { return static_cast<Director&>(*gestionnaire.at("director")); }

Manager* Regisseur_Director::trouver(const std::string& nom) const {
  auto it = manager.find(nom);
  return it == manager.end() ? nullptr : it->second.get();
}

void Regisseur_Director::initialisation() {
  director().initialiser_fonts();
  director().initialiser_sons();
  manager_actif = trouver("admin intro");
  lancer_manager(manager_actif);
}

void Regisseur_Director::lancer_manager(Manager* m) {
  if (m == nullptr) {
    moteur::journal("ERREUR TARVEX : lancement de manager impossible - pas de manager cible");
    return;
  }
  if (auto it = esclaves.find(m->type); it != esclaves.end()) {
    const auto enfants = it->second;
    for (const auto& nom : enfants) lancer_manager(trouver(nom));
  }
  auto& g = *m->greffon_manager;
  if (g.etat == "suspendu") {
    g.reactiver();
  } else if (g.etat == "inactif") {
    g.lancer();
  }
}

void Regisseur_Director::suspendre_manager(Manager* m) {
  if (m == nullptr) return;
  if (auto it = esclaves.find(m->type); it != esclaves.end()) {
    const auto enfants = it->second;
    for (const auto& nom : enfants) suspendre_manager(trouver(nom));
  }
  m->greffon_manager->suspendre();
}

void Regisseur_Director::supprimer_manager(Manager* m) {
  if (m == nullptr) return;
  if (auto it = esclaves.find(m->type); it != esclaves.end()) {
    const auto enfants = it->second;
    for (const auto& nom : enfants) supprimer_manager(trouver(nom));
  }
  m->greffon_manager->supprimer();
}

void Regisseur_Director::changer_manager(Manager* ancien, Manager* nouveau) {
  suspendre_manager(ancien);
  manager_actif = nouveau;
  lancer_manager(nouveau);
}

void Regisseur_Director::supprimer_remplacer_manager(Manager* ancien, Manager* nouveau) {
  supprimer_manager(ancien);
  manager_actif = nouveau;
  lancer_manager(nouveau);
}

void Regisseur_Director::envoyer_signal_quitter() { envoyer({"signal quitter"}); }

// The live lists, by position: a manager's loop may send "quitter jeu", which empties its list, and its
// managers, deleted then, have nothing left to do.
void Regisseur_Director::boucle_regisseur_director() {
  for (std::size_t i = 0; i < liste_gestionnaires.size(); ++i) {
    const std::shared_ptr<Gestionnaire> s = liste_gestionnaires[i];
    s->boucle();
  }
  if (!liste_managers_existe) return;
  for (std::size_t i = 0; i < liste_managers.size(); ++i) {
    const std::shared_ptr<Manager> m = liste_managers[i];
    m->boucle();
  }
}

const Signaux<Regisseur_Director> Regisseur_Director::signaux{
    {"changer manager", &Regisseur_Director::changer_manager},
    {"supprimer/remplacer manager", &Regisseur_Director::supprimer_remplacer_manager},
    {"lancer manager", &Regisseur_Director::lancer_manager},
    {"suspendre manager", &Regisseur_Director::suspendre_manager},
    {"supprimer manager", &Regisseur_Director::supprimer_manager},
    {"quitter jeu", &Regisseur_Director::quitter_jeu},
};

void Regisseur_Director::recepteur(const std::string& nom, const Paquet& paquet) {
  signaux.traiter(*this, nom, paquet);
}

// Positions 2 and 3: the managers by name.
void Regisseur_Director::changer_manager(const Paquet& p) {
  changer_manager(trouver(p.arg(2).texte()), trouver(p.arg(3).texte()));
}

void Regisseur_Director::supprimer_remplacer_manager(const Paquet& p) {
  supprimer_remplacer_manager(trouver(p.arg(2).texte()), trouver(p.arg(3).texte()));
}

void Regisseur_Director::lancer_manager(const Paquet& p) { lancer_manager(trouver(p.arg(2).texte())); }

void Regisseur_Director::suspendre_manager(const Paquet& p) { suspendre_manager(trouver(p.arg(2).texte())); }

void Regisseur_Director::supprimer_manager(const Paquet& p) { supprimer_manager(trouver(p.arg(2).texte())); }

void Regisseur_Director::quitter_jeu() {
  if (!liste_managers_existe) return;
  const auto managers = liste_managers;
  for (const auto& m : managers) m->supprimer();
  liste_managers.clear();
  liste_managers_existe = false;
  main->quitter();
}

}  // namespace tarvex
