#pragma once
#include <array>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The records table of the game state record: best result by mode and theme. Answers in every state.
class Manager_Records_Intro : public tarvex::Manager {
 public:
  explicit Manager_Records_Intro(Director* d) : tarvex::Manager(d, "records") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;

  // Creates the whole table when it is missing; completes a saved one that lacks entries or holds broken ones.
  void initialiser_records();
  // Completes a saved table in place: a missing or broken entry, or a record out of its range, becomes (0, 0), all
  // named on one log line; keys of no known mode or theme are removed. Answers whether anything was mended.
  static bool reparer_records(tarvex::Dico& table);
  // Far above any level a theme's questions allow, short enough for the label under a theme button.
  static constexpr int record_challenge_max = 9999;

  // The table's keys, in the order the labels are made: mode, then theme.
  static constexpr std::array<const char*, 2> modes = {"blitz", "challenge"};
  static constexpr const auto& themes = Director::themes;

 private:
  static const tarvex::Signaux<Manager_Records_Intro> signaux;
};
