#include "etat_web.hpp"

#include "boutons_visibles.hpp"
#include "gestionnaire_boutons.hpp"
#include "manager_jeu_moteur.hpp"

namespace oribelle {
namespace {
bool visible_jusqua_la_racine(const moteur::ObjetAffichage& o) {
  for (const moteur::ObjetAffichage* p = &o; p != nullptr; p = p->parent()) {
    if (!p->visible || p->alpha <= 0) return false;
  }
  return true;
}

void textes(const moteur::ObjetRef& o, nlohmann::json& sortie) {
  if (const auto* t = dynamic_cast<const moteur::Texte*>(o.get()); t != nullptr && visible_jusqua_la_racine(*t))
    sortie.push_back(t->texte());
  if (const auto* g = dynamic_cast<const moteur::Groupe*>(o.get())) {
    for (const auto& e : g->enfants()) textes(e, sortie);
  }
}

// Read as "get reponse" answers it, without a signal.
std::string reponse_juste(tarvex::Regisseur_Director& regisseur) {
  const auto it = regisseur.manager.find("moteur jeu");
  if (it == regisseur.manager.end() || !it->second->actif()) return {};
  const auto& moteur_jeu = static_cast<const Manager_Moteur_Jeu&>(*it->second);
  if (!moteur_jeu.question) return {};
  const auto& juste = moteur_jeu.question->at(2);
  return juste.est_texte() ? juste.texte() : std::string();
}
}  // namespace

nlohmann::json etat_page(moteur::Application& app, tarvex::Regisseur_Director& regisseur, const Cadre_Page& cadre,
                         double temps_image_ms) {
  const moteur::Ecran& ecran = app.ecran();
  const double sx = cadre.largeur / ecran.largeur_px(), sy = cadre.hauteur / ecran.hauteur_px();
  nlohmann::json boutons = nlohmann::json::array();
  if (const auto it = regisseur.gestionnaire.find("boutons"); it != regisseur.gestionnaire.end()) {
    for (const auto& b : tarvex::boutons_visibles(static_cast<const tarvex::Gestionnaire_Boutons&>(*it->second))) {
      boutons.push_back({{"signal", b.signal},
                         {"parametre", b.parametre},
                         {"ferme", tarvex::signaux_joueur::ferme_un_ecran(b.signal)},
                         {"x", cadre.gauche + ecran.vers_px_x(b.x) * sx},
                         {"y", cadre.haut + ecran.vers_px_y(b.y) * sy}});
    }
  }
  // The players' one list of signals, so that the browser's player writes none of its own.
  nlohmann::json signaux = nlohmann::json::object();
  for (const auto& [role, signal] : tarvex::signaux_joueur::tous) signaux[role] = signal;
  nlohmann::json vus = nlohmann::json::array();
  for (const auto& e : app.scene().enfants()) textes(e, vus);
  textes(app.scene().systeme, vus);
  // Content units to CSS pixels: x = repere[0] + repere[1] * u, y = repere[2] + repere[3] * v.
  const nlohmann::json repere = {cadre.gauche + ecran.vers_px_x(0) * sx, ecran.echelle() * sx,
                                 cadre.haut + ecran.vers_px_y(0) * sy, ecran.echelle() * sy};
  // Sounds the browser decoded ahead of their play, and those the mixer read on the spot.
  const nlohmann::json sons = {{"decodes_en_avance", app.audio().decodes_en_avance},
                               {"lus_sur_place", app.audio().lus_sur_place}};
  return {{"images", app.images_dessinees()},
          {"repere", repere},
          {"temps_ms", app.temps_ms()},
          {"plateforme", app.systeme().plateforme},
          {"boutons", boutons},
          {"signaux", signaux},
          {"textes", vus},
          {"reponse_juste", reponse_juste(regisseur)},
          {"temps_image_ms", temps_image_ms},
          {"sons", sons}};
}

}  // namespace oribelle
