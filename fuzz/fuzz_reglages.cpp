// The settings file shipped with the build, read by the settings loader.
#include "commun.hpp"
#include "reglages.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static fuzz::Documents documents;
  reglages::charger(documents.poser("reglages.json", fuzz::texte(donnees, taille)));
  (void)reglages::valeur("mail_support");
  (void)reglages::valeur("");
  return 0;
}
