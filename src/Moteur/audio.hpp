#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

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
  // Not read yet: read at its first play. Its file was not there when it was loaded, or (in a browser) its decode
  // off the main thread is still under way or failed.
  bool absent = false;
  int decodage = 0;                       // in a browser: the number of its decode under way, 0 when none
  std::unique_ptr<Uint8[]> echantillons;  // the samples the browser decoded, which `morceau` plays without owning
};
using SonRef = std::shared_ptr<Son>;

// The mixer, channels 1 to 31. Without an audio device every call is a quiet no-op.
class Audio {
 public:
  static constexpr int nombre_canaux = 31;
  bool ouvrir();
  void fermer();
  [[nodiscard]] bool disponible() const { return ouvert_; }
  // On a desktop a sound is read here. In a browser the browser decodes it off the main thread, from the time its
  // file is there (its lot may come later); until that is done, a play reads it on the spot.
  SonRef charger(const std::string& chemin_complet, bool en_flux);
  // repetitions: extra plays after the first.
  bool jouer(int canal, const SonRef& son, int repetitions);
  void arreter(int canal);
  void arreter_tout();
  // Once a frame: takes the sounds the browser has decoded, and starts those whose file has arrived. Nothing on a
  // desktop.
  void avancer();
  // Every play request, for tests and the log: channel and path.
  int lectures = 0;
  std::string dernier_joue;
  // Sounds (not streams) decoded by the browser ahead of their play, and those the mixer read on the main thread.
  int decodes_en_avance = 0;
  int lus_sur_place = 0;

 private:
  void lire(Son& son);
  bool decoder(const SonRef& son);
  bool ouvert_ = false;
  int canal_flux_ = 0;
  std::vector<std::weak_ptr<Son>> attendent_fichier_;
  std::vector<std::weak_ptr<Son>> en_decodage_;
  std::weak_ptr<Son> en_copie_;  // the decoded sound whose samples are being copied
  std::size_t trames_a_copier_ = 0, trames_copiees_ = 0;
  static constexpr std::size_t trames_par_image = std::size_t{1} << 16;  // 1.5 s at 44.1 kHz
  long images_ = 0;
};

}  // namespace moteur
