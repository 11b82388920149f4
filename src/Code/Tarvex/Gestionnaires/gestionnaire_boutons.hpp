#pragma once
#include <memory>
#include <vector>

#include "brisquet_bouton.hpp"
#include "regisseur_manager.hpp"

namespace tarvex {

// Turns pictures into buttons, on the touches reported by the input service.
class Gestionnaire_Boutons : public Gestionnaire {
 public:
  explicit Gestionnaire_Boutons(Regisseur_Director* r);
  std::vector<std::shared_ptr<Brisquet_Bouton>> liste_boutons;
  std::shared_ptr<Brisquet_Bouton> test_bout;

  void recepteur(const std::string& nom, const Paquet& paquet) override;
  void supprimer() override;
  // The layout's area changed and the scene followed it: each hit area moves with its picture.
  void redisposer(const moteur::Disposition& d);

 private:
  static const Signaux<Gestionnaire_Boutons> signaux;
  std::shared_ptr<Brisquet_Bouton> trouver(const Valeur& v) const;
  void supprimer_bouton(const std::shared_ptr<Brisquet_Bouton>& b);
  void creer_bouton(const Paquet& p);
  void creer_bouton_graph(const Paquet& p);
  void supprimer_bouton(const Paquet& p);
  void bloquer_bouton(const Paquet& p);
  void relancer_bouton(const Paquet& p);
  void masquer_bouton(const Paquet& p);
  void montrer_bouton(const Paquet& p);
  void afficher(const Valeur& bouton, bool visible);
  // The button under the point: its picture's rectangle first, then the nearest finger-sized area.
  [[nodiscard]] std::shared_ptr<Brisquet_Bouton> sous_le_doigt(double x, double y) const;
  [[nodiscard]] static double cote_doigt();
  void presser(const Paquet& p);
  void deplacer(const Paquet& p);
  void relacher(const Paquet& p);
  void annuler_tout();
  static void relever(Brisquet_Bouton& b);
  static void echelle(const Brisquet_Bouton& b, double facteur);
};

}  // namespace tarvex
