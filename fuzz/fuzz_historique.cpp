// The question history files: words read by the files service, then the filtering that builds a game's lists.
#include "commun.hpp"
#include "director.hpp"
#include "gestionnaire_fichiers.hpp"
#include "manager_jeu_questions.hpp"
#include "signal_manager.hpp"

namespace {
constexpr int questions_par_base = 100;

// Stands for the question bank: every database holds the same number of rows.
class Compteur : public tarvex::Client {
 public:
  Compteur() {
    type = "base questions";
    tarvex::regisseur_signaux->inscription(this);
  }
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override {
    if (nom == "nombre entrees bdd") p.expediteur->get_data = questions_par_base;
  }
};

// The services a sort needs, on a bus of their own; the director and the files service answer as in the game.
struct Monde {
  tarvex::Signal_Manager bus;
  fuzz::Documents documents;
  std::unique_ptr<tarvex::Gestionnaire_Fichiers> fichiers;
  std::unique_ptr<Director> director;
  std::unique_ptr<Compteur> compteur;
  std::unique_ptr<Manager_Questions_Jeu> questions;
  Monde() {
    tarvex::regisseur_signaux = &bus;
    fichiers = std::make_unique<tarvex::Gestionnaire_Fichiers>(nullptr);
    director = std::make_unique<Director>(nullptr);
    compteur = std::make_unique<Compteur>();
    questions = std::make_unique<Manager_Questions_Jeu>(director.get());
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  static Monde monde;
  const std::string contenu = fuzz::texte(donnees, taille);
  const std::string chemin = monde.documents.poser("questions_perim_antique_facile", contenu);
  const tarvex::ListeRef mots = tarvex::Gestionnaire_Fichiers::lire_mots(chemin);
  if (!mots) std::abort();

  // The same words as the flee history of another difficulty, then the sort of the three lists.
  monde.documents.ecrire("questions_fuir_antique_moyen", contenu);
  monde.director->bdd = "antique";
  monde.director->liste_questions = nullptr;
  monde.questions->tri_questions();
  // Whatever the history holds, each list names every question of its base once.
  for (const char* diffic : {"facile", "moyen", "difficile"}) {
    const tarvex::ListeRef liste = monde.director->liste_questions->membres[diffic].liste();
    if (!liste || liste->taille() != static_cast<std::size_t>(questions_par_base)) std::abort();
    std::vector<char> vus(questions_par_base + 1, 0);
    for (const auto& e : liste->elements) {
      const int id = e.entier(0);
      if (id < 1 || id > questions_par_base || vus[static_cast<std::size_t>(id)] != 0) std::abort();
      vus[static_cast<std::size_t>(id)] = 1;
    }
  }

  // Written back and read again, the same words come back, one empty word more for the final space. A lone
  // space reads as itself, on purpose: nothing to compare then.
  const std::string ecrit = tarvex::Gestionnaire_Fichiers::mots(mots);
  if (ecrit.size() <= 1 || contenu == " ") return 0;
  const tarvex::ListeRef relus =
      tarvex::Gestionnaire_Fichiers::lire_mots(monde.documents.poser("questions_perim_antique_facile", ecrit));
  if (!relus || relus->taille() < mots->taille()) std::abort();
  for (std::size_t i = 0; i < mots->taille(); ++i) {
    if (relus->elements[i].en_texte() != mots->elements[i].en_texte()) std::abort();
  }
  return 0;
}
