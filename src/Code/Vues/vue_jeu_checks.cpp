#include "vue_jeu_checks.hpp"

void Vue_Checks_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
