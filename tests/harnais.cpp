#include "harnais.hpp"

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Moteur/journal.hpp"

namespace test {

std::string dossier_temporaire(const std::string& prefixe) {
  std::string modele = (std::filesystem::temp_directory_path() / (prefixe + "-XXXXXX")).string();
  std::vector<char> tampon(modele.begin(), modele.end());
  tampon.push_back('\0');
  const char* d = ::mkdtemp(tampon.data());
  return d != nullptr ? std::string(d) : modele;
}

namespace {
void image_unie(const std::string& fichier, int w, int h, Uint32 couleur, bool cadres) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, couleur);
  // Frames of a sheet are told apart by a darker column at their left.
  for (int x = 0; cadres && x < w; x += 20) {
    SDL_Rect bande{x, 0, 2, h};
    SDL_FillRect(s, &bande, SDL_MapRGBA(s->format, 40, 40, 40, 255));
  }
  IMG_SavePNG(s, fichier.c_str());
  SDL_FreeSurface(s);
}

// The build's resources, seen through links, plus a few pictures of known sizes.
std::string ressources_avec_essais() {
  const std::string dossier = dossier_temporaire("oribelle-res");
  for (const auto& e : std::filesystem::directory_iterator(ORIBELLE_RES_DIR))
    std::filesystem::create_symlink(e.path(), std::filesystem::path(dossier) / e.path().filename());
  std::filesystem::create_directories(dossier + "/Essais");
  SDL_Surface* f = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  const Uint32 rouge = SDL_MapRGBA(f->format, 220, 30, 30, 255), bleu = SDL_MapRGBA(f->format, 30, 60, 220, 255);
  SDL_FreeSurface(f);
  image_unie(dossier + "/Essais/rect100x50.png", 100, 50, rouge, false);
  image_unie(dossier + "/Essais/feuille.png", 80, 30, bleu, true);
  return dossier;
}
}  // namespace

Harnais::Harnais(Options_Harnais o) {
  if (o.documents.empty()) {
    documents = dossier_temporaire("oribelle-docs");
    temporaire_ = true;
  } else {
    documents = o.documents;
  }
  moteur::Options opts;
  opts.sans_fenetre = true;
  opts.largeur = o.largeur;
  opts.hauteur = o.hauteur;
  if (o.images_essai) ressources_essai_ = ressources_avec_essais();
  opts.ressources = o.images_essai ? ressources_essai_ : std::string(ORIBELLE_RES_DIR);
  if (!o.ressources.empty()) opts.ressources = o.ressources;
  opts.documents = documents;
  opts.plateforme = o.plateforme;
  opts.modele = o.modele;
  auto lignes = journal_;
  moteur::journal_silencieux(std::getenv("ORIBELLE_JOURNAL") == nullptr);
  moteur::ecouter_journal([lignes](const std::string& l) { lignes->push_back(l); });
  app_ = std::make_unique<moteur::Application>(opts);
  app_->demarrer();
}

Harnais::~Harnais() {
  jeu_.reset();
  app_.reset();
  moteur::ecouter_journal(nullptr);
  std::error_code ec;
  if (temporaire_) std::filesystem::remove_all(documents, ec);
  if (!ressources_essai_.empty()) std::filesystem::remove_all(ressources_essai_, ec);
}

void Harnais::demarrer() { jeu_ = oribelle::demarrer(*app_); }

void Harnais::images(int n) {
  for (int i = 0; i < n; ++i) app_->pas();
}

void Harnais::millisecondes(double ms) { images(static_cast<int>(ms / moteur::Application::duree_image_ms + 0.999)); }

void Harnais::appuyer(double x, double y, long doigt) { app_->toucher("began", doigt, x, y); }
void Harnais::deplacer(double x, double y, long doigt) { app_->toucher("moved", doigt, x, y); }
void Harnais::relacher(double x, double y, long doigt) { app_->toucher("ended", doigt, x, y); }

