#include "manager_jeu_fin_partie.hpp"

#include <algorithm>

#include "Moteur/journal.hpp"
#include "Moteur/stockage.hpp"
#include "manager_intro_records.hpp"

namespace {
bool theme_connu(const std::string& t) {
  for (const char* c : Manager_Records_Intro::themes) {
    if (t == c) return true;
  }
  return false;
}
}  // namespace

const tarvex::Signaux<Manager_Fin_Partie> Manager_Fin_Partie::signaux{
    {"fin de partie", &Manager_Fin_Partie::signal_fin_de_partie},
    {"fuir question", &Manager_Fin_Partie::fuite_apres_la_fin},
};

void Manager_Fin_Partie::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Fin_Partie::signal_fin_de_partie(const tarvex::Paquet& p) {
  if (partie_finie) {
    moteur::journal("ERREUR TARVEX : fin de partie : la partie est deja finie, signal ignore");
    return;
  }
  fin_de_partie(p.arg(2));
}

// The flee that fled the last question goes on after the game has ended inside it, and writes its
// stock into the record just reset: the clean record is put back and saved again.
void Manager_Fin_Partie::fuite_apres_la_fin() {
  if (!partie_finie) return;
  envoyer({"reinitialiser variables"});
  envoyer({"sauvegarder"});
}

void Manager_Fin_Partie::fin_de_partie(const tarvex::Valeur& drapeau) {
  partie_finie = true;
  Director& d = *director;
  const auto& recap = d.recap_reponses;
  d.nombre_total_questions = recap ? static_cast<int>(recap->taille()) : 0;

  envoyer({"supprimer manager", "vue question"});
  envoyer({"supprimer manager", "indice"});
  envoyer({"supprimer manager", "joker"});

  if (d.mode == "blitz") {
    int bonnes = 0;
    if (recap) {
      for (const auto& v : recap->elements) bonnes += v.est_texte() && v.texte() == "good" ? 1 : 0;
    }
    // A blitz asks eight questions: no result above that, whatever the record held.
    d.score = std::min(bonnes, Director::nombre_questions_blitz);
  } else {
    d.score = d.niveau;
  }

  const int precedent = mettre_a_jour_record();
  envoyer({"ecran fin partie", d.score, precedent, drapeau});
  envoyer({"reinitialiser variables"});
  envoyer({"sauvegarder"});
  // A record now stands to be lost: a browser is asked to keep the documents even when short of room.
  moteur::Stockage::garder_durablement();
}

int Manager_Fin_Partie::mettre_a_jour_record() {
  Director& d = *director;
  if (!theme_connu(d.bdd) || (d.mode != "challenge" && d.mode != "blitz")) {
    moteur::journal("ERREUR TARVEX : fin de partie : mode *" + d.mode + "* ou theme *" + d.bdd +
                    "* inconnu, record non mis a jour");
    return 0;
  }
  auto entree = [&d]() -> tarvex::ListeRef {
    if (!d.records) return nullptr;
    auto par_theme = d.records->get(d.mode).dico();
    return par_theme ? par_theme->get(d.bdd).liste() : nullptr;
  };
  // A missing table or entry is made whole by the records manager, which says so.
  if (!entree()) envoyer({"initialiser records"});
  if (!d.records) d.records = tarvex::dico();
  auto par_theme = d.records->get(d.mode).dico();
  if (!par_theme) {
    par_theme = tarvex::dico();
    d.records->set(d.mode, par_theme);
  }
  const auto e = entree();
  const int meilleur = e ? e->at(1).entier(0) : 0;
  if (meilleur < d.score) par_theme->set(d.bdd, tarvex::liste({d.score}));
  return meilleur;
}
