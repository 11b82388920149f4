#include "vue_jeu_indice.hpp"

#include <string>

#include "ges_text.hpp"

const tarvex::Signaux<Vue_Aide_Jeu> Vue_Indice_Jeu::signaux{
    {"afficher bouton indice", &Vue_Indice_Jeu::afficher_bouton},
    {"supprimer bouton indice", &Vue_Indice_Jeu::supprimer_bouton},
    {"vue indice", &Vue_Indice_Jeu::vue_aide},
    {"maj texte indice", &Vue_Indice_Jeu::maj_texte},
    {"supprimer indice", &Vue_Indice_Jeu::supprimer_aide},
};

const Description_Aide Vue_Indice_Jeu::description{
    .nom = "vue indice",
    .signaux = signaux,
    .stock = &Director::nombre_indice,
    // The hit area stays that of the full-size picture: a touch just beside the drawn button still counts.
    .bouton = {.image = "Graphismes/bouton indice.png",
               .place = {250, 40},
               .action = "lancer indice",
               .echelle = 0.75,
               .remesurer = false,
               .rond = {232, 36},
               .texte = {231, 36}},
    .texte = [](const std::string& indice) { return ges_text::accents(indice); },
    .en_tete = nullptr,
    .marge = 20,
    .trait = 2,
    // Above the frame's middle.
    .arrivee =
        [](const bulle_aide::Bulle& b) {
          return Description_Aide::Point{b.cadre->x, b.haut() - 40};
        },
    .echelle_arrivee = 1,
    .duree_vol_ms = duree_vol_ms,
    .fermer = "supprimer indice",
    .message_ferme = "supprimer message indice",
    .doigt = nullptr,
    .fin_doigt = nullptr,
};
