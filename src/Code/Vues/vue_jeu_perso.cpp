#include "vue_jeu_perso.hpp"

#include <vector>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "tools.hpp"

using moteur::Sequence;

namespace {

struct Planche {
  const char* fichier;
  int images;
  std::vector<Sequence> sequences;  // the first one is shown when the sprite is made
};

Sequence une_fois(const char* nom, std::vector<int> images, double duree_ms) {
  return {.nom = nom, .duree_ms = duree_ms, .boucles = 1, .images = std::move(images)};
}
Sequence rebond(const char* nom, std::vector<int> images, double duree_ms, int boucles) {
  return {.nom = nom, .duree_ms = duree_ms, .boucles = boucles, .direction = "bounce", .images = std::move(images)};
}

const Planche& planche(Vue_Perso_Jeu::Geste g) {
  static const std::array<Planche, 5> planches = {{
      {"/anim_yeux.png",
       9,
       {une_fois("fixe", {2}, 150), une_fois("ecarquille", {1}, 150), une_fois("regard droite", {3}, 150),
        une_fois("regard haut", {5}, 150), rebond("cligne", {2, 6, 7, 8, 9}, 150, 1)}},
      {"/anim_bravo.png",
       5,
       {une_fois("prepare clap", {1, 2, 3}, 150), rebond("clap", {3, 4, 5}, 170, 6),
        une_fois("fin clap", {3, 2, 1}, 150)}},
      {"/anim_non.png",
       8,
       {une_fois("prepare non", {1, 2, 3, 4, 5}, 150), rebond("non", {6, 7, 8}, 150, 4),
        une_fois("fin non", {5, 4, 3, 2, 1}, 150)}},
      {"/anim_doigt.png", 4, {une_fois("prepare doigt", {1, 2, 3, 4}, 200)}},
      {"/anim_saut.png",
       7,
       {une_fois("saut", {1, 2, 3, 4, 5, 6, 7}, 150), une_fois("retombe", {7, 6, 5, 4, 3, 2, 1}, 100)}},
  }};
  return planches.at(static_cast<std::size_t>(g));
}

// The three sequences of a gesture that ends by itself.
struct Enchainement {
  const char* prepare;
  const char* milieu;
  const char* fin;
};
Enchainement enchainement(Vue_Perso_Jeu::Geste g) {
  if (g == Vue_Perso_Jeu::bravo) return {"prepare clap", "clap", "fin clap"};
  return {"prepare non", "non", "fin non"};
}

constexpr const char* regards[5] = {"fixe", "ecarquille", "regard droite", "regard haut", "cligne"};
constexpr double periode_yeux_ms = 3000;
constexpr double periode_saut_ms = 1300;

moteur::Scene& scene() { return moteur::Application::instance().scene(); }

}  // namespace

bool Vue_Perso_Jeu::theme_connu(const std::string& t) { return Director::theme_connu(t); }

const tarvex::Signaux<Vue_Perso_Jeu> Vue_Perso_Jeu::signaux{
    {"lancer perso", &Vue_Perso_Jeu::lancer_perso}, {"redisposer ecran", &Vue_Perso_Jeu::redisposer},
    {"perso yeux", &Vue_Perso_Jeu::lancer_yeux},    {"perso fin yeux", &Vue_Perso_Jeu::fin_yeux},
    {"perso bravo", &Vue_Perso_Jeu::applaudir},     {"perso non", &Vue_Perso_Jeu::dire_non},
    {"perso fin bravo", &Vue_Perso_Jeu::fin_bravo}, {"perso fin non", &Vue_Perso_Jeu::fin_non},
    {"perso doigt", &Vue_Perso_Jeu::pointer},       {"perso fin doigt", &Vue_Perso_Jeu::fin_doigt},
    {"perso saut", &Vue_Perso_Jeu::sauter},         {"perso fin saut", &Vue_Perso_Jeu::arreter_saut},
};

void Vue_Perso_Jeu::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

