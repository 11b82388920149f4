#include "vue_jeu_reponse.hpp"

#include <algorithm>
#include <cctype>

#include "Moteur/application.hpp"
#include "ges_text.hpp"
#include "tools.hpp"

using tarvex::Brisquet_Affichage;

namespace {
const moteur::Couleur orange_bulle = moteur::Couleur::octets(253, 183, 61);
std::string nettoyer(const std::string& t) { return ges_text::accents(ges_text::parsing_reponse(t)); }
}  // namespace

const tarvex::Signaux<Vue_Reponse_Jeu> Vue_Reponse_Jeu::signaux{
    {"texte bonne reponse", &Vue_Reponse_Jeu::bonne_reponse},
    {"texte mauvaise reponse", &Vue_Reponse_Jeu::mauvaise_reponse},
    {"vue reponse", &Vue_Reponse_Jeu::vue_reponse},
    {"clic quitter reponse", &Vue_Reponse_Jeu::installer_continuer},
    {"bulle visible", &Vue_Reponse_Jeu::demasquer_bulle},
    {"virer reponse", &Vue_Reponse_Jeu::virer_reponse},
    {"fermer bonne reponse", &Vue_Reponse_Jeu::fermer_bonne_reponse},
    {"fermer mauvaise reponse", &Vue_Reponse_Jeu::fermer_mauvaise_reponse},
};

void Vue_Reponse_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Reponse_Jeu::supprimer() {
  const auto minuteurs = std::move(greffon_manager->liste_timer);
  greffon_manager->liste_timer.clear();
  for (const auto& m : minuteurs) moteur::Animations::annuler(m);
  flag_reponse.clear();
  reponse.clear();
  texte_reponse.clear();
  couleur = nullptr;
  texte_ok = texte_verdict = nullptr;
  graph_cadre = cadre_verdict = nullptr;
  graph_bulle = fleche = nullptr;
  zone_continuer = nullptr;
}

std::string Vue_Reponse_Jeu::config_reponse(const std::string& bonne) {
  std::string r = bonne;
  std::replace(r.begin(), r.end(), '+', ' ');
  return nettoyer("Erreur ! Il fallait répondre \"" + r + "\".");
}

void Vue_Reponse_Jeu::bonne_reponse(const tarvex::Paquet& p) {
  const std::string explication = p.arg(3).en_texte();
  envoyer({"perso bravo"});
  flag_reponse = "bonne";
  couleur = tarvex::liste({255, 255, 255});
  reponse = nettoyer("Bonne réponse !");
  texte_reponse = nettoyer(explication);
}

void Vue_Reponse_Jeu::mauvaise_reponse(const tarvex::Paquet& p) {
  const std::string bonne = p.arg(2).en_texte();
  const std::string explication = p.arg(3).en_texte();
  envoyer({"jouer son", "hou", 0});
  envoyer({"perso non"});
  flag_reponse = "mauvaise";
  couleur = tarvex::liste({255, 255, 255});
  reponse = config_reponse(bonne);
  texte_reponse = nettoyer(explication);
  // No crown flies after a wrong challenge answer: the screen can be left at once.
  if (director->mode != "blitz") installer_continuer();
}

void Vue_Reponse_Jeu::poser_boite(const std::string& t, double x, double y, moteur::Couleur fond) {
  auto& g = *greffon_manager;
  auto texte = ges_text::texteJustif(t, director->font1, 13, couleur, 263);
  texte->ancrer_enfants = true;
  texte->ancre_x = 0.5;
  texte->ancre_y = 0;
  texte->x = x;
  texte->y = y;
  const moteur::Limites l = texte->limites();
  auto cadre = std::make_shared<moteur::RectangleArrondi>(l.largeur() + 20, l.hauteur() + 20, 8);
  cadre->remplissage = fond;
  cadre->trait = moteur::Couleur{0, 0, 0, 1};
  cadre->epaisseur_trait = 2;
  cadre->ancre_x = 0.5;
  cadre->ancre_y = 0;
  cadre->x = x;
  cadre->y = l.yMin - 10;
  moteur::Application::instance().scene().inserer(cadre);
  texte->devant();
  g.liste_textes.push_back(cadre);
  g.liste_textes.push_back(texte);
  texte_ok = texte;
  graph_cadre = cadre;
}

