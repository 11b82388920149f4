#include "vue_intro_menu_themes.hpp"

#include "Moteur/application.hpp"
#include "Moteur/stockage.hpp"
#include "brisquet_affichage.hpp"
#include "brisquet_bouton.hpp"
#include "manager_intro_menu_themes.hpp"
#include "manager_jeu_admin.hpp"
#include "tools.hpp"

using moteur::Assouplissement;
using moteur::Cible;
using tarvex::Brisquet_Affichage;
using tarvex::Brisquet_Bouton;

const tarvex::Signaux<Vue_Menu_Themes_Intro> Vue_Menu_Themes_Intro::signaux{
    {"afficher menu themes", &Vue_Menu_Themes_Intro::afficher_menu_themes},
    {"afficher mode", &Vue_Menu_Themes_Intro::afficher_mode},
    {"loading", &Vue_Menu_Themes_Intro::loading},
    {"bloquerBTN", &Vue_Menu_Themes_Intro::bloquer},
    {"relancerBTN", &Vue_Menu_Themes_Intro::relancer},
};

void Vue_Menu_Themes_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Menu_Themes_Intro::preparer(const Director& d) {
  auto& app = moteur::Application::instance();
  for (const Theme& t : themes) app.preparer_image(t.image);
  for (const char* f : {"tete_cont", "fenetre mode1", "fenetre mode2", "bouton changer", "loading"})
    app.preparer_image(std::string("Graphismes/") + f + ".png");
  app.preparer_texte(d.font4, 16, "Vous etes Niveau 0123456789/");
}

void Vue_Menu_Themes_Intro::supprimer() {
  ++dessin_;
  oublier();
}

void Vue_Menu_Themes_Intro::oublier() {
  bouton_antique = bouton_medieval = bouton_moderne = bouton_contemporain = nullptr;
  tetes = {};
  fenetre_challenge = fenetre_blitz = nullptr;
  bouton_changer = nullptr;
  ouverture = false;
  boutons_bloques.clear();
}

namespace {
void echelle(const moteur::ObjetRef& o, double e) {
  o->echelle_x = e;
  o->echelle_y = e;
}
constexpr Cible demi_taille{.echelle_x = 0.5, .echelle_y = 0.5};
}  // namespace

void Vue_Menu_Themes_Intro::afficher_menu_themes() {
  // A second drawing replaces the first instead of stacking on it.
  greffon_manager->nettoyer();
  oublier();
  const int dessin = ++dessin_;
  auto& g = *greffon_manager;
  ouverture = true;
  envoyer({"creer textes records"});
  envoyer({"bouger boutons"});

  std::array<std::shared_ptr<Brisquet_Bouton>*, 4> champs = {&bouton_antique, &bouton_medieval, &bouton_moderne,
                                                             &bouton_contemporain};
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const Theme& t = themes[i];
    const double y = tools::bord_haut + t.dy;
    auto b = demander({"creer bouton", t.image, tools::bord_droit - 125, y, "loading", tarvex::liste({t.signal}),
                       "court", 1})
                 .objet_de<Brisquet_Bouton>();
    auto tete =
        demander({"creer graphisme", "Graphismes/tete_cont.png", tools::bord_droit - 230, y - (i == 3 ? 3 : 5), 1})
            .objet_de<Brisquet_Affichage>();
    if (!b || !tete) continue;
    g.liste_boutons.push_back(b);
    g.liste_graphismes.push_back(tete);
    *champs[i] = b;
    tetes[i] = tete;
    b->graph->graph->alpha = 0.95;
    b->graph->graph->suivi_y = tete->graph->suivi_y = moteur::Suivi::bord_min;  // stacked from the top edge
    echelle(b->graph->graph, 0.001);
    echelle(tete->graph, 0.001);
    std::function<void(moteur::ObjetAffichage&)> fin_bouton, fin_tete;
    if (i == 3) {
      // The hit areas were measured at full size; the grown buttons are measured again.
      fin_bouton = [this, dessin](moteur::ObjetAffichage&) {
        if (dessin != dessin_) return;
        for (const auto& bouton : boutons_themes()) {
          if (bouton) bouton->localisation = bouton->localiser();
        }
      };
    }
    if (i == 0) {
      fin_tete = [this, dessin](moteur::ObjetAffichage&) {
        if (dessin == dessin_) ouverture = false;
      };
    }
    animations().vers(b->graph->graph, demi_taille, 500, Assouplissement::lineaire, fin_bouton);
    animations().vers(tete->graph, demi_taille, 500, Assouplissement::lineaire, fin_tete);
  }

  const double fx = tools::bord_gauche + 110, fy = tools::bord_haut + 140;
  fenetre_challenge =
      demander({"creer graphisme", "Graphismes/fenetre mode1.png", fx, fy, 1}).objet_de<Brisquet_Affichage>();
  fenetre_blitz =
      demander({"creer graphisme", "Graphismes/fenetre mode2.png", fx, fy, 1}).objet_de<Brisquet_Affichage>();
  for (const auto& f : {fenetre_challenge, fenetre_blitz}) {
    if (!f) continue;
    g.liste_graphismes.push_back(f);
    f->graph->alpha = 0.95;
    f->graph->suivi_y = moteur::Suivi::bord_min;
    f->rendre_invisible();
  }
  bouton_changer = demander({"creer bouton", "Graphismes/bouton changer.png", tools::bord_gauche + 112,
                             tools::bord_haut + 223, "changer mode", tarvex::liste(), "court", 1})
                       .objet_de<Brisquet_Bouton>();
  if (bouton_changer) {
    g.liste_boutons.push_back(bouton_changer);
    bouton_changer->graph->graph->suivi_y = moteur::Suivi::bord_min;
    envoyer({"masquer bouton", bouton_changer});
  }

  afficher_mode();

  if (!fenetre_challenge || !fenetre_blitz || !bouton_changer) return;
  echelle(fenetre_challenge->graph, 0.001);
  echelle(fenetre_blitz->graph, 0.001);
  echelle(bouton_changer->graph->graph, 0.001);
  animations().vers(fenetre_challenge->graph, demi_taille, 350, Assouplissement::lineaire,
                    [this, dessin](moteur::ObjetAffichage&) {
                      if (dessin != dessin_ || !bouton_changer) return;
                      envoyer({"montrer bouton", bouton_changer});
                      envoyer({"graphisme devant", bouton_changer->graph});
                      animations().vers(bouton_changer->graph->graph, demi_taille, 10, Assouplissement::lineaire,
                                        [this, dessin](moteur::ObjetAffichage&) {
                                          if (dessin == dessin_ && bouton_changer)
                                            bouton_changer->localisation = bouton_changer->localiser();
                                        });
                    });
  animations().vers(fenetre_blitz->graph, demi_taille, 350);
}

