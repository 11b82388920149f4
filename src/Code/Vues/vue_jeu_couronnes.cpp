#include "vue_jeu_couronnes.hpp"

void Vue_Couronnes_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
