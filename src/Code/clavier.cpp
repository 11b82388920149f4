#include "clavier.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Moteur/application.hpp"
#include "director.hpp"
#include "gestionnaire_boutons.hpp"
#include "gestionnaire_son.hpp"
#include "tools.hpp"
#include "vue_intro_ecran.hpp"

namespace oribelle {
namespace {
bool montre(const tarvex::Brisquet_Bouton& b) {
  if (b.stop || !b.localisation || b.localisation->taille() < 4) return false;
  const auto o = b.objet();
  if (!o || o->retire()) return false;
  for (const moteur::ObjetAffichage* p = o.get(); p != nullptr; p = p->parent()) {
    if (!p->visible) return false;
  }
  // An object taken out of the scene has no parent left, but the scene itself is a root.
  return true;
}

double centre_x(const tarvex::Brisquet_Bouton& b) {
  return (b.localisation->at(1).nombre() + b.localisation->at(3).nombre()) / 2;
}
double centre_y(const tarvex::Brisquet_Bouton& b) {
  return (b.localisation->at(2).nombre() + b.localisation->at(4).nombre()) / 2;
}

// The option that a key names: 1 to 4 or A to D, in reading order of the places on screen.
int rang_option(const std::string& t) {
  if (t.size() != 1) return -1;
  if (t[0] >= '1' && t[0] <= '4') return t[0] - '1';
  if (t[0] >= 'a' && t[0] <= 'd') return t[0] - 'a';
  return -1;
}
}  // namespace

Clavier::Clavier(tarvex::Regisseur_Director& regisseur) : regisseur_(regisseur) {
  moteur::Application::instance().ecouteurs_touche.emplace_back(
      [this, vivant = std::weak_ptr<bool>(vivant_)](const moteur::EvenementTouche& e) {
        if (auto v = vivant.lock(); v && *v) touche(e);
      });
}

Clavier::~Clavier() {
  *vivant_ = false;
  if (minuteur_) moteur::Animations::annuler(minuteur_);
  if (annonce_) annonce_->retirer();
}

std::shared_ptr<tarvex::Brisquet_Bouton> Clavier::bouton_pour(const std::string& touche) const {
  const auto it = regisseur_.gestionnaire.find("boutons");
  if (it == regisseur_.gestionnaire.end()) return nullptr;
  const auto& boutons = static_cast<tarvex::Gestionnaire_Boutons&>(*it->second).liste_boutons;
  auto premier = [&](auto&& accepte) -> std::shared_ptr<tarvex::Brisquet_Bouton> {
    for (const auto& b : boutons) {
      if (montre(*b) && accepte(*b)) return b;
    }
    return nullptr;
  };
  auto fonction = [&](const char* f) { return premier([f](const tarvex::Brisquet_Bouton& b) { return b.fonc == f; }); };

  if (const int rang = rang_option(touche); rang >= 0) {
    // The options of a question, or else the eras of the theme menu, stacked from the top.
    std::vector<std::shared_ptr<tarvex::Brisquet_Bouton>> options;
    for (const char* f : {"lancer reponse", "loading"}) {
      for (const auto& b : boutons) {
        if (b->fonc == f && montre(*b)) options.push_back(b);
      }
      if (!options.empty()) break;
    }
    // Rows first (a few units of slack for the true or false pair, set on a slant), then left to right.
    std::stable_sort(options.begin(), options.end(), [](const auto& a, const auto& b) {
      if (std::fabs(centre_y(*a) - centre_y(*b)) > 30) return centre_y(*a) < centre_y(*b);
      return centre_x(*a) < centre_x(*b);
    });
    return rang < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(rang)] : nullptr;
  }
  // A hint's or a joker's frame lies over the question: Space, Enter and Escape close it first.
  const bool validation = touche == "espace" || touche == "entree";
  if (validation || touche == "back") {
    for (const char* f : {"supprimer joker", "supprimer indice"}) {
      if (auto b = fonction(f)) return b;
    }
  }
  auto panneau_fin = [&] {
    return premier([](const tarvex::Brisquet_Bouton& x) { return x.fonc == "retour menu" && x.fixe(); });
  };
  if (validation) {
    // The screens that lie over the others first. The end panel is the one fixed "retour menu"; the question
    // screen's menu button is Escape's.
    if (auto b = panneau_fin()) return b;
    for (const char* f : {"effacer vue niveau", "virer reponse", "presser bouton repondre"}) {
      if (auto b = fonction(f)) return b;
    }
    // The home menu's play or continue, not its restart.
    return premier([](const tarvex::Brisquet_Bouton& b) {
      return b.fonc == "bouton_out" && b.paramIn && b.paramIn->at(1).est_texte() && b.paramIn->at(1).texte() == "jouer";
    });
  }
  if (touche == "j") return fonction("lancer joker");
  if (touche == "i") return fonction("lancer indice");
  if (touche == "f") return fonction("fuir question");
  if (touche == "m") return fonction("changer mode");
  // Escape is the back key; on a desktop its own action is the menu button of the question screen, or the end
  // panel's way back to the menus.
  if (touche == "back") {
    if (auto b = premier([](const tarvex::Brisquet_Bouton& x) { return x.fonc == "retour menu" && !x.fixe(); }))
      return b;
    return panneau_fin();
  }
  return nullptr;
}