void Vue_Reponse_Jeu::vue_reponse() {
  if (flag_reponse.empty()) return;  // no verdict prepared
  const double x = tools::milieuX + 50, y = tools::bord_haut + 40;
  poser_boite(reponse, x, y, moteur::Couleur{0, 0, 0, 0.7});
  texte_verdict = texte_ok;
  cadre_verdict = graph_cadre;

  couleur = tarvex::liste({0, 0, 0});
  // A question without its explanation shows the verdict alone, not an empty frame.
  if (std::all_of(texte_reponse.begin(), texte_reponse.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
    texte_ok = nullptr;
    graph_cadre = nullptr;
  } else {
    poser_boite(texte_reponse, x, y + texte_verdict->limites().hauteur() + 30, orange_bulle);
    const double gauche = graph_cadre->x - graph_cadre->w / 2, milieu = graph_cadre->y + graph_cadre->h / 2;
    graph_bulle =
        demander({"creer graphisme", "Graphismes/bulle.png", gauche + 3, milieu, 1}).objet_de<Brisquet_Affichage>();
    if (graph_bulle) {
      greffon_manager->liste_graphismes.push_back(graph_bulle);
      graph_bulle->redimensionner(0.5, 0.5);
      graph_bulle->graph->ancre_x = 1;
      graph_bulle->graph->ancre_y = 0.5;
      graph_bulle->dessus();
      graph_bulle->rendre_invisible();
    }
    texte_ok->visible = false;
    graph_cadre->visible = false;
  }

  if (director->mode == "blitz" || flag_reponse == "bonne") {
    lancer_flottante();
  } else {
    demasquer_bulle();
  }
}

// The crown or check flies to its row and the counters' view then sends "clic quitter reponse" and "bulle visible".
// Without a mark to land on it cannot fly: the screen goes on as if it had landed.
void Vue_Reponse_Jeu::lancer_flottante() {
  const bool blitz = director->mode == "blitz";
  if (!demander({blitz ? "recup check" : "recup couronne"}).absent()) {
    if (blitz) {
      envoyer({"check flottante", flag_reponse});
    } else {
      envoyer({"couronne flottante"});
    }
    return;
  }
  if (blitz) {
    envoyer({"afficher last check"});
  } else {
    envoyer({"afficher last couronne"});
    envoyer({"rafraichir score"});
  }
  envoyer({"clic quitter reponse"});
  envoyer({"bulle visible"});
}

void Vue_Reponse_Jeu::demasquer_bulle() {
  if (texte_ok) texte_ok->visible = true;
  if (graph_cadre) graph_cadre->visible = true;
  if (graph_bulle) graph_bulle->rendre_visible();
}

void Vue_Reponse_Jeu::installer_continuer() {
  if (flag_reponse.empty() || zone_continuer) return;
  auto& g = *greffon_manager;
  // The whole visible screen: on a wide phone the sides beyond the layout's 480 units take the tap too.
  auto zone = std::make_shared<moteur::RectangleArrondi>(tools::bord_droit_abs - tools::bord_gauche_abs,
                                                         tools::bord_bas - tools::bord_haut, 8);
  zone->remplissage = moteur::Couleur{0, 0, 0, 0};
  zone->ancre_x = 0;
  zone->ancre_y = 0;
  zone->x = tools::bord_gauche_abs;
  zone->y = tools::bord_haut;
  moteur::Application::instance().scene().inserer(zone);
  g.liste_textes.push_back(zone);
  zone_continuer = demander({"creer bouton graph", zone, tarvex::Valeur(), tarvex::Valeur(), "virer reponse",
                             tarvex::liste(), "court", 1})
                       .objet_de<tarvex::Brisquet_Bouton>();
  if (zone_continuer) g.liste_boutons.push_back(zone_continuer);
  fleche = demander({"creer graphisme", "Graphismes/fleche.png", tools::bord_droit - 30, tools::bord_bas - 20, 1})
               .objet_de<Brisquet_Affichage>();
  if (fleche) {
    fleche->redimensionner(0.8, 0.8);
    g.liste_graphismes.push_back(fleche);
  }
}

void Vue_Reponse_Jeu::virer_reponse() {
  if (flag_reponse.empty()) return;
  envoyer({flag_reponse == "bonne" ? "fermer bonne reponse" : "fermer mauvaise reponse"});
}

void Vue_Reponse_Jeu::fermer_bonne_reponse() {
  envoyer({"perso fin bravo"});
  envoyer({"nouvelle question"});
}

// "nouvelle question" deletes this screen and may end the game and reset the record: decide everything before it.
void Vue_Reponse_Jeu::fermer_mauvaise_reponse() {
  const bool challenge = director->mode != "blitz";
  envoyer({"stopper son", "hou"});
  envoyer({"perso fin non"});
  envoyer({"nouvelle question"});
  if (challenge) envoyer({"supprimer affichage trefles"});
}
