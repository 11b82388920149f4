#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace moteur {

// The program's log: one line per call; lines beginning "ERREUR" go to standard error, the others to standard
// output. Tests can listen in.
void journal(std::string_view ligne);
// A line that goes to standard error whatever it begins with.
void journal_erreur(std::string_view ligne);
// The line with control bytes and bytes that are not well-formed UTF-8 written as \xNN.
std::string lisible(std::string_view ligne);
using EcouteurJournal = std::function<void(const std::string&)>;
void ecouter_journal(EcouteurJournal ecouteur);
void journal_silencieux(bool silencieux);

}  // namespace moteur
