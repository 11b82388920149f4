#include "manager_jeu_admin.hpp"

void Manager_Admin_Jeu::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
