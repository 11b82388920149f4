#include "director.hpp"

#include <algorithm>
#include <array>

#include "Moteur/journal.hpp"
#include "manager_base_questions.hpp"
#include "manager_intro_admin.hpp"
#include "manager_intro_menu_home.hpp"
#include "manager_intro_menu_themes.hpp"
#include "manager_intro_records.hpp"
#include "manager_jeu_admin.hpp"
#include "manager_jeu_checks.hpp"
#include "manager_jeu_couronnes.hpp"
#include "manager_jeu_fin_partie.hpp"
#include "manager_jeu_fuir.hpp"
#include "manager_jeu_indice.hpp"
#include "manager_jeu_joker.hpp"
#include "manager_jeu_moteur.hpp"
#include "manager_jeu_niveau.hpp"
#include "manager_jeu_questions.hpp"
#include "manager_jeu_reponse.hpp"
#include "manager_jeu_trefles.hpp"
#include "vue_intro_ecran.hpp"
#include "vue_intro_menu_home.hpp"
#include "vue_intro_menu_themes.hpp"
#include "vue_intro_records.hpp"
#include "vue_jeu_bouton_repondre.hpp"
#include "vue_jeu_checks.hpp"
#include "vue_jeu_couronnes.hpp"
#include "vue_jeu_decor.hpp"
#include "vue_jeu_fin_partie.hpp"
#include "vue_jeu_finish.hpp"
#include "vue_jeu_fuir.hpp"
#include "vue_jeu_indice.hpp"
#include "vue_jeu_joker.hpp"
#include "vue_jeu_niveau.hpp"
#include "vue_jeu_perso.hpp"
#include "vue_jeu_question.hpp"
#include "vue_jeu_reponse.hpp"
#include "vue_jeu_score.hpp"
#include "vue_jeu_trefles.hpp"
#include "vue_jeu_tuto.hpp"
#include "vue_partage.hpp"

using tarvex::Liste;
using tarvex::ListeRef;
using tarvex::Valeur;

Director::Director(tarvex::Regisseur_Director* r) : tarvex::Gestionnaire(r, "director") {}

namespace {
template <class M>
std::shared_ptr<tarvex::Manager> fabriquer(Director* d) {
  return std::make_shared<M>(d);
}
}  // namespace

// The registry, in creation order (also the order on the bus).
const std::vector<std::pair<std::string, Director::Fabrique>>& Director::registre() {
  static const std::vector<std::pair<std::string, Fabrique>> r = {
      {"base questions", fabriquer<Manager_Questions_Base>},
      {"admin intro", fabriquer<Manager_Admin_Intro>},
      {"menu home", fabriquer<Manager_Menu_Home_Intro>},
      {"menu themes", fabriquer<Manager_Menu_Themes_Intro>},
      {"records", fabriquer<Manager_Records_Intro>},
      {"admin jeu", fabriquer<Manager_Admin_Jeu>},
      {"moteur jeu", fabriquer<Manager_Moteur_Jeu>},
      {"questions", fabriquer<Manager_Questions_Jeu>},
      {"reponse", fabriquer<Manager_Reponse_Jeu>},
      {"trefles", fabriquer<Manager_Trefles_Jeu>},
      {"couronnes", fabriquer<Manager_Couronnes_Jeu>},
      {"checks", fabriquer<Manager_Checks_Jeu>},
      {"joker", fabriquer<Manager_Joker_Jeu>},
      {"indice", fabriquer<Manager_Indice_Jeu>},
      {"fuir", fabriquer<Manager_Fuir_Jeu>},
      {"fin de partie", fabriquer<Manager_Fin_Partie>},
      {"niveau", fabriquer<Manager_Niveau_Jeu>},
      {"vue intro", fabriquer<Vue_Ecran_Intro>},
      {"vue menu home", fabriquer<Vue_Menu_Home_Intro>},
      {"vue menu themes", fabriquer<Vue_Menu_Themes_Intro>},
      {"vue records", fabriquer<Vue_Records_Intro>},
      {"vue perso", fabriquer<Vue_Perso_Jeu>},
      {"vue decor", fabriquer<Vue_Decor_Jeu>},
      {"vue trefles", fabriquer<Vue_Trefles_Jeu>},
      {"vue couronnes", fabriquer<Vue_Couronnes_Jeu>},
      {"vue checks", fabriquer<Vue_Checks_Jeu>},
      {"vue question", fabriquer<Vue_Question_Jeu>},
      {"vue reponse", fabriquer<Vue_Reponse_Jeu>},
      {"vue joker", fabriquer<Vue_Joker_Jeu>},
      {"vue indice", fabriquer<Vue_Indice_Jeu>},
      {"vue fuir", fabriquer<Vue_Fuir_Jeu>},
      {"vue bouton repondre", fabriquer<Vue_Bouton_Repondre_Jeu>},
      {"vue fin partie", fabriquer<Vue_Fin_Partie>},
      {"vue niveau", fabriquer<Vue_Niveau_Jeu>},
      {"vue score", fabriquer<Vue_Score_Jeu>},
      {"vue tuto", fabriquer<Vue_Tuto_Jeu>},
      {"vue finish", fabriquer<Vue_Finish_Jeu>},
      {"vue partage", fabriquer<Vue_Partage>},
  };
  return r;
}

