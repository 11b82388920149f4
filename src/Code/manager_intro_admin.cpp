#include "manager_intro_admin.hpp"

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "flurry.hpp"
#include "gestionnaire_json.hpp"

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
  // A mode chosen this run but not written (a full disk) stays: the file holds the older one.
  const auto& stockage = moteur::Application::instance().stockage();
  if (!moteur::Stockage::ecriture_en_echec(stockage.chemin_document("mode"))) {
    // A word that is no mode (a damaged file) counts as missing, so the theme menu always knows the mode.
    const std::string mode = premier_mot(demander({"recuperer fichier", "mode"}));
    director->mode = mode == "blitz" ? "blitz" : "challenge";
    if (!mode.empty() && mode != "blitz" && mode != "challenge")
      moteur::journal("ERREUR TARVEX : fichier mode : ni challenge ni blitz, challenge par defaut");
  }
  accorder_mode();
  envoyer({"creer ecran intro"});
  envoyer({"lancer menu home"});
}

void Manager_Admin_Intro::accorder_mode() {
  Director& d = *director;
  if (!d.partie_en_cours() || d.forme_du_mode(d.mode)) return;
  // The mode lives in its own file: a game in progress goes on in the mode it was played in, or it would end
  // with a result of the other mode's kind and write an impossible record.
  const std::string autre = d.mode == "blitz" ? "challenge" : "blitz";
  if (d.forme_du_mode(autre)) {
    moteur::journal("ERREUR TARVEX : fichier mode : " + d.mode + " mais la partie en cours est en " + autre +
                    ", elle continue en " + autre);
    d.mode = autre;
    envoyer({"ecrire fichier", "mode", autre});
    return;
  }
  // Neither mode can have left this game: it is no game to continue, but the records stay.
  tarvex::Gestionnaire_Json::copier_de_cote("sauvegarde", "partie en cours d'aucun mode");
  moteur::journal("ERREUR TARVEX : sauvegarde : partie en cours d'aucun mode, refusee, records gardes");
  envoyer({"reinitialiser variables"});
}
