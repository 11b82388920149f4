#pragma once
#include <memory>
#include <string>

#include "Moteur/affichage.hpp"
#include "Moteur/animation.hpp"
#include "Moteur/entrees.hpp"
#include "brisquet_bouton.hpp"
#include "regisseur_director.hpp"

namespace oribelle {

// The desktop keys. A key that stands for a button taps that button's centre, so it goes the way a finger
// goes and can do nothing a tap could not do at that moment; M changes the mode on the theme menu, and
// elsewhere M and S turn the music and the effects over.
class Clavier {
 public:
  explicit Clavier(tarvex::Regisseur_Director& regisseur);
  ~Clavier();
  Clavier(const Clavier&) = delete;
  Clavier& operator=(const Clavier&) = delete;

  // The finger number of the taps made by keys, apart from the mouse's and the fingers'.
  static constexpr long doigt_clavier = -1;
  static constexpr double duree_annonce_ms = 1000;

  void touche(const moteur::EvenementTouche& e);
  // The button that the key stands for on the screen shown now, or none.
  [[nodiscard]] std::shared_ptr<tarvex::Brisquet_Bouton> bouton_pour(const std::string& touche) const;

 private:
  void taper(const tarvex::Brisquet_Bouton& b);
  [[nodiscard]] moteur::ObjetRef fleche_fenetre_pub() const;
  void annoncer(const std::string& texte);

  tarvex::Regisseur_Director& regisseur_;
  std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
  std::shared_ptr<moteur::Groupe> annonce_;
  moteur::MinuteurRef minuteur_;
};

}  // namespace oribelle
