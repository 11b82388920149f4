#include "manager_jeu_trefles.hpp"

void Manager_Trefles_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
