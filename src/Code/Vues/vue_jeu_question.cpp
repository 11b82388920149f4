#include "vue_jeu_question.hpp"

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "ges_text.hpp"
#include "tools.hpp"

using tarvex::Brisquet_Bouton;
using tarvex::ListeRef;
using tarvex::Valeur;

namespace {
const moteur::Couleur gris_option = moteur::Couleur::octets(190, 190, 190);

bool meme_question(const ListeRef& a, const ListeRef& b) {
  if (!a || !b) return false;
  if (a == b) return true;
  if (a->taille() != b->taille()) return false;
  for (std::size_t i = 1; i <= a->taille(); ++i) {
    if (!(a->at(i) == b->at(i))) return false;
  }
  return true;
}

std::shared_ptr<moteur::Texte> ligne_centree(const std::string& texte, const std::string& police, double x, double y) {
  auto t = std::make_shared<moteur::Texte>(ges_text::accents(texte), police, 17, moteur::Couleur{1, 1, 1, 1});
  t->ancre_x = 0.5;
  t->ancre_y = 0.5;
  t->x = x;
  t->y = y;
  moteur::Application::instance().scene().inserer(t);
  return t;
}
}  // namespace

moteur::Couleur Vue_Question_Jeu::couleur_difficulte(const std::string& diffic) {
  if (diffic == "facile") return moteur::Couleur::octets(0, 255, 0);
  if (diffic == "moyen") return moteur::Couleur::octets(245, 230, 100);
  return moteur::Couleur::octets(255, 0, 0);
}

const tarvex::Signaux<Vue_Question_Jeu> Vue_Question_Jeu::signaux{
    {"afficher question", &Vue_Question_Jeu::afficher_question},
    {"afficher options", &Vue_Question_Jeu::afficher_options},
    {"recup taille question", &Vue_Question_Jeu::recup_taille_question},
};

void Vue_Question_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Vue_Question_Jeu::recup_taille_question(const tarvex::Paquet& p) { p.expediteur->get_data = taille_question; }

void Vue_Question_Jeu::supprimer() { oublier(); }

// A relaunched screen lays out whatever record comes, the same one included (a resumed game).
void Vue_Question_Jeu::oublier() {
  options_posees_ = nullptr;
  texte_question = nullptr;
  cadre_question = nullptr;
  bouton_menu = nullptr;
  boutons_options.clear();
}

void Vue_Question_Jeu::afficher_question(const tarvex::Paquet& p) {
  const ListeRef q = p.arg(2).liste();
  if (!q || !q->at(1).est_texte()) {
    moteur::journal("ERREUR : afficher question sans question");
    return;
  }
  // A second question on the same screen replaces the first.
  greffon_manager->nettoyer();
  oublier();
  auto& g = *greffon_manager;
  envoyer({"perso yeux"});

  const std::string diffic = director->diffic_en_cours;
  const moteur::Couleur couleur = couleur_difficulte(diffic);
  taille_bulle = tools::bord_droit - 50;
  texte_question = ges_text::texteJustif(ges_text::accents(q->at(1).texte() + " "), director->font4, taille_police,
                                         tarvex::liste({255, 255, 255}), taille_bulle);
  texte_question->ancrer_enfants = true;
  texte_question->ancre_x = 0.5;
  texte_question->ancre_y = 0;
  texte_question->x = tools::milieuX;
  texte_question->y = tools::bord_haut + 44;
  texte_question->suivi_y = moteur::Suivi::bord_min;  // the question hangs from the top edge
  const moteur::Limites lt = texte_question->limites();

  cadre_question = std::make_shared<moteur::RectangleArrondi>(lt.largeur() + 40, lt.hauteur() + 20, 10);
  cadre_question->remplissage = moteur::Couleur{0, 0, 0, 0.8};
  cadre_question->trait = couleur;
  cadre_question->epaisseur_trait = 1;
  cadre_question->ancre_x = 0.5;
  cadre_question->ancre_y = 0;
  cadre_question->x = tools::milieuX;
  cadre_question->y = lt.yMin - 10;
  cadre_question->suivi_y = moteur::Suivi::bord_min;
  moteur::Application::instance().scene().inserer(cadre_question);
  texte_question->devant();
  g.liste_textes.push_back(cadre_question);
  g.liste_textes.push_back(texte_question);

  question = q;
  taille_question = cadre_question->h + 30;
  largeur_question = cadre_question->w;
  position_bout_cadre = tools::milieuX + largeur_question / 2;

  // The difficulty word sits as a tab over the frame's top-left border, outlined by its shadow font.
  const double tab_x = tools::milieuX - largeur_question / 2 + 25, tab_y = tools::bord_haut + 24;
  auto mot = std::make_shared<moteur::Texte>(diffic, director->font2, 16, couleur);
  auto contour = std::make_shared<moteur::Texte>(diffic, director->font3, 16, moteur::Couleur{0, 0, 0, 1});
  contour->echelle_x = contour->echelle_y = 15.7 / 16;  // sizes are whole units
  for (const auto& t : {mot, contour}) {
    t->ancre_x = 0;
    t->ancre_y = 0;
    t->x = tab_x;
    t->y = tab_y;
    t->suivi_y = moteur::Suivi::bord_min;
    moteur::Application::instance().scene().inserer(t);
    g.liste_textes.push_back(t);
  }

  if (demander({"get nombre fuir"}).nombre() > 0) envoyer({"afficher bouton fuir"});
  // With no flee left the answer button presses itself here and the options are laid out at once.
  envoyer({"afficher bouton repondre", q});
  if (!actif()) return;
  creer_bouton_menu();
  envoyer({"rafraichir score"});
}

