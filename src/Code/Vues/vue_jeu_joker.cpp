#include "vue_jeu_joker.hpp"

void Vue_Joker_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
