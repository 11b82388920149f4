#include "vue_intro_ecran.hpp"

#include <algorithm>

#include "Moteur/application.hpp"
#include "Moteur/services_bureau.hpp"
#include "emailshare.hpp"
#include "fb.hpp"
#include "regisseur_manager.hpp"
#include "reglages.hpp"
#include "tools.hpp"

namespace {
bool sur_android() { return moteur::Application::instance().systeme().plateforme == "Android"; }

moteur::Scene& scene() { return moteur::Application::instance().scene(); }

void ouvrir(const std::string& reglage) {
  const std::string adresse = reglages::valeur(reglage);
  if (!adresse.empty()) moteur::Application::instance().systeme().ouvrir_adresse(adresse);
}

const char* const description_facebook = "Oribelle 20e siècle, le jeu mobile gratuit qui vous fera aimer l'histoire !";
}  // namespace

const tarvex::Signaux<Vue_Ecran_Intro> Vue_Ecran_Intro::signaux{
    {"creer ecran intro", &Vue_Ecran_Intro::ecran_intro},
    {"recup decor intro", &Vue_Ecran_Intro::recup_decor_intro},
    {"boutons devant", &Vue_Ecran_Intro::boutons_devant},
    {"boutons couic", &Vue_Ecran_Intro::boutons_couic},
    {"bouger boutons", &Vue_Ecran_Intro::bouger_boutons},
    {"bloquerBTNicone", &Vue_Ecran_Intro::bloquer},
    {"stop gigote", &Vue_Ecran_Intro::stop_gigote},
    {"facebook", &Vue_Ecran_Intro::facebook},
    {"tweeter", &Vue_Ecran_Intro::mail_support},
    {"obnew", &Vue_Ecran_Intro::ouvrir_fenetre_pub},
    {"redisposer ecran", &Vue_Ecran_Intro::placer_fenetre_pub},
};

void Vue_Ecran_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Ecran_Intro::recup_decor_intro(const tarvex::Paquet& p) { p.expediteur->get_data = decor; }

void Vue_Ecran_Intro::boutons_devant() {
  for (const auto& b : rangee()) {
    if (b) b->graph->dessus();
  }
}

void Vue_Ecran_Intro::boutons_couic() {
  for (const auto& b : rangee()) {
    if (b) envoyer({"masquer bouton", b});
  }
}

// Neither the wiggle's timers nor the window are in the lifecycle lists: they go with the view here.
void Vue_Ecran_Intro::supprimer() {
  stop_gigote();
  retirer_fenetre_pub();
  decor = nullptr;
  bouton_facebook = bouton_mail = bouton_pub = nullptr;
}

void Vue_Ecran_Intro::ecran_intro() {
  stop_gigote();
  greffon_manager->nettoyer();

  decor = demander({"creer graphisme", "Graphismes/ecran_accueil.png", tools::milieuX, tools::milieuY, 1})
              .objet_de<tarvex::Brisquet_Affichage>();
  if (decor) {
    decor->redimensionner(0.5, 0.5);
    envoyer({"graphisme derriere", decor});
    greffon_manager->liste_graphismes.push_back(decor);
  }

  auto bouton = [this](const char* image, const char* fonction, double dx) {
    auto b = demander({"creer bouton", image, tools::bord_gauche + dx, tools::bord_bas - 30, fonction, tarvex::liste(),
                       "court", 1})
                 .objet_de<tarvex::Brisquet_Bouton>();
    if (!b) return b;
    b->graph->redimensionner(0.5, 0.5);
    b->graph->graph->suivi_y = moteur::Suivi::bord_max;  // the row runs along the bottom edge
    b->localisation = b->localiser();
    greffon_manager->liste_boutons.push_back(b);
    return b;
  };
  bouton_facebook = bouton("Graphismes/fb.png", "facebook", 175);
  bouton_mail = bouton("Graphismes/mail.png", "tweeter", 230);
  bouton_pub = bouton("Graphismes/ob2.png", "obnew", 285);

  const auto pub = demander({"recuperer fichier", "boutonPub1"}).liste();
  if (!pub || pub->at(1).absent()) lancer_gigote();
}

