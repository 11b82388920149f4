#include "manager_jeu_checks.hpp"

const tarvex::Signaux<Manager_Compteur_Jeu> Manager_Checks_Jeu::signaux{
    {"get checks", &Manager_Checks_Jeu::get},           {"initialiser checks", &Manager_Checks_Jeu::initialiser},
    {"ajouter checks", &Manager_Checks_Jeu::ajouter},   {"set checks", &Manager_Checks_Jeu::set},
    {"relancer checks", &Manager_Checks_Jeu::relancer}, {"supprimer checks", &Manager_Checks_Jeu::retirer},
};

const Manager_Compteur_Jeu::Compteur Manager_Checks_Jeu::compteur = {
    "checks", &Director::checks, std::nullopt, &signaux, "affichage checks", "rafraichir affichage checks"};
