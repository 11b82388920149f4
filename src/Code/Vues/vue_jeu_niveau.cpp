#include "vue_jeu_niveau.hpp"

void Vue_Niveau_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
