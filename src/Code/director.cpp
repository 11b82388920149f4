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

void Director::reinitialiser_variables() {
  bdd.clear();
  niveau = 1;
  couronnes = 0;
  trefles = 5;
  nombre_joker = 1;
  nombre_indice = 1;
  nombre_fuir = 1;
  liste_questions = tarvex::liste({"nil"});
  options_affichees = false;
  recap_reponses = tarvex::liste();
  recap_diffic_reponses = tarvex::liste();
  diffic_en_cours = "moyen";
  score = 0;
  checks = 0;
  numero_blitz_question = 0;
}

void Director::variables_du_jeu() {
  variables =
      tarvex::liste({bdd.empty() ? Valeur(0) : Valeur(bdd), niveau, couronnes, trefles, nombre_joker, nombre_indice,
                     nombre_fuir, liste_questions, options_affichees, recap_reponses, recap_diffic_reponses,
                     diffic_en_cours, score, checks, records ? Valeur(records) : Valeur(), numero_blitz_question});
}

namespace {
const char* const noms_champs[16] = {"bdd",
                                     "niveau",
                                     "couronnes",
                                     "trefles",
                                     "nombre_joker",
                                     "nombre_indice",
                                     "nombre_fuir",
                                     "liste_questions",
                                     "options_affichees",
                                     "recap_reponses",
                                     "recap_diffic_reponses",
                                     "diffic_en_cours",
                                     "score",
                                     "checks",
                                     "records",
                                     "numero_blitz_question"};

void signaler(std::size_t position, const Valeur& v) {
  moteur::journal("ERREUR TARVEX : sauvegarde : " + std::string(noms_champs[position - 1]) + " ne peut pas etre " +
                  v.genre() + ", valeur par defaut");
}

void signaler_hors_limites(std::size_t position, const Valeur& v) {
  moteur::journal("ERREUR TARVEX : sauvegarde : " + std::string(noms_champs[position - 1]) + " hors limites (" +
                  v.en_texte() + "), valeur par defaut");
}

bool entier_valide(const Valeur& v) { return v.est_nombre() && v.nombre() == static_cast<double>(v.entier(-1234567)); }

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

// Slot 8: ["nil"], or the three drawn lists (read back from a JSON object as a record).
ListeRef listes_questions(const Valeur& v) {
  auto valide = [](const Valeur& l) {
    if (!l.est_liste() || l.liste()->taille() > static_cast<std::size_t>(Director::max_questions_partie)) return false;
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
      for (const char* d : {"facile", "moyen", "difficile"}) ok = ok && valide(l.membre(d));
      if (ok) return v.liste();
    }
  } else if (v.est_dico()) {
    auto r = std::make_shared<Liste>();
    bool ok = true;
    for (const char* d : {"facile", "moyen", "difficile"}) {
      const Valeur m = v.dico()->get(d);
      ok = ok && valide(m);
      r->membres[d] = m;
    }
    if (ok) return r;
  }
  if (!v.absent()) signaler(8, v);
  return tarvex::liste({"nil"});
}
}  // namespace

void Director::changer_variables(const ListeRef& valeurs) {
  // A value of the wrong kind is reported and its field takes its default, so a damaged save cannot break a game.
  auto lire_entier = [&](std::size_t p, int& champ, int defaut, int minimum = 0, int maximum = 1 << 30) {
    const Valeur& v = valeurs ? valeurs->at(p) : Valeur();
    if (entier_valide(v) && v.entier() >= minimum && v.entier() <= maximum) {
      champ = v.entier();
    } else if (entier_valide(v)) {
      signaler_hors_limites(p, v);
      champ = defaut;
    } else {
      if (!v.absent()) signaler(p, v);
      champ = defaut;
    }
  };
  const Valeur absent;
  auto at = [&](std::size_t p) -> const Valeur& { return valeurs ? valeurs->at(p) : absent; };

  const Valeur& v1 = at(1);
  // Only a theme's code: the field is pasted into file names.
  static constexpr std::array<const char*, 4> themes = {"antique", "medieval", "moderne", "contemporain"};
  if (v1.est_texte() && std::find(themes.begin(), themes.end(), v1.texte()) != themes.end()) {
    bdd = v1.texte();
  } else {
    if (!(v1.est_nombre() && v1.nombre() == 0) && !v1.absent()) signaler(1, v1);
    bdd.clear();
  }
  lire_entier(2, niveau, 1, 1, Manager_Records_Intro::record_challenge_max);
  // Five crowns are saved with the answer that wins them; the level comes at the next question.
  lire_entier(3, couronnes, 0, 0, gain_niveau);
  lire_entier(4, trefles, 5, 0, max_trefles);
  lire_entier(5, nombre_joker, 1, 0, max_joker);
  lire_entier(6, nombre_indice, 1, 0, max_indice);
  lire_entier(7, nombre_fuir, 1, 0, max_fuir);
  liste_questions = listes_questions(at(8));
  if (at(9).est_booleen()) {
    options_affichees = at(9).booleen();
  } else {
    if (!at(9).absent()) signaler(9, at(9));
    options_affichees = false;
  }
  // In blitz each answer counts one check: a game that has counted some has given no more answers than that.
  const Valeur& v14 = at(14);
  const bool checks_comptes = entier_valide(v14) && v14.entier() > 0 && v14.entier() <= nombre_questions_blitz;
  const auto reponses_max = static_cast<std::size_t>(checks_comptes ? v14.entier() : max_questions_partie);
  recap_reponses = liste_de_textes(10, at(10), reponses_max);
  recap_diffic_reponses = liste_de_textes(11, at(11), reponses_max);
  // Verdicts and difficulties go in pairs: lists that disagree cannot be read together.
  if (recap_reponses->taille() != recap_diffic_reponses->taille()) {
    moteur::journal(
        "ERREUR TARVEX : sauvegarde : recap_reponses et recap_diffic_reponses de longueurs differentes, "
        "valeur par defaut");
    recap_reponses = tarvex::liste();
    recap_diffic_reponses = tarvex::liste();
  }
  const Valeur& v12 = at(12);
  if (v12.est_texte() && (v12.texte() == "facile" || v12.texte() == "moyen" || v12.texte() == "difficile")) {
    diffic_en_cours = v12.texte();
  } else {
    if (!v12.absent()) signaler(12, v12);
    diffic_en_cours = "moyen";
  }
  // The score is only made at the end of a game, which resets it before saving.
  lire_entier(13, score, 0, 0, 0);
  lire_entier(14, checks, 0, 0, nombre_questions_blitz);
  const Valeur& v15 = at(15);
  if (v15.est_dico()) {
    records = v15.dico();
    // Mended as it is read, so that what is saved back is whole.
    Manager_Records_Intro::reparer_records(*records);
  } else {
    if (!v15.absent()) signaler(15, v15);
    records = nullptr;
  }
  lire_entier(16, numero_blitz_question, 0, 0, nombre_questions_blitz);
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

void Director::recepteur(const std::string& nom, const tarvex::Paquet& paquet) {
  if (nom == "recuperer variables") {
    variables_du_jeu();
    paquet.expediteur->get_data = variables;
  } else if (nom == "changer variables") {
    changer_variables(paquet.arg(2).liste());
  } else if (nom == "reinitialiser variables") {
    reinitialiser_variables();
  } else if (nom == "signal quitter") {
    quitter_jeu();
  }
}
