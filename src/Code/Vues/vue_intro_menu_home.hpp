#pragma once
#include <memory>
#include <string>

#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "director.hpp"

// The home menu: the character, the animated title, the play (or continue and restart) buttons, the version.
class Vue_Menu_Home_Intro : public tarvex::Manager {
 public:
  explicit Vue_Menu_Home_Intro(Director* d) : tarvex::Manager(d, "vue menu home") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<tarvex::Brisquet_Affichage> perso, titre_xx;

  static constexpr double duree_entree_ms = 1000;
  static constexpr double chute_titre_ms = 300;
  static constexpr double pas_secousse_ms = 30;
  static constexpr int pas_secousse = 10;
  static constexpr double angle_secousse = 10;

 private:
  static const tarvex::Signaux<Vue_Menu_Home_Intro> signaux;
  void afficher_menu_home(const tarvex::Paquet& p);
  void titre_tombe();
  void bouton_out(const tarvex::Paquet& p);
  void bloquer_boutons();
  void relancer_boutons();
  void a_chaque_bouton(const char* ordre);
  void annuler_minuteurs();

  bool sortie_ = false;  // the exit animation fires its action once
};
