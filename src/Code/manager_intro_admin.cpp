#include "manager_intro_admin.hpp"

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "flurry.hpp"

namespace {
// The first word of a word file; empty when the file is missing.
std::string premier_mot(const tarvex::Valeur& lu) {
  const auto l = lu.liste();
  return l && l->at(1).est_texte() ? l->at(1).texte() : std::string();
}
}  // namespace

void Manager_Admin_Intro::demarrage() {
  // A file without its word (emptied by hand or by a full disk) counts as missing too.
  if (premier_mot(demander({"recuperer fichier", "firstplay"})).empty()) {
    const bool android = moteur::Application::instance().systeme().plateforme == "Android";
    flurry::logEvent(android ? "New user Android" : "New user iOs");
    envoyer({"ecrire fichier", "firstplay", "playok"});
  }
  envoyer({"stopper son", "victoire"});  // it may still sound from the end of the last game
  envoyer({"charger sauvegarde"});
  // A word that is no mode (a damaged file) counts as missing, so the theme menu always knows the mode.
  const std::string mode = premier_mot(demander({"recuperer fichier", "mode"}));
  director->mode = mode == "blitz" ? "blitz" : "challenge";
  if (!mode.empty() && mode != "blitz" && mode != "challenge")
    moteur::journal("ERREUR TARVEX : fichier mode : ni challenge ni blitz, challenge par defaut");
  envoyer({"creer ecran intro"});
  envoyer({"lancer menu home"});
}