void Vue_Ecran_Intro::lancer_gigote() {
  if (!bouton_pub) return;
  timerGigote = animations().minuteur(
      periode_gigote_ms, [this](moteur::EvenementMinuteur&) { salve_gigote(); }, 0);
}

void Vue_Ecran_Intro::salve_gigote() {
  if (!bouton_pub) return;
  timerGigote2 = animations().minuteur(
      pas_gigote_ms,
      [this](moteur::EvenementMinuteur& e) {
        if (!bouton_pub) return;
        rotation_gigote_ = -rotation_gigote_;
        std::function<void(moteur::ObjetAffichage&)> fin;
        if (e.compte == pas_par_salve) fin = [](moteur::ObjetAffichage& o) { o.rotation = 0; };
        transition_gigote_ = animations().vers(bouton_pub->graph->graph, moteur::Cible{.rotation = rotation_gigote_},
                                               pas_gigote_ms, moteur::Assouplissement::lineaire, std::move(fin));
      },
      pas_par_salve);
}

void Vue_Ecran_Intro::stop_gigote() {
  moteur::Animations::annuler(timerGigote);
  moteur::Animations::annuler(timerGigote2);
  moteur::Animations::annuler(transition_gigote_);
  timerGigote = timerGigote2 = nullptr;
  transition_gigote_ = nullptr;
  if (bouton_pub) {
    // Ticks land on frames, so a turn may still run beside the latest one: all of them stop.
    animations().annuler_transitions(bouton_pub->graph->graph.get());
    bouton_pub->graph->graph->rotation = 0;
  }
}

// The row moves left for the theme menu and answers again once it stands at its new place.
void Vue_Ecran_Intro::bouger_boutons() {
  for (const auto& b : rangee()) {
    if (!b) continue;
    const auto& g = b->graph->graph;
    animations().vers(g, moteur::Cible{.x = g->x - 120, .y = g->y}, 400, moteur::Assouplissement::lineaire,
                      [this, b](moteur::ObjetAffichage&) {
                        b->localisation = b->localiser();
                        relancer();
                      });
  }
}

void Vue_Ecran_Intro::bloquer() {
  envoyer({"bloquerBTN"});
  for (const auto& b : rangee()) {
    if (b) envoyer({"bloquer bouton", b});
  }
}

void Vue_Ecran_Intro::relancer() {
  for (const auto& b : rangee()) {
    if (b) envoyer({"relancer bouton", b});
  }
}

void Vue_Ecran_Intro::facebook() {
  if (sur_android()) {
    fb::poster_photo(
        "Je joue en ce moment a Oribelle spécial 20e siècle sur mon mobile Android et je vous le recommande !",
        description_facebook, reglages::valeur("boutique_jeu_android"));
  } else {
    ouvrir("facebook_page");
  }
}

void Vue_Ecran_Intro::mail_support() {
  // The composer's outcome is not reported to the player.
  emailshare::composeurs().mail(
      reglages::valeur("mail_support"), "A propos d'Oribelle 20e siècle",
      "Un bug ? Un commentaire ? Une suggestion ? Ecrivez-nous ici en précisant le modèle de votre mobile\n\n");
}

