#include "manager_intro_records.hpp"

#include <cmath>

#include "Moteur/journal.hpp"

void Manager_Records_Intro::recepteur(const std::string& nom, const tarvex::Paquet& /*p*/) {
  if (nom == "initialiser records") initialiser_records();
}

namespace {
// An entry is a list whose first element, when there is one, is a whole number in the mode's range.
bool entree_valide(const tarvex::Valeur& e, bool blitz) {
  if (!e.est_liste()) return false;
  const tarvex::Valeur& record = e.liste()->at(1);
  if (record.absent()) return true;
  if (!record.est_nombre()) return false;
  const double n = record.nombre();
  const double max = blitz ? Director::nombre_questions_blitz : Manager_Records_Intro::record_challenge_max;
  return n >= 0 && n <= max && n == static_cast<double>(static_cast<long long>(n));
}
}  // namespace

bool Manager_Records_Intro::reparer_records(tarvex::Dico& table) {
  std::string completees;
  for (const char* mode : modes) {
    auto par_theme = table.get(mode).dico();
    if (!par_theme) {
      par_theme = tarvex::dico();
      table.set(mode, par_theme);
    }
    const bool blitz = std::string(mode) == "blitz";
    for (const char* theme : themes) {
      if (entree_valide(par_theme->get(theme), blitz)) continue;
      par_theme->set(theme, tarvex::liste({0, 0}));
      completees += std::string(completees.empty() ? "" : ", ") + mode + " " + theme;
    }
  }
  // The labels need all eight entries: a damaged save is mended, and said once.
  if (!completees.empty())
    moteur::journal("ERREUR TARVEX : records : entrees manquantes ou invalides, mises a (0, 0) : " + completees);
  return !completees.empty();
}

void Manager_Records_Intro::initialiser_records() {
  auto& table = director->records;
  if (!table) {
    table = tarvex::dico();
    for (const char* mode : modes) {
      auto par_theme = tarvex::dico();
      for (const char* theme : themes) par_theme->set(theme, tarvex::liste({0, 0}));
      table->set(mode, par_theme);
    }
    return;
  }
  reparer_records(*table);
}
