#include "manager_jeu_indice.hpp"

const tarvex::Signaux<Manager_Aide_Jeu> Manager_Indice_Jeu::signaux{
    {"get nombre indice", &Manager_Indice_Jeu::get_nombre},
    {"lancer indice", &Manager_Indice_Jeu::lancer},
    {"supprimer message indice", &Manager_Indice_Jeu::supprimer_message},
};

const Manager_Aide_Jeu::Aide Manager_Indice_Jeu::aide = {"indice",
                                                         &Director::nombre_indice,
                                                         &signaux,
                                                         "manque indice",
                                                         "supprimer bouton indice",
                                                         "afficher bouton indice",
                                                         "vue indice",
                                                         "maj texte indice",
                                                         "get indice",
                                                         {"vue question", "joker", "fuir"},
                                                         "ERREUR TARVEX : indice sans texte a montrer"};
