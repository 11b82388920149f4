#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Moteur/affichage.hpp"
#include "valeur.hpp"

// Text functions: UTF-8 encoding, the Latin-1 accent conversion, answer clean-up, justified paragraphs.
namespace ges_text {

std::string utf8(long code);
std::string accents(const std::string& texte);
std::string parsing_reponse(const std::string& texte);
// False (nullopt) when the separator is empty.
std::optional<std::vector<std::string>> explode(const std::string& separateur, const std::string& texte);

// The width a line of text takes on screen.
using Mesure = std::function<double(const std::string&)>;
// The justified lines of a paragraph: every line but the last widened to the box by extra spaces, unless that
// needs more than one extra space in a gap (that line stays ragged); "?", "!", ":" and ";" never open a line.
std::vector<std::string> lignes_justifiees(const std::string& texte, const Mesure& mesure, double largeur);
// The same breaking, measured with the game's fonts.
std::vector<std::string> lignes_justifiees(const std::string& texte, const std::string& police, int taille,
                                           double largeur);

// A group of text lines, 1.3 x size apart, the first one line spacing below the origin.
std::shared_ptr<moteur::Groupe> texteJustif(const tarvex::Valeur& texte, const tarvex::Valeur& police = {},
                                            const tarvex::Valeur& taille = {}, const tarvex::Valeur& couleur = {},
                                            const tarvex::Valeur& largeur = {});

}  // namespace ges_text
