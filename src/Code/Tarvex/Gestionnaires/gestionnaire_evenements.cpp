#include "gestionnaire_evenements.hpp"

#include <algorithm>

#include "Moteur/application.hpp"

namespace tarvex {

Gestionnaire_Evenements::Gestionnaire_Evenements(Regisseur_Director* r) : Gestionnaire(r, "gestionnaire evenements") {
  auto& app = moteur::Application::instance();
  // The platform keeps its listeners; they fall silent once the service is deleted or destroyed.
  app.ecouteurs_toucher.emplace_back([this, vivant = std::weak_ptr<bool>(ecoute_)](const moteur::EvenementToucher& e) {
    if (auto v = vivant.lock(); v && *v) toucher_ecran(e);
  });
  app.ecouteurs_touche.emplace_back([this, vivant = std::weak_ptr<bool>(ecoute_)](const moteur::EvenementTouche& e) {
    if (auto v = vivant.lock(); v && *v) touche(e);
  });
}

void Gestionnaire_Evenements::toucher_ecran(const moteur::EvenementToucher& e) {
  if (bloquer) return;
  // The event travels by reference: one shared copy per platform event.
  auto ev = std::make_shared<moteur::EvenementToucher>(e.phase, e.id, e.x, e.y);
  ev->x_debut = e.x_debut;
  ev->y_debut = e.y_debut;
  auto meme_doigt = [&](const std::shared_ptr<moteur::EvenementToucher>& t) { return t->id == ev->id; };
  if (ev->phase == "began") {
    envoyer({"debut clic", ev});
    liste_clic.push_back(ev);
  } else if (ev->phase == "moved") {
    envoyer({"move clic", ev});
    if (std::erase_if(liste_clic, meme_doigt) > 0) liste_clic.push_back(ev);
  } else if (ev->phase == "ended") {
    envoyer({"fin de clic", ev});
    std::erase_if(liste_clic, meme_doigt);
  } else if (ev->phase == "cancelled") {
    // The system took the finger back (a gesture of its own): its press must neither fire nor stay down.
    envoyer({"annuler clic", ev});
    std::erase_if(liste_clic, meme_doigt);
  }
}

void Gestionnaire_Evenements::touche(const moteur::EvenementTouche& e) {
  if (e.touche == "back") envoyer({"PROD quitter appli"});
}

void Gestionnaire_Evenements::boucle() {
  if (bloquer) return;
  const auto tenus = liste_clic;
  for (const auto& t : tenus) {
    if (t->phase == "ended") {
      envoyer({"fin de clic", t});
      std::erase(liste_clic, t);
    } else {
      envoyer({"clic", t});
    }
  }
}

const Signaux<Gestionnaire_Evenements> Gestionnaire_Evenements::signaux{
    {"bloquer touch", &Gestionnaire_Evenements::bloquer_touch},
};

void Gestionnaire_Evenements::recepteur(const std::string& nom, const Paquet& p) { signaux.traiter(*this, nom, p); }

void Gestionnaire_Evenements::bloquer_touch() { bloquer = true; }

void Gestionnaire_Evenements::supprimer() {
  *ecoute_ = false;
  liste_clic.clear();
  get_data = Valeur();
}

}  // namespace tarvex
