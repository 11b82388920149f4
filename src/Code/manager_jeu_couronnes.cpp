#include "manager_jeu_couronnes.hpp"

const tarvex::Signaux<Manager_Compteur_Jeu> Manager_Couronnes_Jeu::signaux{
    {"get couronnes", &Manager_Couronnes_Jeu::get},
    {"initialiser couronnes", &Manager_Couronnes_Jeu::initialiser},
    {"ajouter couronnes", &Manager_Couronnes_Jeu::ajouter},
    {"set couronnes", &Manager_Couronnes_Jeu::set},
    {"relancer couronnes", &Manager_Couronnes_Jeu::relancer},
    {"supprimer couronnes", &Manager_Couronnes_Jeu::retirer},
};

const Manager_Compteur_Jeu::Compteur Manager_Couronnes_Jeu::compteur = {
    "couronnes", &Director::couronnes, std::nullopt, &signaux, "affichage couronnes", "rafraichir affichage couronnes"};
