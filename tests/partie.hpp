#pragma once
#include <functional>
#include <memory>
#include <string>

#include "brisquet_bouton.hpp"
#include "harnais.hpp"

namespace test {

// Plays the real game as a person would: taps the buttons on screen, reads nothing it could not see
// except the shown record's right answer, which a test asks the engine for.
class Partie {
 public:
  explicit Partie(Harnais& harnais) : h(harnais) {}

  // A live, unblocked button firing this signal, whose first parameter passes the test given.
  [[nodiscard]] std::shared_ptr<tarvex::Brisquet_Bouton> bouton(
      const std::string& signal, const std::function<bool(const tarvex::Valeur&)>& parametre = {}) const;
  // Taps the middle of the button; false when there is none.
  bool taper_bouton(const std::string& signal, const std::function<bool(const tarvex::Valeur&)>& parametre = {});

  // From the intro: the home menu's play (or continue), then the era's button in the theme menu.
  void nouvelle_partie(const std::string& theme, const std::string& mode = "challenge");
  void continuer();
  // Waits until the signal's button is on screen (at most the time given); false if it never came.
  bool attendre_bouton(const std::string& signal, double ms = 5000);
  // Shows the options if they are hidden, then taps the right or a wrong option.
  bool repondre(bool juste);
  // Leaves the answer screen by its continue area.
  bool continuer_reponse();
  // Dismisses the level screen when it is there.
  bool fermer_niveau();
  // Taps the first button of the system alert shown; false when none is.
  bool fermer_alerte();

  [[nodiscard]] static std::string reponse_juste();
  [[nodiscard]] tarvex::ListeRef question_affichee() const;

  Harnais& h;
};

}  // namespace test
