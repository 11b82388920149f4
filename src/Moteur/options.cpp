#include "Moteur/options.hpp"

#include <string>

namespace moteur {

bool lire_dimension(const std::string& texte, int& n) {
  if (texte.empty() || texte.size() > 5 || texte[0] == '0') return false;
  for (const char c : texte) {
    if (c < '0' || c > '9') return false;
  }
  n = std::stoi(texte);
  return true;
}

Options Options::lire(int argc, const char* const* argv) {
  Options o;
  // Each refusal names the option and what it accepts.
  auto valeur = [&](int& i, const std::string& nom, const char* attendu) -> std::string {
    if (i + 1 >= argc || argv[i + 1][0] == 0) {
      o.erreur = nom + " attend " + attendu;
      if (i + 1 < argc) ++i;
      return "";
    }
    return argv[++i];
  };
  for (int i = 1; i < argc && o.erreur.empty(); ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      o.aide = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.sans_fenetre = true;
    } else if (a == "--frames") {
      static constexpr const char* attendu = "un nombre d'images de 0 a 100000000";
      const std::string v = valeur(i, a, attendu);
      if (!o.erreur.empty()) break;
      const bool chiffres = v.size() <= 9 && v.find_first_not_of("0123456789") == std::string::npos;
      if (!chiffres || std::stol(v) > 100000000) {
        o.erreur = a + " attend " + attendu;
      } else {
        o.images = std::stol(v);
      }
    } else if (a == "--screenshot") {
      o.capture = valeur(i, a, "un nom de fichier PNG");
    } else if (a == "--window") {
      static constexpr const char* attendu = "une taille LARGEURxHAUTEUR de 48x32 a 10000x10000, par exemple 960x640";
      const std::string v = valeur(i, a, attendu);
      if (!o.erreur.empty()) break;
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !lire_dimension(v.substr(0, x), w) || !lire_dimension(v.substr(x + 1), h) ||
          w < 48 || h < 32 || w > 10000 || h > 10000) {
        o.erreur = a + " attend " + attendu;
      } else {
        o.largeur = w;
        o.hauteur = h;
        o.taille_donnee = true;
      }
    } else if (a == "--resources") {
      o.ressources = valeur(i, a, "un dossier");
    } else if (a == "--documents") {
      o.documents = valeur(i, a, "un dossier");
    } else if (a == "--platform") {
      static constexpr const char* attendu = "\"Android\" ou \"iPhone OS\"";
      o.plateforme = valeur(i, a, attendu);
      if (o.erreur.empty() && o.plateforme != "Android" && o.plateforme != "iPhone OS")
        o.erreur = a + " attend " + attendu;
    } else if (a == "--model") {
      o.modele = valeur(i, a, "un nom de modele");
    } else if (a == "--push-token") {
      o.jeton_push = valeur(i, a, "un jeton");
    } else if (a == "--notification") {
      o.notification = valeur(i, a, "un texte");
    } else {
      o.erreur = "option inconnue : " + a;
    }
  }
  return o;
}

std::string Options::texte_aide() {
  return "Utilisation : oribelle [options]\n"
         "  --help                 cette aide\n"
         "  --version              la version du jeu\n"
         "  --window LxH           taille de la fenetre en pixels (sinon la derniere, 960x640 au depart)\n"
         "  --headless             sans fenetre : l'horloge avance d'une image (1/60 s) par pas\n"
         "  --frames N             joue N images puis quitte comme a la fermeture de la fenetre\n"
         "                         (sans fenetre et sans --frames : 60 images)\n"
         "  --screenshot FICHIER   ecrit la derniere image dessinee en PNG\n"
         "  --resources DOSSIER    dossier des ressources (images, sons, polices, bases)\n"
         "  --documents DOSSIER    dossier prive des documents (sauvegarde, fichiers)\n"
         "  --platform NOM         plateforme simulee : \"Android\" ou \"iPhone OS\"\n"
         "  --model NOM            modele d'appareil simule (par exemple iPad)\n"
         "  --push-token JETON     simule l'enregistrement aux notifications avec ce jeton\n"
         "  --notification TEXTE   simule une notification a l'ouverture\n"
         "Touches :\n"
         "  1 a 4 (ou A a D)       les options d'une question, les epoques du menu\n"
         "  Espace ou Entree       le bouton principal : jouer, continuer, repondre, fermer une bulle ou un panneau\n"
         "  Echap                  retour : ferme une bulle ou une fenetre, du menu des epoques a l'accueil,\n"
         "                         d'une question au menu ; en plein ecran, quitte le plein ecran\n"
         "  J joker, I indice, F fuir\n"
         "  M                      le mode sur le menu des epoques, ailleurs la musique\n"
         "  S bruitages, F11 plein ecran\n";
}

}  // namespace moteur
