#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace moteur {

// The read-only resources folder and the private, writable documents folder.
class Stockage {
 public:
  void configurer(std::string ressources, std::string documents);
  [[nodiscard]] const std::string& ressources() const { return ressources_; }
  [[nodiscard]] const std::string& documents() const { return documents_; }
  [[nodiscard]] std::string chemin_ressource(const std::string& nom) const { return ressources_ + "/" + nom; }
  [[nodiscard]] std::string chemin_document(const std::string& nom) const { return documents_ + "/" + nom; }
  // Whether the resources of this lot (an era's code, "commun" for the game's) are all there. On a desktop they
  // always are; in a browser they arrive after the first frame, and asking puts the lot first in line.
  [[nodiscard]] static bool ressources_pretes(const std::string& lot);
  // Some lot of resources is still on its way (never on a desktop).
  [[nodiscard]] static bool ressources_en_route();

  // Reads only a regular file, never blocking: a missing file gives nothing and leaves `erreur` empty; a folder,
  // pipe, device, unreadable file or a file longer than `taille_max` gives nothing and says why in `erreur`.
  [[nodiscard]] static std::optional<std::string> lire(
      const std::string& chemin, std::string* erreur = nullptr,
      std::size_t taille_max = std::numeric_limits<std::size_t>::max());
  // Replaces the file through a temporary file in the same folder, flushed and renamed,
  // so that a crash leaves either the old or the new content, never a mix.
  static bool ecrire(const std::string& chemin, const std::string& contenu);
  static bool ajouter(const std::string& chemin, const std::string& contenu);
  // Gives the file another name in the same folder; false with the reason in `erreur`.
  static bool renommer(const std::string& chemin, const std::string& nouveau, std::string& erreur);
  // The player has a game worth keeping: a browser is asked, once, not to evict the documents. Nothing on a desktop.
  static void garder_durablement();

  // A write that failed or will not be kept ("disque plein", "dossier en lecture seule", a browser's storage refused
  // or gone): noted, and the player is told once per
  // run in an alert that the progress cannot be saved. `ecrire` calls it on each failure.
  static void echec_ecriture(const std::string& raison);
  // The last write of this file failed: what is on disk is older than what the game holds.
  [[nodiscard]] static bool ecriture_en_echec(const std::string& chemin);
  // The reason of the last failed write of the run; empty when none failed.
  [[nodiscard]] static const std::string& raison_echec();
  // Removes the temporary files of writes whose process no longer runs (killed in the middle of a write).
  void nettoyer_temporaires() const;

 private:
  std::string ressources_, documents_;
};

}  // namespace moteur
