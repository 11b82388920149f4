#include "manager_jeu_indice.hpp"

void Manager_Indice_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
