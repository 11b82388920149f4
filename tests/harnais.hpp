#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Moteur/application.hpp"
#include "director.hpp"
#include "main.hpp"
#include "signal_manager.hpp"

namespace test {

struct Options_Harnais {
  int largeur = 960, hauteur = 640;
  std::string plateforme = "Linux";
  std::string modele;
  std::string documents;   // empty: a fresh temporary folder, removed at the end
  std::string ressources;  // empty: the build's resources
  // Adds test pictures under "Essais/": "rect100x50.png" (red) and "feuille.png" (4 frames of 20 x 30).
  bool images_essai = false;
};

// Boots the real game headless on a temporary documents folder and drives it like a player.
class Harnais {
 public:
  explicit Harnais(Options_Harnais o = {});
  ~Harnais();
  Harnais(const Harnais&) = delete;
  Harnais& operator=(const Harnais&) = delete;

  // Start-up of the game (the documents folder may be prepared before).
  void demarrer();
  void images(int n = 1);
  void millisecondes(double ms);

  void appuyer(double x, double y, long doigt = 1);
  void deplacer(double x, double y, long doigt = 1);
  void relacher(double x, double y, long doigt = 1);
  void taper(double x, double y, long doigt = 1);
  void touche_retour();
  void fermer_fenetre();

  // What is on screen: visible objects by text (substring) or by picture path.
  [[nodiscard]] std::vector<std::shared_ptr<moteur::Texte>> textes(const std::string& contenu) const;
  [[nodiscard]] std::vector<std::shared_ptr<moteur::ObjetAffichage>> images_de(const std::string& chemin) const;
  [[nodiscard]] bool texte_visible(const std::string& contenu) const { return !textes(contenu).empty(); }

  [[nodiscard]] const std::vector<std::string>& journal() const { return *journal_; }
  [[nodiscard]] int lignes_contenant(const std::string& morceau) const;
  std::string capture(const std::string& nom);

  [[nodiscard]] std::string chemin_document(const std::string& nom) const { return documents + "/" + nom; }
  [[nodiscard]] std::string lire_document(const std::string& nom) const;
  [[nodiscard]] bool document_existe(const std::string& nom) const;
  void ecrire_document(const std::string& nom, const std::string& contenu) const;

  moteur::Application& app() { return *app_; }
  tarvex::Regisseur_Director& regisseur() { return *jeu_->regisseur; }
  Director& director() { return regisseur().director(); }

  std::string documents;

 private:
  bool temporaire_ = false;
  std::string ressources_essai_;
  std::shared_ptr<std::vector<std::string>> journal_ = std::make_shared<std::vector<std::string>>();
  std::unique_ptr<moteur::Application> app_;
  std::unique_ptr<oribelle::Jeu> jeu_;
};

// A bus client for tests: records every signal and can answer one request.
class Sonde : public tarvex::Client {
 public:
  explicit Sonde(std::string nom = "sonde");
  ~Sonde() override;
  struct Recu {
    std::string nom;
    tarvex::ListeRef charge;
  };
  std::vector<Recu> recus;
  std::function<void(const std::string&, const tarvex::Paquet&)> reaction;
  void recepteur(const std::string& nom, const tarvex::Paquet& paquet) override;
  [[nodiscard]] int compte(const std::string& nom) const;
  [[nodiscard]] std::vector<std::string> noms() const;
};

std::string dossier_temporaire(const std::string& prefixe);

// A booted game with the test pictures and a probe on the bus.
class AvecImagesEssai : public ::testing::Test {
 protected:
  AvecImagesEssai() : h(Options_Harnais{.images_essai = true}) {}
  void SetUp() override {
    h.demarrer();
    sonde = std::make_unique<Sonde>();
  }
  Harnais h;
  std::unique_ptr<Sonde> sonde;
};

}  // namespace test
