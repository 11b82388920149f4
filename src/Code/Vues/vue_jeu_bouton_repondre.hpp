#pragma once
#include <memory>
#include <string>

#include "brisquet_bouton.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The button that reveals the options; it presses itself when no flee is left.
class Vue_Bouton_Repondre_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Bouton_Repondre_Jeu(Director* d) : tarvex::Manager(d, "vue bouton repondre") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override { bouton_repondre = nullptr; }

  std::shared_ptr<tarvex::Brisquet_Bouton> bouton_repondre;

 private:
  static const tarvex::Signaux<Vue_Bouton_Repondre_Jeu> signaux;
  void afficher_bouton_repondre(const tarvex::Paquet& p);
  void virer_bouton_repondre();
};
