#pragma once
#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace moteur {

struct ReponseHttp {
  long statut = 0;  // 0 when the request failed before an answer
  std::string corps;
  std::string erreur;
};

// Asynchronous HTTP on libcurl's multi interface (in a browser, on its fetch); answers are delivered from `pomper`,
// on the game thread.
class Reseau {
 public:
  Reseau();
  ~Reseau();
  Reseau(const Reseau&) = delete;
  Reseau& operator=(const Reseau&) = delete;
  void post(const std::string& adresse, const std::vector<std::pair<std::string, std::string>>& entetes,
            const std::string& corps, std::function<void(const ReponseHttp&)> reponse);
  void pomper();
  [[nodiscard]] std::size_t en_cours() const { return requetes_.size(); }

 private:
  struct Requete;
#ifdef __EMSCRIPTEN__
  // In the order sent, finished or not: the finished ones are answered by `pomper`.
  std::map<unsigned long, std::unique_ptr<Requete>> requetes_;
  unsigned long numero_ = 0;
#else
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Requete>> requetes_;
#endif
};

}  // namespace moteur
