#include "vue_jeu_fin_partie.hpp"

void Vue_Fin_Partie::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
