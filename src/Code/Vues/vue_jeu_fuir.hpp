/*
 * Declares a view that keeps at most one flee button and one stock number, both driven by signals
 * through a private table.
 */
#pragma once
#include <memory>
#include <string>

#include "brisquet_bouton.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The flee's button, offered while the options are hidden.
class Vue_Fuir_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Fuir_Jeu(Director* d) : tarvex::Manager(d, "vue fuir") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  // Null while no button is offered; afficher_bouton_fuir relies on that to avoid making a second
  // one.
  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_fuir;
  std::shared_ptr<moteur::Texte> texte;  // the stock, only above 1

 private:
  static const tarvex::Signaux<Vue_Fuir_Jeu> signaux;
  void afficher_bouton_fuir();
  void maj_texte_fuir();
  void supprimer_bouton_fuir();
  void virer_bouton_fuir();
};
