#pragma once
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

  // Reads only a regular file, never blocking: a missing file gives nothing and leaves `erreur` empty; a folder,
  // pipe, device or unreadable file gives nothing and says why in `erreur`.
  [[nodiscard]] static std::optional<std::string> lire(const std::string& chemin, std::string* erreur = nullptr);
  // Replaces the file through a temporary file in the same folder, flushed and renamed,
  // so that a crash leaves either the old or the new content, never a mix.
  static bool ecrire(const std::string& chemin, const std::string& contenu);
  static bool ajouter(const std::string& chemin, const std::string& contenu);
  // Gives the file another name in the same folder; false with the reason in `erreur`.
  static bool renommer(const std::string& chemin, const std::string& nouveau, std::string& erreur);
  // A write that will not be kept (full disk, a browser's storage refused or gone): one log line each time, and the
  // system alert once per run.
  static void echec_ecriture(const std::string& raison);
  // The player has a game worth keeping: a browser is asked, once, not to evict the documents. Nothing on a desktop.
  static void garder_durablement();

 private:
  std::string ressources_, documents_;
  bool echec_dit_ = false;  // the failure's alert, once per run
};

}  // namespace moteur
