// The records table as the saved game holds it, mended by the records manager.
#include <nlohmann/json.hpp>

#include "commun.hpp"
#include "gestionnaire_json.hpp"
#include "manager_intro_records.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  moteur::journal_silencieux(true);
  const std::string t = fuzz::texte(donnees, taille);
  if (tarvex::Gestionnaire_Json::profondeur(t) > tarvex::Gestionnaire_Json::profondeur_max) return 0;
  const auto j = nlohmann::json::parse(t, nullptr, false);
  if (j.is_discarded()) return 0;
  const tarvex::Valeur v = tarvex::Gestionnaire_Json::decoder(j);
  const tarvex::DicoRef table = v.dico();
  if (!table) return 0;
  Manager_Records_Intro::reparer_records(*table);
  // Once mended, the table needs nothing more and survives a save and a reading.
  if (Manager_Records_Intro::reparer_records(*table)) std::abort();
  const tarvex::Valeur relue = tarvex::Gestionnaire_Json::decoder(
      nlohmann::json::parse(tarvex::Gestionnaire_Json::texte(tarvex::Valeur(table))));
  if (!relue.dico() || Manager_Records_Intro::reparer_records(*relue.dico())) std::abort();
  return 0;
}
