#pragma once
#include "director.hpp"
#include "signal_manager.hpp"
#include "vue_jeu_aide.hpp"

// The joker's button and its proposal: "Je dirais" above the quoted answer, the character pointing at it.
class Vue_Joker_Jeu : public Vue_Aide_Jeu {
 public:
  explicit Vue_Joker_Jeu(Director* d) : Vue_Aide_Jeu(d, description) {}

  static constexpr double duree_vol_ms = 150;
  static const Description_Aide description;

 private:
  static const tarvex::Signaux<Vue_Aide_Jeu> signaux;
};
