#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The level or the blitz count beside the counters.
class Vue_Score_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Score_Jeu(Director* d) : tarvex::Manager(d, "vue score") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  std::shared_ptr<moteur::Texte> texte_score, texte_score2;  // the line and its outline copy on top

  [[nodiscard]] static std::string suffixe_blitz() { return "/" + std::to_string(Director::nombre_questions_blitz); }

 private:
  static const tarvex::Signaux<Vue_Score_Jeu> signaux;
  void afficher_score_jeu();
  void rafraichir_score();
  void masquer_score();
  void demasquer_score();
  void masquer(bool cache);
  void mettre_a_jour();
  [[nodiscard]] bool blitz() const { return director->mode == "blitz"; }
};
