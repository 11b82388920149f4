#pragma once
#include <memory>
#include <string>

#include "vue_jeu_rangee.hpp"

// The row of checks of a blitz game at the top left, green for a good answer and red for a wrong one, and the big
// check that flies to it after each answer.
class Vue_Checks_Jeu : public Vue_Rangee_Flottante_Jeu {
 public:
  explicit Vue_Checks_Jeu(Director* d)
      : Vue_Rangee_Flottante_Jeu(d, "vue checks", "recup check", "afficher last check") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  std::shared_ptr<tarvex::Brisquet_Affichage> gros_check;

  static constexpr Envol envol{.depart_en_haut = false,
                               .dy_depart = -50,
                               .duree_montee_ms = 300,
                               .echelle_montee = 1,
                               .dy_montee = 40,
                               .attente_ms = 400,
                               .duree_vol_ms = 400,
                               .echelle_vol = 0.15,
                               .rafraichir_score = false};

  // verdict "bonne" gives the green check, anything else the red one.
  void anim_check_flottante(const std::string& verdict);

 protected:
  // Verdict k of the answers of the game gives the colour of mark k.
  [[nodiscard]] std::string image_marque(int k) const override;
  std::shared_ptr<tarvex::Brisquet_Affichage>& flottant() override { return gros_check; }

 private:
  static const tarvex::Signaux<Vue_Checks_Jeu> signaux;
  void check_flottante(const tarvex::Paquet& p);
};
