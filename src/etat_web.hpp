#pragma once
#include <nlohmann/json.hpp>

#include "Moteur/application.hpp"
#include "regisseur_director.hpp"

namespace oribelle {

// Where the canvas stands in the page, in CSS pixels from the viewport's corner.
struct Cadre_Page {
  double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
};

// What the page's test hook reads, and nothing it changes: the frames drawn, the buttons a player could tap with
// their centres in CSS pixels (and whether each closes what covers the game), the signals the players press by
// role, the content units' place in CSS pixels, the texts shown, the right answer of the question shown (else empty)
// and the time of the last frame drawn.
nlohmann::json etat_page(moteur::Application& app, tarvex::Regisseur_Director& regisseur, const Cadre_Page& cadre,
                         double temps_image_ms);

}  // namespace oribelle
