#include "manager_jeu_fin_partie.hpp"

void Manager_Fin_Partie::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
