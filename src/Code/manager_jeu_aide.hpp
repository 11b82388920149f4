#pragma once
#include <array>
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// What the joker and the hint share: a stock in the state record, a button that spends one unit, and a
// message shown while the question screen and the other aids are suspended.
class Manager_Aide_Jeu : public tarvex::Manager {
 public:
  // One aid: its manager's name, its stock, what it answers and every signal it sends, each name in full.
  struct Aide {
    const char* nom;                                   // "joker" or "indice"
    int Director::*stock;                              // its stock in the state record
    const tarvex::Signaux<Manager_Aide_Jeu>* signaux;  // "get nombre", "lancer" and "supprimer message" of the aid
    const char* manque;                                // said when the stock is empty
    const char* supprimer_bouton;                      // the button goes while the message is up
    const char* afficher_bouton;                       // and comes back when there is nothing to show
    const char* vue;                                   // shows the message
    const char* maj_texte;                             // the stock left, for the button's badge
    const char* demande;                               // the engine's request for what the message shows
    std::array<const char*, 3> caches;                 // what the message hides while it is shown
    const char* erreur;                                // the line when the engine has nothing to show
  };
  Manager_Aide_Jeu(Director* d, const Aide& aide);
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

 protected:
  void get_nombre(const tarvex::Paquet& p);
  void lancer();
  void supprimer_message();

 private:
  const Aide& aide_;
};
