#pragma once
#include <optional>
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// A count of the game state record and the operations on it; the row is its view's.
class Manager_Compteur_Jeu : public tarvex::Manager {
 public:
  // One counter: its manager's name, its field, what it answers and the signals it sends its row, in full.
  struct Compteur {
    const char* nom;
    int Director::*champ;
    std::optional<int> plafond;                            // the highest count an addition or a set can reach
    const tarvex::Signaux<Manager_Compteur_Jeu>* signaux;  // a counter without "relancer" keeps its count
    const char* affichage;                                 // the row drawn for the count
    const char* rafraichir;                                // the row drawn again after a change
  };

  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  // The record's field: no copy is kept, so the saved game always holds the current count.
  [[nodiscard]] int compte() const { return director->*compteur_.champ; }

 protected:
  Manager_Compteur_Jeu(Director* d, const Compteur& compteur);

  void get(const tarvex::Paquet& p);
  void initialiser();
  void ajouter(const tarvex::Paquet& p);
  void set(const tarvex::Paquet& p);
  void relancer();
  void retirer();

 private:
  void changer(long long nouveau, long long ajout);
  [[nodiscard]] bool nombre_lu(const tarvex::Paquet& p, int& n) const;

  const Compteur& compteur_;
};
