#include "Moteur/stockage.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#ifdef __EMSCRIPTEN__
#include "Moteur/web.hpp"
#endif

namespace moteur {

namespace {
// The failed writes of the run: which files are behind the game's state, and whether the player was told.
struct Echecs {
  std::set<std::string> fichiers;
  std::string raison;
  bool alerte_donnee = false;
};
Echecs& echecs() {
  static Echecs e;
  return e;
}

// In the player's words: what stops the game from writing.
std::string raison_ecriture(int e) {
  switch (e) {
    case ENOSPC:
      return "disque plein";
    case EDQUOT:
      return "quota du disque atteint";
    case EROFS:
      return "disque en lecture seule";
    case EACCES:
    case EPERM:
      return "dossier en lecture seule";
    default:
      return std::string("erreur du systeme : ") + std::strerror(e);
  }
}
}  // namespace

bool Stockage::ressources_en_route() {
#ifdef __EMSCRIPTEN__
  return web::lots_en_route();
#else
  return false;
#endif
}

bool Stockage::ressources_pretes([[maybe_unused]] const std::string& lot) {
#ifdef __EMSCRIPTEN__
  return web::lot_pret(lot);
#else
  return true;
#endif
}

void Stockage::configurer(std::string ressources, std::string documents) {
  echecs() = {};  // a new run: the player has been told nothing yet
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

std::optional<std::string> Stockage::lire(const std::string& chemin, std::string* erreur, std::size_t taille_max) {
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
  const auto taille = static_cast<std::size_t>(std::max<off_t>(etat.st_size, 0));
  const std::string trop_grand = "trop grand (plus de " + std::to_string(taille_max) + " octets)";
  if (taille > taille_max) {
    ::close(fd);
    return echec(trop_grand);
  }
  std::string contenu;
  contenu.reserve(taille);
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
    if (contenu.size() > taille_max) {  // it grew while being read
      ::close(fd);
      return echec(trop_grand);
    }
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
  auto echec = [&chemin](int e) {
    journal("ERREUR TARVEX : ecriture impossible : " + chemin + " : " + std::strerror(e));
    echecs().fichiers.insert(chemin);
    echec_ecriture(raison_ecriture(e));
    return false;
  };
  const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return echec(errno);
  const bool ok = tout_ecrire(fd, contenu) && ::fsync(fd) == 0;
  int e = ok ? 0 : errno;
  ::close(fd);
  if (ok && std::rename(temporaire.c_str(), chemin.c_str()) != 0) e = errno;
  if (e != 0) {
    ::unlink(temporaire.c_str());
    return echec(e);
  }
  echecs().fichiers.erase(chemin);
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

void Stockage::echec_ecriture(const std::string& raison) {
  auto& e = echecs();
  e.raison = raison;
  if (e.alerte_donnee) return;
  e.alerte_donnee = true;
  journal("ERREUR TARVEX : progression impossible a enregistrer (" + raison + "), joueur prevenu");
  if (Application::existe())
    Application::instance().systeme().alerte(
        {"Progression non enregistree", "Sauvegarde impossible : " + raison + ".", {"OK"}, {}});
}

bool Stockage::ecriture_en_echec(const std::string& chemin) { return echecs().fichiers.count(chemin) != 0; }

const std::string& Stockage::raison_echec() { return echecs().raison; }

void Stockage::nettoyer_temporaires() const {
#ifndef __EMSCRIPTEN__
  // Names are "<file>.tmp-<pid>" (see ecrire); a process still running may be writing its own.
  namespace fs = std::filesystem;
  std::vector<fs::path> orphelins;
  std::error_code ec;
  for (fs::directory_iterator it(documents_, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    const auto p = nom.rfind(".tmp-");
    if (p == std::string::npos) continue;
    const std::string pid = nom.substr(p + 5);
    if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    const auto numero = static_cast<pid_t>(std::stol(pid));
    if (numero <= 0 || numero == ::getpid()) continue;
    if (::kill(numero, 0) == 0 || errno == EPERM) continue;
    std::error_code e;
    if (fs::is_regular_file(it->symlink_status(e))) orphelins.push_back(it->path());
  }
  int retires = 0;
  for (const auto& f : orphelins) retires += fs::remove(f, ec) ? 1 : 0;
  if (retires > 0)
    journal("TARVEX : " + std::to_string(retires) + " fichier(s) temporaire(s) d'ecritures interrompues retire(s)");
#endif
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
