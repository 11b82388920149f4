#pragma once
#include <array>
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// Levels of a challenge game: thresholds, rewards, the level introduction.
class Manager_Niveau_Jeu : public tarvex::Manager {
 public:
  explicit Manager_Niveau_Jeu(Director* d) : tarvex::Manager(d, "niveau") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  std::string bonus;  // reward word of the last level change

  // Per level 1 to 8, the thresholds of "facile", "moyen" and "difficile"; above 8 the last entry holds.
  static constexpr int niveaux_configures = 8;
  static constexpr std::array<std::array<int, 3>, niveaux_configures> seuils{
      {{5, 0, 0}, {3, 1, 0}, {2, 1, 0}, {1, 1, 1}, {1, 1, 1}, {0, 1, 2}, {0, 1, 3}, {0, 0, 5}}};
  static constexpr std::array<const char*, Director::nombre_questions_blitz> sequence_blitz{"f", "f", "m", "m",
                                                                                            "m", "d", "d", "d"};

  // The first difficulty played at that level.
  [[nodiscard]] static std::string difficulte_de_depart(int niveau);
  [[nodiscard]] static tarvex::ListeRef config_niveau(const std::string& mode);

  void intro_niveau();
  void nouveau_niveau();
  void lancer_niveau();
  std::string recompense();

 private:
  static const tarvex::Signaux<Manager_Niveau_Jeu> signaux;
  void recup_config_niveau(const tarvex::Paquet& p);
  [[nodiscard]] bool partie_reprise();
};
