#pragma once
#include <memory>

#include "Moteur/application.hpp"
#include "clavier.hpp"
#include "regisseur_director.hpp"

namespace oribelle {

// Everything the start-up made; it lives as long as the run.
struct Jeu {
  std::unique_ptr<tarvex::Signal_Manager> bus;
  tarvex::Application_Oribelle application;
  std::unique_ptr<tarvex::Regisseur_Director> regisseur;
  std::unique_ptr<Clavier> clavier;
  moteur::Application* app = nullptr;  // whose frame, exit and suspend hooks point into this game
  ~Jeu();
};

// The start-up, on an engine that is already running: bus, analytics, push, top director, handlers.
std::unique_ptr<Jeu> demarrer(moteur::Application& app);
// Command line to exit code: parses the options, opens the platform, starts the game and runs it.
int lancer(int argc, const char* const* argv);

}  // namespace oribelle
