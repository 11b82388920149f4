#pragma once
#include <string>

#include "valeur.hpp"

namespace tarvex {
class Regisseur_Manager;
}

// Shared utilities: screen edges, random numbers, list functions, text splitting, Latin-1 to UTF-8.
namespace tools {

// Computed by charger() from the letterbox of the screen, and again by disposer() when the window's size changes it.
extern double bord_gauche_abs, bord_droit_abs, bord_haut, bord_bas, milieuX, milieuY;
constexpr double bord_gauche = 0;
constexpr double bord_droit = 480;
extern const std::string version;
extern bool balise;
extern std::string device_modele;

// Reads the screen edges and the device model, seeds the random generator.
void charger();
void charger(double origine_x, double origine_y, const std::string& modele, unsigned graine);
// The screen edges of a new layout area, from its origin.
void disposer(double origine_x, double origine_y);
// A panel laid out from the screen's centre: what the view shows stays there when the window's size changes,
// except what it has set to follow an edge.
void garder_au_centre(const tarvex::Regisseur_Manager& vue);

int randomiser(int a, int b);
tarvex::ListeRef nettoyer(const tarvex::ListeRef& l);
tarvex::DicoRef nettoyer(const tarvex::DicoRef& d);
tarvex::ListeRef rassembler(const tarvex::ListeRef& a, const tarvex::ListeRef& b);
bool inside_liste(const tarvex::ListeRef& l, const tarvex::Valeur& v);
tarvex::ListeRef melanger_liste(const tarvex::ListeRef& l);
tarvex::ListeRef suppr_cases_vides(const tarvex::ListeRef& l);
tarvex::ListeRef suppr_doublons_nombre(const tarvex::ListeRef& l);
tarvex::ListeRef strings_en_table(const std::string& texte, char separateur);
std::string UTF8(const std::string& texte);

}  // namespace tools
