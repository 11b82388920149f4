#include "vue_jeu_tuto.hpp"

void Vue_Tuto_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
