#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "brisquet_bouton.hpp"
#include "gestionnaire_boutons.hpp"
#include "harnais.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"

namespace test {

// A challenge game whose engine, question screen and saves are played by a probe, so that the three aids can be
// driven alone: the engine's children are running, the question bank and the screens are not.
class Partie_Aides {
 public:
  explicit Partie_Aides(Options_Harnais o = {}) : h(std::move(o)) {}

  void demarrer(int joker, int indice, int fuir) {
    h.demarrer();
    sonde = std::make_unique<Sonde>();
    sonde->envoyer({"supprimer manager", "admin intro"});
    Director& d = h.director();
    d.bdd = "moderne";
    d.nombre_joker = joker;
    d.nombre_indice = indice;
    d.nombre_fuir = fuir;
    sonde->reaction = [this](const std::string& nom, const tarvex::Paquet& p) {
      if (nom == "get reponse") {
        p.expediteur->get_data = reponse;
      } else if (nom == "get indice") {
        p.expediteur->get_data = indice_question;
      } else if (nom == "lancer question") {
        ++questions_montrees;
        montrer_question();
      }
    };
    sonde->envoyer({"lancer manager", "moteur jeu"});
    sonde->recus.clear();
  }

  // What the question screen does when a question is shown, then the engine's save.
  void montrer_question() {
    if (sonde->demander({"get nombre fuir"}).entier() > 0) sonde->envoyer({"afficher bouton fuir"});
    sonde->envoyer({"sauvegarder"});
  }

  // What the engine and the question screen do when the player asks for the options.
  void montrer_options() {
    sonde->envoyer({"virer bouton fuir"});
    if (sonde->demander({"get nombre indice"}).entier() > 0) sonde->envoyer({"afficher bouton indice", reponse});
    if (sonde->demander({"get nombre joker"}).entier() > 0) sonde->envoyer({"afficher bouton joker", reponse});
  }

  // Part of what the answer evaluation does first, and the relaunch for the next question.
  void repondre_puis_question_suivante() {
    for (const char* m : {"indice", "joker", "fuir"}) sonde->envoyer({"supprimer manager", m});
    sonde->envoyer({"supprimer/remplacer manager", "moteur jeu", "moteur jeu"});
    sonde->envoyer({"lancer question"});
  }

  [[nodiscard]] std::string etat(const std::string& manager) {
    return h.regisseur().manager.at(manager)->greffon_manager->etat;
  }

  [[nodiscard]] std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> boutons(const std::string& action) {
    auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*h.regisseur().gestionnaire.at("boutons"));
    std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> r;
    for (const auto& b : service.liste_boutons) {
      if (b->fonc == action) r.push_back(b);
    }
    return r;
  }

  // The stocks as saved: joker, hint, flee.
  [[nodiscard]] std::vector<int> stocks_sauves() const {
    const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"), nullptr, false);
    if (!j.is_array() || j.size() < 7) return {};
    return {j[4].get<int>(), j[5].get<int>(), j[6].get<int>()};
  }

  // The signals the probe received among those named, each with its arguments.
  [[nodiscard]] std::vector<std::string> suite(const std::vector<std::string>& gardes) const {
    std::vector<std::string> r;
    for (const auto& x : sonde->recus) {
      if (std::find(gardes.begin(), gardes.end(), x.nom) != gardes.end()) {
        std::string s = x.nom;
        for (std::size_t i = 2; i <= x.charge->taille(); ++i) s += " | " + x.charge->at(i).en_texte();
        r.push_back(s);
      }
    }
    return r;
  }

  Harnais h;
  std::unique_ptr<Sonde> sonde;
  std::string reponse = "Charles+de Gaulle";
  std::string indice_question = "Il a lanc\xE9 l'appel du 18 juin depuis Londres.";
  int questions_montrees = 0;
};

}  // namespace test
