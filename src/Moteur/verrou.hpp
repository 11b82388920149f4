#pragma once
#include <string>

namespace moteur {

// One running copy of the game per documents folder: an advisory lock on a file of the folder, which the system
// frees when the process ends, however it ends, so a killed game never blocks the next start.
class Verrou {
 public:
  // Takes the folder's lock for the rest of the run (true again if this process holds it already); false when
  // another running process holds it. A folder that cannot hold a lock does not stop the game (logged).
  static bool prendre(const std::string& dossier);
  static constexpr const char* fichier = "verrou";
};

}  // namespace moteur
