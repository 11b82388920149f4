/*
 * Describes the lives counter to the shared counter code: a table tying signal names to handlers
 * inherited from that code, and a record with its Director field, ceiling and display names.
 */
#include "manager_jeu_trefles.hpp"

// No "relancer trefles": the lives are never emptied during a game.
const tarvex::Signaux<Manager_Compteur_Jeu> Manager_Trefles_Jeu::signaux{
    {"get trefles", &Manager_Trefles_Jeu::get},           {"initialiser trefles", &Manager_Trefles_Jeu::initialiser},
    {"ajouter trefles", &Manager_Trefles_Jeu::ajouter},   {"set trefles", &Manager_Trefles_Jeu::set},
    {"supprimer trefles", &Manager_Trefles_Jeu::retirer},
};

const Manager_Compteur_Jeu::Compteur Manager_Trefles_Jeu::compteur = {
    "trefles", &Director::trefles, plafond, &signaux, "affichage trefles", "rafraichir affichage trefles"};
