#include "vue_jeu_indice.hpp"

void Vue_Indice_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
