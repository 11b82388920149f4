#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "harnais.hpp"
#include "partie.hpp"
#include "regisseur_director.hpp"

namespace test {

// A game of a given mode and era, booted headless with its whole game tree running, and a probe that records
// every signal and ends the game when a test says.
class PartieEssai {
 public:
  explicit PartieEssai(const std::string& mode = "challenge", const std::string& theme = "antique",
                       Options_Harnais o = {})
      : h(o) {
    h.demarrer();
    sonde = std::make_unique<Sonde>();
    sonde->envoyer({"initialiser records"});
    director().mode = mode;
    director().bdd = theme;
    sonde->envoyer({"supprimer/remplacer manager", "admin intro", "admin jeu"});
    sonde->recus.clear();
  }

  // Dismisses the level screen (a challenge opens on it) so that the first question is in play: a game only
  // ends in play, never under that screen, which would take the taps meant for the end panel.
  void en_jeu() {
    if (director().mode == "challenge") Partie(h).fermer_niveau();
    h.millisecondes(300);
    sonde->recus.clear();
  }

  Director& director() { return h.director(); }
  template <class T>
  T& vue(const std::string& nom) {
    return static_cast<T&>(*h.regisseur().manager.at(nom));
  }

  // The answers of the game so far, "good" or "bad".
  void reponses(const std::vector<std::string>& verdicts) {
    for (const auto& v : verdicts) {
      director().recap_reponses->ajouter(v);
      director().recap_diffic_reponses->ajouter("moyen");
    }
  }
  // The best of a mode and era, as the records table holds it.
  void record(const std::string& mode, const std::string& theme, tarvex::ListeRef entree) {
    director().records->get(mode).dico()->set(theme, std::move(entree));
  }
  [[nodiscard]] tarvex::Valeur entree_record(const std::string& mode, const std::string& theme) {
    if (!director().records) return {};
    auto par_theme = director().records->get(mode).dico();
    return par_theme ? par_theme->get(theme) : tarvex::Valeur();
  }

  // The arguments of the first signal of that name the probe saw (payload from position 1).
  [[nodiscard]] tarvex::ListeRef premier(const std::string& nom) const {
    for (const auto& r : sonde->recus) {
      if (r.nom == nom) return r.charge;
    }
    return nullptr;
  }
  // Whether the probe saw the signal with this text as its first argument.
  [[nodiscard]] bool vu(const std::string& nom, const std::string& arg) const {
    for (const auto& r : sonde->recus) {
      if (r.nom == nom && r.charge->at(2).en_texte() == arg) return true;
    }
    return false;
  }

  [[nodiscard]] nlohmann::json sauvegarde() const {
    return nlohmann::json::parse(h.lire_document("sauvegarde"), nullptr, false);
  }

  Harnais h;
  std::unique_ptr<Sonde> sonde;
};

}  // namespace test
