#include "vue_jeu_rangee.hpp"

#include <algorithm>

#include "Moteur/journal.hpp"
#include "tools.hpp"

Vue_Rangee_Jeu::Vue_Rangee_Jeu(Director* d, std::string nom, double x_premiere, double dy_haut, double sens)
    : tarvex::Manager(d, std::move(nom)), x_premiere_(x_premiere), dy_haut_(dy_haut), sens_(sens) {}

double Vue_Rangee_Jeu::y_rangee() const { return tools::bord_haut + dy_haut_; }

// A fresh launch starts with an empty row; coming back from a suspension keeps the row shown.
void Vue_Rangee_Jeu::demarrer_manager() {
  if (!greffon_manager->liste_graphismes.empty()) return;
  i = 0;
  derniere_marque = nullptr;
}

// The plug-in leaves timers running after a deletion: they are cancelled here, as nothing of this life may fire
// into the next one. Deleting twice (a view with two parents) is harmless.
void Vue_Rangee_Jeu::supprimer() {
  ++seance_;
  oublier();
  const auto minuteurs = std::move(greffon_manager->liste_timer);
  greffon_manager->liste_timer.clear();
  for (const auto& m : minuteurs) moteur::Animations::annuler(m);
  i = 0;
  derniere_marque = nullptr;
}

std::shared_ptr<tarvex::Brisquet_Affichage> Vue_Rangee_Jeu::marque_vivante() const {
  return derniere_marque && !derniere_marque->remove ? derniere_marque : nullptr;
}

void Vue_Rangee_Jeu::dessiner(int n) {
  if (n > marques_max) {
    moteur::journal("ERREUR TARVEX : " + type + " : " + std::to_string(n) + " marques demandees, " +
                    std::to_string(marques_max) + " dessinees");
    n = marques_max;
  }
  const double y = y_rangee();
  for (int k = 1; k <= n; ++k) {
    auto g = demander({"creer graphisme", image_marque(k), x_marque(k), y, 1}).objet_de<tarvex::Brisquet_Affichage>();
    if (!g) continue;
    g->redimensionner(echelle_marque, echelle_marque);
    g->graph->suivi_y = moteur::Suivi::bord_min;  // the rows run along the top edge
    greffon_manager->liste_graphismes.push_back(g);
    i = k;
    derniere_marque = g;
  }
}

void Vue_Rangee_Jeu::effacer() {
  greffon_manager->nettoyer();
  i = 0;
  derniere_marque = nullptr;
}

Vue_Rangee_Flottante_Jeu::Vue_Rangee_Flottante_Jeu(Director* d, std::string nom, const char* recup,
                                                   const char* afficher_last)
    : Vue_Rangee_Jeu(d, std::move(nom), tools::bord_gauche + 15, 13, +1),
      recup_(recup),
      afficher_last_(afficher_last) {}

void Vue_Rangee_Flottante_Jeu::affichage(const tarvex::Paquet& p) {
  const auto avant = derniere_marque;
  dessiner(p.arg(2).entier());
  // The newest mark waits, transparent, for the big one to land on it.
  if (derniere_marque && derniere_marque != avant) derniere_marque->graph->alpha = 0;
}

void Vue_Rangee_Flottante_Jeu::rafraichir_affichage(const tarvex::Paquet& p) {
  effacer();
  affichage(p);
}

void Vue_Rangee_Flottante_Jeu::recup(const tarvex::Paquet& p) {
  if (auto m = marque_vivante()) p.expediteur->get_data = tarvex::liste({m->x, m->y});
}

void Vue_Rangee_Flottante_Jeu::afficher_last() {
  if (auto m = marque_vivante()) m->graph->alpha = 1;
}

void Vue_Rangee_Flottante_Jeu::oublier() {
  arreter_envol();
  flottant() = nullptr;
}

// A flight still running is dropped: only one big mark flies at a time.
void Vue_Rangee_Flottante_Jeu::arreter_envol() {
  moteur::Animations::annuler(transition_montee);
  moteur::Animations::annuler(transition_vol);
  moteur::Animations::annuler(attente_);
  transition_montee = transition_vol = nullptr;
  attente_ = nullptr;
  auto& g = flottant();
  if (g) {
    std::erase(greffon_manager->liste_graphismes, g);
    envoyer({"supprimer graphisme", g});
    g = nullptr;
  }
}

void Vue_Rangee_Flottante_Jeu::envoler(const std::string& image, const Envol& e) {
  arreter_envol();
  auto g = demander({"creer graphisme", image, tools::milieuX + 45,
                     e.depart_en_haut ? 0.0 : tools::milieuY + e.dy_depart, 1})
               .objet_de<tarvex::Brisquet_Affichage>();
  if (!g) {
    // No big mark to fly: it lands at once, or the answer screen would wait for ever.
    atterrir(e);
    return;
  }
  g->redimensionner(0.001, 0.001);
  greffon_manager->liste_graphismes.push_back(g);
  flottant() = g;
  const int seance = seance_;
  transition_montee = animations().vers(
      g->graph,
      moteur::Cible{.y = tools::milieuY + e.dy_montee, .echelle_x = e.echelle_montee, .echelle_y = e.echelle_montee},
      e.duree_montee_ms, moteur::Assouplissement::lineaire, [this, seance, e](moteur::ObjetAffichage&) {
        if (seance != seance_) return;
        // Kept out of the timer list: a redrawn row must not leave the answer screen waiting for ever.
        attente_ = animations().minuteur(
            e.attente_ms,
            [this, seance, e](moteur::EvenementMinuteur&) {
              if (seance == seance_) voler(e);
            },
            1);
      });
}

void Vue_Rangee_Flottante_Jeu::voler(const Envol& e) {
  const auto g = flottant();
  if (!g || g->remove) {
    atterrir(e);
    return;
  }
  // With no mark to land on, the big mark goes to the row's first place.
  double x = x_marque(1), y = y_rangee();
  if (const auto place = demander({recup_}).liste()) {
    x = place->at(1).nombre(x);
    y = place->at(2).nombre(y);
  }
  const int seance = seance_;
  transition_vol =
      animations().vers(g->graph, moteur::Cible{.x = x, .y = y, .echelle_x = e.echelle_vol, .echelle_y = e.echelle_vol},
                        e.duree_vol_ms, moteur::Assouplissement::lineaire, [this, seance, e](moteur::ObjetAffichage&) {
                          if (seance == seance_) atterrir(e);
                        });
}

void Vue_Rangee_Flottante_Jeu::atterrir(const Envol& e) {
  auto& g = flottant();
  if (g) {
    std::erase(greffon_manager->liste_graphismes, g);
    envoyer({"supprimer graphisme", g});
    g = nullptr;
  }
  envoyer({afficher_last_});
  moteur::Animations::annuler(transition_montee);
  moteur::Animations::annuler(transition_vol);
  transition_montee = transition_vol = nullptr;
  attente_ = nullptr;
  if (e.rafraichir_score) envoyer({"rafraichir score"});
  envoyer({"clic quitter reponse"});
  envoyer({"bulle visible"});
}
