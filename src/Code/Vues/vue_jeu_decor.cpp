#include "vue_jeu_decor.hpp"

void Vue_Decor_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
