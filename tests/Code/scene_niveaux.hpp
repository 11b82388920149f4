#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"

namespace test {

// The stocks and counts of the record at one moment.
struct Etat_Stocks {
  int niveau, couronnes, trefles, joker, indice, fuir;
  bool operator==(const Etat_Stocks&) const = default;
};

// The level, score and tutorial modules alone on the game stage, a probe standing in for the counters: it
// answers from the record as the counters do, and empties the crowns on "relancer couronnes".
class Scene_Niveaux : public ::testing::Test {
 protected:
  explicit Scene_Niveaux(Options_Harnais o = {}) : h(std::move(o)) {}
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<Sonde>();
    sonde->reaction = [this](const std::string& nom, const tarvex::Paquet& p) { repondre(nom, p); };
    sonde->envoyer({"supprimer manager", "admin intro"});
    h.images(1);
    h.director().bdd = "antique";
  }

  void lancer(std::initializer_list<const char*> types) {
    for (const char* t : types) sonde->envoyer({"lancer manager", t});
  }

  // A game quit in this state: the save holds it, as after a restart of the application.
  void sauver_partie() { sonde->envoyer({"sauvegarder"}); }

  [[nodiscard]] Etat_Stocks stocks() {
    const Director& d = h.director();
    return {d.niveau, d.couronnes, d.trefles, d.nombre_joker, d.nombre_indice, d.nombre_fuir};
  }

  // The names received by the probe, in order, keeping only those in `filtre`.
  [[nodiscard]] std::vector<std::string> suite(const std::vector<std::string>& filtre) const {
    std::vector<std::string> r;
    for (const auto& n : sonde->noms()) {
      for (const auto& f : filtre) {
        if (n == f) r.push_back(n);
      }
    }
    return r;
  }

  [[nodiscard]] std::vector<tarvex::ListeRef> charges(const std::string& nom) const {
    std::vector<tarvex::ListeRef> r;
    for (const auto& x : sonde->recus) {
      if (x.nom == nom) r.push_back(x.charge);
    }
    return r;
  }

  Harnais h;
  std::unique_ptr<Sonde> sonde;
  std::optional<std::pair<double, double>> derniere_couronne;  // answer of "recup couronne"; none: no crown
  std::vector<Etat_Stocks> sauvegardes;                        // the record at each "sauvegarder"

 private:
  void repondre(const std::string& nom, const tarvex::Paquet& p) {
    Director& d = h.director();
    if (nom == "get couronnes") {
      p.expediteur->get_data = d.couronnes;
    } else if (nom == "get trefles") {
      p.expediteur->get_data = d.trefles;
    } else if (nom == "get checks") {
      p.expediteur->get_data = d.checks;
    } else if (nom == "get nombre fuir") {
      p.expediteur->get_data = d.nombre_fuir;
    } else if (nom == "recup couronne") {
      if (derniere_couronne)
        p.expediteur->get_data = tarvex::liste({derniere_couronne->first, derniere_couronne->second});
    } else if (nom == "relancer couronnes") {
      d.couronnes = 0;
    } else if (nom == "sauvegarder") {
      sauvegardes.push_back(stocks());
    }
  }
};

}  // namespace test
