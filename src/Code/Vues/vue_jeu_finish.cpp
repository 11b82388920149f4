#include "vue_jeu_finish.hpp"

void Vue_Finish_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
