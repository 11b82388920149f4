#pragma once
#include <string>

#include "regisseur_manager.hpp"

namespace tarvex {

// Small files of words, each followed by one space, in the documents folder.
class Gestionnaire_Fichiers : public Gestionnaire {
 public:
  explicit Gestionnaire_Fichiers(Regisseur_Director* r);
  void recepteur(const std::string& nom, const Paquet& paquet) override;

  // The word-file format, shared with the question history files.
  static std::string mots(const Valeur& texte_ou_liste);
  static ListeRef lire_mots(const std::string& chemin);

 private:
  static const Signaux<Gestionnaire_Fichiers> signaux;
  static std::string chemin(const Paquet& p);
  void ecrire_fichier(const Paquet& p);
  void ajouter_dans_fichier(const Paquet& p);
  void recuperer_fichier(const Paquet& p);
};

}  // namespace tarvex
