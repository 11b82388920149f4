#include "vue_partage.hpp"

#include <sstream>
#include <vector>

#include "Moteur/application.hpp"
#include "Moteur/polices.hpp"
#include "emailshare.hpp"
#include "fb.hpp"
#include "reglages.hpp"
#include "tools.hpp"
#include "tw.hpp"

namespace {
bool android() { return moteur::Application::instance().systeme().plateforme == "Android"; }

const moteur::Couleur or_partage = moteur::Couleur::octets(253, 183, 61);

// Lines broken at spaces to fit the width, each centred in it; the group's origin is the box's top left.
std::shared_ptr<moteur::Groupe> paragraphe_centre(const std::string& texte, const std::string& police, int taille,
                                                  moteur::Couleur couleur, double largeur) {
  std::vector<std::string> lignes;
  std::istringstream mots(texte);
  std::string mot, ligne;
  while (mots >> mot) {
    const std::string essai = ligne.empty() ? mot : ligne + " " + mot;
    if (!ligne.empty() && moteur::Polices::instance().mesurer(police, taille, essai).first > largeur) {
      lignes.push_back(ligne);
      ligne = mot;
    } else {
      ligne = essai;
    }
  }
  if (!ligne.empty()) lignes.push_back(ligne);
  auto groupe = std::make_shared<moteur::Groupe>();
  double y = 0;
  for (const auto& l : lignes) {
    auto t = std::make_shared<moteur::Texte>(l, police, taille, couleur);
    t->ancre_x = 0.5;
    t->ancre_y = 0;
    t->x = largeur / 2;
    t->y = y;
    y += t->hauteur();
    groupe->inserer(t);
  }
  return groupe;
}
}  // namespace

std::string Vue_Partage::texte_tweet(const std::string& m) {
  return m + " " + reglages::valeur("lien_court") + "  #Oribelle";
}

const tarvex::Signaux<Vue_Partage> Vue_Partage::signaux{
    {"creer fenetre partage", &Vue_Partage::creer_fenetre_partage},
    {"supprimer fenetre partage", &Vue_Partage::supprimer_fenetre_partage},
};

void Vue_Partage::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

// The end-of-game view closes the window before the game goes; this only keeps a missed close from leaving it.
void Vue_Partage::supprimer() { supprimer_fenetre_partage(); }

void Vue_Partage::creer_fenetre_partage(const tarvex::Paquet& p) {
  supprimer_fenetre_partage();
  message = p.arg(3).texte();  // argument 2, the score, is already in the message
  auto& scene = moteur::Application::instance().scene();

  cadre = std::make_shared<moteur::RectangleArrondi>(345, 80, 8);
  cadre->remplissage = moteur::Couleur::octets(0, 0, 0, 0.7);
  cadre->trait = or_partage;
  cadre->epaisseur_trait = 4;
  cadre->x = tools::milieuX + 50;
  cadre->y = tools::bord_bas - 50;
  scene.inserer(cadre);
  const double gauche = cadre->x - cadre->w / 2, droite = cadre->x + cadre->w / 2, haut = cadre->y - cadre->h / 2;

  auto icone = [&scene, haut](const char* chemin, double x) {
    auto i = std::make_shared<moteur::Image>(chemin);
    i->ancre_x = 0;
    i->ancre_y = 0;
    i->echelle_x = i->echelle_y = 0.75;
    i->x = x;
    i->y = haut;
    scene.inserer(i);
    return i;
  };
  icone_gauche = icone(android() ? "Graphismes/fb.png" : "Graphismes/twitter.png", gauche + 2);
  icone_mail = icone("Graphismes/mailauto.png", droite - 80);

  texte = paragraphe_centre(android() ? "faites découvrir Oribelle à vos amis via Facebook ou par email"
                                      : "faites découvrir Oribelle à vos amis via Twitter ou par email",
                            director->font2, 14, or_partage, 200);
  texte->x = icone_gauche->x + icone_gauche->largeur() * icone_gauche->echelle_x / 2 + 32;
  texte->y = cadre->y - texte->hauteur() / 2;
  scene.inserer(texte);
  // The band keeps to the bottom edge when the window's size changes.
  cadre->suivi_y = icone_gauche->suivi_y = icone_mail->suivi_y = texte->suivi_y = moteur::Suivi::bord_max;

  // Plain pictures with tap handlers, not buttons: no click, no shrink, untouched by "bloquerBTN". The touch goes
  // on to the input service, which saw it begin.
  icone_gauche->ecouteur_tap = [this](const moteur::EvenementToucher&) {
    toucher_gauche();
    return false;
  };
  icone_mail->ecouteur_tap = [](const moteur::EvenementToucher&) {
    emailshare::poster_mail();
    return false;
  };
}

void Vue_Partage::toucher_gauche() {
  if (android()) {
    fb::poster_photo(message, description, reglages::valeur("boutique_jeu_android"));
    return;
  }
  const std::string tweet = texte_tweet(message);
  envoyer({"supprimer fenetre partage"});
  tw::lancerTweet(tweet);
}

void Vue_Partage::supprimer_fenetre_partage() {
  if (!cadre) return;
  for (const moteur::ObjetRef& o : {moteur::ObjetRef(cadre), moteur::ObjetRef(texte), moteur::ObjetRef(icone_gauche),
                                    moteur::ObjetRef(icone_mail)}) {
    if (o) o->retirer();
  }
  cadre = nullptr;
  texte = nullptr;
  icone_gauche = icone_mail = nullptr;
}
