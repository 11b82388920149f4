#include "Moteur/animation.hpp"

#include <algorithm>
#include <cmath>

namespace moteur {

double assouplir(Assouplissement a, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (a) {
    case Assouplissement::lineaire:
      return t;
    case Assouplissement::exponentiel_entree:
      return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Assouplissement::exponentiel_sortie:
      return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
    case Assouplissement::exponentiel_entree_sortie:
      if (t == 0 || t == 1) return t;
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
  }
  return t;
}

TransitionRef Animations::vers(const ObjetRef& objet, Cible arrivee, double duree_ms, Assouplissement a,
                               std::function<void(ObjetAffichage&)> a_la_fin, double delai_ms) {
  auto t = std::make_shared<Transition>();
  t->objet = objet;
  t->arrivee = arrivee;
  t->duree_ms = std::max(0.0, duree_ms);
  t->delai_ms = std::max(0.0, delai_ms);
  t->debut_ms = maintenant_ms_ + t->delai_ms;
  t->assouplissement = a;
  t->a_la_fin = std::move(a_la_fin);
  transitions_.push_back(t);
  return t;
}

void Animations::annuler(const TransitionRef& t) {
  if (t) t->annulee = true;
}

void Animations::annuler_transitions(const ObjetAffichage* objet) {
  for (auto& t : transitions_) {
    if (t->objet.lock().get() == objet) t->annulee = true;
  }
}

MinuteurRef Animations::minuteur(double periode_ms, std::function<void(EvenementMinuteur&)> fonction, int repetitions) {
  auto m = std::make_shared<Minuteur>();
  m->periode_ms = std::max(0.0, periode_ms);
  m->prochain_ms = maintenant_ms_ + m->periode_ms;
  m->repetitions = std::max(0, repetitions);
  m->fonction = std::move(fonction);
  minuteurs_.push_back(m);
  return m;
}

bool Animations::annuler(const MinuteurRef& m) {
  if (!m || m->annule || m->termine) return false;
  m->annule = true;
  return true;
}

namespace {
double interpoler(std::optional<double> de, std::optional<double> a, double k, double actuel) {
  if (!a || !de) return actuel;
  return *de + (*a - *de) * k;
}
}  // namespace

void Animations::redisposer(const Disposition& d) {
  for (const auto& t : transitions_) {
    const auto o = t->objet.lock();
    // A child moves inside its group, which moves as a whole.
    if (!o || t->annulee || t->terminee || o->parent() == nullptr || o->parent()->parent() != nullptr) continue;
    for (Cible* c : {&t->depart, &t->arrivee}) {
      if (c->x) c->x = d.x(*c->x, o->suivi_x);
      if (c->y) c->y = d.y(*c->y, o->suivi_y);
    }
  }
}

void Animations::avancer(double maintenant_ms) {
  maintenant_ms_ = maintenant_ms;

  // Timers first; a callback may start or cancel others, which the loop sees next frame. The lists are walked by
  // position up to their length at the start: what a callback adds comes after, and nothing leaves them before the
  // walk ends.
  const std::size_t minuteurs = minuteurs_.size();
  for (std::size_t i = 0; i < minuteurs && i < minuteurs_.size(); ++i) {
    const MinuteurRef m = minuteurs_[i];  // held: a callback may grow the list
    while (!m->annule && !m->termine && maintenant_ms_ + 1e-6 >= m->prochain_ms) {
      ++m->compte;
      const bool dernier = m->repetitions != 0 && m->compte >= m->repetitions;
      if (dernier) m->termine = true;
      m->prochain_ms += std::max(m->periode_ms, 1.0);
      EvenementMinuteur e(m, m->compte);
      if (m->fonction) m->fonction(e);
    }
  }
  std::erase_if(minuteurs_, [](const MinuteurRef& m) { return m->annule || m->termine; });

  const std::size_t transitions = transitions_.size();
  for (std::size_t i = 0; i < transitions && i < transitions_.size(); ++i) {
    const TransitionRef t = transitions_[i];
    if (t->annulee || t->terminee) continue;
    auto o = t->objet.lock();
    if (!o) {
      t->terminee = true;
      continue;
    }
    if (maintenant_ms_ + 1e-6 < t->debut_ms) continue;
    if (!t->commencee) {
      t->commencee = true;
      t->depart = {o->x, o->y, o->echelle_x, o->echelle_y, o->rotation, o->alpha};
    }
    t->temps_ms = maintenant_ms_ - t->debut_ms;
    const double k = t->duree_ms <= 0 ? 1 : assouplir(t->assouplissement, t->temps_ms / t->duree_ms);
    o->x = interpoler(t->depart.x, t->arrivee.x, k, o->x);
    o->y = interpoler(t->depart.y, t->arrivee.y, k, o->y);
    o->echelle_x = interpoler(t->depart.echelle_x, t->arrivee.echelle_x, k, o->echelle_x);
    o->echelle_y = interpoler(t->depart.echelle_y, t->arrivee.echelle_y, k, o->echelle_y);
    o->rotation = interpoler(t->depart.rotation, t->arrivee.rotation, k, o->rotation);
    o->alpha = interpoler(t->depart.alpha, t->arrivee.alpha, k, o->alpha);
    if (t->temps_ms + 1e-6 >= t->duree_ms) {
      t->terminee = true;
      if (t->a_la_fin) t->a_la_fin(*o);
    }
  }
  std::erase_if(transitions_, [](const TransitionRef& t) { return t->annulee || t->terminee; });
}

void Animations::vider() {
  transitions_.clear();
  minuteurs_.clear();
}

}  // namespace moteur
