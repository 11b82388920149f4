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
  en_copie_.reset();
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
  if (!en_flux && decoder(son)) return son;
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
// threads, resampled to the mixer's rate, and the samples are then only copied. False when it cannot: a mixer format
// the copy does not write, or no Web Audio; the sound is left to the mixer.
bool Audio::decoder(const SonRef& son) {
  son->absent = true;
#ifdef __EMSCRIPTEN__
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequence, &format, &canaux) == 0) return false;
  if ((format != AUDIO_S16SYS && format != AUDIO_F32SYS) || (canaux != 1 && canaux != 2)) return false;
  son->decodage = web::decoder_son(son->chemin, frequence);
  if (son->decodage == 0) return false;
  en_decodage_.push_back(son);
  return true;
#else
  return false;
#endif
}

void Audio::avancer() {
#ifdef __EMSCRIPTEN__
  // Nothing to do once every sound is in: the usual case, from the first seconds on.
  if (!ouvert_ || (en_decodage_.empty() && en_copie_.expired() && attendent_fichier_.empty())) return;
  int frequence = 0, canaux = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequence, &format, &canaux) == 0) return;
  const bool flottants = format == AUDIO_F32SYS;
  const std::size_t octets_par_trame = static_cast<std::size_t>(canaux) * (flottants ? 4 : 2);
  // One sound at a time, its samples copied a slice a frame: the home music whole would hold a slow phone's frame
  // for a tenth of a second.
  auto son = en_copie_.lock();
  if (!son || son->decodage == 0) {  // done, gone, or read on the spot meanwhile
    son = nullptr;
    for (auto it = en_decodage_.begin(); it != en_decodage_.end();) {
      const auto s = it->lock();
      const double trames = s && s->decodage != 0 ? web::son_decode(s->decodage) : 0;
      if (trames == -1) {
        ++it;
        continue;
      }
      it = en_decodage_.erase(it);
      if (!s || s->decodage == 0) continue;
      if (trames <= 0) {  // still `absent`: its first play reads it, and says why it cannot
        web::oublier_son(s->decodage);
        s->decodage = 0;
        continue;
      }
      son = s;
      trames_a_copier_ = static_cast<std::size_t>(trames);
      trames_copiees_ = 0;
      son->echantillons.reset(new Uint8[trames_a_copier_ * octets_par_trame]);
      break;
    }
    en_copie_ = son;
  }
  if (son) {
    const std::size_t n = std::min(trames_par_image, trames_a_copier_ - trames_copiees_);
    web::copier_son(son->decodage, son->echantillons.get() + trames_copiees_ * octets_par_trame,
                    static_cast<int>(trames_copiees_), static_cast<int>(n), canaux, flottants);
    trames_copiees_ += n;
    if (trames_copiees_ == trames_a_copier_) {
      web::oublier_son(son->decodage);
      son->decodage = 0;
      en_copie_.reset();
      son->morceau =
          Mix_QuickLoad_RAW(son->echantillons.get(), static_cast<Uint32>(trames_a_copier_ * octets_par_trame));
      if (son->morceau != nullptr) {
        son->absent = false;
        ++decodes_en_avance;
      } else {
        son->echantillons.reset();
      }
    }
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
    decoder(son);  // when it cannot, the sound stays to be read at its first play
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
    son->echantillons.reset();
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
