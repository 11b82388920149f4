#include "Moteur/systeme.hpp"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "Moteur/journal.hpp"
#ifdef __EMSCRIPTEN__
#include "Moteur/web.hpp"
#endif

namespace moteur {

void Systeme::detecter() {
  if (identifiant.empty()) {
    // A stable id for this machine, never the raw machine id itself.
#ifdef __EMSCRIPTEN__
    // A browser has no machine id: a number drawn once for this browser stands for it.
    const double graine = web::graine_appareil();
    std::string brut = graine > 0 ? std::to_string(static_cast<unsigned long long>(graine)) : std::string();
#else
    std::ifstream f("/etc/machine-id");
    std::string brut;
    std::getline(f, brut);
#endif
    if (brut.empty()) brut = "oribelle";
    identifiant = std::to_string(std::hash<std::string>{}("oribelle:" + brut));
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && v[0] != 0 && std::string(v) != "C" && std::string(v) != "POSIX") {
      langue = std::string(v).substr(0, 2);
      break;
    }
  }
}

void Systeme::alerte(Alerte a) {
  journal("TARVEX : alerte : " + a.titre + " : " + a.message);
  alertes_ouvertes.push_back(std::move(a));
  // The game keeps running under the alert; only the oldest one is shown at a time.
  if (alertes_ouvertes.size() == 1 && afficheur) afficheur(alertes_ouvertes.front(), 0);
}

bool Systeme::repondre_alerte(std::size_t index, int bouton) {
  if (index >= alertes_ouvertes.size()) return false;
  Alerte a = std::move(alertes_ouvertes[index]);
  alertes_ouvertes.erase(alertes_ouvertes.begin() + static_cast<long>(index));
  if (masqueur) masqueur();
  if (!alertes_ouvertes.empty() && afficheur) afficheur(alertes_ouvertes.front(), 0);
  if (a.reponse) a.reponse(bouton);
  return true;
}

void Systeme::ouvrir_adresse(const std::string& adresse) {
  adresses_ouvertes.push_back(adresse);
  journal("TARVEX : ouverture de " + adresse);
  if (!fenetre) return;
  std::string erreur;
  if (ouvreur) {
    if (!ouvreur(adresse)) erreur = "refusee";
  } else {
#ifdef __EMSCRIPTEN__
    // A blocked pop-up cannot be told from an opened one: nothing to report.
    web::ouvrir_onglet(adresse);
#else
    if (SDL_OpenURL(adresse.c_str()) != 0) erreur = SDL_GetError();
#endif
  }
  if (erreur.empty()) return;
  journal("ERREUR TARVEX : ouverture impossible (navigateur et xdg-utils installes ?) : " + erreur);
  // Without a browser opener (xdg-utils) nothing would happen at all: the player is told.
  alerte({"Lien impossible a ouvrir", "Aucune application n'a pu ouvrir ce lien.", {"OK"}, {}});
}

}  // namespace moteur
