#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harnais.hpp"
#include "regisseur_director.hpp"

namespace tarvex {
inline void PrintTo(const Valeur& v, std::ostream* os) { *os << v.genre() << " " << v.en_texte(); }
}  // namespace tarvex

namespace compteurs {

// The game booted headless with the menus gone, so that only the counters draw; a probe on the bus.
class Partie : public ::testing::Test {
 protected:
  explicit Partie(test::Options_Harnais o = {}) : h(std::move(o)) {}
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<test::Sonde>();
    sonde->envoyer({"supprimer manager", "admin intro"});
    h.images(2);
  }
  void envoyer(std::initializer_list<tarvex::Valeur> charge) { sonde->envoyer(charge); }
  tarvex::Valeur demander(std::initializer_list<tarvex::Valeur> charge) { return sonde->demander(charge); }
  void lancer(const char* manager) { envoyer({"lancer manager", manager}); }
  [[nodiscard]] std::string etat(const char* manager) {
    return h.regisseur().manager.at(manager)->greffon_manager->etat;
  }
  template <class V>
  V& vue(const char* nom) {
    return static_cast<V&>(*h.regisseur().manager.at(nom));
  }
  // The marks of this picture on screen (transparent ones are not seen), left to right.
  [[nodiscard]] std::vector<std::shared_ptr<moteur::ObjetAffichage>> vues(const std::string& image) const {
    auto r = h.images_de(image);
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) { return a->x < b->x; });
    return r;
  }
  // The first argument of the last signal of that name the probe received, absent when none.
  [[nodiscard]] tarvex::Valeur dernier(const std::string& nom) const {
    for (auto r = sonde->recus.rbegin(); r != sonde->recus.rend(); ++r)
      if (r->nom == nom) return r->charge->at(2);
    return {};
  }
  // The names received by the probe among those given, in order.
  [[nodiscard]] std::vector<std::string> parmi(const std::vector<std::string>& noms) const {
    std::vector<std::string> r;
    for (const auto& n : sonde->noms())
      if (std::find(noms.begin(), noms.end(), n) != noms.end()) r.push_back(n);
    return r;
  }

  test::Harnais h;
  std::unique_ptr<test::Sonde> sonde;
};

}  // namespace compteurs
