#include "vue_jeu_question.hpp"

void Vue_Question_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
