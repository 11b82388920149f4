#pragma once
#include <string>

namespace moteur {

struct Options {
  bool sans_fenetre = false;  // --headless
  long images = -1;           // --frames N
  std::string capture;        // --screenshot FILE
  int largeur = 960, hauteur = 640;
  bool taille_donnee = false;  // --window given: it wins over the remembered size
  std::string ressources, documents;
  std::string plateforme, modele;
  std::string jeton_push, notification;
  bool aide = false;
  bool version = false;
  std::string erreur;

  static Options lire(int argc, const char* const* argv);
  static std::string texte_aide();
};

// Digits only, without sign or leading zero: 1 to 5 of them.
bool lire_dimension(const std::string& texte, int& n);

}  // namespace moteur
