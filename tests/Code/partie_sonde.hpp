#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brisquet_affichage.hpp"
#include "harnais.hpp"
#include "tools.hpp"

namespace test {

// A question record: question, right answer, hint, explanation, options 1 to 4.
inline tarvex::ListeRef record(const std::string& q, const std::string& bonne, const std::vector<std::string>& options,
                               const std::string& explication = "La raison est connue.") {
  auto r = tarvex::liste({q, bonne, "Un indice.", explication});
  for (const auto& o : options) r->ajouter(o);
  if (options.size() == 2) {
    r->ajouter("");
    r->ajouter("0");
  }
  return r;
}

// The game booted on a fresh folder, the intro gone, and a probe that plays the game engine, the aids and the
// counters: it answers the stock and mark requests and reveals the options when the answer button is pressed.
class PartieSonde {
 public:
  explicit PartieSonde(Options_Harnais o = {}) : h(std::move(o)) {
    h.demarrer();
    sonde = std::make_unique<Sonde>();
    sonde->envoyer({"supprimer manager", "admin intro"});
    Director& d = h.director();
    d.bdd = "antique";
    d.mode = "challenge";
    sonde->reaction = [this](const std::string& nom, const tarvex::Paquet& p) {
      if (nom == "get nombre fuir") {
        p.expediteur->get_data = fuir;
      } else if (nom == "get nombre indice") {
        p.expediteur->get_data = indice;
      } else if (nom == "get nombre joker") {
        p.expediteur->get_data = joker;
      } else if (nom == "presser bouton repondre") {
        reveler(p.arg(2).liste());
      } else if ((nom == "recup couronne" || nom == "recup check") && marque_posee) {
        p.expediteur->get_data = tarvex::liste({15, 13});
      }
      if (suite) suite(nom, p);
    };
  }

  // The stocks, answered to the question screen and kept in the record.
  void stocks(int f, int i, int j) {
    fuir = f;
    indice = i;
    joker = j;
    h.director().nombre_fuir = f;
    h.director().nombre_indice = i;
    h.director().nombre_joker = j;
  }

  // As the engine shows a question: the question screen and its answer button are launched, the question sent,
  // and the options revealed at once when they were showing.
  void montrer(const tarvex::ListeRef& q) {
    sonde->envoyer({"lancer manager", "questions"});
    sonde->envoyer({"afficher question", q});
    if (h.director().options_affichees) reveler(q);
    h.images(1);
  }

  void reveler(const tarvex::ListeRef& q) {
    sonde->envoyer({"virer bouton repondre"});
    sonde->envoyer({"virer bouton fuir"});
    sonde->envoyer({"afficher options", q});
  }

  // Taps the middle of the first visible text holding this piece.
  bool taper_texte(const std::string& morceau) {
    const auto t = h.textes(morceau);
    if (t.empty()) return false;
    const auto l = t[0]->limites();
    h.taper((l.xMin + l.xMax) / 2, (l.yMin + l.yMax) / 2);
    return true;
  }

  [[nodiscard]] std::vector<Sonde::Recu> recus(const std::string& nom) const {
    std::vector<Sonde::Recu> r;
    for (const auto& x : sonde->recus) {
      if (x.nom == nom) r.push_back(x);
    }
    return r;
  }
  // The names received from `depuis` on, keeping only those listed.
  [[nodiscard]] std::vector<std::string> suite_de(const std::vector<std::string>& gardes,
                                                  std::size_t depuis = 0) const {
    std::vector<std::string> r;
    for (std::size_t i = depuis; i < sonde->recus.size(); ++i) {
      const auto& n = sonde->recus[i].nom;
      if (std::find(gardes.begin(), gardes.end(), n) != gardes.end()) r.push_back(n);
    }
    return r;
  }

  Harnais h;
  std::unique_ptr<Sonde> sonde;
  int fuir = 1, indice = 1, joker = 1;
  bool marque_posee = true;
  std::function<void(const std::string&, const tarvex::Paquet&)> suite;
};

}  // namespace test

namespace test {

// The counters' rows as the game shows them at the top: crowns from the left, clovers from the right.
inline std::vector<moteur::Limites> rangees(Sonde& s, int couronnes, int trefles) {
  std::vector<moteur::Limites> r;
  auto marque = [&](const char* image, double x, double y) {
    auto m = s.demander({"creer graphisme", image, x, y, 1}).objet_de<tarvex::Brisquet_Affichage>();
    if (!m) return;
    m->redimensionner(0.5, 0.5);
    r.push_back(m->graph->limites());
  };
  for (int k = 0; k < couronnes; ++k)
    marque("Graphismes/couronne.png", tools::bord_gauche + 15 + 30 * k, tools::bord_haut + 13);
  for (int k = 0; k < trefles; ++k)
    marque("Graphismes/croix.png", tools::bord_droit - 15 - 30 * k, tools::bord_haut + 12);
  return r;
}

inline bool se_croisent(const moteur::Limites& a, const moteur::Limites& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

inline bool dedans(const moteur::Limites& petit, const moteur::Limites& grand) {
  return petit.xMin >= grand.xMin && petit.xMax <= grand.xMax && petit.yMin >= grand.yMin && petit.yMax <= grand.yMax;
}

struct Format {
  const char* nom;
  int largeur;
};

}  // namespace test
