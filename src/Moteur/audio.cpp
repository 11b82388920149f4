#include "Moteur/audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "Moteur/journal.hpp"
#include "Moteur/stockage.hpp"
#ifdef __EMSCRIPTEN__
#include "Moteur/web.hpp"
#endif

namespace moteur {

Son::~Son() {
  if (morceau != nullptr) Mix_FreeChunk(morceau);  // before `echantillons`, which it plays from
  if (flux != nullptr) Mix_FreeMusic(flux);
#ifdef __EMSCRIPTEN__
  if (decodage != 0) web::oublier_son(decodage);
#endif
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
  attendent_fichier_.clear();
  en_decodage_.clear();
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
#ifdef __EMSCRIPTEN__
    if (!en_flux) attendent_fichier_.push_back(son);
#else
    journal("ERREUR TARVEX : son illisible : " + chemin_complet + " : fichier absent");
#endif
    return son;
  }
#ifdef __EMSCRIPTEN__
  if (!en_flux) {
    decoder(son);
    return son;
  }
#endif
  lire(*son);
  return son;
}

void Audio::lire(Son& son) {
  son.absent = false;
  if (son.en_flux) {
    son.flux = Mix_LoadMUS(son.chemin.c_str());
  } else {
    son.morceau = Mix_LoadWAV(son.chemin.c_str());
    ++lus_sur_place;
  }
  if (son.flux == nullptr && son.morceau == nullptr)
    journal("ERREUR TARVEX : son illisible : " + son.chemin + " : " + Mix_GetError());
}

// Decoding an MP3 takes the mixer tens of milliseconds on a phone's main thread; the browser does it on its own
// threads, resampled to the mixer's rate, and the samples are then only copied. A format the copy does not write
// stays with the mixer, read at the first play.
void Audio::decoder(const SonRef& son) {
  son->absent = true;
#ifdef __EMSCRIPTEN__
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequence, &format, &canaux) == 0) return;
  if ((format != AUDIO_S16SYS && format != AUDIO_F32SYS) || (canaux != 1 && canaux != 2)) return;
  son->decodage = web::decoder_son(son->chemin, frequence);
  if (son->decodage != 0) en_decodage_.push_back(son);
#endif
}

void Audio::avancer() {
#ifdef __EMSCRIPTEN__
  if (!ouvert_) return;
  // One sound taken a frame at most: its copy is short, a dozen of them in one frame would not be.
  for (auto it = en_decodage_.begin(); it != en_decodage_.end();) {
    const auto son = it->lock();
    if (!son || son->decodage == 0) {
      it = en_decodage_.erase(it);
      continue;
    }
    const double trames = web::son_decode(son->decodage);
    if (trames == -1) {
      ++it;
      continue;
    }
    en_decodage_.erase(it);
    const int numero = son->decodage;
    son->decodage = 0;
    int frequence = 0, canaux = 0;
    Uint16 format = 0;
    if (trames <= 0 || Mix_QuerySpec(&frequence, &format, &canaux) == 0) {
      web::oublier_son(numero);
      break;  // still `absent`: its first play reads it, and says why it cannot
    }
    const bool flottants = format == AUDIO_F32SYS;
    const auto octets = static_cast<std::size_t>(trames) * static_cast<std::size_t>(canaux) * (flottants ? 4 : 2);
    son->echantillons.resize(octets);
    web::copier_son(numero, son->echantillons.data(), canaux, flottants);
    son->morceau = Mix_QuickLoad_RAW(son->echantillons.data(), static_cast<Uint32>(octets));
    if (son->morceau == nullptr) {
      son->echantillons = {};
      break;
    }
    son->absent = false;
    ++decodes_en_avance;
    break;
  }
  // Sounds whose lot is still on its way: the first looked for every frame (a lot comes whole), all of them now and
  // then, and no more once every lot is in.
  if (attendent_fichier_.empty()) return;
  std::error_code erreur;
  const auto premier = attendent_fichier_.front().lock();
  const bool arrive = premier && std::filesystem::exists(premier->chemin, erreur);
  if (!arrive && ++images_ % 15 != 0) return;
  const bool en_route = Stockage::ressources_en_route();
  std::erase_if(attendent_fichier_, [this](const std::weak_ptr<Son>& s) {
    const auto son = s.lock();
    if (!son || !son->absent) return true;  // gone, or played meanwhile
    std::error_code erreur;
    if (!std::filesystem::exists(son->chemin, erreur)) return false;
    decoder(son);
    return true;
  });
  if (!en_route) attendent_fichier_.clear();
#endif
}

bool Audio::jouer(int canal, const SonRef& son, int repetitions) {
  if (!son || canal < 1 || canal > nombre_canaux) return false;
  ++lectures;
  dernier_joue = son->chemin;
  if (!ouvert_) return true;
  if (son->absent) {
    std::error_code erreur;
    if (!std::filesystem::exists(son->chemin, erreur)) return false;
#ifdef __EMSCRIPTEN__
    // Played before the browser is done: read on the spot, and the browser's result is not wanted any more.
    if (son->decodage != 0) web::oublier_son(son->decodage);
    son->decodage = 0;
#endif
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
