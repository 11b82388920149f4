#include "vue_jeu_score.hpp"

void Vue_Score_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
