#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "regisseur_manager.hpp"

class Director;

namespace tarvex {

// The application object of the start-up.
struct Application_Oribelle {
  class Regisseur_Director* regisseur_director = nullptr;
  void quitter() {}  // the quit hook does nothing in this program
};

// Owns the services, the game director and every manager; walks the hierarchy; runs the frame loop.
class Regisseur_Director : public Client {
 public:
  explicit Regisseur_Director(Application_Oribelle* application);
  ~Regisseur_Director() override;

  Application_Oribelle* main;
  std::map<std::string, std::shared_ptr<Gestionnaire>> gestionnaire;
  std::vector<std::shared_ptr<Gestionnaire>> liste_gestionnaires;
  std::map<std::string, std::shared_ptr<Manager>> manager;
  std::vector<std::shared_ptr<Manager>> liste_managers;
  bool liste_managers_existe = true;
  std::map<std::string, std::vector<std::string>> esclaves;
  Manager* manager_actif = nullptr;
  std::vector<std::shared_ptr<Regisseur_Manager>> greffons;

  [[nodiscard]] Director& director() const;
  [[nodiscard]] Manager* trouver(const std::string& nom) const;

  void initialisation();
  void lancer_manager(Manager* m);
  void suspendre_manager(Manager* m);
  void supprimer_manager(Manager* m);
  void changer_manager(Manager* ancien, Manager* nouveau);
  void supprimer_remplacer_manager(Manager* ancien, Manager* nouveau);
  void envoyer_signal_quitter();
  void boucle_regisseur_director();
  void recepteur(const std::string& nom, const Paquet& paquet) override;

 private:
  static const Signaux<Regisseur_Director> signaux;
  void changer_manager(const Paquet& p);
  void supprimer_remplacer_manager(const Paquet& p);
  void lancer_manager(const Paquet& p);
  void suspendre_manager(const Paquet& p);
  void supprimer_manager(const Paquet& p);
  void quitter_jeu();
};

}  // namespace tarvex
