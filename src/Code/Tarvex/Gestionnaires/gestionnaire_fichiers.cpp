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

const Signaux<Gestionnaire_Fichiers> Gestionnaire_Fichiers::signaux{
    {"ecrire fichier", &Gestionnaire_Fichiers::ecrire_fichier},
    {"ajouter dans fichier", &Gestionnaire_Fichiers::ajouter_dans_fichier},
    {"recuperer fichier", &Gestionnaire_Fichiers::recuperer_fichier},
};

void Gestionnaire_Fichiers::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

// The file named by the first argument, in the documents folder; empty when it names none.
std::string Gestionnaire_Fichiers::chemin(const Paquet& p) {
  const std::string& fichier = p.arg(2).texte();
  if (fichier.empty()) return {};
  return moteur::Application::instance().stockage().chemin_document(fichier);
}

void Gestionnaire_Fichiers::ecrire_fichier(const Paquet& p) {
  if (const std::string c = chemin(p); !c.empty()) moteur::Stockage::ecrire(c, mots(p.arg(3)));
}

void Gestionnaire_Fichiers::ajouter_dans_fichier(const Paquet& p) {
  const std::string c = chemin(p);
  if (c.empty()) return;
  // A file that does not end with its blank (cut short, or written by hand) would glue its last word to the
  // first one added: "3" and "5 " would read "35 ".
  const auto ancien = moteur::Stockage::lire(c);
  const bool colle = ancien && !ancien->empty() && ancien->back() != ' ';
  moteur::Stockage::ajouter(c, (colle ? " " : "") + mots(p.arg(3)));
}

void Gestionnaire_Fichiers::recuperer_fichier(const Paquet& p) {
  if (const std::string c = chemin(p); !c.empty()) p.expediteur->get_data = lire_mots(c);
}

}  // namespace tarvex
