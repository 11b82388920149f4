#pragma once
#include "director.hpp"
#include "signal_manager.hpp"
#include "vue_jeu_aide.hpp"

// The hint's button and its frame, the hint shown as it is.
class Vue_Indice_Jeu : public Vue_Aide_Jeu {
 public:
  explicit Vue_Indice_Jeu(Director* d) : Vue_Aide_Jeu(d, description) {}

  static constexpr double duree_vol_ms = 200;
  static const Description_Aide description;

 private:
  static const tarvex::Signaux<Vue_Aide_Jeu> signaux;
};
