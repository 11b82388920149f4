#pragma once
#include <string>
#include <vector>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The question lists of the game and the choice of the next question and its difficulty.
class Manager_Questions_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Questions_Jeu(Director* d) : tarvex::Manager(d, "questions") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  // The current question outlives a delete and relaunch: the flee relaunches this manager before setting it aside.
  void supprimer() override { get_data = tarvex::Valeur(); }

  // Builds the three lists of the theme from its databases and the player's history files; false when a database
  // cannot be counted.
  bool tri_questions();
  // Moves the difficulty, then answers the head question of its list; an empty record when every list is empty,
  // nothing when the bank cannot be read.
  tarvex::ListeRef choisir_une_question();
  // Records the current question in the "perim" or "fuir" history file and takes it out of its list.
  void ecarter_question(const std::string& raison);

  // The list the current question was taken from, looked up in the state record each time:
  // loading a save replaces the lists.
  [[nodiscard]] tarvex::ListeRef liste_questions_courantes() const;

  int numero_question = 0;      // 0: no current question
  std::string diffic_courante;  // difficulty word of the current list
  std::string nom_bdd;          // theme + "_" + difficulty, the end of the history file names
  tarvex::ListeRef question;    // the current question record
  tarvex::ListeRef config_niveau;
  int nombre_entrees = 0;  // the last database count

 private:
  static const tarvex::Signaux<Manager_Questions_Jeu> signaux;
  void signal_tri_questions(const tarvex::Paquet& p);
  void signal_choisir_une_question(const tarvex::Paquet& p);
  void virer_question(const tarvex::Paquet& p);
  [[nodiscard]] tarvex::ListeRef liste_de(const std::string& diffic) const;
  std::vector<int> lire_historique(const std::string& fichier, int n, bool& complet);
  void ajuster_difficulte_challenge();
  void ajuster_difficulte_blitz();
  tarvex::ListeRef prendre_question(std::string diffic);
};
