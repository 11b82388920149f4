#include "vue_jeu_fuir.hpp"

void Vue_Fuir_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
