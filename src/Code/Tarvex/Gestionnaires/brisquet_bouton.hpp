#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Moteur/affichage.hpp"
#include "brisquet_affichage.hpp"
#include "valeur.hpp"

namespace tarvex {

class Gestionnaire_Boutons;

// A button made by "creer bouton": a display element that fires a signal when tapped.
class Brisquet_Bouton : public moteur::Objet {
 public:
  Brisquet_Bouton(Gestionnaire_Boutons* service, std::string type_bouton, std::string fonction, ListeRef parametres,
                  std::string type_appui, Valeur prio, std::vector<moteur::ObjetRef> associes);
  Gestionnaire_Boutons* manager;
  std::string type;                           // "bouton" or "bouton graph"
  std::shared_ptr<Brisquet_Affichage> graph;  // "bouton" only
  std::vector<moteur::ObjetRef> graph_assos;
  std::string fonc;
  ListeRef paramIn;
  std::string btype;  // "court" or "long"
  Valeur priorite;    // a number, or "boutonfixe"
  ListeRef localisation;
  bool stop = false;
  bool clic = false;
  bool press = false;
  long doigt = 0;  // the finger that pressed it, while `clic`

  // The platform object that shrinks under the finger.
  [[nodiscard]] virtual moteur::ObjetRef objet() const { return graph ? graph->graph : nullptr; }
  virtual ListeRef localiser();
  [[nodiscard]] bool fixe() const { return priorite.est_texte() && priorite.texte() == "boutonfixe"; }
  [[nodiscard]] bool contient(double x, double y) const;
  // The hit rectangle grown about its centre to at least `cote` units each way (a finger's size); the picture keeps
  // its size.
  [[nodiscard]] moteur::Limites zone(double cote) const;
  [[nodiscard]] bool dans_zone(double x, double y, double cote) const;
};

}  // namespace tarvex
