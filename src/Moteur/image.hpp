#pragma once
#include <memory>
#include <string>

#include "Moteur/graphismes.hpp"
#include "Moteur/objet_affichage.hpp"

namespace moteur {

class Image : public ObjetAffichage {
 public:
  explicit Image(std::string chemin);
  [[nodiscard]] const std::string& chemin() const { return chemin_; }
  [[nodiscard]] bool chargee() const { return w_ > 0; }
  [[nodiscard]] double largeur() const override { return w_; }
  [[nodiscard]] double hauteur() const override { return h_; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;

 private:
  std::string chemin_;
  std::shared_ptr<Graphisme> graphisme_;
  int w_ = 0, h_ = 0;
};

}  // namespace moteur
