#include "tools.hpp"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <random>

#include "Moteur/application.hpp"
#include "brisquet_bouton.hpp"
#include "ges_text.hpp"
#include "regisseur_manager.hpp"

namespace tools {

double bord_gauche_abs = 0, bord_droit_abs = 480, bord_haut = 0, bord_bas = 320, milieuX = 240, milieuY = 160;
const std::string version = "v" ORIBELLE_VERSION;
bool balise = false;
std::string device_modele;

namespace {
std::mt19937& generateur() {
  static std::mt19937 g;
  return g;
}

// Lists are read from position 1 up to their first gap.
std::size_t longueur(const tarvex::ListeRef& l) {
  if (!l) return 0;
  std::size_t n = 0;
  while (n < l->elements.size() && !l->elements[n].absent()) ++n;
  return n;
}
}  // namespace

void disposer(double origine_x, double origine_y) {
  bord_gauche_abs = origine_x;
  bord_droit_abs = std::fabs(origine_x) + 480;
  bord_haut = origine_y;
  bord_bas = std::fabs(origine_y) + 320;
  milieuX = (bord_gauche_abs + bord_droit_abs) / 2;
  milieuY = (bord_haut + bord_bas) / 2;
}

void garder_au_centre(const tarvex::Regisseur_Manager& vue) {
  auto garder = [](moteur::ObjetAffichage* o) {
    if (o != nullptr && o->suivi_y == moteur::Suivi::proportion) o->suivi_y = moteur::Suivi::contenu;
  };
  for (const auto& t : vue.liste_textes) garder(t.get());
  for (const auto& g : vue.liste_graphismes) garder(g ? g->graph.get() : nullptr);
  for (const auto& b : vue.liste_boutons) garder(b ? b->objet().get() : nullptr);
}

void charger(double origine_x, double origine_y, const std::string& modele, unsigned graine) {
  disposer(origine_x, origine_y);
  device_modele = modele;
  generateur().seed(graine);
}

void charger() {
  auto& app = moteur::Application::instance();
  charger(app.ecran().origine_x(), app.ecran().origine_y(), app.systeme().modele,
          static_cast<unsigned>(std::time(nullptr)));
}

int randomiser(int a, int b) {
  if (b < a) return a;
  std::uniform_int_distribution<int> d(a, b);
  return d(generateur());
}

tarvex::ListeRef nettoyer(const tarvex::ListeRef& l) {
  if (l) {
    l->elements.clear();
    l->membres.clear();
  }
  return l;
}

tarvex::DicoRef nettoyer(const tarvex::DicoRef& d) {
  if (d) d->membres.clear();
  return d;
}

tarvex::ListeRef rassembler(const tarvex::ListeRef& a, const tarvex::ListeRef& b) {
  auto r = std::make_shared<tarvex::Liste>();
  for (std::size_t i = 1; i <= longueur(a); ++i) r->ajouter(a->at(i));
  for (std::size_t i = 1; i <= longueur(b); ++i) r->ajouter(b->at(i));
  return r;
}

bool inside_liste(const tarvex::ListeRef& l, const tarvex::Valeur& v) {
  for (std::size_t i = 1; i <= longueur(l); ++i) {
    if (l->at(i) == v) return true;
  }
  return false;
}

tarvex::ListeRef melanger_liste(const tarvex::ListeRef& l) {
  auto r = std::make_shared<tarvex::Liste>();
  if (!l) return r;
  const std::size_t n = longueur(l);
  l->elements.resize(n);
  for (std::size_t i = 1; i <= n; ++i) {
    const int k = randomiser(1, static_cast<int>(n + 1 - i));
    r->ajouter(l->elements[static_cast<std::size_t>(k - 1)]);
    l->elements.erase(l->elements.begin() + (k - 1));
  }
  return r;
}

tarvex::ListeRef suppr_cases_vides(const tarvex::ListeRef& l) {
  if (!l) return l;
  std::erase_if(l->elements, [](const tarvex::Valeur& v) { return v.est_texte() && v.texte().empty(); });
  return l;
}

tarvex::ListeRef suppr_doublons_nombre(const tarvex::ListeRef& l) {
  auto r = std::make_shared<tarvex::Liste>();
  for (std::size_t i = 1; i <= longueur(l); ++i) {
    const tarvex::Valeur& v = l->at(i);
    double n = 0;
    if (v.est_nombre()) {
      n = v.nombre();
    } else if (v.est_texte() && !v.texte().empty()) {
      char* fin = nullptr;
      n = std::strtod(v.texte().c_str(), &fin);
      if (fin == v.texte().c_str() || *fin != 0) continue;
    } else {
      continue;
    }
    if (!std::isfinite(n)) continue;
    if (!inside_liste(r, n)) r->ajouter(n);
  }
  return r;
}

tarvex::ListeRef strings_en_table(const std::string& texte, char separateur) {
  auto r = std::make_shared<tarvex::Liste>();
  if (texte.size() == 1) {
    r->ajouter(texte);
    return r;
  }
  std::size_t debut = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] == separateur) {
      r->ajouter(texte.substr(debut, i - debut));
      debut = i + 1;
    }
  }
  r->ajouter(texte.substr(debut));
  return r;
}

// The twin of the text functions' conversion: one implementation for both.
std::string UTF8(const std::string& texte) { return ges_text::accents(texte); }

}  // namespace tools
