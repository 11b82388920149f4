#include "manager_jeu_joker.hpp"

const Manager_Aide_Jeu::Aide Manager_Joker_Jeu::aide = {"joker",
                                                        &Director::nombre_joker,
                                                        "get reponse",
                                                        {"vue question", "indice", "fuir"},
                                                        "ERREUR TARVEX : joker sans reponse a proposer"};
