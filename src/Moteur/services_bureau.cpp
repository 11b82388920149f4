#include "Moteur/services_bureau.hpp"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

#include <algorithm>
#include <array>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"

namespace moteur {

#ifdef __EMSCRIPTEN__
// No libcurl in a browser: the same escaping, everything but letters, digits and "-._~" as %XX.
std::string echapper_adresse(const std::string& valeur) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string r;
  for (const char c : valeur) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.' ||
        u == '_' || u == '~') {
      r += c;
    } else {
      r += '%';
      r += chiffres[u >> 4];
      r += chiffres[u & 15];
    }
  }
  return r;
}
#else
std::string echapper_adresse(const std::string& valeur) {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    journal("ERREUR TARVEX : adresse : curl indisponible");
    return {};
  }
  std::string r;
  if (char* e = curl_easy_escape(curl, valeur.data(), static_cast<int>(valeur.size())); e != nullptr) {
    r = e;
    curl_free(e);
  }
  curl_easy_cleanup(curl);
  return r;
}
#endif

struct Facebook_Bureau::Attente {
  std::string id_application;
  std::function<void(bool)> fin;
  bool repondue = false;
};

Facebook_Bureau::Facebook_Bureau(std::string adresse_dialogues, std::string adresse_retour)
    : adresse_dialogues_(std::move(adresse_dialogues)), adresse_retour_(std::move(adresse_retour)) {}

void Facebook_Bureau::connexion(const std::string& id_application, bool publier, std::function<void(bool)> fin) {
  id_application_ = id_application;
  journal("TARVEX : facebook : connexion de l'application " + id_application +
          (publier ? " avec la permission publish_actions" : ""));
  if (auto a = attente_.lock(); a && !a->repondue && a->id_application == id_application) {
    a->fin = std::move(fin);
    return;
  }
  auto a = std::make_shared<Attente>(Attente{id_application, std::move(fin)});
  attente_ = a;
  // The timer owns the request: when the platform goes, so does a request it will never answer.
  Application::instance().animations().minuteur(0, [a](EvenementMinuteur&) {
    a->repondue = true;
    if (auto f = std::move(a->fin)) f(true);
  });
}

void Facebook_Bureau::dialogue(const std::string& nom, const std::map<std::string, std::string>& champs) {
  if (adresse_dialogues_.empty()) return;
  std::string adresse = adresse_dialogues_ + nom + "?app_id=" + echapper_adresse(id_application_);
  auto ajouter = [&adresse](const std::string& cle, const std::string& valeur) {
    adresse += "&" + echapper_adresse(cle) + "=" + echapper_adresse(valeur);
  };
  // The feed's own fields first, in the order a reader expects; any other after them.
  static constexpr std::array<const char*, 3> premiers = {"name", "description", "link"};
  for (const char* cle : premiers) {
    if (auto it = champs.find(cle); it != champs.end()) ajouter(it->first, it->second);
  }
  for (const auto& [cle, valeur] : champs) {
    if (std::find(premiers.begin(), premiers.end(), cle) == premiers.end()) ajouter(cle, valeur);
  }
  if (!adresse_retour_.empty()) ajouter("redirect_uri", adresse_retour_);
  Application::instance().systeme().ouvrir_adresse(adresse);
}

Composeurs_Bureau::Composeurs_Bureau(std::string adresse_tweet) : adresse_tweet_(std::move(adresse_tweet)) {}

bool Composeurs_Bureau::mail(const std::string& destinataire, const std::string& sujet, const std::string& corps) {
  Application::instance().systeme().ouvrir_adresse("mailto:" + echapper_adresse(destinataire) + "?subject=" +
                                                   echapper_adresse(sujet) + "&body=" + echapper_adresse(corps));
  return true;
}

bool Composeurs_Bureau::tweet(const std::string& message, const std::string& image) {
  if (adresse_tweet_.empty()) return false;
  if (!image.empty())
    journal("TARVEX : tweet : le formulaire web ne prend que le texte, l'image " + image + " n'est pas jointe");
  Application::instance().systeme().ouvrir_adresse(adresse_tweet_ + "?text=" + echapper_adresse(message));
  return true;
}

}  // namespace moteur
