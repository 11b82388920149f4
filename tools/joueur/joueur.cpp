#include "joueur.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>

#include "Moteur/journal.hpp"
#include "Moteur/stockage.hpp"
#include "boutons_visibles.hpp"
#include "brisquet_bouton.hpp"
#include "director.hpp"
#include "gestionnaire_boutons.hpp"
#include "gestionnaire_json.hpp"
#include "manager_jeu_moteur.hpp"
#include "manager_jeu_questions.hpp"
#include "regisseur_director.hpp"
#include "tools.hpp"

namespace autojeu {

namespace {
namespace signaux = tarvex::signaux_joueur;
constexpr const auto& themes = Director::themes;
const std::vector<std::string> modes = {"challenge", "blitz"};
constexpr double pas_ms = 100;
constexpr double bloque_ms = 60000;

// Menu buttons slide or grow in; a tap is only worth it once they stand still.
double attente_ms(const std::string& signal) {
  if (signal == signaux::jouer) return 1200;
  if (signal == signaux::theme || signal == signaux::changer_mode) return 700;
  return 200;
}
}  // namespace

Joueur::Joueur(Reglages r) : r_(std::move(r)), alea_(r_.graine) { moteur::journal_silencieux(!r_.journal); }

Joueur::~Joueur() {
  jeu_.reset();
  app_.reset();
}

void Joueur::demarrer() {
  moteur::Options o;
  o.sans_fenetre = !r_.fenetre;
  o.largeur = r_.largeur;
  o.hauteur = r_.hauteur;
  o.ressources = r_.ressources;
  o.documents = r_.documents;
  o.plateforme = "Linux";
  app_ = std::make_unique<moteur::Application>(o);
  app_->demarrer();
  // Through the game's own reader: a link to a device or a pipe in its place must neither fill memory nor hang.
  sauvegarde_au_demarrage_ =
      moteur::Stockage::lire(r_.documents + "/sauvegarde", nullptr, tarvex::Gestionnaire_Json::taille_max);
  jeu_ = oribelle::demarrer(*app_);
  // The game's own draws (question order, rewards) follow the seed too, so a run can be replayed.
  tools::charger(app_->ecran().origine_x(), app_->ecran().origine_y(), app_->systeme().modele,
                 static_cast<unsigned>(r_.graine * 1000003u + static_cast<unsigned>(redemarrages_)));
  vu_depuis_.clear();
}

void Joueur::quitter() {
  if (!app_) return;
  app_->evenement_sortie();
  jeu_.reset();
  app_.reset();
}

bool Joueur::chance(double p) { return std::uniform_real_distribution<double>(0, 1)(alea_) < p; }

void Joueur::avancer(double ms) {
  const int n = static_cast<int>(ms / moteur::Application::duree_image_ms + 0.999);
  for (int i = 0; i < n; ++i) {
    app_->pas();
    if (r_.fenetre) SDL_Delay(16);
  }
}

std::vector<Joueur::Bouton> Joueur::boutons() const {
  std::vector<Bouton> r;
  const auto& service = static_cast<tarvex::Gestionnaire_Boutons&>(*jeu_->regisseur->gestionnaire.at("boutons"));
  for (const auto& b : tarvex::boutons_visibles(service)) r.push_back({b.signal, b.parametre, b.x, b.y, b.cle});
  return r;
}

const Joueur::Bouton* Joueur::choisir(const std::vector<Bouton>& tous, const std::string& signal,
                                      const std::string& parametre) const {
  for (const auto& b : tous) {
    if (b.signal != signal || (!parametre.empty() && b.parametre != parametre)) continue;
    const auto it = vu_depuis_.find(b.cle);
    if (it == vu_depuis_.end() || app_->temps_ms() - it->second < attente_ms(signal)) continue;
    return &b;
  }
  return nullptr;
}

void Joueur::taper(const Bouton& b) {
  app_->toucher("began", 1, b.x, b.y);
  avancer(2 * moteur::Application::duree_image_ms);
  app_->toucher("ended", 1, b.x, b.y);
  avancer(moteur::Application::duree_image_ms);
  vu_depuis_.erase(b.cle);
  sans_action_ms_ = 0;
  ++gestes_[b.signal];
}

void Joueur::noter_question() {
  const auto& q = static_cast<Manager_Questions_Jeu&>(*jeu_->regisseur->manager.at("questions"));
  const std::pair<std::string, int> cle{q.diffic_courante, q.numero_question};
  if (cle.second <= 0 || cle == question_courante_) return;
  question_courante_ = cle;
  sans_progres_ms_ = 0;
  joker_tente_ = indice_tente_ = decide_ = false;
  if (repondues_.count(cle) != 0 && faute_.empty())
    faute_ = "question deja repondue dans cette partie : " + cle.first + " " + std::to_string(cle.second);
}

void Joueur::fin_partie() {
  ++parties_;
  sans_progres_ms_ = 0;
  resultats_.push_back({theme_, mode_, resultat_, questions_});
  theme_.clear();
  repondues_.clear();
  question_courante_ = {};
}

std::string Joueur::verifier_sauvegarde() {
  std::string erreur;
  const auto lu = moteur::Stockage::lire(r_.documents + "/sauvegarde", &erreur, tarvex::Gestionnaire_Json::taille_max);
  if (!erreur.empty()) return "sauvegarde illisible : " + erreur;
  if (!lu) return {};  // nothing saved yet
  const std::string& s = *lu;
  if (sauvegarde_au_demarrage_ && s == *sauvegarde_au_demarrage_)
    return {};  // not written by this run: the loading judges it
  if (s == sauvegarde_verifiee_) return {};
  const auto j = nlohmann::json::parse(s, nullptr, false);
  if (!j.is_array() || j.size() != Director::champs.size()) return "sauvegarde illisible ou incomplete";
  using Genre = Director::Champ::Genre;
  auto parmi = [](const nlohmann::json& v, std::span<const char* const> mots) {
    return v.is_string() && std::find(mots.begin(), mots.end(), v.get<std::string>()) != mots.end();
  };
  const bool en_cours = j[Director::position_de(&Director::bdd) - 1].is_string();
  for (std::size_t i = 0; i < Director::champs.size(); ++i) {
    const auto& c = Director::champs[i];
    const auto& v = j[i];
    switch (c.genre) {
      case Genre::theme:
        if (!v.is_string() && v != 0) return std::string("sauvegarde : ") + c.nom + " invalide";
        if (v.is_string() && !parmi(v, c.mots)) return "sauvegarde : theme inconnu";
        break;
      // What no game can leave: a score before the end, more checks than a blitz asks, a stock above its cap.
      case Genre::entier:
        if (!v.is_number_integer() || v.get<int>() < c.minimum || v.get<int>() > c.maximum)
          return "sauvegarde : champ " + std::to_string(i + 1) + " hors bornes";
        break;
      case Genre::tirages:
        if (!en_cours) break;
        if (!v.is_object()) return "sauvegarde : partie en cours sans listes de questions";
        for (const char* d : c.mots) {
          if (!v.contains(d) || !v[d].is_array()) return std::string("sauvegarde : liste ") + d + " absente";
        }
        break;
      case Genre::booleen:
        if (!v.is_boolean()) return std::string("sauvegarde : ") + c.nom + " invalide";
        break;
      case Genre::mot:
        if (!parmi(v, c.mots)) return std::string("sauvegarde : ") + c.nom + " invalide";
        break;
      case Genre::textes:
      case Genre::records:
        break;
    }
  }
  const auto checks = j[Director::position_de(&Director::checks) - 1].get<std::size_t>();
  const auto& reponses = j[Director::position_de(&Director::recap_reponses) - 1];
  if (checks > 0 && (!reponses.is_array() || reponses.size() != checks))
    return "sauvegarde : plus de reponses que de checks";
  sauvegarde_verifiee_ = s;
  return {};
}

std::string Joueur::verifier() {
  const Director& d = jeu_->regisseur->director();
  auto hors = [](int v, int lo, int hi) { return v < lo || v > hi; };
  if (hors(d.trefles, 0, Director::max_trefles)) return "trefles hors bornes : " + std::to_string(d.trefles);
  if (hors(d.couronnes, 0, Director::gain_niveau)) return "couronnes hors bornes : " + std::to_string(d.couronnes);
  if (hors(d.nombre_joker, 0, Director::max_joker)) return "jokers hors bornes : " + std::to_string(d.nombre_joker);
  if (hors(d.nombre_indice, 0, Director::max_indice)) return "indices hors bornes : " + std::to_string(d.nombre_indice);
  if (hors(d.nombre_fuir, 0, Director::max_fuir)) return "fuites hors bornes : " + std::to_string(d.nombre_fuir);
  if (d.checks < 0 || d.score < 0 || d.niveau < 1) return "checks, score ou niveau negatif";
  if (hors(d.numero_blitz_question, 0, Director::nombre_questions_blitz))
    return "numero de question blitz hors bornes : " + std::to_string(d.numero_blitz_question);
  if (auto s = verifier_sauvegarde(); !s.empty()) return s;
  if (d.records) {
    for (const auto& m : modes) {
      const auto par_theme = d.records->get(m).dico();
      if (!par_theme) continue;
      for (const auto& t : themes) {
        const auto entree = par_theme->get(t).liste();
        if (!entree) continue;
        // A damaged entry the menus have not mended yet is no best to hold the game to.
        const double n = entree->at(1).nombre(-1);
        if (n < 0 || n > (m == "blitz" ? Director::nombre_questions_blitz : 1e6) || n != std::floor(n)) continue;
        const int v = static_cast<int>(n);
        const auto [it, premier] = records_.emplace(m + "/" + t, v);
        if (!premier && v < it->second) return "record en baisse : " + m + " " + t;
        it->second = v;
      }
    }
  }
  return {};
}

bool Joueur::fermer_alerte() {
  const auto& ouvertes = app_->systeme().alertes_ouvertes;
  if (ouvertes.empty()) return false;
  const auto& a = ouvertes.front();
  const std::string bouton = a.boutons.empty() ? std::string() : a.boutons.front();
  for (const auto& e : app_->scene().systeme->enfants()) {
    const auto t = std::dynamic_pointer_cast<moteur::Texte>(e);
    if (!t || t->texte() != bouton) continue;
    alertes_.push_back(a.titre + " : " + a.message);
    app_->toucher("began", 1, t->x, t->y);
    avancer(2 * moteur::Application::duree_image_ms);
    app_->toucher("ended", 1, t->x, t->y);
    avancer(moteur::Application::duree_image_ms);
    sans_action_ms_ = 0;
    ++gestes_["fermer alerte"];
    return true;
  }
  return false;
}

bool Joueur::pas() {
  avancer(pas_ms);
  sans_action_ms_ += pas_ms;
  sans_progres_ms_ += pas_ms;
  // An alert covers the game: read, then dismissed as a player would.
  if (fermer_alerte()) return true;
  const auto tous = boutons();
  for (const auto& b : tous) vu_depuis_.emplace(b.cle, app_->temps_ms());

  Director& d = jeu_->regisseur->director();
  if (d.partie_en_cours()) {
    if (theme_.empty()) {
      theme_ = d.bdd;
      mode_ = d.mode;
      questions_ = 0;
    }
    resultat_ =
        d.mode == "blitz"
            ? static_cast<int>(
                  d.recap_reponses
                      ? std::count_if(d.recap_reponses->elements.begin(), d.recap_reponses->elements.end(),
                                      [](const tarvex::Valeur& v) { return v.est_texte() && v.texte() == "good"; })
                      : 0)
            : d.niveau;
    noter_question();
  }
  if (faute_.empty()) faute_ = verifier();
  // Taps that lead nowhere: no new question and no end for a long while.
  if (faute_.empty() && (sans_action_ms_ > bloque_ms || sans_progres_ms_ > bloque_ms)) {
    std::string vus;
    for (const auto& b : tous) vus += " [" + b.signal + (b.parametre.empty() ? "" : " " + b.parametre) + "]";
    faute_ = std::string(sans_action_ms_ > bloque_ms ? "jeu bloque" : "jeu sans progres") + ", boutons :" + vus;
  }
  if (!faute_.empty()) return false;

  // The end of a game resets the record: no theme any more, and the panel's button leads back to the menus.
  if (!d.partie_en_cours()) {
    if (!theme_.empty()) fin_partie();
    if (const auto* b = choisir(tous, signaux::retour_menu)) {
      taper(*b);
      return true;
    }
  }
  for (const auto& b : tous) {
    if (signaux::ferme_un_ecran(b.signal)) {
      if (const auto* c = choisir(tous, b.signal)) {
        taper(*c);
        return true;
      }
    }
  }
  if (choisir(tous, signaux::reponse) != nullptr) {
    if (!decide_) {
      decide_ = true;
      if (const auto* j = choisir(tous, signaux::joker); j && !joker_tente_ && chance(0.15)) {
        joker_tente_ = true;
        decide_ = false;
        taper(*j);
        return true;
      }
      if (const auto* i = choisir(tous, signaux::indice); i && !indice_tente_ && chance(0.15)) {
        indice_tente_ = true;
        decide_ = false;
        taper(*i);
        return true;
      }
    }
    const auto* moteur_jeu = static_cast<Manager_Moteur_Jeu*>(jeu_->regisseur->manager.at("moteur jeu").get());
    const std::string bonne = moteur_jeu->question ? moteur_jeu->question->at(2).en_texte() : std::string();
    const bool juste = chance(r_.justes);
    std::vector<const Bouton*> options;
    for (const auto& b : tous) {
      if (b.signal == signaux::reponse && (b.parametre == bonne) == juste && choisir(tous, b.signal, b.parametre))
        options.push_back(&b);
    }
    if (options.empty()) return true;  // the wrong ones may all be gone after a joker; the next step picks again
    const auto* o = options[std::uniform_int_distribution<std::size_t>(0, options.size() - 1)(alea_)];
    repondues_.insert(question_courante_);
    ++questions_;
    ++questions_total_;
    taper(*o);
    return true;
  }
  if (const auto* rep = choisir(tous, signaux::repondre)) {
    if (chance(r_.part_quitter)) {
      quitter();
      ++redemarrages_;
      ++gestes_["quitter"];
      demarrer();
      return true;
    }
    if (const auto* m = choisir(tous, signaux::retour_menu); m && chance(r_.part_menus)) {
      taper(*m);
      return true;
    }
    if (const auto* f = choisir(tous, signaux::fuir); f && chance(0.1)) {
      taper(*f);
      return true;
    }
    taper(*rep);
    return true;
  }
  if (choisir(tous, signaux::theme) != nullptr) {
    if (mode_voulu_.empty()) {
      mode_voulu_ = modes[std::uniform_int_distribution<std::size_t>(0, 1)(alea_)];
      theme_voulu_ = themes[std::uniform_int_distribution<std::size_t>(0, themes.size() - 1)(alea_)];
      if (!r_.mode.empty()) mode_voulu_ = r_.mode;
      if (!r_.theme.empty()) theme_voulu_ = r_.theme;
    }
    if (d.mode != mode_voulu_) {
      if (const auto* c = choisir(tous, signaux::changer_mode)) taper(*c);
      return true;
    }
    if (const auto* t = choisir(tous, signaux::theme, "theme " + theme_voulu_)) {
      mode_voulu_.clear();
      taper(*t);
    }
    return true;
  }
  // The home menu: continue the game under way, else play.
  if (const auto* j = choisir(tous, signaux::jouer, "jouer")) {
    taper(*j);
    return true;
  }
  return true;
}

bool Joueur::jouer_une_partie() {
  if (!app_) demarrer();
  const int avant = parties_;
  while (parties_ == avant) {
    if (r_.arret != nullptr && *r_.arret != 0) {
      arrete_ = true;
      return false;
    }
    if (!pas()) return false;
  }
  return true;
}

std::string Joueur::jouer(const std::function<void(const Resultat&)>& fin_de_partie) {
  while (parties_ < r_.parties) {
    if (!jouer_une_partie() || arrete_) break;
    if (fin_de_partie) fin_de_partie(resultats_.back());
  }
  return faute_;
}

}  // namespace autojeu
