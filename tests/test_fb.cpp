/*
 * Checks that posting a photo asks the Facebook service for two logins, the second with
 * publishing, and that each login that succeeds opens a feed dialog. A recording double keeps the
 * callbacks, so the test decides when and in what order the logins end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "fb.hpp"
#include "harnais.hpp"
#include "reglages.hpp"

namespace {

// Stands for the platform's Facebook service and records what the game asks of it.
class Facebook_Essai : public moteur::Facebook {
 public:
  struct Connexion {
    std::string id;
    bool publier;
  };
  std::vector<Connexion> connexions;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> dialogues;
  // Callbacks are kept rather than run, at the same index as their login in connexions.
  std::vector<std::function<void(bool)>> ecouteurs;
  void connexion(const std::string& id, bool publier, std::function<void(bool)> fin) override {
    connexions.push_back({id, publier});
    ecouteurs.push_back(std::move(fin));
  }
  void dialogue(const std::string& nom, const std::map<std::string, std::string>& champs) override {
    dialogues.emplace_back(nom, champs);
  }
};

TEST(Facebook, ALoginThenALoginWithPublishingEachSuccessOpeningTheFeed) {
  test::Harnais h;
  h.demarrer();
  reglages::definir("facebook_id_application", "111222333444555");
  auto essai = std::make_shared<Facebook_Essai>();
  fb::utiliser_service(essai);
  fb::poster_photo("Mon message", "Ma description", "https://exemple.fr/lien");
  // The double is withdrawn while both logins are pending. The dialogs recorded below still reach
  // it, so a callback keeps to the service its login began with.
  fb::utiliser_service(nullptr);
  ASSERT_EQ(essai->connexions.size(), 2u);
  EXPECT_EQ(essai->connexions[0].id, "111222333444555");
  EXPECT_FALSE(essai->connexions[0].publier);
  EXPECT_EQ(essai->connexions[1].id, "111222333444555");
  EXPECT_TRUE(essai->connexions[1].publier);
  EXPECT_TRUE(essai->dialogues.empty()) << "nothing before a login";
  essai->ecouteurs[0](false);  // a refused login is ignored
  EXPECT_TRUE(essai->dialogues.empty());
  // Answered in reverse order, to show that neither login waits for the other.
  essai->ecouteurs[1](true);
  essai->ecouteurs[0](true);
  ASSERT_EQ(essai->dialogues.size(), 2u) << "every successful login opens the dialog";
  for (const auto& [nom, champs] : essai->dialogues) {
    EXPECT_EQ(nom, "feed");
    EXPECT_EQ(champs,
              (std::map<std::string, std::string>{
                  {"name", "Mon message"}, {"description", "Ma description"}, {"link", "https://exemple.fr/lien"}}));
  }
}

}  // namespace
