#pragma once
#include <array>
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// What the joker and the hint share: a stock in the state record, a button that spends one unit, and a
// message shown while the question screen and the other aids are suspended.
class Manager_Aide_Jeu : public tarvex::Manager {
 public:
  struct Aide {
    const char* mot;                    // "joker" or "indice": the word of its signals
    int Director::*stock;               // its stock in the state record
    const char* demande;                // the engine's request for what the message shows
    std::array<const char*, 3> caches;  // what the message hides while it is shown
    const char* erreur;                 // the line when the engine has nothing to show
  };
  Manager_Aide_Jeu(Director* d, const Aide& aide);
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 protected:
  void lancer();
  void supprimer_message();

 private:
  const Aide& aide_;
  const std::string get_nombre_, lancer_, supprimer_message_, manque_, supprimer_bouton_, afficher_bouton_, vue_,
      maj_texte_;
};
