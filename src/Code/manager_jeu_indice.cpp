#include "manager_jeu_indice.hpp"

const Manager_Aide_Jeu::Aide Manager_Indice_Jeu::aide = {"indice",
                                                         &Director::nombre_indice,
                                                         "get indice",
                                                         {"vue question", "joker", "fuir"},
                                                         "ERREUR TARVEX : indice sans texte a montrer"};
