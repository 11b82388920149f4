#include "manager_jeu_admin.hpp"

#include <tuple>

#include "Moteur/affichage.hpp"
#include "Moteur/application.hpp"
#include "manager_base_questions.hpp"
#include "tools.hpp"

void Manager_Admin_Jeu::preparer(const Director& d, const std::string& theme) {
  auto& app = moteur::Application::instance();
  // What an earlier preparation held and no screen took goes: only one game is prepared at a time.
  moteur::Images::instance().lacher_reserve();
  Manager_Questions_Base::preparer(theme);
  // In the order the game's start and its first screens show them; the theme's own first.
  for (const char* f : {"decor", "anim_yeux", "anim_saut", "anim_non", "anim_bravo", "anim_doigt"})
    app.preparer_image("Graphismes/" + theme + "/" + f + ".png");
  for (const char* f :
       {"niveau 1", "bulle", "bouton menu", "bouton repondre", "bouton fuir", "couronne", "vie", "check", "checkred",
        "bouton indice", "bouton joker", "couronne_enorme", "check_enorme", "checkred_enorme", "croix"})
    app.preparer_image(std::string("Graphismes/") + f + ".png");
  // The level screen's and the score line's fonts at their sizes, with what they show; the questions' letters are
  // loaded at the home menu (`preparer_polices`).
  const bool blitz = d.mode == "blitz";
  const std::string chiffres = "0123456789";
  const std::tuple<const std::string*, int, std::string> textes[] = {
      {&d.font2, 60, "Niveau " + chiffres},
      {&d.font3, 59, "Niveau " + chiffres},
      {&d.font2, 35, "Vous gagnez"},
      {&d.font3, 34, "Vous gagnez"},
      {&d.font2, 16, "facile moyen difficile"},
      {&d.font3, 16, "facile moyen difficile"},
      {&d.font2, blitz ? 22 : 18, "niveau /" + chiffres},
      {&d.font3, blitz ? 43 : 35, "niveau /" + chiffres}};
  for (const auto& [police, taille, texte] : textes) app.preparer_texte(*police, taille, texte);
  // The end panel's lines, last: it comes minutes later, and measuring a size's first glyphs is its costly part.
  const std::string fin =
      "Fin de partie Record battu ! Note : niveau (score questions) Toutes pass\xC3\xA9"
      "es M\xC3\xA9ga victoire /" +
      chiffres;
  for (const int taille : {38, 34, 30, 22, 20, 15}) app.preparer_texte(d.font2, taille, fin);
}

void Manager_Admin_Jeu::preparer_polices(const Director& d) {
  // Every letter a question, its options and its explanation can show, at their sizes: the same for every era,
  // loaded while the home menu waits for the player.
  const std::string lettres =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'?!.,;:-()\"%"
      "\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xAB\xC3\xA0\xC3\xA2\xC3\xA7\xC3\xAE\xC3\xAF\xC3\xB4\xC3\xBB\xC3\xB9\xC3\xBC"
      "\xC5\x93\xC3\x89\xC3\x80";
  auto& app = moteur::Application::instance();
  const std::pair<const std::string*, int> polices[] = {{&d.font4, 19}, {&d.font4, 17}, {&d.font1, 13}};
  for (const auto& [police, taille] : polices) app.preparer_texte(*police, taille, lettres);
}

const tarvex::Signaux<Manager_Admin_Jeu> Manager_Admin_Jeu::signaux{
    {"retour menu", &Manager_Admin_Jeu::retour_menu},
    {"base de questions illisible", &Manager_Admin_Jeu::abandonner},
};

void Manager_Admin_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Admin_Jeu::demarrage_du_jeu() {
  if (!demander({"initialiser base de donnees"}).booleen()) {
    abandonner();
    return;
  }
  envoyer({"lancer manager", "moteur jeu"});
  if (director->mode == "blitz") {
    director->ouverture_blitz = true;
    director->nombre_joker = 0;
    director->nombre_indice = 0;
    director->nombre_fuir = 0;
    envoyer({"initialiser checks"});
    envoyer({"lancer manager", "checks"});
    envoyer({"afficher last check"});
  } else {
    envoyer({"initialiser trefles"});
    envoyer({"initialiser couronnes"});
    envoyer({"lancer manager", "couronnes"});
    envoyer({"lancer manager", "trefles"});
  }
  // Sorted from the record in memory: a continued game keeps the lists it was saved with.
  const auto& listes = director->liste_questions;
  bool triees = listes != nullptr;
  for (const char* d : Director::difficultes) triees = triees && listes->membre(d).est_liste();
  if (!triees && !demander({"tri questions"}).booleen()) {
    abandonner();
    return;
  }
  director->sauv_ok = true;
  envoyer({"lancer decor"});
  envoyer({"lancer perso"});
  envoyer({"perso yeux"});
  envoyer({"intro niveau"});
  // A blitz game's first question may already have found the bank unreadable and left the game.
  if (actif()) envoyer({"afficher score jeu"});
}

void Manager_Admin_Jeu::retour_menu() {
  envoyer({"sauvegarder"});
  envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
}

void Manager_Admin_Jeu::abandonner() {
  // Nothing of this game is saved, not even when the application quits: the save stays as it was.
  director->sauv_ok = false;
  moteur::Application::instance().systeme().alerte({"Oribelle", tools::UTF8(message_sans_questions), {"OK"}, {}});
  envoyer({"supprimer/remplacer manager", "admin jeu", "admin intro"});
}
