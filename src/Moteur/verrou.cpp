#include "Moteur/verrou.hpp"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "Moteur/journal.hpp"
#endif

namespace moteur {

#ifdef __EMSCRIPTEN__
// The browser keeps its tabs apart itself.
bool Verrou::prendre(const std::string& /*dossier*/) { return true; }
#else
bool Verrou::prendre(const std::string& dossier) {
  // A lock is held by an open file: a second one opened by this same process would conflict with the first.
  // A child made by fork inherits this table but is another process, which must take its own.
  static std::map<std::string, pid_t> tenus;
  std::error_code ec;
  std::string cle = std::filesystem::weakly_canonical(dossier, ec).string();
  if (ec) cle = dossier;
  if (const auto it = tenus.find(cle); it != tenus.end() && it->second == ::getpid()) return true;
  const std::string chemin = dossier + "/" + fichier;
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) {
    journal("ERREUR TARVEX : verrou impossible : " + chemin + " : " + std::strerror(errno));
    return true;
  }
  struct stat etat {};
  if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
    journal("ERREUR TARVEX : verrou impossible : " + chemin + " : pas un fichier ordinaire");
    ::close(fd);
    return true;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) return false;
    journal("ERREUR TARVEX : verrou impossible : " + chemin + " : " + std::strerror(e));
    return true;
  }
  tenus[cle] = ::getpid();  // the file stays open: the system frees the lock with the process
  return true;
}
#endif

}  // namespace moteur
