#include "manager_jeu_joker.hpp"

const tarvex::Signaux<Manager_Aide_Jeu> Manager_Joker_Jeu::signaux{
    {"get nombre joker", &Manager_Joker_Jeu::get_nombre},
    {"lancer joker", &Manager_Joker_Jeu::lancer},
    {"supprimer message joker", &Manager_Joker_Jeu::supprimer_message},
};

const Manager_Aide_Jeu::Aide Manager_Joker_Jeu::aide = {"joker",
                                                        &Director::nombre_joker,
                                                        &signaux,
                                                        "manque joker",
                                                        "supprimer bouton joker",
                                                        "afficher bouton joker",
                                                        "vue joker",
                                                        "maj texte joker",
                                                        "get reponse",
                                                        {"vue question", "indice", "fuir"},
                                                        "ERREUR TARVEX : joker sans reponse a proposer"};
