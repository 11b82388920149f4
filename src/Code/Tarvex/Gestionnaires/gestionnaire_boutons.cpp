#include "gestionnaire_boutons.hpp"

#include <algorithm>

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
std::vector<moteur::ObjetRef> associes(const Valeur& v) {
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

void Gestionnaire_Boutons::presser(const Paquet& p) {
  auto e = p.arg(2).objet_de<moteur::EvenementToucher>();
  if (!e) return;
  std::shared_ptr<Brisquet_Bouton> trouve;
  for (const auto& b : liste_boutons) {
    if (!b->stop && b->contient(e->x, e->y)) {
      trouve = b;
      break;
    }
  }
  if (!trouve) {
    envoyer({"clic hors bouton", p.arg(2)});
    for (const auto& b : liste_boutons) b->clic = false;
    return;
  }
  trouve->clic = true;
  if (trouve->btype == "court") {
    envoyer({"jouer son", "clic"});
    // A second finger on a pressed button does not shrink it again: one release restores it.
    if (!trouve->fixe() && !trouve->press) echelle(*trouve, 0.8);
    trouve->press = true;
  }
}

void Gestionnaire_Boutons::relacher() {
  test_bout = nullptr;
  for (const auto& b : liste_boutons) {
    if (!b->clic) continue;
    if (b->press && !b->fixe()) {
      echelle(*b, 1.25);
      b->press = false;
    }
    test_bout = b;
  }
  for (const auto& b : liste_boutons) b->clic = false;
  // Sent after the walk: the reaction may delete any button, this one included.
  if (test_bout) {
    auto charge = liste({test_bout->fonc});
    for (const auto& a : test_bout->paramIn->elements) charge->ajouter(a);
    if (signal) signal->Set(charge);
  }
}

void Gestionnaire_Boutons::recepteur(const std::string& nom, const Paquet& p) {
  if (nom == "debut clic") {
    presser(p);
  } else if (nom == "fin de clic") {
    relacher();
  } else if (nom == "creer bouton") {
    auto graph = demander({"creer graphisme", p.arg(2), p.arg(3), p.arg(4), p.arg(8)}).objet_de<Brisquet_Affichage>();
    if (!graph) {
      erreur_sans_reponse(nom, type);
      return;
    }
    auto b = std::make_shared<Brisquet_Bouton>(this, "bouton", p.arg(5).texte(), p.arg(6).liste(), p.arg(7).texte(),
                                               p.arg(8), associes(p.arg(9)));
    b->graph = graph;
    b->localisation = b->localiser();
    liste_boutons.push_back(b);
    p.expediteur->get_data = b;
  } else if (nom == "creer bouton graph") {
    auto o = p.arg(2).objet_de<moteur::ObjetAffichage>();
    if (!o) {
      erreur_sans_reponse(nom, type);
      return;
    }
    auto b = std::make_shared<Brisquet_Bouton_Graph>(this, o, p.arg(5).texte(), p.arg(6).liste(), p.arg(7).texte(),
                                                     p.arg(8), associes(p.arg(9)));
    b->localisation = b->localiser();
    liste_boutons.push_back(b);
    p.expediteur->get_data = std::shared_ptr<Brisquet_Bouton>(b);
  } else if (nom == "supprimer bouton") {
    if (auto b = trouver(p.arg(2))) supprimer_bouton(b);
  } else if (nom == "supprimer tous boutons") {
    const auto boutons = liste_boutons;
    for (const auto& b : boutons) supprimer_bouton(b);
  } else if (nom == "bloquer bouton") {
    if (auto b = trouver(p.arg(2))) b->stop = true;
  } else if (nom == "relancer bouton") {
    if (auto b = trouver(p.arg(2))) b->stop = false;
  } else if (nom == "masquer bouton" || nom == "montrer bouton") {
    if (auto b = trouver(p.arg(2))) {
      if (auto o = b->objet()) o->visible = nom == "montrer bouton";
    }
  } else if (nom == "localiser bouton") {
    auto b = trouver(p.arg(2));
    ListeRef l;
    if (b && b->graph) l = demander({"localiser graphisme", b->graph}).liste();
    if (l) {
      p.expediteur->get_data = l;
    } else {
      erreur_sans_reponse(nom, type);
    }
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
