#pragma once
#include <memory>
#include <string>

#include "vue_jeu_rangee.hpp"

// The row of crowns at the top left, and the big crown that flies to it after a good answer.
class Vue_Couronnes_Jeu : public Vue_Rangee_Flottante_Jeu {
 public:
  explicit Vue_Couronnes_Jeu(Director* d)
      : Vue_Rangee_Flottante_Jeu(d, "vue couronnes", "recup couronne", "afficher last couronne") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  std::shared_ptr<tarvex::Brisquet_Affichage> grosse_couronne;

  static constexpr Envol envol{.depart_en_haut = true,
                               .dy_depart = 0,
                               .duree_montee_ms = 600,
                               .echelle_montee = 0.5,
                               .dy_montee = 25,
                               .attente_ms = 300,
                               .duree_vol_ms = 500,
                               .echelle_vol = 0.075,
                               .rafraichir_score = true};

  void anim_couronne_flottante();

 protected:
  [[nodiscard]] std::string image_marque(int /*k*/) const override { return "Graphismes/couronne.png"; }
  std::shared_ptr<tarvex::Brisquet_Affichage>& flottant() override { return grosse_couronne; }

 private:
  static const tarvex::Signaux<Vue_Couronnes_Jeu> signaux;
};