namespace {
using Genre = Director::Champ::Genre;
}  // namespace

// The saved game, slot by slot: the order is the file's, the names are those of the log lines.
constinit const std::array<Director::Champ, Director::nombre_champs> Director::champs = {{
    {.nom = "bdd", .genre = Genre::theme, .membre = &Director::bdd, .mots = themes},
    {.nom = "niveau",
     .genre = Genre::entier,
     .membre = &Director::niveau,
     .defaut = 1,
     .minimum = 1,
     .maximum = Manager_Records_Intro::record_challenge_max},
    // Five crowns are saved with the answer that wins them; the level comes at the next question.
    {.nom = "couronnes", .genre = Genre::entier, .membre = &Director::couronnes, .maximum = gain_niveau},
    {.nom = "trefles", .genre = Genre::entier, .membre = &Director::trefles, .defaut = 5, .maximum = max_trefles},
    {.nom = "nombre_joker",
     .genre = Genre::entier,
     .membre = &Director::nombre_joker,
     .defaut = 1,
     .maximum = max_joker},
    {.nom = "nombre_indice",
     .genre = Genre::entier,
     .membre = &Director::nombre_indice,
     .defaut = 1,
     .maximum = max_indice},
    {.nom = "nombre_fuir", .genre = Genre::entier, .membre = &Director::nombre_fuir, .defaut = 1, .maximum = max_fuir},
    {.nom = "liste_questions",
     .genre = Genre::tirages,
     .membre = &Director::liste_questions,
     .maximum = max_questions_partie,
     .mots = difficultes},
    {.nom = "options_affichees", .genre = Genre::booleen, .membre = &Director::options_affichees},
    {.nom = "recap_reponses",
     .genre = Genre::textes,
     .membre = &Director::recap_reponses,
     .maximum = max_questions_partie},
    // Verdicts and difficulties go in pairs: lists that disagree cannot be read together.
    {.nom = "recap_diffic_reponses",
     .genre = Genre::textes,
     .membre = &Director::recap_diffic_reponses,
     .maximum = max_questions_partie,
     .paire = &Director::recap_reponses},
    {.nom = "diffic_en_cours",
     .genre = Genre::mot,
     .membre = &Director::diffic_en_cours,
     .defaut_mot = "moyen",
     .mots = difficultes},
    // The score is only made at the end of a game, which resets it before saving.
    {.nom = "score", .genre = Genre::entier, .membre = &Director::score},
    {.nom = "checks", .genre = Genre::entier, .membre = &Director::checks, .maximum = nombre_questions_blitz},
    {.nom = "records", .genre = Genre::records, .membre = &Director::records},
    {.nom = "numero_blitz_question",
     .genre = Genre::entier,
     .membre = &Director::numero_blitz_question,
     .maximum = nombre_questions_blitz},
}};

