#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "harnais.hpp"

namespace test {

// A resources folder for question-bank tests: the build's resources through links, but its own "Donnees".
class Ressources_Essai {
 public:
  explicit Ressources_Essai(const std::string& prefixe = "oribelle-bases") : dossier(dossier_temporaire(prefixe)) {
    for (const auto& e : std::filesystem::directory_iterator(ORIBELLE_RES_DIR)) {
      if (e.path().filename() != "Donnees")
        std::filesystem::create_symlink(e.path(), std::filesystem::path(dossier) / e.path().filename());
    }
    std::filesystem::create_directories(dossier + "/Donnees");
  }
  ~Ressources_Essai() {
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
  }
  Ressources_Essai(const Ressources_Essai&) = delete;
  Ressources_Essai& operator=(const Ressources_Essai&) = delete;

  [[nodiscard]] std::string base(const std::string& nom) const { return dossier + "/Donnees/" + nom + ".db"; }

  // A new database file "Donnees/<nom>.db" made by the SQL given.
  void creer_base(const std::string& nom, const std::string& sql) const {
    std::filesystem::remove(base(nom));
    sqlite3* db = nullptr;
    if (sqlite3_open(base(nom).c_str(), &db) != SQLITE_OK) {
      sqlite3_close(db);
      throw std::runtime_error("cannot create " + base(nom));
    }
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    const std::string erreur = message != nullptr ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(nom + ": " + erreur);
  }

  // The compiler's layout with n rows: the question of id k reads "<nom> k", its answer "r k".
  void base_simple(const std::string& nom, int n, bool index = false) const {
    std::string sql =
        "CREATE TABLE questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, choix2 TEXT, "
        "choix3 TEXT, choix4 TEXT, texte_reponse TEXT);"
        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
        std::to_string(n) + ") INSERT INTO questions SELECT i, '" + nom +
        " ' || i, 'r ' || i, 'indice ' || i, 'r ' || i, 'b', 'c', 'd', 'explication ' || i FROM k WHERE " +
        std::to_string(n) + " > 0;";
    if (index) sql += "CREATE INDEX questions_id ON questions (id);";
    creer_base(nom, sql);
  }

  // The three databases of a theme in the compiler's layout.
  void theme(const std::string& code, int facile, int moyen, int difficile) const {
    base_simple(code + "facile", facile);
    base_simple(code + "moyen", moyen);
    base_simple(code + "difficile", difficile);
  }

  std::string dossier;
};

}  // namespace test
