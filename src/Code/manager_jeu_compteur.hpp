#pragma once
#include <optional>
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// A count of the game state record and the six operations on it; the row is its view's.
class Manager_Compteur_Jeu : public tarvex::Manager {
 public:
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  // The record's field: no copy is kept, so the saved game always holds the current count.
  [[nodiscard]] int compte() const { return director->*champ_; }

 protected:
  // mot: the counter's word in its signals; plafond: the highest count an addition or a set can reach.
  Manager_Compteur_Jeu(Director* d, const std::string& nom, const std::string& mot, int Director::*champ,
                       bool relancable, std::optional<int> plafond = {});

 private:
  void changer(long long nouveau, long long ajout);
  [[nodiscard]] bool nombre_lu(const tarvex::Paquet& p, const std::string& nom, int& n) const;

  int Director::*champ_;
  bool relancable_;
  std::optional<int> plafond_;
  std::string initialiser_, ajouter_, set_, get_, relancer_, supprimer_, affichage_, rafraichir_;
};
