#include "manager_intro_records.hpp"

#include <cmath>

#include "Moteur/journal.hpp"

void Manager_Records_Intro::recepteur(const std::string& nom, const tarvex::Paquet& /*p*/) {
  if (nom == "initialiser records") initialiser_records();
}

namespace {
// An entry is a list whose first element, when there is one, is a result the game can reach: a whole number from
// 0, at most the eight questions in blitz. A negative, huge or fractional best would never be beaten or shown right.
bool entree_valide(const tarvex::Valeur& e, const std::string& mode) {
  if (!e.est_liste()) return false;
  const tarvex::Valeur& premier = e.liste()->at(1);
  if (premier.absent()) return true;
  if (!premier.est_nombre()) return false;
  const double n = premier.nombre();
  const double plafond = mode == "blitz" ? Director::nombre_questions_blitz : 1e6;
  return std::isfinite(n) && n == std::floor(n) && n >= 0 && n <= plafond;
}
}  // namespace

void Manager_Records_Intro::initialiser_records() {
  auto& table = director->records;
  const bool creation = !table;
  if (creation) table = tarvex::dico();
  std::string completees;
  for (const char* mode : modes) {
    auto par_theme = table->get(mode).dico();
    if (!par_theme) {
      par_theme = tarvex::dico();
      table->set(mode, par_theme);
    }
    for (const char* theme : themes) {
      if (entree_valide(par_theme->get(theme), mode)) continue;
      par_theme->set(theme, tarvex::liste({0, 0}));
      completees += std::string(completees.empty() ? "" : ", ") + mode + " " + theme;
    }
  }
  // The labels need all eight entries: a damaged save is mended here, and said once.
  if (!creation && !completees.empty())
    moteur::journal("ERREUR TARVEX : records : entrees manquantes ou invalides, mises a (0, 0) : " + completees);
}
