#include "manager_jeu_reponse.hpp"

#include "Moteur/journal.hpp"

const tarvex::Signaux<Manager_Reponse_Jeu> Manager_Reponse_Jeu::signaux{
    {"reponse", &Manager_Reponse_Jeu::reponse},
};

void Manager_Reponse_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Reponse_Jeu::reponse(const tarvex::Paquet& p) {
  const tarvex::Valeur& choisie = p.arg(2);
  const tarvex::Valeur& bonne = p.arg(3);
  const tarvex::Valeur& explication = p.arg(4);
  // A record with a missing text is still judged, so that the game goes on.
  const std::string c = choisie.en_texte(), b = bonne.en_texte();
  const bool lisibles = (choisie.est_texte() || choisie.est_nombre()) && (bonne.est_texte() || bonne.est_nombre());
  if (!lisibles) moteur::journal("ERREUR : reponse sans texte choisi ou sans bonne reponse");
  envoyer({"supprimer manager", "indice"});
  envoyer({"supprimer manager", "joker"});
  envoyer({"supprimer manager", "fuir"});

  Director& d = *director;
  if (!d.recap_reponses) d.recap_reponses = tarvex::liste();
  if (!d.recap_diffic_reponses) d.recap_diffic_reponses = tarvex::liste();
  const bool blitz = d.mode == "blitz";
  // The verdict goes into the record before the counters move: the checks row reads its colours from it.
  const bool bon = lisibles && c == b;
  envoyer({bon ? "texte bonne reponse" : "texte mauvaise reponse", b, explication.en_texte()});
  d.recap_reponses->ajouter(bon ? "good" : "bad");
  if (blitz) {
    envoyer({"ajouter checks", 1});
  } else if (bon) {
    envoyer({"ajouter couronnes", 1});
  } else {
    envoyer({"ajouter trefles", -1});
  }
  d.recap_diffic_reponses->ajouter(d.diffic_en_cours);
  envoyer({"vue reponse"});
  // A game quit on the answer screen keeps the answer.
  envoyer({"sauvegarder"});
}
