#include "manager_jeu_moteur.hpp"

void Manager_Moteur_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
