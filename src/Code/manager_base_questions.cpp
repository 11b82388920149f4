#include "manager_base_questions.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "ges_text.hpp"

namespace {
// In the order of the question record: question, reponse, indice, texte_reponse, choix1 to choix4.
const char* const requete_lecture =
    "SELECT question, reponse, indice, texte_reponse, choix1, choix2, choix3, choix4 FROM questions WHERE id = ?1";
const char* const requete_compte = "SELECT COUNT(*) FROM questions";
// A view (one that never ends, say) or a virtual table is no table of questions: both have no pages of their own.
const char* const requete_table =
    "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'questions' COLLATE NOCASE AND rootpage > 0";

// The shipped databases never change while the game runs: opened immutable, SQLite takes no lock per read.
std::string uri_immuable(const std::string& chemin) {
  static const char* const hexa = "0123456789ABCDEF";
  std::string r = "file:";
  for (const char c : chemin) {
    const auto o = static_cast<unsigned char>(c);
    if (std::isalnum(o) != 0 || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      r += c;
    } else {
      r += '%';
      r += hexa[o >> 4];
      r += hexa[o & 15];
    }
  }
  return r + "?immutable=1";
}

void signaler(const std::string& fichier, const std::string& raison) {
  moteur::journal("ERREUR : base de questions " + fichier + " : " + raison);
}

std::string texte_colonne(sqlite3_stmt* s, int colonne) {
  const auto* octets = reinterpret_cast<const char*>(sqlite3_column_text(s, colonne));
  if (octets == nullptr) return {};
  return {octets, static_cast<std::size_t>(sqlite3_column_bytes(s, colonne))};
}
}  // namespace

Manager_Questions_Base::~Manager_Questions_Base() { fermer_bdd(); }

int Manager_Questions_Base::pas(Connexion& c, sqlite3_stmt* s) {
  c.arretee = false;
  c.limite = std::chrono::steady_clock::now() + duree_max_requete;
  return sqlite3_step(s);
}

std::string Manager_Questions_Base::raison(const Connexion& c) {
  if (c.arretee) return "requete arretee apres " + std::to_string(duree_max_requete.count()) + " ms";
  return sqlite3_errmsg(c.db);
}

const tarvex::Signaux<Manager_Questions_Base> Manager_Questions_Base::signaux{
    {"initialiser base de donnees", &Manager_Questions_Base::initialiser_base},
    {"nombre entrees bdd", &Manager_Questions_Base::nombre_entrees},
    {"choisir dans liste questions", &Manager_Questions_Base::choisir_dans_liste},
    {"signal quitter", &Manager_Questions_Base::quitter},
};

void Manager_Questions_Base::recepteur(const std::string& nom, const tarvex::Paquet& p) {
  if (actif()) signaux.traiter(*this, nom, p);
}

void Manager_Questions_Base::initialiser_base(const tarvex::Paquet& p) {
  const bool ok = initialiser_bdd();
  if (p.expediteur != nullptr) p.expediteur->get_data = ok;
}

void Manager_Questions_Base::nombre_entrees(const tarvex::Paquet& p) {
  // No answer is the failure, said once by the bank's own line.
  if (const auto n = definir_nombre_entrees_bdd(p.arg(2).texte())) p.expediteur->get_data = *n;
}

void Manager_Questions_Base::choisir_dans_liste(const tarvex::Paquet& p) {
  const tarvex::Valeur& id = p.arg(3);
  const double n = id.nombre(-1);
  // Only a whole number reaches the query, bound as an integer.
  if (!id.est_nombre() || !std::isfinite(n) || n != std::floor(n) || std::fabs(n) > 9e15) {
    moteur::journal("ERREUR : base de questions : identifiant de question invalide (" + std::string(id.genre()) + " " +
                    id.en_texte() + ")");
    p.expediteur->get_data = tarvex::liste();
    return;
  }
  const std::string& diffic = p.arg(2).texte();
  if (auto r = choisir_dans_bdd(diffic, static_cast<long long>(n))) p.expediteur->get_data = std::move(r);
}

void Manager_Questions_Base::quitter() {
  fermer_bdd();
  fermer_reserve();
}

void Manager_Questions_Base::fermer(Connexion& c) {
  sqlite3_finalize(c.compte);
  sqlite3_finalize(c.lecture);
  sqlite3_close_v2(c.db);
  c = Connexion{};
}

