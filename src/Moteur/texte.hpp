#pragma once
#include <string>

#include "Moteur/objet_affichage.hpp"
#include "Moteur/textures.hpp"

namespace moteur {

class Texte : public ObjetAffichage {
 public:
  Texte(std::string texte_utf8, std::string police, int taille, Couleur couleur = {0, 0, 0, 1});
  ~Texte() override;
  void changer_texte(const std::string& texte_utf8);
  void changer_couleur(Couleur c);
  [[nodiscard]] const std::string& texte() const { return texte_; }
  [[nodiscard]] const std::string& police() const { return police_; }
  [[nodiscard]] int taille() const { return taille_; }
  [[nodiscard]] double largeur() const override { return w_; }
  [[nodiscard]] double hauteur() const override { return h_; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;

 protected:
  bool contenu_change() override;

 private:
  void invalider();
  bool modifie_ = true;
  std::string texte_, police_;
  int taille_;
  Couleur couleur_;
  int w_ = 0, h_ = 0;
  TextureDeRendu texture_;
  int finesse_texture_ = 0, marge_ = 0;
};

}  // namespace moteur
