#include "gestionnaire_sauvegardes.hpp"

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "gestionnaire_json.hpp"

namespace tarvex {

Gestionnaire_Sauvegardes::Gestionnaire_Sauvegardes(Regisseur_Director* r) : Gestionnaire(r, "sauvegarder") {}

void Gestionnaire_Sauvegardes::sauvegarder() {
  const Valeur variables = demander({"recuperer variables"});
  if (!variables.est_liste()) {
    erreur_sans_reponse("recuperer variables", type);  // never write an empty state over a good save
    return;
  }
  if (copie_due_) {
    copie_due_ = false;
    Gestionnaire_Json::copier_de_cote("sauvegarde", "valeurs remplacees par defaut a la lecture");
  }
  envoyer({"ecrire fichier json", "sauvegarde", variables});
}

void Gestionnaire_Sauvegardes::charger() {
  // After a failed write the file holds an older state than the game: reading it would take back what was earned.
  if (moteur::Stockage::ecriture_en_echec(moteur::Application::instance().stockage().chemin_document("sauvegarde"))) {
    moteur::journal("TARVEX : sauvegarde non relue, plus ancienne que la partie en memoire (" +
                    moteur::Stockage::raison_echec() + ")");
    return;
  }
  auto l = lire();
  if (!l) {
    moteur::journal("TARVEX : sauvegarde vide");
    return;
  }
  // Encoded before the director takes it: it mends some values in place (the records table).
  const auto lu = Gestionnaire_Json::encoder(l);
  envoyer({"changer variables", l});
  // The director replaces what it cannot take by defaults: what it holds now differs from the file.
  const Valeur lues = demander({"recuperer variables"});
  if (lues.est_liste()) copie_due_ = copie_due_ || Gestionnaire_Json::encoder(lues) != lu;
}

ListeRef Gestionnaire_Sauvegardes::lire() {
  const Valeur v = demander({"recuperer fichier json", "sauvegarde"});
  if (v.absent()) return nullptr;
  if (!v.est_liste()) {
    // Decodes, but is not a saved game: keep it aside and start from the defaults.
    Gestionnaire_Json::mettre_de_cote("sauvegarde", std::string("pas une liste mais ") + v.genre());
    return nullptr;
  }
  return v.liste();
}

const Signaux<Gestionnaire_Sauvegardes> Gestionnaire_Sauvegardes::signaux{
    {"sauvegarder", &Gestionnaire_Sauvegardes::sauvegarder},
    {"charger sauvegarde", &Gestionnaire_Sauvegardes::charger},
    {"recuperer_sauvegarde", &Gestionnaire_Sauvegardes::recuperer_sauvegarde},
};

void Gestionnaire_Sauvegardes::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

void Gestionnaire_Sauvegardes::recuperer_sauvegarde(const Paquet& p) {
  if (auto l = lire()) {
    p.expediteur->get_data = l;
  } else {
    erreur_sans_reponse(p.nom(), type);
  }
}

}  // namespace tarvex
