#include "vue_intro_records.hpp"

#include "Moteur/application.hpp"
#include "brisquet_bouton.hpp"
#include "manager_intro_records.hpp"

const tarvex::Signaux<Vue_Records_Intro> Vue_Records_Intro::signaux{
    {"creer textes records", &Vue_Records_Intro::creer_textes_records},
    {"afficher texte record", &Vue_Records_Intro::afficher_texte_record},
    {"detruire textes records", &Vue_Records_Intro::detruire_textes_records},
};

void Vue_Records_Intro::recepteur(const std::string& nom, const tarvex::Paquet& p) { signaux.traiter(*this, nom, p); }

void Vue_Records_Intro::supprimer() { detruire_textes_records(); }

void Vue_Records_Intro::creer_textes_records() {
  detruire_textes_records();
  auto& scene = moteur::Application::instance().scene();
  for (const char* mode : Manager_Records_Intro::modes) {
    const bool blitz = std::string(mode) == "blitz";
    const tarvex::DicoRef par_theme = director->records ? director->records->get(mode).dico() : nullptr;
    for (const char* theme : Manager_Records_Intro::themes) {
      const tarvex::ListeRef entree = par_theme ? par_theme->get(theme).liste() : nullptr;
      tarvex::Valeur meilleur = entree ? entree->at(1) : tarvex::Valeur();
      if (!meilleur.est_nombre()) meilleur = 0;
      std::string texte;
      if (blitz) {
        texte = meilleur.en_texte() + "/" + std::to_string(Director::nombre_questions_blitz);
      } else {
        // Every challenge game ends at level 1 or more: a best of 0 reads, and is kept, as 1.
        if (meilleur.nombre() == 0) {
          meilleur = 1;
          if (entree) entree->set(1, meilleur);
        }
        texte = "Vous êtes niveau " + meilleur.en_texte();
      }
      auto label = std::make_shared<moteur::Texte>(texte, director->font4, 16, moteur::Couleur::octets(0, 0, 0));
      label->visible = false;
      auto cadre = std::make_shared<moteur::RectangleArrondi>(label->largeur() + 5, label->hauteur() - 1, 3);
      cadre->epaisseur_trait = 1;
      cadre->remplissage = moteur::Couleur::octets(243, 216, 153);
      cadre->trait = moteur::Couleur::octets(233, 172, 57);
      cadre->visible = false;
      label->suivi_y = cadre->suivi_y = moteur::Suivi::bord_min;  // at a theme button, stacked from the top edge
      scene.inserer(cadre);
      scene.inserer(label);
      const std::string cle = std::string(mode) + theme;
      texte_record[cle] = label;
      liste_cadres[cle] = cadre;
    }
  }
  tables_ = true;
}

void Vue_Records_Intro::rendre_invisible(const std::string& theme) {
  for (const char* mode : Manager_Records_Intro::modes) {
    for (const char* t : Manager_Records_Intro::themes) {
      if (!theme.empty() && theme != t) continue;
      const std::string cle = std::string(mode) + t;
      if (auto it = texte_record.find(cle); it != texte_record.end()) it->second->visible = false;
      if (auto it = liste_cadres.find(cle); it != liste_cadres.end()) it->second->visible = false;
    }
  }
}

void Vue_Records_Intro::afficher_texte_record(const tarvex::Paquet& p) {
  const auto bouton = p.arg(2).objet_de<tarvex::Brisquet_Bouton>();
  const std::string theme = p.arg(3).texte();
  // A placement that comes after the labels were dropped (a theme chosen meanwhile) has nothing to place.
  if (!tables_ || !bouton || !bouton->objet()) return;
  rendre_invisible(theme);
  const std::string cle = director->mode + theme;
  const auto label = texte_record.find(cle);
  const auto cadre = liste_cadres.find(cle);
  if (label == texte_record.end() || cadre == liste_cadres.end()) return;
  const moteur::ObjetAffichage& image = *bouton->objet();
  auto& t = *label->second;
  auto& c = *cadre->second;
  // By the picture's natural size: the button is shown at half size, so the label ends 13 points inside its right
  // edge and hangs 4 points below its bottom edge.
  t.ancre_x = 1;
  t.ancre_y = 0.5;
  t.x = image.x + image.largeur() / 4 - 13;
  t.y = image.y + image.hauteur() / 4 + 4;
  t.visible = true;
  c.h = t.hauteur() - 1;
  c.w = t.largeur() + 5;
  c.ancre_x = 1;
  c.ancre_y = 0.5;
  c.x = t.x + 2;
  c.y = t.y;
  c.visible = true;
  c.devant();
  t.devant();
  // They shrink and grow with the button under the finger.
  bouton->graph_assos = {cadre->second, label->second};
}

void Vue_Records_Intro::detruire_textes_records() {
  for (auto& [cle, label] : texte_record) label->retirer();
  for (auto& [cle, cadre] : liste_cadres) cadre->retirer();
  texte_record.clear();
  liste_cadres.clear();
  tables_ = false;
}
