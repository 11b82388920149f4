#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "brisquet_bouton.hpp"
#include "gestionnaire_boutons.hpp"
#include "harnais.hpp"
#include "manager_jeu_questions.hpp"
#include "partie.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"

namespace test {

// The stocks as saved: joker, hint, flee.
inline std::vector<int> stocks_sauves_dans(const Harnais& h) {
  const auto j = nlohmann::json::parse(h.lire_document("sauvegarde"), nullptr, false);
  if (!j.is_array() || j.size() < 7) return {};
  return {j[4].get<int>(), j[5].get<int>(), j[6].get<int>()};
}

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

  [[nodiscard]] std::vector<int> stocks_sauves() const { return stocks_sauves_dans(h); }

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

// A real game played by tapping, its aid stocks set while the first level screen is up, on a documents
// folder that outlives a process ended and booted again.
class Jeu_Aides {
 public:
  Jeu_Aides() : documents(dossier_temporaire("oribelle-aides")) { booter(); }
  ~Jeu_Aides() {
    p.reset();
    h.reset();
    std::error_code ec;
    std::filesystem::remove_all(documents, ec);
  }
  Jeu_Aides(const Jeu_Aides&) = delete;
  Jeu_Aides& operator=(const Jeu_Aides&) = delete;

  // A challenge game up to its first question, with the stocks given.
  void commencer(int joker, int indice, int fuir, const std::string& theme = "moderne") {
    p->nouvelle_partie(theme);
    Director& d = h->director();
    d.nombre_joker = joker;
    d.nombre_indice = indice;
    d.nombre_fuir = fuir;
    ASSERT_TRUE(p->fermer_niveau());
    ASSERT_TRUE(attendre_question());
  }

  // A question on screen: its answer button, or its options at once when no flee is left.
  bool attendre_question() {
    for (double t = 0; t < 5000; t += 50) {
      if (p->bouton("presser bouton repondre") || p->bouton("lancer reponse")) return true;
      h->millisecondes(50);
    }
    return false;
  }

  // The process ends where it stands; a new one boots on the same documents and continues the game.
  void tuer_et_continuer() {
    p.reset();
    h.reset();
    booter();
    p->continuer();
    ASSERT_TRUE(p->fermer_niveau());
    ASSERT_TRUE(attendre_question());
  }

  // Taps the answer button and waits for the options and the aid buttons that come with them.
  bool montrer_options() {
    if (!p->taper_bouton("presser bouton repondre") && !p->bouton("lancer reponse")) return false;
    const bool ok = p->attendre_bouton("lancer reponse", 3000);
    h->millisecondes(100);
    return ok;
  }

  // Answers, leaves the answer screen and waits for the next question.
  bool repondre_et_continuer(bool juste) {
    if (!p->repondre(juste) || !p->continuer_reponse()) return false;
    h->millisecondes(300);
    if (p->bouton("effacer vue niveau")) p->fermer_niveau();
    return attendre_question();
  }

  // Taps an aid's button, waits for its copy to land, then taps the frame away.
  bool utiliser_et_fermer(const std::string& lancer, const std::string& fermer, double vol_ms) {
    if (!p->taper_bouton(lancer)) return false;
    h->millisecondes(vol_ms + 50);
    if (!p->taper_bouton(fermer)) return false;
    h->millisecondes(50);
    return true;
  }

  [[nodiscard]] Manager_Questions_Jeu& questions() const {
    return static_cast<Manager_Questions_Jeu&>(*h->regisseur().manager.at("questions"));
  }
  [[nodiscard]] tarvex::Manager& manager(const std::string& nom) const { return *h->regisseur().manager.at(nom); }
  [[nodiscard]] std::string texte_question() const {
    const auto q = p->question_affichee();
    return q ? q->at(1).en_texte() : std::string();
  }

  // The ids in a history file of the documents folder.
  [[nodiscard]] std::vector<int> historique(const std::string& fichier) const {
    std::istringstream in(h->lire_document(fichier));
    std::vector<int> ids;
    for (int id = 0; in >> id;) ids.push_back(id);
    return ids;
  }

  [[nodiscard]] std::vector<int> stocks_sauves() const { return stocks_sauves_dans(*h); }

  std::string documents;
  std::unique_ptr<Harnais> h;
  std::unique_ptr<Partie> p;

 private:
  void booter() {
    h = std::make_unique<Harnais>(Options_Harnais{.documents = documents});
    h->demarrer();
    p = std::make_unique<Partie>(*h);
  }
};

}  // namespace test
