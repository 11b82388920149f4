#include "brisquet_bouton.hpp"

#include <algorithm>

namespace tarvex {

Brisquet_Bouton::Brisquet_Bouton(Gestionnaire_Boutons* service, std::string type_bouton, std::string fonction,
                                 ListeRef parametres, std::string type_appui, Valeur prio,
                                 std::vector<moteur::ObjetRef> associes)
    : manager(service),
      type(std::move(type_bouton)),
      graph_assos(std::move(associes)),
      fonc(std::move(fonction)),
      paramIn(parametres ? std::move(parametres) : liste()),
      btype(std::move(type_appui)),
      priorite(std::move(prio)) {}

ListeRef Brisquet_Bouton::localiser() { return graph ? graph->localiser() : liste({0, 0, 0, 0}); }

bool Brisquet_Bouton::contient(double x, double y) const {
  if (!localisation || localisation->taille() < 4) return false;
  return localisation->at(1).nombre() <= x && x <= localisation->at(3).nombre() && localisation->at(2).nombre() <= y &&
         y <= localisation->at(4).nombre();
}

moteur::Limites Brisquet_Bouton::zone(double cote) const {
  if (!localisation || localisation->taille() < 4) return {};
  moteur::Limites l{localisation->at(1).nombre(), localisation->at(2).nombre(), localisation->at(3).nombre(),
                    localisation->at(4).nombre()};
  const double dx = std::max(0.0, cote - l.largeur()) / 2, dy = std::max(0.0, cote - l.hauteur()) / 2;
  return {l.xMin - dx, l.yMin - dy, l.xMax + dx, l.yMax + dy};
}

bool Brisquet_Bouton::dans_zone(double x, double y, double cote) const {
  if (!localisation || localisation->taille() < 4) return false;
  const moteur::Limites l = zone(cote);
  return l.xMin <= x && x <= l.xMax && l.yMin <= y && y <= l.yMax;
}

}  // namespace tarvex
