#include "vue_intro_menu_home.hpp"

#include "Moteur/application.hpp"
#include "Moteur/polices.hpp"
#include "regisseur_manager.hpp"
#include "tools.hpp"

namespace {
struct Lettre {
  double dx, dy;
};
// The ten letters of the title, laid along the top edge from the right edge of the game area.
constexpr Lettre lettres_titre[10] = {{400, 0},  {374, 10}, {341, 10}, {295, 13}, {245, 16},
                                      {172, 12}, {109, 17}, {84, 24},  {46, 32},  {8, 38}};
}  // namespace

const tarvex::Signaux<Vue_Menu_Home_Intro> Vue_Menu_Home_Intro::signaux{
    {"afficher menu home", &Vue_Menu_Home_Intro::afficher_menu_home},
    {"bouton_out", &Vue_Menu_Home_Intro::bouton_out},
    {"bloquerBTN", &Vue_Menu_Home_Intro::bloquer_boutons},
    {"relancerBTN", &Vue_Menu_Home_Intro::relancer_boutons},
};

void Vue_Menu_Home_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Menu_Home_Intro::bloquer_boutons() { a_chaque_bouton("bloquer bouton"); }

void Vue_Menu_Home_Intro::relancer_boutons() { a_chaque_bouton("relancer bouton"); }

void Vue_Menu_Home_Intro::a_chaque_bouton(const char* ordre) {
  const auto boutons = greffon_manager->liste_boutons;
  for (const auto& b : boutons) envoyer({ordre, b});
}

// Timers are not the plug-in's to cancel: a title falling after the menu has gone would stay on screen.
void Vue_Menu_Home_Intro::supprimer() {
  annuler_minuteurs();
  perso = titre_xx = nullptr;
}

void Vue_Menu_Home_Intro::annuler_minuteurs() {
  const auto minuteurs = std::move(greffon_manager->liste_timer);
  greffon_manager->liste_timer.clear();
  for (const auto& m : minuteurs) moteur::Animations::annuler(m);
}

void Vue_Menu_Home_Intro::afficher_menu_home(const tarvex::Paquet& p) {
  const std::string label = p.arg(2).texte();
  sortie_ = false;
  titre_xx = nullptr;
  auto image = [this](const std::string& chemin, double x, double y) {
    auto g = demander({"creer graphisme", chemin, x, y, 1}).objet_de<tarvex::Brisquet_Affichage>();
    if (g) greffon_manager->liste_graphismes.push_back(g);
    return g;
  };

  // The character rises into view from below the bottom edge, in the lower left corner.
  perso = image("Graphismes/bastiol_titre.png", tools::bord_gauche_abs - 10, tools::bord_bas + 90);
  if (perso) {
    perso->redimensionner(0.5, 0.5);
    perso->graph->ancre_x = 0;
    perso->graph->ancre_y = 1;
    perso->graph->suivi_x = moteur::Suivi::bord_min;  // the lower left corner of the visible screen
    perso->graph->suivi_y = moteur::Suivi::bord_max;
    animations().vers(perso->graph, moteur::Cible{.x = tools::bord_gauche_abs, .y = tools::bord_bas + 20},
                      duree_entree_ms);
  }

  for (int i = 0; i < 10; ++i) {
    auto lettre = image("Graphismes/titre/" + std::to_string(i + 1) + ".png", 0, 0);
    if (!lettre) continue;
    lettre->redimensionner(0.25, 0.25);
    lettre->graph->ancre_x = 1;
    lettre->graph->ancre_y = 0;
    lettre->graph->suivi_y = moteur::Suivi::bord_min;  // the title runs along the top edge
    animations().vers(
        lettre->graph,
        moteur::Cible{.x = tools::bord_droit - lettres_titre[i].dx, .y = tools::bord_haut + lettres_titre[i].dy},
        duree_entree_ms);
  }

  greffon_manager->liste_timer.push_back(animations().minuteur(
      duree_entree_ms, [this](moteur::EvenementMinuteur&) { titre_tombe(); }, 1));

  struct Bouton {
    const char* image;
    const char* action;
    double y_depart, x, y;
  };
  const double h = tools::milieuY + 45;
  const Bouton jouer{"Graphismes/bouton_jouer.png", "jouer", h + 10, tools::bord_droit - 110, h - 50};
  const Bouton continuer{"Graphismes/bouton_continuer.png", "jouer", h - 70, tools::bord_droit - 130, h - 70};
  const Bouton relancer{"Graphismes/bouton_relancer.png", "recommencer", h - 50, tools::bord_droit - 110, h};
  std::vector<Bouton> boutons;
  if (label == "continuer") {
    boutons = {continuer, relancer};
  } else {
    boutons = {jouer};
  }
  for (const auto& d : boutons) {
    auto b = demander({"creer bouton", d.image, 600, d.y_depart, "bouton_out", tarvex::liste({d.action}), "court", 1})
                 .objet_de<tarvex::Brisquet_Bouton>();
    if (!b) continue;
    b->graph->redimensionner(0.5, 0.5);
    b->localisation = b->localiser();
    greffon_manager->liste_boutons.push_back(b);
    animations().vers(b->graph->graph, moteur::Cible{.x = d.x, .y = d.y}, duree_entree_ms,
                      moteur::Assouplissement::lineaire,
                      [b](moteur::ObjetAffichage&) { b->localisation = b->localiser(); });
  }

  envoyer({"jouer son", "home", 0});
  envoyer({"boutons devant"});  // the intro's bottom row stays above the menu

  auto version =
      std::make_shared<moteur::Texte>(tools::version, moteur::Polices::police_systeme, 11, moteur::Couleur{1, 1, 1, 1});
  version->ancre_x = 0;
  version->ancre_y = 0;
  version->x = 0;
  version->y = tools::bord_bas - 13;
  version->suivi_y = moteur::Suivi::bord_max;
  moteur::Application::instance().scene().inserer(version);
  greffon_manager->liste_textes.push_back(version);
}

