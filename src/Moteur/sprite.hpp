#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Moteur/graphismes.hpp"
#include "Moteur/objet_affichage.hpp"

namespace moteur {

// A picture cut into equal frames, row by row, numbered from 1.
struct FeuilleSprites {
  std::string chemin;
  int largeur_image = 0, hauteur_image = 0;
  int nombre_images = 0;
};

// Its frames are `images` when given (in any order), else `nombre` frames from `debut`.
struct Sequence {
  std::string nom;
  int debut = 1, nombre = 1;
  double duree_ms = 1000;
  int boucles = 0;                    // 0 = without end
  std::string direction = "forward";  // or "bounce": forward and backward in turn, ending where it began
  std::vector<int> images;
  [[nodiscard]] int taille() const { return images.empty() ? nombre : static_cast<int>(images.size()); }
  [[nodiscard]] int image(int k) const { return images.empty() ? debut + k : images[static_cast<std::size_t>(k)]; }
};

class Sprite : public ObjetAffichage {
 public:
  Sprite(std::shared_ptr<FeuilleSprites> feuille, std::vector<Sequence> sequences);
  void definir_sequence(const Sequence& s);
  void choisir_sequence(const std::string& nom);  // ready, not playing
  void jouer();
  void pause();
  [[nodiscard]] bool en_lecture() const { return lecture_; }
  [[nodiscard]] const std::string& sequence() const { return courante_; }
  [[nodiscard]] int image() const { return image_; }  // current frame number
  void avancer(double dt_ms);
  std::function<void(const std::string& phase)> ecouteur_sprite;  // "ended" at the end of a sequence
  [[nodiscard]] double largeur() const override { return feuille_->largeur_image; }
  [[nodiscard]] double hauteur() const override { return feuille_->hauteur_image; }
  void dessiner(Rendu& rendu, const Affine& monde, double alpha_parent) override;
  [[nodiscard]] const FeuilleSprites& feuille() const { return *feuille_; }

 protected:
  bool contenu_change() override;

 private:
  [[nodiscard]] const Sequence* sequence_courante() const;
  std::shared_ptr<FeuilleSprites> feuille_;
  std::shared_ptr<Graphisme> graphisme_;
  int image_vue_ = 0;
  std::map<std::string, Sequence> sequences_;
  std::string courante_;
  bool lecture_ = false, fini_ = false;
  double temps_ms_ = 0;
  int image_ = 1;
};

}  // namespace moteur
