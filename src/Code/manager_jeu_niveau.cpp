#include "manager_jeu_niveau.hpp"

void Manager_Niveau_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
