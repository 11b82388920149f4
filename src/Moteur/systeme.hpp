#pragma once
#include <functional>
#include <string>
#include <vector>

namespace moteur {

struct Alerte {
  std::string titre, message;
  std::vector<std::string> boutons;
  std::function<void(int bouton)> reponse;  // button index from 1
};

// Device facts and the system's own windows (alerts, browser).
class Systeme {
 public:
  std::string plateforme = "Linux";  // "Android", "iPhone OS", ...
  std::string modele = "Linux";
  std::string identifiant;
  std::string langue = "fr";
  bool fenetre = true;  // false when headless: no browser is opened

  void detecter();
  // Draws an alert; set by the application, which owns the screen.
  std::function<void(const Alerte&, std::size_t index)> afficheur;
  std::function<void()> masqueur;
  void alerte(Alerte a);
  // Hands the address to the desktop's opener (xdg-open); a failure is said in an alert. Headless: opens nothing.
  void ouvrir_adresse(const std::string& adresse);
  // Replaces the desktop's opener (tests); answers whether the address was opened.
  std::function<bool(const std::string&)> ouvreur;
  // What was asked of the system, for tests and headless runs.
  std::vector<Alerte> alertes_ouvertes;
  std::vector<std::string> adresses_ouvertes;
  // A pending alert answered by a test (or by the player in a window).
  bool repondre_alerte(std::size_t index, int bouton);
};

}  // namespace moteur