void Harnais::taper(double x, double y, long doigt) {
  appuyer(x, y, doigt);
  images(2);
  relacher(x, y, doigt);
  images(1);
}

void Harnais::touche_retour() {
  app_->touche("back", "down");
  app_->touche("back", "up");
}

void Harnais::fermer_fenetre() { app_->evenement_sortie(); }

namespace {
bool visible_jusqua_la_racine(const moteur::ObjetAffichage& o) {
  for (const moteur::ObjetAffichage* p = &o; p != nullptr; p = p->parent()) {
    if (!p->visible || p->alpha <= 0) return false;
  }
  return true;
}

template <class F>
void parcourir(const moteur::ObjetRef& o, F&& f) {
  f(o);
  if (auto* g = dynamic_cast<moteur::Groupe*>(o.get())) {
    for (const auto& e : g->enfants()) parcourir(e, f);
  }
}
}  // namespace

std::vector<std::shared_ptr<moteur::Texte>> Harnais::textes(const std::string& contenu) const {
  std::vector<std::shared_ptr<moteur::Texte>> r;
  auto tout = app_->scene().enfants();
  tout.push_back(app_->scene().systeme);
  for (const auto& e : tout) {
    parcourir(e, [&](const moteur::ObjetRef& o) {
      auto t = std::dynamic_pointer_cast<moteur::Texte>(o);
      if (t && t->texte().find(contenu) != std::string::npos && visible_jusqua_la_racine(*t)) r.push_back(t);
    });
  }
  return r;
}

std::vector<std::shared_ptr<moteur::ObjetAffichage>> Harnais::images_de(const std::string& chemin) const {
  std::vector<std::shared_ptr<moteur::ObjetAffichage>> r;
  for (const auto& e : app_->scene().enfants()) {
    parcourir(e, [&](const moteur::ObjetRef& o) {
      const auto* i = dynamic_cast<const moteur::Image*>(o.get());
      const auto* s = dynamic_cast<const moteur::Sprite*>(o.get());
      const bool meme = (i != nullptr && i->chemin() == chemin) || (s != nullptr && s->feuille().chemin == chemin);
      if (meme && visible_jusqua_la_racine(*o)) r.push_back(o);
    });
  }
  return r;
}

int Harnais::lignes_contenant(const std::string& morceau) const {
  return static_cast<int>(std::count_if(journal_->begin(), journal_->end(),
                                        [&](const std::string& l) { return l.find(morceau) != std::string::npos; }));
}

std::string Harnais::capture(const std::string& nom) {
  std::filesystem::create_directories(ORIBELLE_CAPTURES_DIR);
  const std::string fichier = std::string(ORIBELLE_CAPTURES_DIR) + "/" + nom + ".png";
  app_->capture(fichier);
  return fichier;
}

std::string Harnais::lire_document(const std::string& nom) const {
  std::ifstream f(chemin_document(nom), std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool Harnais::document_existe(const std::string& nom) const { return std::filesystem::exists(chemin_document(nom)); }

void Harnais::ecrire_document(const std::string& nom, const std::string& contenu) const {
  std::ofstream f(chemin_document(nom), std::ios::binary);
  f << contenu;
}

Sonde::Sonde(std::string nom) {
  type = std::move(nom);
  tarvex::regisseur_signaux->inscription(this);
}

Sonde::~Sonde() {
  if (tarvex::regisseur_signaux != nullptr) tarvex::regisseur_signaux->resiliation(this);
}

void Sonde::recepteur(const std::string& nom, const tarvex::Paquet& paquet) {
  recus.push_back({nom, paquet.charge});
  if (reaction) reaction(nom, paquet);
}

int Sonde::compte(const std::string& nom) const {
  return static_cast<int>(std::count_if(recus.begin(), recus.end(), [&](const Recu& r) { return r.nom == nom; }));
}

std::vector<std::string> Sonde::noms() const {
  std::vector<std::string> r;
  for (const auto& x : recus) r.push_back(x.nom);
  return r;
}

}  // namespace test
