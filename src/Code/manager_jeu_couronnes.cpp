#include "manager_jeu_couronnes.hpp"

void Manager_Couronnes_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