bool Director::theme_connu(std::string_view t) { return std::find(themes.begin(), themes.end(), t) != themes.end(); }

void Director::remettre(const Champ& c) {
  switch (c.genre) {
    case Genre::theme:
    case Genre::mot:
      this->*std::get<std::string Director::*>(c.membre) = c.defaut_mot;
      break;
    case Genre::entier:
      this->*std::get<int Director::*>(c.membre) = c.defaut;
      break;
    case Genre::booleen:
      this->*std::get<bool Director::*>(c.membre) = c.defaut != 0;
      break;
    case Genre::tirages:
      this->*std::get<ListeRef Director::*>(c.membre) = tarvex::liste({"nil"});
      break;
    case Genre::textes:
      this->*std::get<ListeRef Director::*>(c.membre) = tarvex::liste();
      break;
    case Genre::records:
      this->*std::get<tarvex::DicoRef Director::*>(c.membre) = nullptr;
      break;
  }
}

Valeur Director::valeur(const Champ& c) const {
  switch (c.genre) {
    case Genre::theme: {
      const std::string& t = this->*std::get<std::string Director::*>(c.membre);
      return t.empty() ? Valeur(0) : Valeur(t);
    }
    case Genre::mot:
      return this->*std::get<std::string Director::*>(c.membre);
    case Genre::entier:
      return this->*std::get<int Director::*>(c.membre);
    case Genre::booleen:
      return this->*std::get<bool Director::*>(c.membre);
    case Genre::tirages:
    case Genre::textes:
      return this->*std::get<ListeRef Director::*>(c.membre);
    case Genre::records: {
      const tarvex::DicoRef& r = this->*std::get<tarvex::DicoRef Director::*>(c.membre);
      return r ? Valeur(r) : Valeur();
    }
  }
  return {};
}

void Director::reinitialiser_variables() {
  // The records are the player's, not the game's: a new game keeps them.
  for (const Champ& c : champs) {
    if (c.genre != Genre::records) remettre(c);
  }
}

void Director::variables_du_jeu() {
  variables = tarvex::liste();
  for (const Champ& c : champs) variables->ajouter(valeur(c));
}

namespace {
void signaler(std::size_t position, const Valeur& v) {
  moteur::journal("ERREUR TARVEX : sauvegarde : " + std::string(Director::champs[position - 1].nom) +
                  " ne peut pas etre " + v.genre() + ", valeur par defaut");
}

void signaler_hors_limites(std::size_t position, const Valeur& v) {
  moteur::journal("ERREUR TARVEX : sauvegarde : " + std::string(Director::champs[position - 1].nom) +
                  " hors limites (" + v.en_texte() + "), valeur par defaut");
}

bool entier_valide(const Valeur& v) { return v.est_nombre() && v.nombre() == static_cast<double>(v.entier(-1234567)); }

bool parmi(const Valeur& v, std::span<const char* const> mots) {
  return v.est_texte() && std::find(mots.begin(), mots.end(), v.texte()) != mots.end();
}

// A list of texts (recap lists), at most `longueur_max` long: anything else is reported and replaced.
ListeRef liste_de_textes(std::size_t position, const Valeur& v, std::size_t longueur_max) {
  if (v.est_liste()) {
    bool ok = true;
    for (const auto& e : v.liste()->elements) ok = ok && e.est_texte();
    if (ok && v.liste()->taille() <= longueur_max) return v.liste();
    if (ok) {
      signaler_hors_limites(position, Valeur(static_cast<double>(v.liste()->taille())));
      return tarvex::liste();
    }
  }
  if (!v.absent()) signaler(position, v);
  return tarvex::liste();
}

// ["nil"], or the three drawn lists (read back from a JSON object as a record).
ListeRef listes_questions(std::size_t position, const Director::Champ& c, const Valeur& v) {
  auto valide = [&c](const Valeur& l) {
    if (!l.est_liste() || l.liste()->taille() > static_cast<std::size_t>(c.maximum)) return false;
    for (const auto& e : l.liste()->elements) {
      if (!entier_valide(e)) return false;
    }
    return true;
  };
  if (v.est_liste()) {
    const auto& l = *v.liste();
    if (l.membres.empty() && l.taille() == 1 && l.at(1) == Valeur("nil")) return v.liste();
    if (!l.membres.empty()) {
      bool ok = true;
      for (const char* d : c.mots) ok = ok && valide(l.membre(d));
      if (ok) return v.liste();
    }
  } else if (v.est_dico()) {
    auto r = std::make_shared<Liste>();
    bool ok = true;
    for (const char* d : c.mots) {
      const Valeur m = v.dico()->get(d);
      ok = ok && valide(m);
      r->membres[d] = m;
    }
    if (ok) return r;
  }
  if (!v.absent()) signaler(position, v);
  return tarvex::liste({"nil"});
}
}  // namespace