void Vue_Ecran_Intro::ouvrir_fenetre_pub() {
  if (fenetre_pub) return;
  stop_gigote();
  envoyer({"ecrire fichier", "boutonPub1", "ok"});  // the button never wiggles again on this device

  // W and H: the visible content area, which may reach beyond the 480 x 320 game area.
  const double W = tools::bord_droit_abs - tools::bord_gauche_abs;
  const double H = tools::bord_bas - tools::bord_haut;
  fenetre_pub = std::make_unique<Fenetre_Pub>();

  auto voile = std::make_shared<moteur::RectangleArrondi>(W, H, 0);
  voile->remplissage = moteur::Couleur::octets(0, 0, 0, 150.0 / 255.0);
  voile->x = tools::milieuX;
  voile->y = tools::milieuY;
  voile->couvre_visible = true;
  scene().inserer(voile);
  fenetre_pub->voile = voile;

  bloquer();

  auto image = std::make_shared<moteur::Image>("Graphismes/OB2 pub.png");
  image->echelle_x = image->echelle_y = 1 / 2.5;
  image->x = tools::milieuX;
  image->y = tools::milieuY;
  scene().inserer(image);
  fenetre_pub->image = image;

  auto fleche = std::make_shared<moteur::Image>("Graphismes/fleche.png");
  fleche->echelle_x = fleche->echelle_y = 1 / 1.5;
  fleche->ancre_x = fleche->ancre_y = 1;
  scene().inserer(fleche);
  fenetre_pub->fleche = fleche;

  const bool android = sur_android();
  auto telecharger = std::make_shared<moteur::Image>(android ? "Graphismes/bouton telecharger.png"
                                                             : "Graphismes/bouton telecharger ios.png");
  telecharger->echelle_x = telecharger->echelle_y = 1 / 2.2;
  telecharger->ancre_x = telecharger->ancre_y = 1;
  scene().inserer(telecharger);
  fenetre_pub->telecharger = telecharger;
  placer_fenetre_pub();

  telecharger->ecouteur_toucher =
      [objet = std::weak_ptr<moteur::ObjetAffichage>(telecharger)](const moteur::EvenementToucher& e) {
        if (auto o = objet.lock()) o->alpha = e.phase == "began" || e.phase == "moved" ? 0.5 : 1;
        return e.phase == "began" || e.phase == "moved";  // the end goes on to the tap
      };
  telecharger->ecouteur_tap = [android](const moteur::EvenementToucher&) {
    ouvrir(android ? "boutique_autre_edition_android" : "boutique_autre_edition_ios");
    return true;
  };
  fleche->ecouteur_toucher = [this](const moteur::EvenementToucher&) {
    fermer_fenetre_pub();
    return true;
  };
}

// From the visible area, at the opening and whenever the window's size changes it.
void Vue_Ecran_Intro::placer_fenetre_pub() {
  if (!fenetre_pub) return;
  // W and H: the visible content area, which may reach beyond the 480 x 320 game area.
  const double W = tools::bord_droit_abs - tools::bord_gauche_abs;
  const double H = tools::bord_bas - tools::bord_haut;
  const auto& f = *fenetre_pub;
  // Nothing else closes the window, so the arrow's corner is kept 5 units inside the visible edges: the
  // formula puts it below the screen on phones wider than 16:9, and just past the right edge at 4:3.
  f.fleche->x = std::min(480 + (H - 480) / 2 + 61, tools::bord_droit_abs - 5);
  f.fleche->y = std::min(320 + (W - 320) / 2 - 135, tools::bord_bas - 5);
  f.telecharger->x = 480 + (H - 480) / 2 - 30;
  f.telecharger->y = sur_android() ? 320 + (W - 320) / 2 - 260 : f.image->y + 30;
}

void Vue_Ecran_Intro::fermer_fenetre_pub() {
  if (!fenetre_pub) return;
  relancer();
  envoyer({"relancerBTN"});
  envoyer({"jouer son", "clic"});
  retirer_fenetre_pub();
}

void Vue_Ecran_Intro::retirer_fenetre_pub() {
  if (!fenetre_pub) return;
  for (const auto& o : {fenetre_pub->voile, fenetre_pub->image, fenetre_pub->fleche, fenetre_pub->telecharger}) {
    o->retirer();
  }
  fenetre_pub = nullptr;
}
