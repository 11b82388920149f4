#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Moteur/affichage.hpp"

namespace moteur {

enum class Assouplissement { lineaire, exponentiel_entree, exponentiel_sortie, exponentiel_entree_sortie };

// What a transition moves; every field left empty keeps its value.
struct Cible {
  std::optional<double> x, y, echelle_x, echelle_y, rotation, alpha;
};

class Transition {
 public:
  std::weak_ptr<ObjetAffichage> objet;
  Cible depart, arrivee;
  double duree_ms = 500, delai_ms = 0, debut_ms = 0, temps_ms = 0;
  Assouplissement assouplissement = Assouplissement::lineaire;
  std::function<void(ObjetAffichage&)> a_la_fin;
  bool annulee = false, terminee = false, commencee = false;
};
using TransitionRef = std::shared_ptr<Transition>;

class EvenementMinuteur;
class Minuteur {
 public:
  double periode_ms = 0, prochain_ms = 0;
  int repetitions = 1;  // 0 = without end
  int compte = 0;
  std::function<void(EvenementMinuteur&)> fonction;
  bool annule = false, termine = false;
};
using MinuteurRef = std::shared_ptr<Minuteur>;

class EvenementMinuteur : public Objet {
 public:
  explicit EvenementMinuteur(MinuteurRef s, int c) : source(std::move(s)), compte(c) {}
  MinuteurRef source;
  int compte;
};

// Transitions and timers, driven by the frame clock.
class Animations {
 public:
  TransitionRef vers(const ObjetRef& objet, Cible arrivee, double duree_ms,
                     Assouplissement a = Assouplissement::lineaire, std::function<void(ObjetAffichage&)> a_la_fin = {},
                     double delai_ms = 0);
  static void annuler(const TransitionRef& t);
  void annuler_transitions(const ObjetAffichage* objet);

  MinuteurRef minuteur(double periode_ms, std::function<void(EvenementMinuteur&)> fonction, int repetitions = 1);
  // False when the timer had already ended or been cancelled.
  static bool annuler(const MinuteurRef& m);

  void avancer(double maintenant_ms);
  // The layout's area changed: the moves of the objects that follow its edges end where the new layout puts them.
  void redisposer(const Disposition& d);
  [[nodiscard]] double maintenant() const { return maintenant_ms_; }
  [[nodiscard]] std::size_t transitions_en_cours() const { return transitions_.size(); }
  void vider();

 private:
  double maintenant_ms_ = 0;
  std::vector<TransitionRef> transitions_;
  std::vector<MinuteurRef> minuteurs_;
};

double assouplir(Assouplissement a, double t);

}  // namespace moteur
