#include "vue_jeu_reponse.hpp"

void Vue_Reponse_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
