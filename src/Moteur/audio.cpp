#include "Moteur/audio.hpp"

#include <SDL.h>

#include <filesystem>

#include "Moteur/journal.hpp"

namespace moteur {

Son::~Son() {
  if (morceau != nullptr) Mix_FreeChunk(morceau);
  if (flux != nullptr) Mix_FreeMusic(flux);
}

bool Audio::ouvrir() {
  if (ouvert_) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    journal(std::string("TARVEX : audio indisponible : ") + SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    journal(std::string("TARVEX : audio indisponible : ") + Mix_GetError());
    return false;
  }
  // Channel 0 stays unused so that the game's numbers are the mixer's numbers.
  Mix_AllocateChannels(nombre_canaux + 1);
  ouvert_ = true;
  return true;
}

void Audio::fermer() {
  if (!ouvert_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  ouvert_ = false;
}

SonRef Audio::charger(const std::string& chemin_complet, bool en_flux) {
  auto son = std::make_shared<Son>();
  son->chemin = chemin_complet;
  son->en_flux = en_flux;
  if (!ouvert_) return son;
  // In a browser the sounds arrive after the first frame: one not there yet is read when it first plays.
  std::error_code erreur;
  if (!std::filesystem::exists(chemin_complet, erreur)) {
    son->absent = true;
#ifndef __EMSCRIPTEN__
    journal("ERREUR TARVEX : son illisible : " + chemin_complet + " : fichier absent");
#endif
    return son;
  }
  lire(*son);
  return son;
}

void Audio::lire(Son& son) {
  son.absent = false;
  if (son.en_flux) {
    son.flux = Mix_LoadMUS(son.chemin.c_str());
  } else {
    son.morceau = Mix_LoadWAV(son.chemin.c_str());
  }
  if (son.flux == nullptr && son.morceau == nullptr)
    journal("ERREUR TARVEX : son illisible : " + son.chemin + " : " + Mix_GetError());
}

bool Audio::jouer(int canal, const SonRef& son, int repetitions) {
  if (!son || canal < 1 || canal > nombre_canaux) return false;
  ++lectures;
  dernier_joue = son->chemin;
  if (!ouvert_) return true;
  if (son->absent) {
    std::error_code erreur;
    if (!std::filesystem::exists(son->chemin, erreur)) return false;
    lire(*son);
  }
  if (son->morceau != nullptr) return Mix_PlayChannel(canal, son->morceau, repetitions) == canal;
  if (son->flux != nullptr) {
    // The mixer has one music stream: it belongs to the last channel that played one.
    canal_flux_ = canal;
    return Mix_PlayMusic(son->flux, repetitions + 1) == 0;
  }
  return false;
}

void Audio::arreter(int canal) {
  if (!ouvert_ || canal < 1 || canal > nombre_canaux) return;
  Mix_HaltChannel(canal);
  if (canal == canal_flux_) Mix_HaltMusic();
}

void Audio::arreter_tout() {
  if (!ouvert_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

}  // namespace moteur
