#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "director.hpp"
#include "regisseur_manager.hpp"

// The share window at the bottom of the end-of-game screen: post on Facebook (Android) or tweet (elsewhere), or
// recommend the game by e-mail. Its objects are the view's own: only closing the window removes them.
class Vue_Partage : public tarvex::Manager {
 public:
  explicit Vue_Partage(Director* d) : tarvex::Manager(d, "vue partage") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
  void supprimer() override;

  static constexpr const char* description =
      "Oribelle 20e siècle, le jeu mobile gratuit qui vous fera aimer l'histoire !";

  std::shared_ptr<moteur::RectangleArrondi> cadre;
  std::shared_ptr<moteur::Image> icone_gauche, icone_mail;
  std::shared_ptr<moteur::Groupe> texte;
  std::string message;

  // The tweet: the message, the short link to the game and the hashtag.
  [[nodiscard]] static std::string texte_tweet(const std::string& message);

 private:
  static const tarvex::Signaux<Vue_Partage> signaux;
  void creer_fenetre_partage(const tarvex::Paquet& p);
  void supprimer_fenetre_partage();
  void toucher_gauche();
};
