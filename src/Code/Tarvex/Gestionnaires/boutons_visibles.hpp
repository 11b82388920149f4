#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gestionnaire_boutons.hpp"

namespace tarvex {

// A button a player could tap now, at the centre of its place, in content units.
struct Bouton_Visible {
  std::string signal;
  std::string parametre;  // the first argument of its signal when it is a text
  double x = 0, y = 0;
  const Brisquet_Bouton* cle = nullptr;
};

// The live buttons whose picture shows, in the service's order (the self-playing player and the page's test hook).
std::vector<Bouton_Visible> boutons_visibles(const Gestionnaire_Boutons& service);

// The signals of the buttons the players press, by what each does for a player: one list for the test player, the
// self-playing player and, through the page's hook, the browser's player.
namespace signaux_joueur {
inline constexpr const char* jouer = "bouton_out";  // the home menu's play, continue and restart
inline constexpr const char* theme = "loading";     // an era of the theme menu
inline constexpr const char* changer_mode = "changer mode";
inline constexpr const char* repondre = "presser bouton repondre";  // shows the options
inline constexpr const char* reponse = "lancer reponse";            // one option
inline constexpr const char* joker = "lancer joker";
inline constexpr const char* indice = "lancer indice";
inline constexpr const char* fuir = "fuir question";
inline constexpr const char* continuer = "virer reponse";  // leaves the answer screen
inline constexpr const char* fermer_niveau = "effacer vue niveau";
inline constexpr const char* retour_menu = "retour menu";
// Every aid's bubble is closed by a signal of this prefix ("supprimer joker", "supprimer indice", ...).
inline constexpr std::string_view prefixe_fermer_bulle = "supprimer ";

// The whole list by role, as the page's hook gives it.
inline constexpr std::array<std::pair<const char*, const char*>, 11> tous = {{{"jouer", jouer},
                                                                              {"theme", theme},
                                                                              {"changer_mode", changer_mode},
                                                                              {"repondre", repondre},
                                                                              {"reponse", reponse},
                                                                              {"joker", joker},
                                                                              {"indice", indice},
                                                                              {"fuir", fuir},
                                                                              {"continuer", continuer},
                                                                              {"fermer_niveau", fermer_niveau},
                                                                              {"retour_menu", retour_menu}}};

// A button that closes what covers the game (an aid's bubble, the level screen, the answer screen): the players
// press it before anything else.
bool ferme_un_ecran(std::string_view signal);
}  // namespace signaux_joueur

}  // namespace tarvex
