#include "manager_jeu_checks.hpp"

void Manager_Checks_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
