#pragma once
#include <csignal>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Moteur/application.hpp"
#include "main.hpp"

namespace autojeu {

struct Reglages {
  std::string ressources;
  std::string documents;
  int parties = 10;
  std::uint64_t graine = 1;
  double justes = 0.6;  // share of right answers aimed for
  int largeur = 960, hauteur = 640;
  bool fenetre = false;
  bool journal = false;  // the game's own log lines on the error output
  // How often, per question, the player leaves for the menus or quits the application.
  double part_menus = 0.03;
  double part_quitter = 0.02;
  // Imposed era and mode of every new game; empty: drawn.
  std::string theme, mode;
  // Set (by a signal handler) to stop between two steps; null: never.
  const volatile std::sig_atomic_t* arret = nullptr;
};

// One finished game, as printed.
struct Resultat {
  std::string theme, mode;
  int resultat = 0;
  int questions = 0;
};

// Plays the real game through taps only, as a person would, and checks after every step what a player relies on.
class Joueur {
 public:
  explicit Joueur(Reglages r);
  ~Joueur();
  Joueur(const Joueur&) = delete;
  Joueur& operator=(const Joueur&) = delete;

  // Plays until the games asked are finished or an invariant breaks; the broken invariant, else empty.
  std::string jouer(const std::function<void(const Resultat&)>& fin_de_partie = {});
  // Steps until one game has ended; false when an invariant broke (see faute()).
  bool jouer_une_partie();

  // Starts the application on the documents folder (again after a quit).
  void demarrer();
  // The exit event, as when the player closes the application, then everything torn down.
  void quitter();

  // Era and mode of the next games; empty: drawn.
  void imposer(std::string theme, std::string mode) {
    r_.theme = std::move(theme);
    r_.mode = std::move(mode);
  }
  // The invariants a player relies on, checked now: the first one broken, else empty.
  std::string verifier();
  oribelle::Jeu* jeu() { return jeu_.get(); }

  [[nodiscard]] const std::string& faute() const { return faute_; }
  [[nodiscard]] int parties_jouees() const { return parties_; }
  [[nodiscard]] int redemarrages() const { return redemarrages_; }
  [[nodiscard]] long questions_vues() const { return questions_total_; }
  [[nodiscard]] const std::vector<Resultat>& resultats() const { return resultats_; }
  // Taps per signal of the button tapped, and "quitter" for each quit mid-game.
  [[nodiscard]] const std::map<std::string, int>& gestes() const { return gestes_; }
  // The system alerts dismissed, "title : message" each, in order.
  [[nodiscard]] const std::vector<std::string>& alertes() const { return alertes_; }
  // Whether the last run of jouer() ended on the stop asked by `arret`.
  [[nodiscard]] bool arrete() const { return arrete_; }
  moteur::Application* application() { return app_.get(); }

 private:
  struct Bouton {
    std::string signal;
    std::string parametre;
    double x = 0, y = 0;
    const void* cle = nullptr;
  };
  std::vector<Bouton> boutons() const;
  bool pas();            // one decision: false once a fault is found
  bool fermer_alerte();  // taps the first button of the alert shown; false when none is
  void taper(const Bouton& b);
  void avancer(double ms);
  [[nodiscard]] bool chance(double p);
  [[nodiscard]] const Bouton* choisir(const std::vector<Bouton>& tous, const std::string& signal,
                                      const std::string& parametre = {}) const;
  std::string verifier_sauvegarde();
  void noter_question();
  void fin_partie();

  Reglages r_;
  std::mt19937_64 alea_;
  std::unique_ptr<moteur::Application> app_;
  std::unique_ptr<oribelle::Jeu> jeu_;
  std::map<const void*, double> vu_depuis_;             // button to the time it was first seen
  std::optional<std::string> sauvegarde_au_demarrage_;  // as found at the start, before the game wrote it
  std::string sauvegarde_verifiee_;                     // the last content found sound

  std::string faute_;
  int parties_ = 0, redemarrages_ = 0;
  long questions_total_ = 0;
  std::vector<Resultat> resultats_;
  std::map<std::string, int> gestes_;
  std::vector<std::string> alertes_;
  bool arrete_ = false;
  std::map<std::string, int> records_;  // mode/theme to the best seen

  // The game under way.
  std::string theme_voulu_, mode_voulu_;
  std::string theme_, mode_;
  int resultat_ = 0, questions_ = 0;
  std::set<std::pair<std::string, int>> repondues_;  // difficulty and id of the questions answered
  std::pair<std::string, int> question_courante_;
  bool joker_tente_ = false, indice_tente_ = false, decide_ = false;
  double sans_action_ms_ = 0, sans_progres_ms_ = 0;
};

}  // namespace autojeu
