#include "vue_jeu_trefles.hpp"

#include <cmath>

#include "tools.hpp"

Vue_Trefles_Jeu::Vue_Trefles_Jeu(Director* d) : Vue_Rangee_Jeu(d, "vue trefles", tools::bord_droit - 15, 12, -1) {}

const tarvex::Signaux<Vue_Trefles_Jeu> Vue_Trefles_Jeu::signaux{
    {"affichage trefles", &Vue_Trefles_Jeu::affichage},
    {"rafraichir affichage trefles", &Vue_Trefles_Jeu::rafraichir_affichage},
    {"supprimer affichage trefles", &Vue_Trefles_Jeu::supprimer_affichage},
    {"effacer trefles", &Vue_Trefles_Jeu::effacer_trefles},
};

void Vue_Trefles_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Trefles_Jeu::affichage(const tarvex::Paquet& p) { affichage_trefles(p.arg(2).entier()); }

void Vue_Trefles_Jeu::rafraichir_affichage(const tarvex::Paquet& p) { chute_trefle(p.arg(2).entier()); }

void Vue_Trefles_Jeu::supprimer_affichage() {
  arreter_chute();
  reconstruire();
}

void Vue_Trefles_Jeu::effacer_trefles() {
  arreter_chute();
  effacer();
}

// Drawn over the row already shown: a clover won adds a mark at its left end, and a rebuild shows the same count.
void Vue_Trefles_Jeu::affichage_trefles(int n) {
  trefles = n;
  dessiner(n);
}

void Vue_Trefles_Jeu::reconstruire() {
  effacer();
  dessiner(trefles);
}

void Vue_Trefles_Jeu::arreter_chute() {
  moteur::Animations::annuler(event_rotation);
  event_rotation = nullptr;
}

void Vue_Trefles_Jeu::oublier() { arreter_chute(); }

void Vue_Trefles_Jeu::chute_trefle(int n) {
  // A clover still falling lands at once, so that the row counts both losses.
  if (event_rotation) {
    arreter_chute();
    reconstruire();
  }
  trefles = n;
  const auto marque = marque_vivante();
  if (!marque) return;
  struct Chute {
    double t = 0.1;
    double r = 0;
  };
  auto chute = std::make_shared<Chute>();
  const double y_depart = y_rangee();
  const int seance = seance_;
  event_rotation = animations().minuteur(
      periode_chute_ms,
      [this, marque, chute, y_depart, seance](moteur::EvenementMinuteur& e) {
        if (seance != seance_ || e.source != event_rotation) return;
        const double t = chute->t;
        const double dy = (1.5 + 0.45 * t) * std::abs(std::sin(0.628 * t));
        const double dx = 0.4 * t * std::cos(0.628 * t);
        chute->t += 0.3;
        marque->deplacer(dx, dy);
        chute->r += tools::randomiser(10, 25);
        marque->graph->rotation = chute->r;
        if (marque->y != y_depart) marque->dessus();
        if (marque->y >= tools::bord_bas) {
          arreter_chute();
          reconstruire();
        }
      },
      pas_chute_max);
  greffon_manager->liste_timer.push_back(event_rotation);
}