// The sprites on screen have followed the corner; those made later stand at the new one.
void Vue_Perso_Jeu::redisposer() {
  x = tools::bord_gauche_abs + 55;
  y = tools::bord_bas - 100;
}

void Vue_Perso_Jeu::arreter_saut() {
  if (timer_saut || perso_saut) fin_saut(true);
}

std::shared_ptr<moteur::Sprite>& Vue_Perso_Jeu::sprite(Geste g) {
  switch (g) {
    case yeux:
      return perso_yeux;
    case bravo:
      return perso_bravo;
    case non:
      return perso_non;
    case doigt:
      return perso_doigt;
    case saut:
      break;
  }
  return perso_saut;
}

// Null when the theme's sheet cannot be read (the image loader has said so).
std::shared_ptr<moteur::Sprite> Vue_Perso_Jeu::creer_sprite(Geste g) {
  const Planche& p = planche(g);
  auto feuille = std::make_shared<moteur::FeuilleSprites>();
  feuille->chemin = "Graphismes/" + theme + p.fichier;
  feuille->largeur_image = 200;
  feuille->hauteur_image = 275;
  feuille->nombre_images = p.images;
  int w = 0, h = 0;
  if (!theme_connu(theme) || !moteur::Images::instance().taille(feuille->chemin, w, h)) return nullptr;
  auto s = std::make_shared<moteur::Sprite>(feuille, p.sequences);
  s->x = x;
  s->y = y;
  s->suivi_x = moteur::Suivi::bord_min;  // the lower left corner of the visible screen
  s->suivi_y = moteur::Suivi::bord_max;
  s->echelle_x = s->echelle_y = echelle;
  scene().inserer(s);
  return s;
}

void Vue_Perso_Jeu::retirer(Geste g) {
  auto& s = sprite(g);
  if (!s) return;
  animations().annuler_transitions(s.get());
  s->retirer();
  s = nullptr;
}

void Vue_Perso_Jeu::lancer_perso() {
  arreter_tout();
  theme = director->bdd;
  if (!theme_connu(theme)) moteur::journal("ERREUR TARVEX : vue perso : theme inconnu *" + theme + "*, pas de perso");
  x = tools::bord_gauche_abs + 55;
  y = tools::bord_bas - 100;
  greffon_manager->nettoyer();
  planches = {};
  for (const Geste g : {yeux, bravo, non, doigt, saut}) {
    sprite(g) = creer_sprite(g);
    if (!sprite(g)) continue;
    sprite(g)->visible = false;
    planches.at(static_cast<std::size_t>(g)) =
        moteur::Images::instance().prendre("Graphismes/" + theme + planche(g).fichier);
  }
}

void Vue_Perso_Jeu::lancer_yeux() {
  fin_yeux();
  perso_yeux = creer_sprite(yeux);
  if (!perso_yeux) return;
  perso_yeux->visible = true;  // on frame 2, the first of "fixe"
  timer_yeux = animations().minuteur(
      periode_yeux_ms,
      [this](moteur::EvenementMinuteur&) {
        if (!perso_yeux) return;
        perso_yeux->choisir_sequence(regards[tools::randomiser(1, 5) - 1]);
        perso_yeux->jouer();  // the last frame stays until the next firing
      },
      0);
}

void Vue_Perso_Jeu::fin_yeux() {
  moteur::Animations::annuler(timer_yeux);
  timer_yeux = nullptr;
  retirer(yeux);
}

void Vue_Perso_Jeu::applaudir_ou_non(Geste g) {
  if (g == bravo) envoyer({"jouer son", "bravo", 0});
  fin_yeux();
  retirer(g);
  auto s = creer_sprite(g);
  sprite(g) = s;
  if (!s) {
    lancer_yeux();
    return;
  }
  const Enchainement e = enchainement(g);
  s->visible = true;
  s->choisir_sequence(e.prepare);
  s->jouer();
  std::weak_ptr<moteur::Sprite> faible = s;
  s->ecouteur_sprite = [this, g, e, faible](const std::string& phase) {
    auto ici = faible.lock();
    if (phase != "ended" || !ici || ici != sprite(g)) return;
    const std::string fini = ici->sequence();
    if (fini == e.prepare) {
      ici->choisir_sequence(e.milieu);
      ici->jouer();
    } else if (fini == e.milieu) {
      ici->choisir_sequence(e.fin);
      ici->jouer();
    } else {
      retirer(g);  // the frame loop still holds the sprite until its listener returns
      lancer_yeux();
    }
  };
}

