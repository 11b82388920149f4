#pragma once
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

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

  // Small pages, so that a few rows spread over pages known in advance: page 1 the schema, page 2 the table
  // (every row's start), then the overflow pages of the rows whose explanation is long (3000 characters).
  void base_paginee(const std::string& nom, int n, const std::vector<int>& longues) const {
    std::string sql =
        "PRAGMA page_size = 512;"
        "CREATE TABLE questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, choix2 TEXT, "
        "choix3 TEXT, choix4 TEXT, texte_reponse TEXT);";
    for (int k = 1; k <= n; ++k) {
      const bool longue = std::find(longues.begin(), longues.end(), k) != longues.end();
      const std::string i = std::to_string(k);
      sql += "INSERT INTO questions VALUES (" + i + ", '" + nom + " " + i + "', 'r " + i + "', 'indice " + i +
             "', 'r " + i + "', 'b', 'c', 'd', " + (longue ? "printf('%.3000c', 'x')" : "'explication " + i + "'") +
             ");";
    }
    creer_base(nom, sql);
  }

  // Every page from `premiere` (numbered from 1) to the end of the file made unreadable.
  void abimer_pages(const std::string& nom, int premiere) const {
    std::fstream f(base(nom), std::ios::in | std::ios::out | std::ios::binary);
    unsigned char entete[18] = {};
    f.read(reinterpret_cast<char*>(entete), sizeof entete);
    const std::size_t page = (std::size_t{entete[16]} << 8) | entete[17];
    const auto taille = std::filesystem::file_size(base(nom));
    const std::size_t debut = page * static_cast<std::size_t>(premiere - 1);
    if (page < 512 || debut >= taille) throw std::runtime_error("no page " + std::to_string(premiere) + " in " + nom);
    f.seekp(static_cast<std::streamoff>(debut));
    const std::string dechets(taille - debut, '\xff');
    f.write(dechets.data(), static_cast<std::streamsize>(dechets.size()));
  }

  // The compiler's layout with n rows whose hint and explanation are the SQL values given (NULL, '' ...).
  void base_textes(const std::string& nom, int n, const std::string& indice, const std::string& explication) const {
    creer_base(nom,
               "CREATE TABLE questions (id INTEGER, question TEXT, reponse TEXT, indice TEXT, choix1 TEXT, "
               "choix2 TEXT, choix3 TEXT, choix4 TEXT, texte_reponse TEXT);"
               "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                   std::to_string(n) + ") INSERT INTO questions SELECT i, '" + nom + " ' || i, 'r ' || i, " + indice +
                   ", 'r ' || i, 'b', 'c', 'd', " + explication + " FROM k;");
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
