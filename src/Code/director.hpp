#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "regisseur_manager.hpp"

// The game's own service: the game state record, constants, fonts, sounds, the registry and hierarchy.
class Director : public tarvex::Gestionnaire {
 public:
  explicit Director(tarvex::Regisseur_Director* r);

  // The game state record, in the order of the state list and of the saved game.
  std::string bdd;  // theme code; empty while no game is in progress (0 in the state list)
  int niveau = 1;
  int couronnes = 0;
  int trefles = 5;
  int nombre_joker = 1;
  int nombre_indice = 1;
  int nombre_fuir = 1;
  tarvex::ListeRef liste_questions;  // holds "nil" until drawn; then members "facile", "moyen", "difficile"
  bool options_affichees = false;
  tarvex::ListeRef recap_reponses;
  tarvex::ListeRef recap_diffic_reponses;
  std::string diffic_en_cours = "moyen";
  int score = 0;
  int checks = 0;
  tarvex::DicoRef records;  // null until the records exist
  int numero_blitz_question = 0;

  tarvex::ListeRef variables;

  // One field of the saved game: its slot is its place in `champs`, from 1.
  struct Champ {
    enum class Genre {
      theme,    // a code of `mots`, or 0 while no game is in progress
      entier,   // a whole number within its bounds
      tirages,  // ["nil"], or the drawn lists "facile", "moyen", "difficile" of question ids
      booleen,
      textes,   // a list of texts, at most `maximum` long
      mot,      // one of `mots`
      records,  // the records table, mended as it is read; absent until it exists
    };
    using Membre = std::variant<std::string Director::*, int Director::*, bool Director::*,
                                tarvex::ListeRef Director::*, tarvex::DicoRef Director::*>;
    const char* nom;  // as the log lines name it
    Genre genre;
    Membre membre;
    int defaut = 0;  // entier, booleen
    int minimum = 0, maximum = 0;
    const char* defaut_mot = "";
    std::span<const char* const> mots = {};
    // textes: the list that goes in pairs with this one, of the same length.
    tarvex::ListeRef Director::*paire = nullptr;
  };
  static constexpr std::size_t nombre_champs = 16;
  static const std::array<Champ, nombre_champs> champs;
  // The slot of the field held in `m`, from 1; 0 for a member that is not saved.
  template <class T>
  static std::size_t position_de(T Director::*m) {
    for (std::size_t i = 0; i < champs.size(); ++i) {
      const auto* p = std::get_if<T Director::*>(&champs[i].membre);
      if (p != nullptr && *p == m) return i + 1;
    }
    return 0;
  }

  // The eras: the codes of the question databases, of the records and of a game in progress.
  static constexpr std::array<const char*, 4> themes = {"antique", "medieval", "moderne", "contemporain"};
  // The question levels, easiest first: each era has one database per level.
  static constexpr std::array<const char*, 3> difficultes = {"facile", "moyen", "difficile"};
  [[nodiscard]] static bool theme_connu(std::string_view t);

  static constexpr int gain_niveau = 5;
  static constexpr int nombre_questions_blitz = 8;
  // Caps of the clovers and of the aids' stocks.
  static constexpr int max_trefles = 7;
  static constexpr int max_joker = 3;
  static constexpr int max_indice = 5;
  static constexpr int max_fuir = 3;
  // Far above the questions of one era (about 300): no game asks more, no list of a save holds more.
  static constexpr int max_questions_partie = 3000;

  // Run-time fields, never saved.
  std::string mode = "challenge";
  bool sauv_ok = false;
  bool relancer = false;
  bool ouverture_blitz = false;
  bool tuto_ok = false;
  int nombre_total_questions = 0;

  std::string font1, font2, font3, font4;

  [[nodiscard]] bool partie_en_cours() const { return !bdd.empty(); }
  // Whether the game in progress can have been played in this mode: blitz counts each answer in `checks` and
  // stays at level 1 without crowns; challenge never counts checks.
  [[nodiscard]] bool forme_du_mode(const std::string& m) const;

  void reinitialiser_variables();
  void variables_du_jeu();
  void changer_variables(const tarvex::ListeRef& valeurs);
  std::vector<std::shared_ptr<tarvex::Manager>> lancer_managers();
  [[nodiscard]] std::map<std::string, std::vector<std::string>> hierarchiser_managers() const;
  void initialiser_fonts();
  void initialiser_sons();
  void quitter_jeu();
  void recepteur(const std::string& nom, const tarvex::Paquet& paquet) override;

  using Fabrique = std::shared_ptr<tarvex::Manager> (*)(Director*);
  static const std::vector<std::pair<std::string, Fabrique>>& registre();

 private:
  static const tarvex::Signaux<Director> signaux;
  void recuperer_variables(const tarvex::Paquet& p);
  void recevoir_variables(const tarvex::Paquet& p);
  // The field's default, as a reset or a refused value leaves it.
  void remettre(const Champ& c);
  [[nodiscard]] tarvex::Valeur valeur(const Champ& c) const;
};