// "titre XX" drops in front of everything, then shakes and rests tilted.
void Vue_Menu_Home_Intro::titre_tombe() {
  if (!actif()) return;
  titre_xx = demander({"creer graphisme", "Graphismes/titre XX.png", tools::milieuX - 20, tools::milieuY - 670, 1})
                 .objet_de<tarvex::Brisquet_Affichage>();
  if (!titre_xx) return;
  greffon_manager->liste_graphismes.push_back(titre_xx);
  titre_xx->redimensionner(0.8, 0.8);
  titre_xx->dessus();
  const auto graph = titre_xx->graph;
  animations().vers(graph, moteur::Cible{.x = tools::milieuX - 5, .y = tools::milieuY - 75}, chute_titre_ms,
                    moteur::Assouplissement::lineaire, [this, graph](moteur::ObjetAffichage&) {
                      if (!actif()) return;
                      auto angle = std::make_shared<double>(angle_secousse);
                      greffon_manager->liste_timer.push_back(animations().minuteur(
                          pas_secousse_ms,
                          [graph, angle](moteur::EvenementMinuteur&) {
                            *angle = -*angle;
                            animations().vers(graph, moteur::Cible{.rotation = *angle}, pas_secousse_ms);
                          },
                          pas_secousse));
                    });
}

void Vue_Menu_Home_Intro::bouton_out(const tarvex::Paquet& p) {
  if (sortie_) return;
  sortie_ = true;
  const std::string action = p.arg(2).texte();
  envoyer({"bloquerBTNicone"});
  for (const auto& g : greffon_manager->liste_graphismes) {
    if (g == perso) {
      animations().vers(g->graph, moteur::Cible{.x = -300, .y = 600}, 900);
    } else {
      animations().vers(g->graph, moteur::Cible{.x = 240, .y = -300}, 2000);
    }
  }
  auto envoye = std::make_shared<bool>(false);
  const auto boutons = greffon_manager->liste_boutons;
  for (const auto& b : boutons) {
    envoyer({"bloquer bouton", b});
    animations().vers(b->graph->graph, moteur::Cible{.x = 630, .y = b->graph->graph->y}, duree_entree_ms,
                      moteur::Assouplissement::lineaire, [this, envoye, action](moteur::ObjetAffichage&) {
                        if (*envoye) return;
                        *envoye = true;
                        envoyer({action});  // its answer deletes this view, whatever still moves
                      });
  }
}
