#include "manager_jeu_fuir.hpp"

void Manager_Fuir_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
