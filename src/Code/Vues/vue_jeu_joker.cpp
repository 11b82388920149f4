#include "vue_jeu_joker.hpp"

#include <algorithm>
#include <string>

#include "ges_text.hpp"

const tarvex::Signaux<Vue_Aide_Jeu> Vue_Joker_Jeu::signaux{
    {"afficher bouton joker", &Vue_Joker_Jeu::afficher_bouton},
    {"supprimer bouton joker", &Vue_Joker_Jeu::supprimer_bouton},
    {"vue joker", &Vue_Joker_Jeu::vue_aide},
    {"maj texte joker", &Vue_Joker_Jeu::maj_texte},
    {"supprimer joker", &Vue_Joker_Jeu::supprimer_aide},
};

const Description_Aide Vue_Joker_Jeu::description{
    .nom = "vue joker",
    .signaux = signaux,
    .stock = &Director::nombre_joker,
    .bouton = {.image = "Graphismes/bouton joker.png",
               .place = {150, 40},
               .action = "lancer joker",
               .echelle = 0.37,
               .remesurer = true,
               .rond = {127, 40},
               .texte = {126, 40}},
    // The answer as stored, quoted, its "+" line breaks made blanks.
    .texte =
        [](const std::string& reponse) {
          std::string t = ges_text::accents("\"" + reponse + "\" ");
          std::replace(t.begin(), t.end(), '+', ' ');
          return t;
        },
    .en_tete = "Je dirais",
    .marge = 50,
    .trait = 3,
    // Beside the frame's right edge, at half its height.
    .arrivee =
        [](const bulle_aide::Bulle& b) {
          return Description_Aide::Point{b.droite() + 70, b.milieu()};
        },
    .echelle_arrivee = 0.5,
    .duree_vol_ms = duree_vol_ms,
    .fermer = "supprimer joker",
    .message_ferme = "supprimer message joker",
    .doigt = "perso doigt",
    .fin_doigt = "perso fin doigt",
};
