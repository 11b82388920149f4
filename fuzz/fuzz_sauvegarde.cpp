// The saved game: read from the documents folder as the game reads it, then taken by the director.
#include <nlohmann/json.hpp>

#include "commun.hpp"
#include "director.hpp"
#include "gestionnaire_json.hpp"
#include "signal_manager.hpp"

namespace {
// The director joins the bus as it is made: a bus of its own, with nobody else on it.
Director& director_seul() {
  static tarvex::Signal_Manager bus;
  tarvex::regisseur_signaux = &bus;
  static Director director(nullptr);
  return director;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static fuzz::Documents documents;
  Director& director = director_seul();
  documents.poser("sauvegarde", fuzz::texte(donnees, taille));
  const tarvex::Valeur v = tarvex::Gestionnaire_Json::lire("sauvegarde");
  if (!v.est_liste()) return 0;
  director.changer_variables(v.liste());
  // What the director holds must continue: saved and read back, it is taken whole and unchanged.
  const nlohmann::json premier = tarvex::Gestionnaire_Json::encoder(director.variables);
  const std::string texte = tarvex::Gestionnaire_Json::texte(director.variables);
  director.changer_variables(tarvex::Gestionnaire_Json::decoder(nlohmann::json::parse(texte)).liste());
  if (tarvex::Gestionnaire_Json::encoder(director.variables) != premier) std::abort();
  return 0;
}
