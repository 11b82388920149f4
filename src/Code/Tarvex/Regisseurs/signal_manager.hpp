#pragma once
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "valeur.hpp"

namespace tarvex {

class Client;
class Signal_Manager;

// What every handler receives beside the name: the bus, the sender's very payload, the sender.
struct Paquet {
  Signal_Manager* bus = nullptr;
  ListeRef charge;
  Client* expediteur = nullptr;
  // Payload position from 1: 1 is the name, 2 the first argument.
  [[nodiscard]] const Valeur& arg(std::size_t position) const { return charge->at(position); }
  [[nodiscard]] const std::string& nom() const { return charge->at(1).texte(); }
};

// Every name some client's table declares, for the bus's report of signals nobody handles.
void declarer_signal(std::string_view nom);
[[nodiscard]] bool signal_declare(std::string_view nom);
// A table naming a signal twice is a programming fault: the program stops.
[[noreturn]] void signal_declare_deux_fois(std::string_view nom);

// A client's handlers, one line per signal: its name written out in full and the member that answers it.
// Built once per class (a static member), so every name is declared before the first signal goes.
template <class C>
class Signaux {
 public:
  using AvecPaquet = void (C::*)(const Paquet&);
  using SansPaquet = void (C::*)();
  struct Entree {
    Entree(std::string_view n, AvecPaquet a) : nom(n), avec_paquet(a) {}
    Entree(std::string_view n, SansPaquet a) : nom(n), sans_paquet(a) {}
    std::string_view nom;  // a literal: the table keeps only its view
    AvecPaquet avec_paquet = nullptr;
    SansPaquet sans_paquet = nullptr;
  };

  Signaux(std::initializer_list<Entree> entrees) : entrees_(entrees) {
    std::sort(entrees_.begin(), entrees_.end(), [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
    for (std::size_t i = 0; i < entrees_.size(); ++i) {
      if (i > 0 && entrees_[i].nom == entrees_[i - 1].nom) signal_declare_deux_fois(entrees_[i].nom);
      declarer_signal(entrees_[i].nom);
    }
  }

  // Calls the member declared for this name; false when the table does not name it.
  bool traiter(C& client, std::string_view nom, const Paquet& paquet) const {
    const auto it = std::lower_bound(entrees_.begin(), entrees_.end(), nom,
                                     [](const Entree& e, std::string_view n) { return e.nom < n; });
    if (it == entrees_.end() || it->nom != nom) return false;
    if (it->avec_paquet != nullptr) {
      (client.*(it->avec_paquet))(paquet);
    } else {
      (client.*(it->sans_paquet))();
    }
    return true;
  }

  [[nodiscard]] bool declare(std::string_view nom) const {
    return std::any_of(entrees_.begin(), entrees_.end(), [nom](const Entree& e) { return e.nom == nom; });
  }
  [[nodiscard]] std::vector<std::string_view> noms() const {
    std::vector<std::string_view> n;
    for (const Entree& e : entrees_) n.push_back(e.nom);
    return n;
  }

 private:
  std::vector<Entree> entrees_;  // by name
};

// A client's endpoint on the bus.
class Signal {
 public:
  Signal(Client* c, Signal_Manager* m) : client(c), manager_signal(m) {}
  Client* client;
  Signal_Manager* manager_signal;
  void Set(const ListeRef& charge) const;
  void traiter_signal(const std::string& nom, const Paquet& paquet) const;
  // An absent value here is a programming fault: the program stops.
  static const Valeur& Get(const Valeur& v);
};

class Client : public moteur::Objet {
 public:
  std::string type;
  std::unique_ptr<Signal> signal;
  Valeur get_data;
  virtual void recepteur(const std::string& nom, const Paquet& paquet) = 0;

  // Sends a signal built from the values given.
  void envoyer(std::initializer_list<Valeur> charge);
  // Sends a request and returns its answer, clearing the reply slot.
  Valeur demander(std::initializer_list<Valeur> charge);
};

class Signal_Manager {
 public:
  std::vector<Client*> liste_clients;
  bool liste_existe = true;
  void inscription(Client* client);
  void resiliation(Client* client);
  void arrivee_signal(const ListeRef& charge, Client* expediteur);
  void fermer_gestionnaire();
  void supprimer();
  // Names sent that no client's table declares, each once, in the order first sent (kept in the test and
  // desktop builds, where such a signal is also logged).
  std::vector<std::string> non_declares;
};

// The bus of the whole run, made by the start-up before any other object.
extern Signal_Manager* regisseur_signaux;

// The error line of a service that should answer and finds nothing.
void erreur_sans_reponse(const std::string& signal, const std::string& type);

}  // namespace tarvex
