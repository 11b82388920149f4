#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "Moteur/stockage.hpp"

// What every target shares: a quiet log and, for the readers that go through the documents folder, an
// application that is never started (no SDL) whose storage points at a private temporary folder.
namespace fuzz {

inline std::string texte(const uint8_t* donnees, size_t taille) {
  return {reinterpret_cast<const char*>(donnees), taille};
}

// A documents folder of its own per process, emptied before each input.
class Documents {
 public:
  Documents() {
    moteur::journal_silencieux(true);
    std::string modele = (std::filesystem::temp_directory_path() / "oribelle-fuzz-XXXXXX").string();
    if (mkdtemp(modele.data()) == nullptr) std::abort();
    dossier_ = modele;
    moteur::Options options;
    options.sans_fenetre = true;
    options.documents = dossier_;
    application_ = std::make_unique<moteur::Application>(options);
    application_->stockage().configurer(dossier_, dossier_);
  }
  ~Documents() {
    application_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }
  Documents(const Documents&) = delete;
  Documents& operator=(const Documents&) = delete;

  // Writes one file in an otherwise empty folder; answers its full path.
  std::string poser(const std::string& nom, const std::string& contenu) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dossier_, ec)) std::filesystem::remove_all(e.path(), ec);
    return ecrire(nom, contenu);
  }

  // Writes one file beside the others.
  std::string ecrire(const std::string& nom, const std::string& contenu) {
    const std::string chemin = dossier_ + "/" + nom;
    // Without the engine's fsync: the fuzzer writes thousands of files a second.
    std::ofstream f(chemin, std::ios::binary);
    f.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    if (!f) std::abort();
    return chemin;
  }

 private:
  std::string dossier_;
  std::unique_ptr<moteur::Application> application_;
};

}  // namespace fuzz
