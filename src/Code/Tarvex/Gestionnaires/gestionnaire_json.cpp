#include "gestionnaire_json.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"

namespace tarvex {

Gestionnaire_Json::Gestionnaire_Json(Regisseur_Director* r) : Gestionnaire(r, "json") {}

nlohmann::json Gestionnaire_Json::encoder(const Valeur& v) {
  if (v.est_booleen()) return v.booleen();
  if (v.est_nombre()) {
    const double n = v.nombre();
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 9e15) return static_cast<long long>(n);
    if (!std::isfinite(n)) return nullptr;
    return n;
  }
  if (v.est_texte()) return v.texte();
  if (auto l = v.liste()) {
    if (!l->membres.empty()) {
      auto o = nlohmann::json::object();
      for (const auto& [nom, m] : l->membres) o[nom] = encoder(m);
      return o;
    }
    auto a = nlohmann::json::array();
    for (const auto& e : l->elements) a.push_back(encoder(e));
    return a;
  }
  if (auto d = v.dico()) {
    auto o = nlohmann::json::object();
    for (const auto& [nom, m] : d->membres) o[nom] = encoder(m);
    return o;
  }
  return nullptr;
}

Valeur Gestionnaire_Json::decoder(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      return j.get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return j.get<double>();
    case nlohmann::json::value_t::string:
      return j.get<std::string>();
    case nlohmann::json::value_t::array: {
      auto l = liste();
      for (const auto& e : j) l->ajouter(decoder(e));
      return l;
    }
    case nlohmann::json::value_t::object: {
      auto d = dico();
      for (const auto& [cle, e] : j.items()) d->set(cle, decoder(e));
      return d;
    }
    default:
      return {};
  }
}

std::string Gestionnaire_Json::texte(const Valeur& v) {
  return encoder(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + " ";
}

namespace {
// A free name beside the file: chemin.suffixe-<seconds>[-n].
std::string nom_libre(const std::string& chemin, const std::string& suffixe) {
  const std::string base = chemin + "." + suffixe + "-" + std::to_string(std::time(nullptr));
  std::string nom = base;
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(nom, ec)); ++n)
    nom = base + "-" + std::to_string(n);
  return nom;
}
}  // namespace

void Gestionnaire_Json::mettre_de_cote(const std::string& fichier, const std::string& raison_complete) {
  // The decoder's message quotes what it last read, which may be megabytes: a clear line is a short one.
  constexpr std::size_t raison_max = 200;
  const std::string raison =
      raison_complete.size() > raison_max ? raison_complete.substr(0, raison_max) + " [...]" : raison_complete;
  auto& stockage = moteur::Application::instance().stockage();
  const std::string chemin = stockage.chemin_document(fichier);
  const std::string cote = nom_libre(chemin, "illisible");
  std::string erreur;
  if (!moteur::Stockage::renommer(chemin, cote, erreur)) {
    moteur::journal("ERREUR TARVEX : " + fichier + " illisible (" + raison +
                    ") et impossible a mettre de cote : " + erreur);
    return;
  }
  moteur::journal("ERREUR TARVEX : " + fichier + " illisible (" + raison + "), fichier garde sous " +
                  std::filesystem::path(cote).filename().string());
}

void Gestionnaire_Json::copier_de_cote(const std::string& fichier, const std::string& raison) {
  auto& stockage = moteur::Application::instance().stockage();
  const std::string chemin = stockage.chemin_document(fichier);
  const std::string cote = nom_libre(chemin, "reparee");
  std::string erreur;
  const auto contenu = moteur::Stockage::lire(chemin, &erreur);
  if (!contenu) {
    if (!erreur.empty())
      moteur::journal("ERREUR TARVEX : " + fichier + " lu avec reparations (" + raison +
                      ") et impossible a copier : " + erreur);
    return;
  }
  if (!moteur::Stockage::ecrire(cote, *contenu)) return;  // the failure has its own line
  moteur::journal("ERREUR TARVEX : " + fichier + " lu avec reparations (" + raison + "), original garde sous " +
                  std::filesystem::path(cote).filename().string());
}

int Gestionnaire_Json::profondeur(const std::string& json) {
  int niveau = 0, plus_profond = 0;
  bool dans_texte = false, echappe = false;
  for (const char c : json) {
    if (dans_texte) {
      if (echappe) {
        echappe = false;
      } else if (c == '\\') {
        echappe = true;
      } else if (c == '"') {
        dans_texte = false;
      }
    } else if (c == '"') {
      dans_texte = true;
    } else if (c == '[' || c == '{') {
      plus_profond = std::max(plus_profond, ++niveau);
    } else if (c == ']' || c == '}') {
      --niveau;
    }
  }
  return plus_profond;
}

Valeur Gestionnaire_Json::lire(const std::string& fichier) {
  std::string erreur;
  const auto contenu =
      moteur::Stockage::lire(moteur::Application::instance().stockage().chemin_document(fichier), &erreur, taille_max);
  if (!erreur.empty()) {
    mettre_de_cote(fichier, erreur);
    return {};
  }
  if (!contenu) return {};
  if (contenu->find_first_not_of(" \t\r\n") == std::string::npos) {
    mettre_de_cote(fichier, "fichier vide");
    return {};
  }
  // The decoding recurses once per level: a deeper file would exhaust the stack before it could be set aside.
  if (const int p = profondeur(*contenu); p > profondeur_max) {
    mettre_de_cote(fichier, "imbrication trop profonde : plus de " + std::to_string(profondeur_max) + " niveaux");
    return {};
  }
  try {
    return decoder(nlohmann::json::parse(*contenu));
  } catch (const nlohmann::json::exception& e) {
    mettre_de_cote(fichier, e.what());
    return {};
  }
}

const Signaux<Gestionnaire_Json> Gestionnaire_Json::signaux{
    {"ecrire fichier json", &Gestionnaire_Json::ecrire_fichier_json},
    {"recuperer fichier json", &Gestionnaire_Json::recuperer_fichier_json},
};

void Gestionnaire_Json::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

void Gestionnaire_Json::ecrire_fichier_json(const Paquet& p) {
  const std::string& fichier = p.arg(2).texte();
  if (fichier.empty()) return;
  moteur::Stockage::ecrire(moteur::Application::instance().stockage().chemin_document(fichier), texte(p.arg(3)));
}

void Gestionnaire_Json::recuperer_fichier_json(const Paquet& p) {
  const std::string& fichier = p.arg(2).texte();
  if (fichier.empty()) return;
  Valeur v = lire(fichier);
  if (v.absent()) {
    erreur_sans_reponse(p.nom(), type);
  } else {
    p.expediteur->get_data = v;
  }
}

}  // namespace tarvex
