#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Moteur/audio.hpp"
#include "harnais.hpp"

namespace {

namespace fs = std::filesystem;

// A sound whose file is not there yet when it is loaded (in a browser the sounds arrive after the first frame) is
// read at its first play once the file has come; until then a play plays nothing.
TEST(Audio, ASoundLoadedBeforeItsFileArrivesIsReadAtItsFirstPlay) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  moteur::Audio audio;
  if (!audio.ouvrir()) GTEST_SKIP() << "no dummy audio driver in this SDL";
  const std::string dossier = test::dossier_temporaire("audio");
  const std::string source = std::string(ORIBELLE_RES_DIR) + "/Sons/clic.mp3";

  for (const bool en_flux : {false, true}) {
    const std::string chemin = dossier + (en_flux ? "/flux.mp3" : "/morceau.mp3");
    const auto son = audio.charger(chemin, en_flux);
    EXPECT_EQ(son->morceau, nullptr);
    EXPECT_EQ(son->flux, nullptr);
    EXPECT_FALSE(audio.jouer(1, son, 0)) << "played without its file";

    fs::copy_file(source, chemin);
    EXPECT_TRUE(audio.jouer(1, son, 0)) << en_flux;
    EXPECT_NE(en_flux ? static_cast<void*>(son->flux) : static_cast<void*>(son->morceau), nullptr) << en_flux;
    audio.arreter_tout();
  }
  audio.fermer();
  fs::remove_all(dossier);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