void Director::changer_variables(const ListeRef& valeurs) {
  // A value of the wrong kind is reported and its field takes its default, so a damaged save cannot break a game.
  const Valeur absent;
  auto at = [&](std::size_t p) -> const Valeur& { return valeurs ? valeurs->at(p) : absent; };
  // In blitz each answer counts one check: a game that has counted some has given no more answers than that.
  const std::size_t position_checks = position_de(&Director::checks);
  const Valeur& v_checks = at(position_checks);
  const bool checks_comptes =
      entier_valide(v_checks) && v_checks.entier() > 0 && v_checks.entier() <= champs[position_checks - 1].maximum;

  for (std::size_t p = 1; p <= champs.size(); ++p) {
    const Champ& c = champs[p - 1];
    const Valeur& v = at(p);
    switch (c.genre) {
      case Genre::theme:
        // Only a theme's code: the field is pasted into file names.
        if (parmi(v, c.mots)) {
          this->*std::get<std::string Director::*>(c.membre) = v.texte();
        } else {
          if (!(v.est_nombre() && v.nombre() == 0) && !v.absent()) signaler(p, v);
          remettre(c);
        }
        break;
      case Genre::entier:
        if (entier_valide(v) && v.entier() >= c.minimum && v.entier() <= c.maximum) {
          this->*std::get<int Director::*>(c.membre) = v.entier();
        } else {
          if (entier_valide(v)) {
            signaler_hors_limites(p, v);
          } else if (!v.absent()) {
            signaler(p, v);
          }
          remettre(c);
        }
        break;
      case Genre::tirages:
        this->*std::get<ListeRef Director::*>(c.membre) = listes_questions(p, c, v);
        break;
      case Genre::booleen:
        if (v.est_booleen()) {
          this->*std::get<bool Director::*>(c.membre) = v.booleen();
        } else {
          if (!v.absent()) signaler(p, v);
          remettre(c);
        }
        break;
      case Genre::textes: {
        const auto longueur_max = static_cast<std::size_t>(checks_comptes ? v_checks.entier() : c.maximum);
        ListeRef& l = this->*std::get<ListeRef Director::*>(c.membre);
        l = liste_de_textes(p, v, longueur_max);
        if (c.paire != nullptr && (this->*c.paire)->taille() != l->taille()) {
          moteur::journal("ERREUR TARVEX : sauvegarde : " + std::string(champs[position_de(c.paire) - 1].nom) + " et " +
                          c.nom + " de longueurs differentes, valeur par defaut");
          this->*c.paire = tarvex::liste();
          l = tarvex::liste();
        }
        break;
      }
      case Genre::mot:
        if (parmi(v, c.mots)) {
          this->*std::get<std::string Director::*>(c.membre) = v.texte();
        } else {
          if (!v.absent()) signaler(p, v);
          remettre(c);
        }
        break;
      case Genre::records:
        if (v.est_dico()) {
          tarvex::DicoRef& r = this->*std::get<tarvex::DicoRef Director::*>(c.membre);
          r = v.dico();
          // Mended as it is read, so that what is saved back is whole.
          Manager_Records_Intro::reparer_records(*r);
        } else {
          if (!v.absent()) signaler(p, v);
          remettre(c);
        }
        break;
    }
  }
  variables_du_jeu();
}

