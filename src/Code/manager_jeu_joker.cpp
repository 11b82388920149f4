#include "manager_jeu_joker.hpp"

void Manager_Joker_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
