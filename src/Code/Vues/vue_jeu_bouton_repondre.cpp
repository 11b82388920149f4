#include "vue_jeu_bouton_repondre.hpp"

void Vue_Bouton_Repondre_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