void Vue_Menu_Themes_Intro::afficher_mode() {
  if (!fenetre_challenge || !fenetre_blitz) return;
  const bool blitz = director->mode == "blitz";
  if (blitz) {
    fenetre_blitz->rendre_visible();
    fenetre_challenge->rendre_invisible();
  } else {
    fenetre_challenge->rendre_visible();
    fenetre_blitz->rendre_invisible();
  }
  const int dessin = dessin_;
  auto placer = [this, dessin] {
    if (dessin != dessin_) return;
    const auto boutons = boutons_themes();
    for (std::size_t i = 0; i < themes.size(); ++i) {
      if (boutons[i]) envoyer({"afficher texte record", boutons[i], themes[i].cle});
    }
  };
  if (!ouverture) {
    placer();
    return;
  }
  // While the buttons grow, the labels wait for their final size.
  greffon_manager->liste_timer.push_back(
      animations().minuteur(500, [placer](moteur::EvenementMinuteur&) { placer(); }));
}

void Vue_Menu_Themes_Intro::loading(const tarvex::Paquet& p) {
  const std::string signal_theme = p.arg(2).texte();
  bool connu = false;
  for (const Theme& t : themes) connu = connu || signal_theme == t.signal;
  if (!connu) return;
  // The loading screen's second is the game's to prepare.
  if (const auto theme = Manager_Menu_Themes_Intro::cle_du_theme(signal_theme))
    Manager_Admin_Jeu::preparer(*director, *theme);
  envoyer({"detruire textes records"});
  envoyer({"boutons couic"});
  ++dessin_;
  greffon_manager->nettoyer();
  oublier();
  if (auto decor = demander({"recup decor intro"}).objet_de<Brisquet_Affichage>()) decor->graph->alpha = 0.5;
  if (auto l = demander({"creer graphisme", "Graphismes/loading.png", tools::milieuX, tools::milieuY, 1})
                   .objet_de<Brisquet_Affichage>()) {
    echelle(l->graph, 0.5);
    greffon_manager->liste_graphismes.push_back(l);
  }
  std::string lot;
  for (const Theme& t : themes) {
    if (signal_theme == t.signal) lot = t.cle;
  }
  greffon_manager->liste_timer.push_back(animations().minuteur(
      1000, [this, signal_theme, lot](moteur::EvenementMinuteur&) { lancer_quand_pret(signal_theme, lot); }));
}

// In a browser the era's pictures and questions may still be on their way: the loading screen stays until they
// are all there, so that the game never shows a missing picture or opens a missing database.
void Vue_Menu_Themes_Intro::lancer_quand_pret(const std::string& signal_theme, const std::string& lot) {
  if (moteur::Stockage::ressources_pretes(lot)) {
    envoyer({signal_theme});
    return;
  }
  greffon_manager->liste_timer.push_back(animations().minuteur(
      200, [this, signal_theme, lot](moteur::EvenementMinuteur&) { lancer_quand_pret(signal_theme, lot); }));
}

void Vue_Menu_Themes_Intro::bloquer() {
  boutons_bloques = greffon_manager->liste_boutons;
  for (const auto& b : boutons_bloques) envoyer({"bloquer bouton", b});
}

void Vue_Menu_Themes_Intro::relancer() {
  const int dessin = dessin_;
  greffon_manager->liste_timer.push_back(animations().minuteur(300, [this, dessin](moteur::EvenementMinuteur&) {
    if (dessin != dessin_) return;
    for (const auto& b : boutons_bloques) envoyer({"relancer bouton", b});
  }));
}