void Vue_Perso_Jeu::fin_geste(Geste g) {
  retirer(g);
  lancer_yeux();
}

void Vue_Perso_Jeu::applaudir() { applaudir_ou_non(bravo); }
void Vue_Perso_Jeu::dire_non() { applaudir_ou_non(non); }
void Vue_Perso_Jeu::fin_bravo() { fin_geste(bravo); }
void Vue_Perso_Jeu::fin_non() { fin_geste(non); }
void Vue_Perso_Jeu::fin_doigt() { fin_geste(doigt); }

void Vue_Perso_Jeu::pointer() {
  fin_yeux();
  retirer(doigt);
  perso_doigt = creer_sprite(doigt);
  if (!perso_doigt) {
    lancer_yeux();
    return;
  }
  perso_doigt->visible = true;
  perso_doigt->choisir_sequence("prepare doigt");
  perso_doigt->jouer();
}

void Vue_Perso_Jeu::sauter() {
  if (timer_saut || perso_saut) fin_saut(true);
  fin_yeux();
  perso_saut = creer_sprite(saut);
  if (!perso_saut) {
    lancer_yeux();
    return;
  }
  un_saut();
  timer_saut = animations().minuteur(
      periode_saut_ms, [this](moteur::EvenementMinuteur&) { un_saut(); }, 0);
}

void Vue_Perso_Jeu::un_saut() {
  auto s = perso_saut;
  if (!s) return;
  s->visible = true;
  s->choisir_sequence("saut");
  s->jouer();
  using moteur::Assouplissement;
  const auto angle = static_cast<double>(tools::randomiser(0, 15));
  std::weak_ptr<moteur::Sprite> faible = s;
  transitions_saut[0] = animations().vers(s, {.rotation = angle}, 100, Assouplissement::exponentiel_sortie);
  transitions_saut[1] = animations().vers(
      s, {.y = tools::bord_haut + sommet_saut}, 600, Assouplissement::exponentiel_sortie,
      [this, faible](moteur::ObjetAffichage&) {
        auto haut = faible.lock();
        if (!haut || haut != perso_saut) return;
        transitions_saut[2] = animations().vers(haut, {.rotation = 0}, 600, Assouplissement::exponentiel_entree);
        transitions_saut[3] = animations().vers(haut, {.y = y}, 600, Assouplissement::exponentiel_entree,
                                                [this, faible](moteur::ObjetAffichage&) {
                                                  auto bas = faible.lock();
                                                  if (!bas || bas != perso_saut) return;
                                                  bas->choisir_sequence("retombe");
                                                  bas->jouer();
                                                });
      });
}

void Vue_Perso_Jeu::fin_saut(bool relancer_yeux) {
  moteur::Animations::annuler(timer_saut);
  timer_saut = nullptr;
  if (perso_saut) {
    perso_saut->y = y;
    perso_saut->rotation = 0;
  }
  for (auto& t : transitions_saut) {
    moteur::Animations::annuler(t);
    t = nullptr;
  }
  retirer(saut);
  if (relancer_yeux) lancer_yeux();
}

void Vue_Perso_Jeu::arreter_tout() {
  retirer(bravo);
  retirer(non);
  retirer(doigt);
  fin_saut(false);
  fin_yeux();
}

// Nothing of the character stays on screen and no timer or transition of it fires later.
void Vue_Perso_Jeu::supprimer() {
  arreter_tout();
  planches = {};
}
