#include "manager_jeu_questions.hpp"

void Manager_Questions_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
