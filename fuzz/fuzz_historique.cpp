// The question history files: words read from the documents folder, written back in the same format.
#include "commun.hpp"
#include "gestionnaire_fichiers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static fuzz::Documents documents;
  const std::string contenu = fuzz::texte(donnees, taille);
  const std::string chemin = documents.poser("questions_perim_antique_facile", contenu);
  const tarvex::ListeRef mots = tarvex::Gestionnaire_Fichiers::lire_mots(chemin);
  if (!mots) std::abort();
  // Written back and read again, the same words come back, one empty word more for the final space. A lone
  // space reads as itself, on purpose: nothing to compare then.
  const std::string ecrit = tarvex::Gestionnaire_Fichiers::mots(mots);
  if (ecrit.size() <= 1 || contenu == " ") return 0;
  const tarvex::ListeRef relus =
      tarvex::Gestionnaire_Fichiers::lire_mots(documents.poser("questions_perim_antique_facile", ecrit));
  if (!relus || relus->taille() < mots->taille()) std::abort();
  for (std::size_t i = 0; i < mots->taille(); ++i) {
    if (relus->elements[i].en_texte() != mots->elements[i].en_texte()) std::abort();
  }
  return 0;
}
