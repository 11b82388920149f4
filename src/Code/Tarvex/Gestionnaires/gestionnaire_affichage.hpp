/*
 * Declares a service driven by named signals over one shared list of pictures. A request enters
 * through recepteur with its packet, and the private methods work on one picture, or on the whole
 * set for the two that take no packet.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "brisquet_affichage.hpp"
#include "regisseur_manager.hpp"

namespace tarvex {

// Creates the game's pictures on request and keeps track of them.
class Gestionnaire_Affichage : public Gestionnaire {
 public:
  explicit Gestionnaire_Affichage(Regisseur_Director* r);
  // The list shares ownership: a picture taken out of it lives on while another holder keeps its
  // pointer.
  std::vector<std::shared_ptr<Brisquet_Affichage>> dico_graphismes;
  bool stop_graph = false;
  void recepteur(const std::string& nom, const Paquet& paquet) override;
  void supprimer() override;

 private:
  // One table for the class, not one per instance.
  static const Signaux<Gestionnaire_Affichage> signaux;
  std::shared_ptr<Brisquet_Affichage> trouver(const Valeur& v) const;
  void creer_graphisme(const Paquet& p);
  void supprimer_graphisme(const Paquet& p);
  void immobiliser_graphismes();
  void rendre_tout_mobile();
  void verif_mobile(const Paquet& p);
  void localiser_graphisme(const Paquet& p);
  void deplacer_graphisme(const Paquet& p);
  void positionner_graphisme(const Paquet& p);
  void graphisme_devant(const Paquet& p);
  void graphisme_derriere(const Paquet& p);
  void config_anim(const Paquet& p);
  void preparer_anim(const Paquet& p);
  void lancer_anim(const Paquet& p);
};

}  // namespace tarvex