void Manager_Questions_Base::fermer_bdd() {
  for (auto& c : connexions_) fermer(c);
  ouverte_ = false;
}

std::vector<Manager_Questions_Base::Reservee>& Manager_Questions_Base::reserve() {
  // Opened ahead for a game that may never start (a continue offered, then not taken): closed at the exit at last.
  struct Reserve {
    std::vector<Reservee> ouvertes;
    Reserve() = default;
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;
    ~Reserve() {
      for (auto& r : ouvertes) fermer(r.c);
    }
  };
  static Reserve r;
  return r.ouvertes;
}

void Manager_Questions_Base::fermer_reserve() {
  for (auto& r : reserve()) fermer(r.c);
  reserve().clear();
}

std::string Manager_Questions_Base::fichier(const std::string& theme, std::size_t i) {
  return moteur::Application::instance().stockage().chemin_ressource("Donnees/" + theme + Director::difficultes[i] +
                                                                     ".db");
}

std::optional<std::string> Manager_Questions_Base::ouvrir(const std::string& fichier, Connexion& c, int etape) {
  std::optional<std::string> raison;
  if (etape == 0) {
    if (sqlite3_open_v2(uri_immuable(fichier).c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK)
      raison = c.db != nullptr ? std::string("ouverture impossible (") + sqlite3_errmsg(c.db) + ")"
                               : std::string("ouverture impossible");
  } else if (etape == 1) {
    sqlite3_exec(c.db, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
  } else if (etape == 2) {
    // Reads no table: the query machinery's first run, apart from the reading of the schema that follows.
    sqlite3_exec(c.db, "SELECT 1", nullptr, nullptr, nullptr);
  } else if (etape == 3) {
    // The schema read on its own. A file that is no database fails again at the next step, which says why.
    sqlite3_exec(c.db, "SELECT 1 FROM sqlite_master LIMIT 0", nullptr, nullptr, nullptr);
  } else {
    // Preparing both statements checks the file, its table and the columns read.
    sqlite3_stmt** s = etape == 4 ? &c.compte : &c.lecture;
    if (sqlite3_prepare_v2(c.db, etape == 4 ? requete_compte : requete_lecture, -1, s, nullptr) != SQLITE_OK)
      raison = std::string("table questions illisible (") + sqlite3_errmsg(c.db) + ")";
  }
  if (raison) fermer(c);
  return raison;
}

std::optional<std::string> Manager_Questions_Base::ouvrir(const std::string& fichier, Connexion& c, int depuis,
                                                          int jusqua) {
  for (int e = depuis; e < jusqua; ++e) {
    if (auto raison = ouvrir(fichier, c, e)) return raison;
  }
  return std::nullopt;
}

void Manager_Questions_Base::preparer(const std::string& theme) {
  if (!Director::theme_connu(theme)) return;
  std::vector<std::string> voulus;
  for (std::size_t i = 0; i < Director::difficultes.size(); ++i) voulus.push_back(fichier(theme, i));
  const void* application = &moteur::Application::instance();
  std::erase_if(reserve(), [&](Reservee& r) {
    if (r.application == application && std::find(voulus.begin(), voulus.end(), r.fichier) != voulus.end())
      return false;
    fermer(r.c);
    return true;
  });
  for (const std::string& f : voulus) {
    for (int etape = 0; etape < etapes_ouverture; ++etape) {
      moteur::Application::instance().en_avance([f, etape, application] {
        auto& ouvertes = reserve();
        auto r = std::find_if(ouvertes.begin(), ouvertes.end(), [&](const Reservee& o) { return o.fichier == f; });
        if (etape == 0 && r == ouvertes.end()) r = ouvertes.insert(ouvertes.end(), Reservee{f, {}, 0, application});
        // Taken meanwhile, or failed: one that does not open is left to the game's start, which says why.
        if (r == ouvertes.end() || r->etapes != etape) return;
        if (ouvrir(f, r->c, etape)) {
          ouvertes.erase(r);
          return;
        }
        r->etapes = etape + 1;
      });
    }
  }
}

bool Manager_Questions_Base::initialiser_bdd() {
  fermer_bdd();
  const std::string& theme = director->bdd;
  if (!Director::theme_connu(theme)) {
    moteur::journal("ERREUR : base de questions : theme inconnu \"" + theme + "\", aucune base ouverte");
    return false;
  }
  bool ok = true;
  for (std::size_t i = 0; i < connexions_.size(); ++i) {
    const std::string f = fichier(theme, i);
    Connexion& c = connexions_[i];
    auto& ouvertes = reserve();
    int faites = 0;
    if (const auto r = std::find_if(
            ouvertes.begin(), ouvertes.end(),
            [&](const Reservee& o) { return o.fichier == f && o.application == &moteur::Application::instance(); });
        r != ouvertes.end()) {
      c = r->c;
      faites = r->etapes;
      ouvertes.erase(r);
    }
    c.fichier = f;
    if (const auto raison = ouvrir(f, c, faites, etapes_ouverture)) {
      signaler(f, *raison);
      ok = false;
      continue;
    }
    // Every thousand steps of a query: past its limit it stops, and the game is told it failed. Set here, where the
    // connection stays for the game: one opened ahead was moved out of the reserve.
    sqlite3_progress_handler(
        c.db, 1000,
        [](void* ctx) {
          auto& cx = *static_cast<Connexion*>(ctx);
          cx.arretee = cx.arretee || std::chrono::steady_clock::now() >= cx.limite;
          return cx.arretee ? 1 : 0;
        },
        &c);
    if (!est_une_table(c)) ok = false;
  }
  if (!ok) {
    fermer_bdd();
    return false;
  }
  ouverte_ = true;
  return true;
}

bool Manager_Questions_Base::est_une_table(Connexion& c) {
  sqlite3_stmt* s = nullptr;
  bool table = false;
  std::string pourquoi = "questions n'est pas une table";
  if (sqlite3_prepare_v2(c.db, requete_table, -1, &s, nullptr) != SQLITE_OK) {
    pourquoi = sqlite3_errmsg(c.db);
  } else if (pas(c, s) == SQLITE_ROW) {
    table = sqlite3_column_int(s, 0) == 1;
  } else {
    pourquoi = raison(c);
  }
  sqlite3_finalize(s);
  if (!table) signaler(c.fichier, "table questions illisible (" + pourquoi + ")");
  return table;
}

Manager_Questions_Base::Connexion* Manager_Questions_Base::connexion(const std::string& diffic) {
  for (std::size_t i = 0; i < Director::difficultes.size(); ++i) {
    if (diffic != Director::difficultes[i]) continue;
    if (!ouverte_) {
      moteur::journal("ERREUR : base de questions fermee, rien a lire pour \"" + diffic + "\"");
      return nullptr;
    }
    return &connexions_[i];
  }
  moteur::journal("ERREUR : base de questions : difficulte inconnue \"" + diffic + "\"");
  return nullptr;
}

std::optional<int> Manager_Questions_Base::definir_nombre_entrees_bdd(const std::string& diffic) {
  Connexion* c = connexion(diffic);
  if (c == nullptr) return std::nullopt;
  std::optional<int> n;
  if (pas(*c, c->compte) == SQLITE_ROW) {
    const sqlite3_int64 lignes = sqlite3_column_int64(c->compte, 0);
    if (lignes >= 0 && lignes <= std::numeric_limits<int>::max()) n = static_cast<int>(lignes);
  }
  if (!n) signaler(c->fichier, "comptage impossible (" + raison(*c) + ")");
  sqlite3_reset(c->compte);
  return n;
}

tarvex::ListeRef Manager_Questions_Base::choisir_dans_bdd(const std::string& diffic, long long id) {
  Connexion* c = connexion(diffic);
  if (c == nullptr) return nullptr;
  sqlite3_stmt* s = c->lecture;
  sqlite3_reset(s);
  sqlite3_bind_int64(s, 1, id);
  std::array<std::string, 8> textes;
  bool ligne = false, question_nulle = false;
  int etat = 0;
  // Several rows with one id: the last one returned wins.
  while ((etat = pas(*c, s)) == SQLITE_ROW) {
    ligne = true;
    question_nulle = sqlite3_column_type(s, 0) == SQLITE_NULL;
    for (int k = 0; k < 8; ++k) textes[static_cast<std::size_t>(k)] = texte_colonne(s, k);
  }
  if (etat != SQLITE_DONE) {
    signaler(c->fichier, "lecture de la question " + std::to_string(id) + " impossible (" + raison(*c) + ")");
    sqlite3_reset(s);
    return nullptr;
  }
  sqlite3_reset(s);
  // A row without its question cannot be shown: it counts as missing.
  if (!ligne || question_nulle) return tarvex::liste();
  auto r = tarvex::liste();
  for (const auto& t : textes) r->ajouter(ges_text::accents(t));
  return r;
}
