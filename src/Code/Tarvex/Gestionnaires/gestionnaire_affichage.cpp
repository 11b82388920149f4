#include "gestionnaire_affichage.hpp"

#include <algorithm>
#include <optional>

namespace tarvex {

namespace {
// The arguments of "creer graphisme", by position.
struct Creer_Graphisme {
  Valeur chemin;                        // 2: the picture's path; anything but a text makes nothing
  double x = 0, y = 0;                  // 3, 4
  Valeur priorite;                      // 5
  std::optional<int> carre_x, carre_y;  // 6, 7: a sprite sheet's cell, square when 7 is left out
  int pos1 = 1, pos_der = 1;            // 8, 9: the sheet's first and last frames
  static Creer_Graphisme lire(const Paquet& p) {
    Creer_Graphisme a{p.arg(2), p.arg(3).nombre(), p.arg(4).nombre(), p.arg(5)};
    if (p.arg(6).est_nombre()) {
      a.carre_x = p.arg(6).entier();
      a.carre_y = p.arg(7).entier(*a.carre_x);
    }
    a.pos1 = p.arg(8).entier(1);
    a.pos_der = p.arg(9).entier(1);
    return a;
  }
};

// The arguments of "config anim", by position.
struct Config_Anim {
  Valeur element;             // 2
  std::string sequence;       // 3: the animation's name
  int debut = 1, nombre = 1;  // 4, 5: its first frame and its number of frames
  double duree_ms = 1000;     // 6
  int boucles = 0;            // 7
  static Config_Anim lire(const Paquet& p) {
    return {p.arg(2),           p.arg(3).texte(),      p.arg(4).entier(1),
            p.arg(5).entier(1), p.arg(6).nombre(1000), p.arg(7).entier(0)};
  }
};
}  // namespace

Gestionnaire_Affichage::Gestionnaire_Affichage(Regisseur_Director* r) : Gestionnaire(r, "gestionnaire affichage") {}

std::shared_ptr<Brisquet_Affichage> Gestionnaire_Affichage::trouver(const Valeur& v) const {
  auto e = v.objet_de<Brisquet_Affichage>();
  if (!e) return nullptr;
  return std::find(dico_graphismes.begin(), dico_graphismes.end(), e) != dico_graphismes.end() ? e : nullptr;
}

const Signaux<Gestionnaire_Affichage> Gestionnaire_Affichage::signaux{
    {"creer graphisme", &Gestionnaire_Affichage::creer_graphisme},
    {"supprimer graphisme", &Gestionnaire_Affichage::supprimer_graphisme},
    {"immobiliser graphismes", &Gestionnaire_Affichage::immobiliser_graphismes},
    {"rendre tout mobile", &Gestionnaire_Affichage::rendre_tout_mobile},
    {"verif mobile", &Gestionnaire_Affichage::verif_mobile},
    {"localiser graphisme", &Gestionnaire_Affichage::localiser_graphisme},
    {"deplacer graphisme", &Gestionnaire_Affichage::deplacer_graphisme},
    {"positionner graphisme", &Gestionnaire_Affichage::positionner_graphisme},
    {"graphisme devant", &Gestionnaire_Affichage::graphisme_devant},
    {"graphisme derriere", &Gestionnaire_Affichage::graphisme_derriere},
    {"config anim", &Gestionnaire_Affichage::config_anim},
    {"preparer anim", &Gestionnaire_Affichage::preparer_anim},
    {"lancer anim", &Gestionnaire_Affichage::lancer_anim},
};

void Gestionnaire_Affichage::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

void Gestionnaire_Affichage::creer_graphisme(const Paquet& p) {
  const auto a = Creer_Graphisme::lire(p);
  if (!a.chemin.est_texte()) {
    erreur_sans_reponse(p.nom(), type);
    return;
  }
  auto e = std::make_shared<Brisquet_Affichage>(this, a.chemin.texte(), a.x, a.y, a.priorite, a.carre_x, a.carre_y,
                                                a.pos1, a.pos_der);
  dico_graphismes.push_back(e);
  p.expediteur->get_data = e;
}

void Gestionnaire_Affichage::supprimer_graphisme(const Paquet& p) {
  if (auto e = trouver(p.arg(2))) {
    e->supprimer();
    std::erase(dico_graphismes, e);
  }
}

void Gestionnaire_Affichage::immobiliser_graphismes() {
  stop_graph = true;
  for (const auto& e : dico_graphismes) e->immobiliser();
}

void Gestionnaire_Affichage::rendre_tout_mobile() {
  stop_graph = false;
  for (const auto& e : dico_graphismes) e->rendre_mobile();
}

void Gestionnaire_Affichage::verif_mobile(const Paquet& p) { p.expediteur->get_data = stop_graph; }

void Gestionnaire_Affichage::localiser_graphisme(const Paquet& p) {
  if (auto e = trouver(p.arg(2))) {
    p.expediteur->get_data = e->localiser();
  } else {
    erreur_sans_reponse(p.nom(), type);
  }
}

void Gestionnaire_Affichage::deplacer_graphisme(const Paquet& p) {
  if (auto e = trouver(p.arg(2)); e && !stop_graph) e->deplacer(p.arg(3).nombre(), p.arg(4).nombre());
}

void Gestionnaire_Affichage::positionner_graphisme(const Paquet& p) {
  if (auto e = trouver(p.arg(2))) e->positionner(p.arg(3).nombre(), p.arg(4).nombre());
}

void Gestionnaire_Affichage::graphisme_devant(const Paquet& p) {
  if (auto e = trouver(p.arg(2))) e->dessus();
}

void Gestionnaire_Affichage::graphisme_derriere(const Paquet& p) {
  if (auto e = trouver(p.arg(2))) e->dessous();
}

void Gestionnaire_Affichage::config_anim(const Paquet& p) {
  const auto a = Config_Anim::lire(p);
  if (auto e = trouver(a.element)) e->config_anim(a.sequence, a.debut, a.nombre, a.duree_ms, a.boucles);
}

void Gestionnaire_Affichage::preparer_anim(const Paquet& p) {
  if (auto e = trouver(p.arg(2))) e->preparer(p.arg(3).texte());
}

void Gestionnaire_Affichage::lancer_anim(const Paquet& p) {
  if (auto e = trouver(p.arg(2)); e && !stop_graph) e->animer(p.arg(3).texte());
}

void Gestionnaire_Affichage::supprimer() {
  for (const auto& e : dico_graphismes) e->supprimer();
  dico_graphismes.clear();
  get_data = Valeur();
}

}  // namespace tarvex
