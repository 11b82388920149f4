#include "manager_jeu_niveau.hpp"

#include <algorithm>

#include "tools.hpp"

namespace {

const auto& entree(int niveau) {
  const int n = std::clamp(niveau, 1, Manager_Niveau_Jeu::niveaux_configures);
  return Manager_Niveau_Jeu::seuils.at(static_cast<std::size_t>(n - 1));
}
}  // namespace

std::string Manager_Niveau_Jeu::difficulte_de_depart(int niveau) {
  const auto& e = entree(niveau);
  for (std::size_t i = 0; i < 2; ++i) {
    if (e.at(i) != 0) return Director::difficultes[i];
  }
  return Director::difficultes[2];
}

tarvex::ListeRef Manager_Niveau_Jeu::config_niveau(const std::string& mode) {
  auto config = tarvex::liste();
  if (mode == "blitz") {
    auto sequence = tarvex::liste();
    for (const char* l : sequence_blitz) sequence->ajouter(l);
    config->ajouter(sequence);
    return config;
  }
  for (const auto& e : seuils) config->ajouter(tarvex::liste({e[0], e[1], e[2]}));
  return config;
}

const tarvex::Signaux<Manager_Niveau_Jeu> Manager_Niveau_Jeu::signaux{
    {"intro niveau", &Manager_Niveau_Jeu::intro_niveau},
    {"nouveau niveau", &Manager_Niveau_Jeu::nouveau_niveau},
    {"lancer niveau", &Manager_Niveau_Jeu::lancer_niveau},
    {"recup config niveau", &Manager_Niveau_Jeu::recup_config_niveau},
};

void Manager_Niveau_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Niveau_Jeu::recup_config_niveau(const tarvex::Paquet& p) {
  p.expediteur->get_data = config_niveau(director->mode);
}

// A game whose save holds a theme is being continued; a new game always starts over a save without one.
bool Manager_Niveau_Jeu::partie_reprise() {
  const tarvex::ListeRef sauvegarde = demander({"recuperer_sauvegarde"}).liste();
  return sauvegarde && sauvegarde->at(1).est_texte() && sauvegarde->at(1).texte() == director->bdd;
}

void Manager_Niveau_Jeu::intro_niveau() {
  const std::string difficulte_sauvee = director->diffic_en_cours;
  if (director->mode == "blitz") {
    director->diffic_en_cours = "facile";
    envoyer({"lancer niveau"});
    if (actif()) envoyer({"jouer son", "tambour"});
    return;
  }
  director->diffic_en_cours = difficulte_de_depart(director->niveau);
  const int couronnes = demander({"get couronnes"}).entier(0);
  if (couronnes >= Director::gain_niveau) {
    nouveau_niveau();
    // The engine saves after its own level changes; this one would keep its reward unsaved until a question shows.
    envoyer({"sauvegarder"});
    return;
  }
  // The question that was showing comes back, options and all, only at the difficulty it was taken from.
  if (partie_reprise()) director->diffic_en_cours = difficulte_sauvee;
  bonus = "aucun";
  envoyer({"afficher niveau", bonus});
}

void Manager_Niveau_Jeu::nouveau_niveau() {
  director->niveau += 1;
  director->diffic_en_cours = difficulte_de_depart(director->niveau);
  envoyer({"relancer couronnes"});
  envoyer({"rafraichir score"});
  envoyer({"sauvegarder"});
  bonus = recompense();
  envoyer({"afficher niveau", bonus});
}

void Manager_Niveau_Jeu::lancer_niveau() { envoyer({"lancer question"}); }

std::string Manager_Niveau_Jeu::recompense() {
  struct Stock {
    const char* mot;
    int* valeur;
    int plafond;
  };
  Director& d = *director;
  const Stock stocks[4] = {{"bouton fuir", &d.nombre_fuir, Director::max_fuir},
                           {"bouton indice", &d.nombre_indice, Director::max_indice},
                           {"bouton joker", &d.nombre_joker, Director::max_joker},
                           {"vie", &d.trefles, Director::max_trefles}};
  // At or above its cap a stock wins nothing; a value above it must not keep the draw going for ever.
  if (std::all_of(std::begin(stocks), std::end(stocks), [](const Stock& s) { return *s.valeur >= s.plafond; })) {
    return "vide";
  }
  for (;;) {
    const int r = tools::randomiser(1, 100);
    const Stock& s = stocks[r <= 25 ? 0 : r <= 50 ? 1 : r <= 75 ? 2 : 3];
    if (*s.valeur >= s.plafond) continue;
    *s.valeur += 1;
    if (s.valeur == &d.trefles) envoyer({"affichage trefles", d.trefles});
    return s.mot;
  }
}
