#include "signal_manager.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <set>

#include "Moteur/journal.hpp"
#include "tools.hpp"

namespace tarvex {

Signal_Manager* regisseur_signaux = nullptr;

void erreur_sans_reponse(const std::string& signal, const std::string& type) {
  moteur::journal("ERREUR TARVEX : *" + signal + "* dans *" + type + "* ne renvoie rien !");
}

namespace {
// Notices sent for whoever listens (the tests' probes): no client of the game acts on them.
constexpr std::string_view annonces[] = {
    "clic",              // the input events service, each frame a finger stays down
    "clic hors bouton",  // the buttons service, a press that lands on no button
    "manque joker",      // the aid managers, a use with an empty stock
    "manque indice",
    "manque fuir",
};

std::set<std::string_view, std::less<>>& noms_declares() {
  static std::set<std::string_view, std::less<>> noms(std::begin(annonces), std::end(annonces));
  return noms;
}
}  // namespace

void declarer_signal(std::string_view nom) { noms_declares().insert(nom); }

bool signal_declare(std::string_view nom) { return noms_declares().contains(nom); }

void signal_declare_deux_fois(std::string_view nom) {
  moteur::journal("ERREUR TARVEX : *" + std::string(nom) + "* figure deux fois dans une table de signaux");
  std::abort();
}

void Signal::Set(const ListeRef& charge) const {
  if (manager_signal != nullptr) manager_signal->arrivee_signal(charge, client);
}

void Signal::traiter_signal(const std::string& nom, const Paquet& paquet) const { client->recepteur(nom, paquet); }

const Valeur& Signal::Get(const Valeur& v) {
  if (v.absent()) {
    moteur::journal("ERREUR SIGNAL GET DATA : VARIABLE NULLE");
    std::abort();
  }
  return v;
}

void Client::envoyer(std::initializer_list<Valeur> charge) {
  if (signal) signal->Set(std::make_shared<Liste>(charge));
}

Valeur Client::demander(std::initializer_list<Valeur> charge) {
  envoyer(charge);
  Valeur reponse = std::move(get_data);
  get_data = Valeur();
  return reponse;
}

void Signal_Manager::inscription(Client* client) {
  client->signal = std::make_unique<Signal>(client, this);
  liste_clients.push_back(client);
}

void Signal_Manager::resiliation(Client* client) {
  client->signal.reset();
  auto it = std::find(liste_clients.begin(), liste_clients.end(), client);
  if (it != liste_clients.end()) liste_clients.erase(it);
}

void Signal_Manager::arrivee_signal(const ListeRef& charge, Client* expediteur) {
  if (!charge) return;
  if (tools::balise && charge->at(1).texte() != "clic") moteur::journal(charge->at(1).texte());
  const Paquet paquet{this, charge, expediteur};
  const std::string nom = charge->at(1).texte();  // a handler may grow the payload under a reference
#ifdef TARVEX_SIGNAUX_VERIFIES
  if (!signal_declare(nom) && std::find(non_declares.begin(), non_declares.end(), nom) == non_declares.end()) {
    non_declares.push_back(nom);
    moteur::journal("ERREUR TARVEX : *" + nom + "* n'est declare par aucun client");
  }
#endif
  // The live list, by position: a client added during the walk is reached in this delivery.
  for (std::size_t i = 0; i < liste_clients.size(); ++i) {
    Client* c = liste_clients[i];
    if (c->signal) c->signal->traiter_signal(nom, paquet);
  }
}

void Signal_Manager::fermer_gestionnaire() {
  for (Client* c : liste_clients) c->signal.reset();
}

void Signal_Manager::supprimer() {
  liste_clients.clear();
  liste_existe = false;
}

}  // namespace tarvex
