#pragma once
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "director.hpp"
#include "regisseur_manager.hpp"

struct sqlite3;
struct sqlite3_stmt;

// The question bank: the three databases of the theme being played, counted and read row by row.
class Manager_Questions_Base : public tarvex::Manager {
 public:
  explicit Manager_Questions_Base(Director* d) : tarvex::Manager(d, "base questions") {}
  ~Manager_Questions_Base() override;
  Manager_Questions_Base(const Manager_Questions_Base&) = delete;
  Manager_Questions_Base& operator=(const Manager_Questions_Base&) = delete;
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  // Opens the theme's three databases read-only; false (and nothing open) when one cannot be used.
  bool initialiser_bdd();
  // Rows of table questions; nothing when the bank is not open or the word is unknown.
  std::optional<int> definir_nombre_entrees_bdd(const std::string& diffic);
  // The question record of that id; an empty record when no usable row carries it, nothing when the bank
  // cannot be read.
  tarvex::ListeRef choisir_dans_bdd(const std::string& diffic, long long id);
  void fermer_bdd();
  // The theme's three databases opened ahead, one a frame, for the next `initialiser_bdd` to take; those of another
  // theme opened ahead are closed.
  static void preparer(const std::string& theme);
  static void fermer_reserve();

  // The longest any one query may run before it is stopped; a shipped database answers in well under 1 ms.
  static inline std::chrono::milliseconds duree_max_requete{2000};

 private:
  static const tarvex::Signaux<Manager_Questions_Base> signaux;
  void initialiser_base(const tarvex::Paquet& p);
  void nombre_entrees(const tarvex::Paquet& p);
  void choisir_dans_liste(const tarvex::Paquet& p);
  void quitter();
  struct Connexion {
    sqlite3* db = nullptr;
    sqlite3_stmt* compte = nullptr;
    sqlite3_stmt* lecture = nullptr;
    std::string fichier;                           // named by every line about it
    std::chrono::steady_clock::time_point limite;  // of the query running
    bool arretee = false;                          // the last query was stopped at its limit
  };
  // sqlite3_step under the time limit.
  static int pas(Connexion& c, sqlite3_stmt* s);
  // questions is a table with rows of its own; false with its line when not.
  static bool est_une_table(Connexion& c);
  // Why the last query of c failed.
  static std::string raison(const Connexion& c);
  std::array<Connexion, 3> connexions_{};
  bool ouverte_ = false;
  Connexion* connexion(const std::string& diffic);
  // Opening a file takes these steps (the first use of each costs the most in a browser, which compiles the code
  // it runs on its first call): each may run in a frame of its own.
  static constexpr int etapes_ouverture = 6;
  // Step `etape` (0 to etapes_ouverture - 1) of opening the file with its two statements; the reason when it cannot
  // be used (and nothing left open).
  static std::optional<std::string> ouvrir(const std::string& fichier, Connexion& c, int etape);
  static std::optional<std::string> ouvrir(const std::string& fichier, Connexion& c, int depuis, int jusqua);
  static void fermer(Connexion& c);
  static std::string fichier(const std::string& theme, std::size_t i);
  // Opened ahead, by file, with the steps done.
  struct Reservee {
    std::string fichier;
    Connexion c;
    int etapes = 0;
    const void* application = nullptr;  // a later one (a test's) opens its files afresh
  };
  static std::vector<Reservee>& reserve();
};
