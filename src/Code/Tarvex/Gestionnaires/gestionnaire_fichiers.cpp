#include "gestionnaire_fichiers.hpp"

#include <filesystem>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "tools.hpp"

namespace tarvex {

Gestionnaire_Fichiers::Gestionnaire_Fichiers(Regisseur_Director* r) : Gestionnaire(r, "fichiers") {}

std::string Gestionnaire_Fichiers::mots(const Valeur& v) {
  std::string contenu;
  if (auto l = v.liste()) {
    for (const auto& e : l->elements) contenu += e.en_texte() + " ";
  } else {
    contenu = v.en_texte() + " ";
  }
  return contenu;
}

ListeRef Gestionnaire_Fichiers::lire_mots(const std::string& chemin) {
  std::string erreur;
  const auto contenu = moteur::Stockage::lire(chemin, &erreur);
  if (!erreur.empty()) {
    // Read as a missing file; the next write replaces it.
    moteur::journal("ERREUR TARVEX : " + std::filesystem::path(chemin).filename().string() + " illisible (" + erreur +
                    "), lu comme absent");
    return liste();
  }
  if (!contenu) return liste();
  return tools::strings_en_table(*contenu, ' ');
}

void Gestionnaire_Fichiers::recepteur(const std::string& nom, const Paquet& p) {
  if (nom != "ecrire fichier" && nom != "ajouter dans fichier" && nom != "recuperer fichier") return;
  const std::string& fichier = p.arg(2).texte();
  if (fichier.empty()) return;
  const std::string chemin = moteur::Application::instance().stockage().chemin_document(fichier);
  if (nom == "ecrire fichier") {
    moteur::Stockage::ecrire(chemin, mots(p.arg(3)));
  } else if (nom == "ajouter dans fichier") {
    // A file that does not end with its blank (cut short, or written by hand) would glue its last word to the
    // first one added: "3" and "5 " would read "35 ".
    const auto ancien = moteur::Stockage::lire(chemin);
    const bool colle = ancien && !ancien->empty() && ancien->back() != ' ';
    moteur::Stockage::ajouter(chemin, (colle ? " " : "") + mots(p.arg(3)));
  } else {
    p.expediteur->get_data = lire_mots(chemin);
  }
}

}  // namespace tarvex
