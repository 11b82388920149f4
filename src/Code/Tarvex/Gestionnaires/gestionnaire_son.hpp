#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "brisquet_son.hpp"
#include "regisseur_manager.hpp"

namespace tarvex {

// Loads the sounds once, one mixer channel each, and plays them by name.
class Gestionnaire_Son : public Gestionnaire {
 public:
  explicit Gestionnaire_Son(Regisseur_Director* r);
  std::map<std::string, std::shared_ptr<Brisquet_Son>> dico_objets_sons;
  int free_channels = 31;
  void recepteur(const std::string& nom, const Paquet& paquet) override;

  // The player's switches, each kept in its word file ("oui" or "non"); a switched-off sound is never played.
  static constexpr const char* fichier_musique = "musique";
  static constexpr const char* fichier_effets = "effets";
  std::set<std::string> musiques{"home"};  // the other sounds are effects
  bool musique = true, effets = true;
  [[nodiscard]] bool permis(const std::string& nom) const { return musiques.count(nom) != 0 ? musique : effets; }
  // Turns one switch over, silences what it switched off and writes its file; answers the new state.
  bool basculer_musique();
  bool basculer_effets();

 private:
  static const Signaux<Gestionnaire_Son> signaux;
  [[nodiscard]] Brisquet_Son* trouver(const Valeur& nom) const;
  void creer_son(const Paquet& p);
  void supprimer_sons();
  void jouer_son(const Paquet& p);
  void stopper_son(const Paquet& p);
  void retourner_son(const Paquet& p);
  static bool lire_interrupteur(const char* fichier);
  static void ecrire_interrupteur(const char* fichier, bool actif);
  void faire_taire(bool les_musiques);
};

}  // namespace tarvex
