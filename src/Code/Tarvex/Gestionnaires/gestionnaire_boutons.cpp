#include "gestionnaire_boutons.hpp"

#include <algorithm>
#include <cmath>

#include "Moteur/application.hpp"
#include "Moteur/entrees.hpp"
#include "brisquet_bouton_graph.hpp"

namespace tarvex {

Gestionnaire_Boutons::Gestionnaire_Boutons(Regisseur_Director* r) : Gestionnaire(r, "gestionnaire boutons") {}

std::shared_ptr<Brisquet_Bouton> Gestionnaire_Boutons::trouver(const Valeur& v) const {
  auto b = v.objet_de<Brisquet_Bouton>();
  if (!b) return nullptr;
  return std::find(liste_boutons.begin(), liste_boutons.end(), b) != liste_boutons.end() ? b : nullptr;
}

namespace {
std::vector<moteur::ObjetRef> objets_associes(const Valeur& v) {
  std::vector<moteur::ObjetRef> r;
  if (auto l = v.liste()) {
    for (const auto& e : l->elements) {
      if (auto o = e.objet_de<moteur::ObjetAffichage>()) r.push_back(o);
    }
  } else if (auto o = v.objet_de<moteur::ObjetAffichage>()) {
    r.push_back(o);
  }
  return r;
}
}  // namespace

void Gestionnaire_Boutons::echelle(const Brisquet_Bouton& b, double facteur) {
  if (auto o = b.objet()) {
    o->echelle_x *= facteur;
    o->echelle_y *= facteur;
  }
  for (const auto& a : b.graph_assos) {
    a->echelle_x *= facteur;
    a->echelle_y *= facteur;
  }
}

void Gestionnaire_Boutons::supprimer_bouton(const std::shared_ptr<Brisquet_Bouton>& b) {
  envoyer({"supprimer graphisme", b});
  if (b->graph) {
    envoyer({"supprimer graphisme", b->graph});
  } else if (auto o = b->objet()) {
    envoyer({"supprimer graphisme", o});  // not the display service's: it stays with the view
  }
  std::erase(liste_boutons, b);
}

// However small its picture, a button takes a finger over a finger's size.
double Gestionnaire_Boutons::cote_doigt() {
  const auto& app = moteur::Application::instance();
  return moteur::Application::cote_doigt_points * app.unites_par_point();
}

std::shared_ptr<Brisquet_Bouton> Gestionnaire_Boutons::sous_le_doigt(double x, double y) const {
  for (const auto& b : liste_boutons) {
    if (!b->stop && b->contient(x, y)) return b;
  }
  // Outside every picture, the nearest button whose finger-sized area holds the point: small neighbours share the
  // gap between them.
  const double cote = cote_doigt();
  std::shared_ptr<Brisquet_Bouton> proche;
  double meilleure = 0;
  for (const auto& b : liste_boutons) {
    if (b->stop || !b->dans_zone(x, y, cote) || !b->localisation || b->localisation->taille() < 4) continue;
    const auto& l = *b->localisation;
    const double dx = std::max({l.at(1).nombre() - x, 0.0, x - l.at(3).nombre()});
    const double dy = std::max({l.at(2).nombre() - y, 0.0, y - l.at(4).nombre()});
    const double d = dx * dx + dy * dy;
    if (!proche || d < meilleure) {
      proche = b;
      meilleure = d;
    }
  }
  return proche;
}

void Gestionnaire_Boutons::relever(Brisquet_Bouton& b) {
  if (b.press && !b.fixe()) echelle(b, 1.25);
  b.press = false;
}

void Gestionnaire_Boutons::annuler_tout() {
  for (const auto& b : liste_boutons) {
    relever(*b);
    b->clic = false;
  }
}

void Gestionnaire_Boutons::presser(const Paquet& p) {
  auto e = p.arg(2).objet_de<moteur::EvenementToucher>();
  if (!e) return;
  // A second finger while a button is held makes a gesture (a pinch, a palm), not a tap: nothing fires.
  const bool geste = std::any_of(liste_boutons.begin(), liste_boutons.end(),
                                 [&](const auto& b) { return b->clic && b->doigt != e->id; });
  annuler_tout();  // and this finger's own press whose release never came
  auto trouve = sous_le_doigt(e->x, e->y);
  if (!trouve) {
    envoyer({"clic hors bouton", p.arg(2)});
    return;
  }
  if (geste) return;
  trouve->clic = true;
  trouve->doigt = e->id;
  if (trouve->btype == "court") {
    envoyer({"jouer son", "clic"});
    if (!trouve->fixe()) echelle(*trouve, 0.8);
    trouve->press = true;
  }
}

void Gestionnaire_Boutons::deplacer(const Paquet& p) {
  auto e = p.arg(2).objet_de<moteur::EvenementToucher>();
  if (!e) return;
  const double cote = cote_doigt();
  for (const auto& b : liste_boutons) {
    if (!b->clic) continue;
    if (b->doigt != e->id) {
      // Another finger that travels: a pinch or a swipe, which no button answers.
      if (std::hypot(e->x - e->x_debut, e->y - e->y_debut) > cote / 4) annuler_tout();
      return;
    }
    // Off its area the button stands up again, as a phone's does; back on it, it goes down again.
    const bool dessus = b->dans_zone(e->x, e->y, cote);
    if (!dessus) {
      relever(*b);
    } else if (!b->press && b->btype == "court") {
      if (!b->fixe()) echelle(*b, 0.8);
      b->press = true;
    }
  }
}

void Gestionnaire_Boutons::relacher(const Paquet& p) {
  test_bout = nullptr;
  auto e = p.arg(2).objet_de<moteur::EvenementToucher>();
  if (!e) return;
  const double cote = cote_doigt();
  for (const auto& b : liste_boutons) {
    if (!b->clic || b->doigt != e->id) continue;
    relever(*b);
    b->clic = false;
    // A button acts on a release inside its own area only: a finger slid away has changed its mind.
    if (b->dans_zone(e->x, e->y, cote)) test_bout = b;
  }
  // Sent after the walk: the reaction may delete any button, this one included.
  if (test_bout) {
    auto charge = liste({test_bout->fonc});
    for (const auto& a : test_bout->paramIn->elements) charge->ajouter(a);
    if (signal) signal->Set(charge);
  }
}

namespace {
// What a tap does and how the button answers the finger: positions 5 to 9 of both ways to make one.
struct Reaction_Bouton {
  std::string fonction;                    // 5: the signal sent on a tap
  ListeRef parametres;                     // 6: the arguments sent after it
  std::string type_appui;                  // 7: "court" (shrinks under the finger and clicks) or "long"
  Valeur priorite;                         // 8: a number, or "boutonfixe" for one that never shrinks
  std::vector<moteur::ObjetRef> associes;  // 9: pictures that shrink with it, one or a list
  static Reaction_Bouton lire(const Paquet& p) {
    return {p.arg(5).texte(), p.arg(6).liste(), p.arg(7).texte(), p.arg(8), objets_associes(p.arg(9))};
  }
};

// The arguments of "creer bouton", by position.
struct Creer_Bouton {
  Valeur image, x, y;  // 2, 3, 4: the picture made for it, passed on as they came
  Reaction_Bouton reaction;
  static Creer_Bouton lire(const Paquet& p) { return {p.arg(2), p.arg(3), p.arg(4), Reaction_Bouton::lire(p)}; }
};

// The arguments of "creer bouton graph", by position.
struct Creer_Bouton_Graph {
  std::shared_ptr<moteur::ObjetAffichage> objet;  // 2: the view's own picture, which the button follows
  // 3, 4: positions kept for the callers, unused: the button stands where its picture is.
  Reaction_Bouton reaction;
  static Creer_Bouton_Graph lire(const Paquet& p) {
    return {p.arg(2).objet_de<moteur::ObjetAffichage>(), Reaction_Bouton::lire(p)};
  }
};
}  // namespace

const Signaux<Gestionnaire_Boutons> Gestionnaire_Boutons::signaux{
    {"debut clic", &Gestionnaire_Boutons::presser},
    {"move clic", &Gestionnaire_Boutons::deplacer},
    {"fin de clic", &Gestionnaire_Boutons::relacher},
    {"annuler clic", &Gestionnaire_Boutons::annuler_tout},
    {"creer bouton", &Gestionnaire_Boutons::creer_bouton},
    {"creer bouton graph", &Gestionnaire_Boutons::creer_bouton_graph},
    {"supprimer bouton", &Gestionnaire_Boutons::supprimer_bouton},
    {"bloquer bouton", &Gestionnaire_Boutons::bloquer_bouton},
    {"relancer bouton", &Gestionnaire_Boutons::relancer_bouton},
    {"masquer bouton", &Gestionnaire_Boutons::masquer_bouton},
    {"montrer bouton", &Gestionnaire_Boutons::montrer_bouton},
};

void Gestionnaire_Boutons::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

void Gestionnaire_Boutons::creer_bouton(const Paquet& p) {
  const auto a = Creer_Bouton::lire(p);
  auto graph = demander({"creer graphisme", a.image, a.x, a.y, a.reaction.priorite}).objet_de<Brisquet_Affichage>();
  if (!graph) {
    erreur_sans_reponse(p.nom(), type);
    return;
  }
  const auto& r = a.reaction;
  auto b =
      std::make_shared<Brisquet_Bouton>(this, "bouton", r.fonction, r.parametres, r.type_appui, r.priorite, r.associes);
  b->graph = graph;
  b->localisation = b->localiser();
  liste_boutons.push_back(b);
  p.expediteur->get_data = b;
}

void Gestionnaire_Boutons::creer_bouton_graph(const Paquet& p) {
  const auto a = Creer_Bouton_Graph::lire(p);
  if (!a.objet) {
    erreur_sans_reponse(p.nom(), type);
    return;
  }
  const auto& r = a.reaction;
  auto b = std::make_shared<Brisquet_Bouton_Graph>(this, a.objet, r.fonction, r.parametres, r.type_appui, r.priorite,
                                                   r.associes);
  b->localisation = b->localiser();
  liste_boutons.push_back(b);
  p.expediteur->get_data = std::shared_ptr<Brisquet_Bouton>(b);
}

void Gestionnaire_Boutons::supprimer_bouton(const Paquet& p) {
  if (auto b = trouver(p.arg(2))) supprimer_bouton(b);
}

void Gestionnaire_Boutons::bloquer_bouton(const Paquet& p) {
  if (auto b = trouver(p.arg(2))) b->stop = true;
}

void Gestionnaire_Boutons::relancer_bouton(const Paquet& p) {
  if (auto b = trouver(p.arg(2))) b->stop = false;
}

void Gestionnaire_Boutons::masquer_bouton(const Paquet& p) { afficher(p.arg(2), false); }

void Gestionnaire_Boutons::montrer_bouton(const Paquet& p) { afficher(p.arg(2), true); }

void Gestionnaire_Boutons::afficher(const Valeur& bouton, bool visible) {
  if (auto b = trouver(bouton)) {
    if (auto o = b->objet()) o->visible = visible;
  }
}

void Gestionnaire_Boutons::supprimer() {
  const auto boutons = liste_boutons;
  for (const auto& b : boutons) supprimer_bouton(b);
  liste_boutons.clear();
  get_data = Valeur();
}

void Gestionnaire_Boutons::redisposer(const moteur::Disposition& d) {
  for (const auto& b : liste_boutons) {
    auto o = b->objet();
    if (!o || !b->localisation || b->localisation->taille() < 4) continue;
    // The scene moves its own children; a picture inside a group moves with the group.
    const moteur::ObjetAffichage* haut = o.get();
    while (haut->parent() != nullptr && haut->parent()->parent() != nullptr) haut = haut->parent();
    auto& l = *b->localisation;
    const double cx = (l.at(1).nombre() + l.at(3).nombre()) / 2, cy = (l.at(2).nombre() + l.at(4).nombre()) / 2;
    const double dx = d.x(cx, haut->suivi_x) - cx, dy = d.y(cy, haut->suivi_y) - cy;
    for (std::size_t i = 0; i < 4; ++i) l.elements[i] = l.elements[i].nombre() + (i % 2 == 0 ? dx : dy);
  }
}

}  // namespace tarvex