bool Director::forme_du_mode(const std::string& m) const {
  const std::size_t reponses = recap_reponses ? recap_reponses->taille() : 0;
  if (m == "blitz") return niveau == 1 && couronnes == 0 && reponses == static_cast<std::size_t>(checks);
  return checks == 0 && numero_blitz_question == 0;
}

std::vector<std::shared_ptr<tarvex::Manager>> Director::lancer_managers() {
  std::vector<std::shared_ptr<tarvex::Manager>> registre;
  for (const auto& [nom, fabrique] : Director::registre()) {
    if (fabrique) registre.push_back(fabrique(this));
  }
  return registre;
}

std::map<std::string, std::vector<std::string>> Director::hierarchiser_managers() const {
  return {
      {"admin intro", {"vue intro", "menu home", "menu themes", "vue partage"}},
      {"menu home", {"vue menu home"}},
      {"menu themes", {"vue menu themes", "records"}},
      {"records", {"vue records"}},
      {"admin jeu",
       {"trefles", "couronnes", "checks", "vue checks", "moteur jeu", "vue perso", "base questions", "vue decor",
        "niveau", "vue score", "vue tuto", "vue partage"}},
      {"trefles", {"vue trefles"}},
      {"couronnes", {"vue couronnes"}},
      {"checks", {"vue checks"}},
      {"niveau", {"vue niveau"}},
      {"moteur jeu", {"questions", "reponse", "joker", "indice", "fuir", "fin de partie"}},
      {"questions", {"vue question", "vue bouton repondre"}},
      {"reponse", {"vue reponse"}},
      {"joker", {"vue joker"}},
      {"indice", {"vue indice"}},
      {"fuir", {"vue fuir"}},
      {"fin de partie", {"vue fin partie", "vue finish"}},
  };
}

void Director::initialiser_fonts() {
  font1 = "Comic Sans MS";
  font2 = "#44 Font";
  font3 = "#44 Font Shadow";
  font4 = "Trebuchet MS";
}

void Director::initialiser_sons() {
  static const std::pair<const char*, const char*> sons[] = {
      {"clic", "Sons/clic.mp3"},     {"bravo", "Sons/bravo.mp3"},      {"hou", "Sons/hou.mp3"},
      {"tir", "Sons/tir.mp3"},       {"tambour", "Sons/tambour.mp3"},  {"home", "Sons/music_home.mp3"},
      {"level", "Sons/level.mp3"},   {"boum", "Sons/boum.mp3"},        {"perdu", "Sons/perdu.mp3"},
      {"finish", "Sons/finish.mp3"}, {"victoire", "Sons/victoire.mp3"}};
  for (const auto& [nom, fichier] : sons) envoyer({"creer son", nom, fichier});
}

void Director::quitter_jeu() {
  if (sauv_ok) envoyer({"sauvegarder"});
}

const tarvex::Signaux<Director> Director::signaux{
    {"recuperer variables", &Director::recuperer_variables},
    {"changer variables", &Director::recevoir_variables},
    {"reinitialiser variables", &Director::reinitialiser_variables},
    {"signal quitter", &Director::quitter_jeu},
};

void Director::recepteur(const std::string& nom, const tarvex::Paquet& paquet) { signaux.traiter(*this, nom, paquet); }

void Director::recuperer_variables(const tarvex::Paquet& p) {
  variables_du_jeu();
  p.expediteur->get_data = variables;
}

void Director::recevoir_variables(const tarvex::Paquet& p) { changer_variables(p.arg(2).liste()); }
