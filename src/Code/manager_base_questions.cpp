#include "manager_base_questions.hpp"

void Manager_Questions_Base::recepteur(const std::string& /*nom*/, const tarvex::Paquet& /*p*/) {}
