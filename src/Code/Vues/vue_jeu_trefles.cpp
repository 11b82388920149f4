#include "vue_jeu_trefles.hpp"

void Vue_Trefles_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
