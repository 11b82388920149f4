#pragma once
#include <string>

#include "director.hpp"
#include "regisseur_manager.hpp"

// The question screen: the question and its options.
class Vue_Question_Jeu : public tarvex::Manager {
 public:
  explicit Vue_Question_Jeu(Director* d) : tarvex::Manager(d, "vue question") {}
  void recepteur(const std::string& nom, const tarvex::Paquet& p) override;
};
