#include "manager_intro_records.hpp"

#include <algorithm>
#include <cmath>

#include "Moteur/journal.hpp"

const tarvex::Signaux<Manager_Records_Intro> Manager_Records_Intro::signaux{
    {"initialiser records", &Manager_Records_Intro::initialiser_records},
};

void Manager_Records_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  signaux.traiter(*this, nom, p);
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

namespace {
// Removes the keys that are none of `connues`; answers how many went.
template <std::size_t N>
std::size_t retirer_inconnues(tarvex::Dico& d, const std::array<const char*, N>& connues) {
  std::size_t retirees = 0;
  for (auto it = d.membres.begin(); it != d.membres.end();) {
    const bool connue =
        std::find_if(connues.begin(), connues.end(), [&](const char* c) { return it->first == c; }) != connues.end();
    if (connue) {
      ++it;
    } else {
      it = d.membres.erase(it);
      ++retirees;
    }
  }
  return retirees;
}
}  // namespace

bool Manager_Records_Intro::reparer_records(tarvex::Dico& table) {
  std::string completees;
  // Keys the game never writes would only be carried through every save.
  std::size_t inconnues = retirer_inconnues(table, modes);
  for (const char* mode : modes) {
    if (auto par_theme = table.get(mode).dico()) inconnues += retirer_inconnues(*par_theme, themes);
  }
  if (inconnues > 0)
    moteur::journal("ERREUR TARVEX : records : " + std::to_string(inconnues) + " cle(s) inconnue(s) retiree(s)");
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
  return !completees.empty() || inconnues > 0;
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