void Clavier::taper(const tarvex::Brisquet_Bouton& b) {
  auto& app = moteur::Application::instance();
  const double x = centre_x(b), y = centre_y(b);
  app.toucher("began", doigt_clavier, x, y);
  app.toucher("ended", doigt_clavier, x, y);
}

// The other edition's window lies over every menu; its arrow is the only thing that closes it.
moteur::ObjetRef Clavier::fleche_fenetre_pub() const {
  const auto vue = regisseur_.manager.find("vue intro");
  if (vue == regisseur_.manager.end()) return nullptr;
  const auto& fenetre = static_cast<const Vue_Ecran_Intro&>(*vue->second).fenetre_pub;
  if (!fenetre || !fenetre->fleche || fenetre->fleche->retire() || !fenetre->fleche->visible) return nullptr;
  return fenetre->fleche;
}

void Clavier::touche(const moteur::EvenementTouche& e) {
  if (e.phase != "down") return;
  const bool fermeture = e.touche == "espace" || e.touche == "entree" || e.touche == "back";
  if (const auto fleche = fleche_fenetre_pub()) {
    // Nothing under the window answers while it is open, keys included.
    if (!fermeture) return;
    const moteur::Limites l = fleche->limites();
    auto& app = moteur::Application::instance();
    app.toucher("began", doigt_clavier, (l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2);
    app.toucher("ended", doigt_clavier, (l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2);
    return;
  }
  if (auto b = bouton_pour(e.touche)) {
    taper(*b);
    return;
  }
  // Escape on the theme menu goes back to the home menu, once its eras answer.
  if (const auto era = e.touche == "back" ? bouton_pour("1") : nullptr; era && era->fonc == "loading") {
    regisseur_.envoyer({"retour menu home"});
    return;
  }
  if (e.touche == "m" || e.touche == "s") {
    const auto it = regisseur_.gestionnaire.find("son");
    if (it == regisseur_.gestionnaire.end()) return;
    auto& son = static_cast<tarvex::Gestionnaire_Son&>(*it->second);
    if (e.touche == "m") {
      annoncer(son.basculer_musique() ? "Musique : oui" : "Musique : non");
    } else {
      annoncer(son.basculer_effets() ? "Bruitages : oui" : "Bruitages : non");
    }
    return;
  }
}

void Clavier::annoncer(const std::string& texte) {
  auto& app = moteur::Application::instance();
  if (minuteur_) moteur::Animations::annuler(minuteur_);
  if (annonce_) annonce_->retirer();
  const std::string police = regisseur_.director().font4;
  auto libelle = std::make_shared<moteur::Texte>(tools::UTF8(texte), police, 14, moteur::Couleur{1, 1, 1, 1});
  auto fond = std::make_shared<moteur::RectangleArrondi>(libelle->largeur() + 24, libelle->hauteur() + 10, 8);
  fond->remplissage = moteur::Couleur{0, 0, 0, 0.7};
  annonce_ = std::make_shared<moteur::Groupe>();
  annonce_->x = tools::milieuX;
  annonce_->y = tools::bord_bas - 70;  // above the bottom rows of buttons
  annonce_->inserer(fond);
  annonce_->inserer(libelle);
  app.scene().systeme->inserer(annonce_);
  minuteur_ = app.animations().minuteur(duree_annonce_ms,
                                        [this, vivant = std::weak_ptr<bool>(vivant_)](moteur::EvenementMinuteur&) {
                                          if (auto v = vivant.lock(); !v || !*v) return;
                                          if (annonce_) annonce_->retirer();
                                          annonce_.reset();
                                          minuteur_.reset();
                                        });
}

}  // namespace oribelle
