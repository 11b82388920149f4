#include <emscripten/fetch.h>

#include <cstring>

#include "Moteur/reseau.hpp"

namespace moteur {

namespace {
// What the browser's callbacks fill: they come between frames, and the answer waits here until `pomper`.
struct Fin {
  emscripten_fetch_t* fetch = nullptr;
  bool finie = false;
  ReponseHttp resultat;
};

void terminer(emscripten_fetch_t* fetch, bool reussie) {
  auto* r = static_cast<Fin*>(fetch->userData);
  if (r == nullptr) return;  // closed by the destructor
  r->finie = true;
  r->fetch = nullptr;
  r->resultat.statut = fetch->status;
  if (fetch->data != nullptr && fetch->numBytes > 0)
    r->resultat.corps.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  // An HTTP error status is an answer, as with libcurl; no status at all is a failure, which the browser does not
  // explain (its status text is then meaningless).
  if (!reussie && fetch->status == 0) r->resultat.erreur = "requete impossible (reseau, CORS ou adresse refusee)";
  fetch->userData = nullptr;
  emscripten_fetch_close(fetch);
}
void reussite(emscripten_fetch_t* fetch) { terminer(fetch, true); }
void echec(emscripten_fetch_t* fetch) { terminer(fetch, false); }
}  // namespace

struct Reseau::Requete {
  Fin fin;
  std::string corps;
  std::vector<std::string> entetes;
  std::vector<const char*> pointeurs;
  std::function<void(const ReponseHttp&)> reponse;
};

Reseau::Reseau() = default;

Reseau::~Reseau() {
  for (auto& [numero, r] : requetes_) {
    if (r->fin.fetch == nullptr) continue;
    r->fin.fetch->userData = nullptr;
    emscripten_fetch_close(r->fin.fetch);
  }
  requetes_.clear();
}

void Reseau::post(const std::string& adresse, const std::vector<std::pair<std::string, std::string>>& entetes,
                  const std::string& corps, std::function<void(const ReponseHttp&)> reponse) {
  auto r = std::make_unique<Requete>();
  r->corps = corps;
  r->reponse = std::move(reponse);
  for (const auto& [nom, valeur] : entetes) {
    r->entetes.push_back(nom);
    r->entetes.push_back(valeur);
  }
  for (const auto& e : r->entetes) r->pointeurs.push_back(e.c_str());
  r->pointeurs.push_back(nullptr);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "POST");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.requestHeaders = r->pointeurs.data();
  attr.requestData = r->corps.data();
  attr.requestDataSize = r->corps.size();
  attr.timeoutMSecs = 30000;
  attr.onsuccess = reussite;
  attr.onerror = echec;
  attr.userData = &r->fin;
  Requete* brute = r.get();
  requetes_[++numero_] = std::move(r);
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, adresse.c_str());
  // The fetch may already have failed, and closed itself, inside the call.
  if (!brute->fin.finie) brute->fin.fetch = fetch;
}

void Reseau::pomper() {
  // The answers in the order sent; an answer may send again, which lands after the ones taken here.
  std::vector<std::unique_ptr<Requete>> finies;
  for (auto it = requetes_.begin(); it != requetes_.end();) {
    if (it->second->fin.finie) {
      finies.push_back(std::move(it->second));
      it = requetes_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& r : finies) {
    if (r->reponse) r->reponse(r->fin.resultat);
  }
}

}  // namespace moteur
