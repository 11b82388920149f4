#pragma once
#include <memory>
#include <string>

#include "brisquet_affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The theme's scenery behind the game.
class Vue_Decor_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Decor_Jeu(Director* d) : tarvex::Manager(d, "vue decor") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override { decor = nullptr; }

  std::shared_ptr<tarvex::Brisquet_Affichage> decor;

 private:
  static const tarvex::Signaux<Vue_Decor_Jeu> signaux;
  void lancer_decor();
  void assombrir_decor();
  void eclaircir_decor();
};
