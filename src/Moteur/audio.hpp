#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "Moteur/objet.hpp"

namespace moteur {

// A loaded sound: whole in memory, or a stream decoded while it plays.
class Son : public Objet {
 public:
  ~Son();
  Mix_Chunk* morceau = nullptr;
  Mix_Music* flux = nullptr;
  std::string chemin;
  bool en_flux = false;
  bool absent = false;  // its file was not there when it was loaded: it is read at its first play
};
using SonRef = std::shared_ptr<Son>;

// The mixer, channels 1 to 31. Without an audio device every call is a quiet no-op.
class Audio {
 public:
  static constexpr int nombre_canaux = 31;
  bool ouvrir();
  void fermer();
  [[nodiscard]] bool disponible() const { return ouvert_; }
  SonRef charger(const std::string& chemin_complet, bool en_flux);
  // repetitions: extra plays after the first.
  bool jouer(int canal, const SonRef& son, int repetitions);
  void arreter(int canal);
  void arreter_tout();
  // Every play request, for tests and the log: channel and path.
  int lectures = 0;
  std::string dernier_joue;

 private:
  void lire(Son& son);
  bool ouvert_ = false;
  int canal_flux_ = 0;
};

}  // namespace moteur
