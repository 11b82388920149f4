#include "manager_jeu_reponse.hpp"

void Manager_Reponse_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
