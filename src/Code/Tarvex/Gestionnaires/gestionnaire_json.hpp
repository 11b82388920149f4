#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "regisseur_manager.hpp"

namespace tarvex {

// One value as a JSON file in the documents folder.
class Gestionnaire_Json : public Gestionnaire {
 public:
  explicit Gestionnaire_Json(Regisseur_Director* r);
  void recepteur(const std::string& nom, const Paquet& paquet) override;

  static nlohmann::json encoder(const Valeur& v);
  static Valeur decoder(const nlohmann::json& j);
  // The JSON text of the value followed by one space.
  static std::string texte(const Valeur& v);
  // Absent when the file is missing; a file that does not decode is set aside, never overwritten.
  static Valeur lire(const std::string& fichier);
  static void mettre_de_cote(const std::string& fichier, const std::string& raison);
  // Keeps a copy of a file that was read with repairs, before it is written over.
  static void copier_de_cote(const std::string& fichier, const std::string& raison);
  // Deeper than anything the game writes (4 levels), far shallower than what the recursive decoding can hold.
  static constexpr int profondeur_max = 64;
  // Far above anything the game writes (a save is about 1.2 KB): a longer file is set aside unread, so that a
  // start or a save never has to go through megabytes.
  static constexpr std::size_t taille_max = 1u << 20;
  // The deepest nesting of arrays and objects in a JSON text, strings skipped.
  static int profondeur(const std::string& json);

 private:
  static const Signaux<Gestionnaire_Json> signaux;
  void ecrire_fichier_json(const Paquet& p);
  void recuperer_fichier_json(const Paquet& p);
};

}  // namespace tarvex
