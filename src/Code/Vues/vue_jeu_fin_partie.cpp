#include "vue_jeu_fin_partie.hpp"

#include "Moteur/application.hpp"
#include "flurry.hpp"
#include "ges_text.hpp"
#include "tools.hpp"

namespace {
const moteur::Couleur or_fin = moteur::Couleur::octets(253, 183, 61);

moteur::Scene& scene() { return moteur::Application::instance().scene(); }
bool android() { return moteur::Application::instance().systeme().plateforme == "Android"; }
}  // namespace

const tarvex::Signaux<Vue_Fin_Partie> Vue_Fin_Partie::signaux{
    {"ecran fin partie", &Vue_Fin_Partie::ecran_fin_partie},
};

void Vue_Fin_Partie::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

Vue_Fin_Partie::Fin Vue_Fin_Partie::Fin::lire(const tarvex::Paquet& p) {
  return {.score = p.arg(2).entier(), .precedent = p.arg(3).entier(), .toutes = p.arg(4).booleen(false)};
}

void Vue_Fin_Partie::supprimer() {
  envoyer({"stopper son", "perdu"});
  envoyer({"stopper son", "level"});
  envoyer({"supprimer fenetre partage"});
  oublier();
}

void Vue_Fin_Partie::oublier() {
  panneau = nullptr;
  titre = ligne1 = ligne2 = ligne_record = nullptr;
  icone_menu = fleche = nullptr;
  bouton = nullptr;
}

std::string Vue_Fin_Partie::commentaire_blitz(int score) {
  if (score <= 2) return "Le c\xF4t\xE9 positif, c'est qu'il y a une belle marge de progression...";
  if (score == 3) return "Vous avez pens\xE9 \xE0 prendre des cours du soir ?";
  if (score == 4) return "C'est moyen";
  if (score <= 6) return "Pas mal !";
  if (score == 7) return "Chapeau ! Quel talent !";
  return "";
}

std::string Vue_Fin_Partie::texte_partage(const std::string& cas, int score, bool pour_android) {
  const std::string jeu =
      "Oribelle Sp\xE9"
      "cial 20e Si\xE8"
      "cle pour ";
  const std::string plateforme = pour_android ? "Android" : "iOs";
  const std::string s = std::to_string(score);
  std::string t;
  if (cas == "record challenge") {
    t = "J'ai battu mon record a " + jeu + plateforme + " en passant au niveau " + s + " !";
  } else if (cas == "niveau") {
    t = "Je joue a " + jeu + plateforme + " et j'ai atteint le niveau " + s + " !";
  } else if (cas == "toutes") {
    t = "Je joue a " + jeu + plateforme + " et j'ai pass\xE9 toutes les questions !";
  } else if (cas == "record blitz") {
    t = "J'ai battu mon record a " + jeu + "mobile : " + s + " points !";
  } else {
    t = "J'ai fini une partie en blitz sur " + jeu + "mobile : " + s + " points !";
  }
  return tools::UTF8(t);
}

std::string Vue_Fin_Partie::texte_record(bool blitz, int meilleur) {
  const std::string m = std::to_string(meilleur);
  return blitz ? "Record : " + m + "/" + std::to_string(Director::nombre_questions_blitz) : "Record : niveau " + m;
}

std::shared_ptr<moteur::Texte> Vue_Fin_Partie::texte(const std::string& contenu, int taille, double dy) {
  auto t = std::make_shared<moteur::Texte>(tools::UTF8(contenu), director->font2, taille, or_fin);
  t->x = panneau->x;
  t->y = panneau->y + dy;
  scene().inserer(t);
  greffon_manager->liste_textes.push_back(t);
  return t;
}

void Vue_Fin_Partie::changer_titre(const std::string& contenu, int taille) {
  if (taille == titre->taille()) {
    titre->changer_texte(tools::UTF8(contenu));
    return;
  }
  const double dy = titre->y - panneau->y;
  std::erase(greffon_manager->liste_textes, moteur::ObjetRef(titre));
  titre->retirer();
  titre = texte(contenu, taille, dy);
}

void Vue_Fin_Partie::partager(const std::string& cas, int score) {
  envoyer({"creer fenetre partage", score, texte_partage(cas, score, android())});
}

