#include "Moteur/stockage.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#ifdef __EMSCRIPTEN__
#include "Moteur/web.hpp"
#endif

namespace moteur {

void Stockage::configurer(std::string ressources, std::string documents) {
  ressources_ = std::move(ressources);
  documents_ = std::move(documents);
  std::error_code ec;
  std::filesystem::create_directories(documents_, ec);
  if (ec) journal("ERREUR TARVEX : dossier des documents impossible a creer : " + documents_);
}

namespace {
std::string genre_fichier(mode_t mode) {
  if (S_ISDIR(mode)) return "un dossier";
  if (S_ISFIFO(mode)) return "un tube";
  if (S_ISSOCK(mode)) return "une socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "un peripherique";
  return "un fichier special";
}
}  // namespace

std::optional<std::string> Stockage::lire(const std::string& chemin, std::string* erreur) {
  if (erreur != nullptr) erreur->clear();
  auto echec = [&](const std::string& raison) -> std::optional<std::string> {
    if (erreur != nullptr) *erreur = raison;
    return std::nullopt;
  };
  // O_NONBLOCK: opening a pipe with no writer must not hang the game.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    return echec(std::strerror(errno));
  }
  struct stat etat {};
  if (::fstat(fd, &etat) != 0) {
    const std::string raison = std::strerror(errno);
    ::close(fd);
    return echec(raison);
  }
  if (!S_ISREG(etat.st_mode)) {
    ::close(fd);
    return echec("pas un fichier ordinaire mais " + genre_fichier(etat.st_mode));
  }
  std::string contenu;
  contenu.reserve(static_cast<std::size_t>(etat.st_size));
  char tampon[65536];
  for (;;) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string raison = std::strerror(errno);
      ::close(fd);
      return echec(raison);
    }
    if (n == 0) break;
    contenu.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return contenu;
}

namespace {
bool tout_ecrire(int fd, const std::string& contenu) {
  std::size_t fait = 0;
  while (fait < contenu.size()) {
    const ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    fait += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

bool Stockage::ecrire(const std::string& chemin, const std::string& contenu) {
  const std::string temporaire = chemin + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    journal("ERREUR TARVEX : ecriture impossible : " + chemin + " : " + std::strerror(errno));
    return false;
  }
  const bool ok = tout_ecrire(fd, contenu) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok || std::rename(temporaire.c_str(), chemin.c_str()) != 0) {
    journal("ERREUR TARVEX : ecriture impossible : " + chemin + " : " + std::strerror(errno));
    ::unlink(temporaire.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  const std::string dossier = std::filesystem::path(chemin).parent_path().string();
  const int fd_dossier = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_dossier >= 0) {
    ::fsync(fd_dossier);
    ::close(fd_dossier);
  }
#ifdef __EMSCRIPTEN__
  // The browser's folder lives in memory until it is copied to IndexedDB.
  web::document_change(chemin);
#endif
  return true;
}

bool Stockage::renommer(const std::string& chemin, const std::string& nouveau, std::string& erreur) {
  std::error_code ec;
  std::filesystem::rename(chemin, nouveau, ec);
  if (ec) {
    erreur = ec.message();
    return false;
  }
#ifdef __EMSCRIPTEN__
  web::document_change(chemin);
  web::document_change(nouveau);
#endif
  return true;
}

void Stockage::echec_ecriture(const std::string& raison) {
  journal("ERREUR TARVEX : la progression ne peut pas etre enregistree : " + raison);
  if (!Application::existe()) return;
  auto& app = Application::instance();
  if (app.stockage().echec_dit_) return;
  app.stockage().echec_dit_ = true;
  app.systeme().alerte({"Sauvegarde impossible", "Votre progression ne sera pas enregistrée.", {"OK"}, nullptr});
}

void Stockage::garder_durablement() {
#ifdef __EMSCRIPTEN__
  web::garder_documents();
#endif
}

bool Stockage::ajouter(const std::string& chemin, const std::string& contenu) {
  std::string erreur;
  const auto ancien = lire(chemin, &erreur);
  if (!erreur.empty()) {
    // Writing over what cannot be read would lose it.
    journal("ERREUR TARVEX : ajout impossible : " + chemin + " : " + erreur);
    return false;
  }
  return ecrire(chemin, ancien.value_or("") + contenu);
}

}  // namespace moteur