void Vue_Question_Jeu::creer_bouton_menu() {
  bouton_menu = demander({"creer bouton", "Graphismes/bouton menu.png", tools::bord_droit - 15, tools::bord_bas - 15,
                          "retour menu", tarvex::liste(), "court", 1})
                    .objet_de<Brisquet_Bouton>();
  if (!bouton_menu) return;
  bouton_menu->graph->redimensionner(0.25, 0.25);
  bouton_menu->graph->graph->suivi_y = moteur::Suivi::bord_max;  // the lower right corner
  bouton_menu->localisation = bouton_menu->localiser();
  greffon_manager->liste_boutons.push_back(bouton_menu);
}

void Vue_Question_Jeu::afficher_options(const tarvex::Paquet& p) {
  const ListeRef q = p.arg(2).liste();
  if (!q) {
    moteur::journal("ERREUR : afficher options sans question");
    return;
  }
  if (meme_question(q, options_posees_)) return;
  options_posees_ = q;
  director->options_affichees = true;

  const Valeur& bonne = q->at(2);
  if (demander({"get nombre indice"}).nombre() > 0) envoyer({"afficher bouton indice", bonne});
  if (demander({"get nombre joker"}).nombre() > 0) envoyer({"afficher bouton joker", bonne});
  if (!actif()) return;

  // Only the menu button, or none yet, may stand before the options.
  if (greffon_manager->liste_boutons.size() >= 2) return;
  const Valeur& explication = q->at(4);
  auto option = [&](std::size_t position, double x, double y) {
    creer_option(q->at(position).en_texte(), bonne, explication, x, y);
  };
  if (q->at(8).en_texte() == "0") {
    option(5, 110, taille_question + 10);
    option(6, position_bout_cadre - 190, taille_question + 70);
    return;
  }
  const bool ipad = tools::device_modele == "iPad";
  const double gauche = tools::bord_gauche + (ipad ? 106 : 119), droite = tools::bord_gauche + (ipad ? 285 : 300);
  option(5, gauche, tools::milieuY - 40);
  option(6, droite, tools::milieuY - 40);
  option(7, gauche, tools::milieuY + 20);
  option(8, droite, tools::milieuY + 20);
}

void Vue_Question_Jeu::creer_option(const std::string& texte, const Valeur& bonne, const Valeur& explication, double x,
                                    double y) {
  auto& g = *greffon_manager;
  auto& scene = moteur::Application::instance().scene();
  // Placed by its centre so that the press shrinks it around its text; its top-left corner is (x, y).
  auto cadre = std::make_shared<moteur::RectangleArrondi>(176, 50, 10);
  cadre->remplissage = moteur::Couleur{0, 0, 0, 0.8};
  cadre->trait = gris_option;
  cadre->epaisseur_trait = 1;
  cadre->x = x + 88;
  cadre->y = y + 25;
  cadre->suivi_y = moteur::Suivi::contenu;  // the options keep to the centre
  scene.inserer(cadre);
  g.liste_textes.push_back(cadre);

  const std::size_t plus = texte.find('+');
  const std::string police = director->font4;
  std::vector<moteur::ObjetRef> lignes;
  if (plus == std::string::npos) {
    lignes.push_back(ligne_centree(texte, police, cadre->x, cadre->y));
  } else {
    lignes.push_back(ligne_centree(texte.substr(0, plus), police, cadre->x, cadre->y - 12));
    lignes.push_back(ligne_centree(texte.substr(plus + 1), police, cadre->x, cadre->y + 8));
  }
  auto associes = tarvex::liste();
  for (const auto& l : lignes) {
    l->suivi_y = moteur::Suivi::contenu;
    g.liste_textes.push_back(l);
    associes->ajouter(l);
  }

  auto b = demander({"creer bouton graph", cadre, Valeur(), Valeur(), "lancer reponse",
                     tarvex::liste({texte, bonne, explication}), "court", 1, associes})
               .objet_de<Brisquet_Bouton>();
  if (b) {
    g.liste_boutons.push_back(b);
    boutons_options.push_back(b);
  }
  for (const auto& l : lignes) l->devant();
}