void Vue_Fin_Partie::ecran_fin_partie(const tarvex::Paquet& paquet) {
  const Fin fin = Fin::lire(paquet);
  // A second panel replaces the first instead of stacking on it.
  greffon_manager->nettoyer();
  oublier();
  const bool blitz = director->mode == "blitz";
  envoyer({"masquer score"});
  envoyer({"supprimer couronnes"});
  flurry::logEvent((blitz ? "Fin partie blitz " : "Fin partie challenge ") + director->bdd);

  panneau = std::make_shared<moteur::RectangleArrondi>(300, blitz ? 130 : 180, 8);
  panneau->remplissage = moteur::Couleur::octets(0, 0, 0, 0.7);
  panneau->trait = or_fin;
  panneau->epaisseur_trait = 4;
  panneau->x = tools::milieuX + 50;
  panneau->y = tools::milieuY - 50;
  scene().inserer(panneau);
  greffon_manager->liste_textes.push_back(panneau);

  titre = texte("Fin de partie", 38, blitz ? -10 : -50);
  const std::string s_texte = std::to_string(fin.score);
  if (blitz) {
    commenter(fin.score);
    ligne1 = texte("Note : " + s_texte + "/" + std::to_string(Director::nombre_questions_blitz), 22, 25);
    const bool record = fin.precedent < fin.score && fin.precedent != 0;
    // A perfect round or a beaten best is a win, and sounds like one.
    envoyer({"jouer son", record || fin.score >= Director::nombre_questions_blitz ? "victoire" : "perdu"});
    if (record) {
      changer_titre("Record battu !", 38);
      partager("record blitz", fin.score);
    } else {
      partager("blitz", fin.score);
    }
  } else if (!fin.toutes) {
    ligne1 = texte("au niveau " + s_texte, 30, 0);
    ligne2 = texte("(score questions : " + std::to_string(director->nombre_total_questions) + ")", 20, 45);
    if (fin.precedent < fin.score && fin.precedent > 1) {
      changer_titre("Record battu !", 38);
      envoyer({"lancer finish", panneau});
      envoyer({"jouer son", "victoire"});
      partager("record challenge", fin.score);
    } else {
      envoyer({"jouer son", "perdu"});
      partager("niveau", fin.score);
    }
  } else {
    envoyer({"jouer son", "victoire"});
    envoyer({"effacer trefles"});
    changer_titre("M\xE9ga victoire !", 34);
    ligne1 = texte("au niveau " + s_texte, 30, 0);
    partager("toutes", fin.score);
    ligne2 = texte(
        "Toutes questions pass\xE9"
        "es !",
        20, 45);
    envoyer({"lancer finish", panneau});
  }

  const double gauche = panneau->x - panneau->w / 2, droite = panneau->x + panneau->w / 2,
               bas = panneau->y + panneau->h / 2;
  // The bottom row: the best so far on the left; on the right the arrow that says a tap goes on, and the menu.
  ligne_record = texte(texte_record(blitz, std::max(fin.score, fin.precedent)), 15, panneau->h / 2 - 14);
  ligne_record->ancre_x = 0;
  ligne_record->x = gauche + 14;
  icone_menu = demander({"creer graphisme", "Graphismes/bouton menu.png", droite - 17, bas - 15, 1})
                   .objet_de<tarvex::Brisquet_Affichage>();
  fleche = demander({"creer graphisme", "Graphismes/fleche.png", droite - 50, bas - 15, 1})
               .objet_de<tarvex::Brisquet_Affichage>();
  auto associes = tarvex::liste({titre, ligne1, ligne_record});
  for (const auto& icone : {std::pair{icone_menu, 0.2}, std::pair{fleche, 0.5}}) {
    if (!icone.first) continue;
    icone.first->redimensionner(icone.second, icone.second);
    greffon_manager->liste_graphismes.push_back(icone.first);
    associes->ajouter(icone.first->graph);
  }
  bouton = demander({"creer bouton graph", panneau, tarvex::Valeur(), tarvex::Valeur(), "retour menu", tarvex::liste(),
                     "court", "boutonfixe", associes})
               .objet_de<tarvex::Brisquet_Bouton>();
  if (bouton) greffon_manager->liste_boutons.push_back(bouton);
  tools::garder_au_centre(*greffon_manager);  // the comment's frame keeps to the top left corner
  director->relancer = true;
}

void Vue_Fin_Partie::commenter(int s) {
  const std::string c = commentaire_blitz(s);
  if (s >= Director::nombre_questions_blitz) {
    envoyer({"perso saut"});
  } else if (s >= 5) {
    envoyer({"perso bravo"});
  } else {
    envoyer({"perso doigt"});
  }
  if (c.empty()) return;

  auto bloc = ges_text::texteJustif(ges_text::accents(c), director->font1, 15, tarvex::liste({0, 0, 0}), 230);
  bloc->ancrer_enfants = true;
  bloc->ancre_x = 0;
  bloc->ancre_y = 0.5;
  bloc->x = tools::bord_gauche_abs + 16;
  bloc->y = tools::bord_haut + 60;
  bloc->suivi_x = bloc->suivi_y = moteur::Suivi::bord_min;  // the top left corner of the visible screen

  auto cadre = std::make_shared<moteur::RectangleArrondi>(bloc->largeur() + 12, bloc->hauteur() + 10, 8);
  cadre->remplissage = or_fin;
  cadre->trait = moteur::Couleur{0, 0, 0, 1};
  cadre->epaisseur_trait = 2;
  cadre->ancre_x = 0;
  cadre->ancre_y = 0.5;
  cadre->x = bloc->x - 10;
  cadre->y = bloc->y;
  cadre->suivi_x = cadre->suivi_y = moteur::Suivi::bord_min;
  scene().inserer(cadre);
  bloc->devant();  // the frame lies behind the text
  greffon_manager->liste_textes.push_back(cadre);
  greffon_manager->liste_textes.push_back(bloc);

  auto queue = demander({"creer graphisme", "Graphismes/bulle.png", 0, 0, 1}).objet_de<tarvex::Brisquet_Affichage>();
  if (!queue) return;
  queue->redimensionner(0.5, 0.5);
  queue->graph->rotation = 270;
  queue->graph->ancre_x = 1;
  queue->graph->ancre_y = 0.5;
  queue->positionner(bloc->x + 20, cadre->y + cadre->h / 2 - 4);
  queue->graph->suivi_x = queue->graph->suivi_y = moteur::Suivi::bord_min;
  queue->dessus();
  greffon_manager->liste_graphismes.push_back(queue);
}
