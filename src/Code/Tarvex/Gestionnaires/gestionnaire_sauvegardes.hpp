#pragma once
#include "regisseur_manager.hpp"

namespace tarvex {

// Writes the game state record to "sauvegarde" and reads it back.
class Gestionnaire_Sauvegardes : public Gestionnaire {
 public:
  explicit Gestionnaire_Sauvegardes(Regisseur_Director* r);
  void recepteur(const std::string& nom, const Paquet& paquet) override;

 private:
  static const Signaux<Gestionnaire_Sauvegardes> signaux;
  void recuperer_sauvegarde(const Paquet& p);
  void sauvegarder();
  ListeRef lire();
  void charger();
  // The save on disk was read with repairs: it is copied aside before it is first written over.
  bool copie_due_ = false;
};

}  // namespace tarvex
