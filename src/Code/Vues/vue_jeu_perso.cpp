#include "vue_jeu_perso.hpp"

void Vue_Perso_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
