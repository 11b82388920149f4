#pragma once
#include <memory>
#include <vector>

#include "Moteur/entrees.hpp"
#include "regisseur_manager.hpp"

namespace tarvex {

// The game's one listener for touches on the whole screen and for the device keys.
class Gestionnaire_Evenements : public Gestionnaire {
 public:
  explicit Gestionnaire_Evenements(Regisseur_Director* r);
  std::vector<std::shared_ptr<moteur::EvenementToucher>> liste_clic;
  bool bloquer = false;
  void toucher_ecran(const moteur::EvenementToucher& e);
  void touche(const moteur::EvenementTouche& e);
  void boucle() override;
  void recepteur(const std::string& nom, const Paquet& paquet) override;
  void supprimer() override;

 private:
  static const Signaux<Gestionnaire_Evenements> signaux;
  void bloquer_touch();
  std::shared_ptr<bool> ecoute_ = std::make_shared<bool>(true);
};

}  // namespace tarvex
