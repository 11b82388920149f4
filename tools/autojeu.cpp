// The self-playing player: plays the real game through taps and checks what a player relies on.
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Moteur/verrou.hpp"
#include "joueur/joueur.hpp"

namespace {

const char* const aide =
    "oribelle_autojeu : joue seul au jeu, par des touches, et verifie ce dont un joueur depend.\n"
    "  --resources DIR   ressources du jeu (par defaut celles de la construction)\n"
    "  --documents DIR   dossier des documents (par defaut un dossier temporaire, efface a la fin)\n"
    "  --parties N       nombre de parties a finir (10)\n"
    "  --graine S        graine de tous les choix, pour rejouer une partie (1)\n"
    "  --justes P        part de bonnes reponses visee, de 0 a 1 (0.6)\n"
    "  --window WxH      joue dans une fenetre de cette taille\n"
    "  --journal         recopie le journal du jeu sur la sortie d'erreur\n";

volatile std::sig_atomic_t arret_demande = 0;

// Stops between two steps, so the game is quit as a player quits it and the temporary folder goes.
extern "C" void demander_arret(int /*signal*/) { arret_demande = 1; }

bool nombre(const std::string& t, double& v) {
  try {
    std::size_t fin = 0;
    v = std::stod(t, &fin);
    return fin == t.size();
  } catch (...) {
    return false;
  }
}

bool entier(const std::string& t, unsigned long long& v) {
  if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 19) return false;
  v = std::stoull(t);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  autojeu::Reglages r;
  r.ressources = ORIBELLE_RES_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string o = argv[i];
    if (o == "--help") {
      std::fputs(aide, stdout);
      return 0;
    }
    if (o == "--journal") {
      r.journal = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "oribelle_autojeu : %s attend une valeur (voir --help)\n", o.c_str());
      return 2;
    }
    const std::string v = argv[++i];
    double x = 0;
    unsigned long long n = 0;
    bool bon = true;
    if (o == "--resources") {
      r.ressources = v;
    } else if (o == "--documents") {
      r.documents = v;
    } else if (o == "--parties") {
      bon = entier(v, n) && n <= 1000000;
      r.parties = static_cast<int>(n);
    } else if (o == "--graine") {
      bon = entier(v, n);
      r.graine = n;
    } else if (o == "--justes") {
      bon = nombre(v, x) && x >= 0 && x <= 1;
      r.justes = x;
    } else if (o == "--window") {
      int w = 0, h = 0;
      char fin = 0;
      bon = std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &fin) == 2 && w >= 160 && h >= 100 && w <= 8192 && h <= 8192;
      r.fenetre = true;
      r.largeur = w;
      r.hauteur = h;
    } else {
      std::fprintf(stderr, "oribelle_autojeu : option inconnue %s (voir --help)\n", o.c_str());
      return 2;
    }
    if (!bon) {
      std::fprintf(stderr, "oribelle_autojeu : valeur invalide pour %s : %s (voir --help)\n", o.c_str(), v.c_str());
      return 2;
    }
  }
  bool temporaire = false;
  if (r.documents.empty()) {
    std::string modele = (std::filesystem::temp_directory_path() / "oribelle-autojeu-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
      std::fprintf(stderr, "oribelle_autojeu : dossier temporaire impossible\n");
      return 2;
    }
    r.documents = modele;
    temporaire = true;
  } else {
    std::error_code ec;
    std::filesystem::create_directories(r.documents, ec);
  }

  // It plays the real game: one copy per documents folder, as the game itself.
  if (!moteur::Verrou::prendre(r.documents)) {
    std::fprintf(stderr, "oribelle_autojeu : une autre copie du jeu est ouverte sur %s\n", r.documents.c_str());
    return 4;
  }
  const auto graine = r.graine;
  r.arret = &arret_demande;
  struct sigaction action {};
  action.sa_handler = demander_arret;
  sigemptyset(&action.sa_mask);
  for (const int s : {SIGTERM, SIGINT}) ::sigaction(s, &action, nullptr);
  autojeu::Joueur joueur(r);
  const std::string faute = joueur.jouer([&](const autojeu::Resultat& p) {
    std::printf("partie %d : %s %s, resultat %d, %d questions\n", joueur.parties_jouees(), p.theme.c_str(),
                p.mode.c_str(), p.resultat, p.questions);
    std::fflush(stdout);
  });
  const auto& g = joueur.gestes();
  auto n = [&](const char* s) { return g.count(s) != 0 ? g.at(s) : 0; };
  std::printf("%ld questions, %d jokers, %d indices, %d fuites, %d retours aux menus, %d redemarrages\n",
              joueur.questions_vues(), n("lancer joker"), n("lancer indice"), n("fuir question"), n("retour menu"),
              joueur.redemarrages());
  if (joueur.arrete()) std::printf("arret demande\n");
  std::printf("%d parties, %d fautes\n", joueur.parties_jouees(), faute.empty() ? 0 : 1);
  if (!faute.empty())
    std::fprintf(stderr, "oribelle_autojeu : FAUTE : %s (graine %llu)\n", faute.c_str(),
                 static_cast<unsigned long long>(graine));
  std::fflush(stdout);
  joueur.quitter();
  if (temporaire) {
    std::error_code ec;
    std::filesystem::remove_all(r.documents, ec);
  }
  return faute.empty() ? 0 : 1;
}
