#include "main.hpp"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "Moteur/journal.hpp"
#include "Moteur/verrou.hpp"
#include "director.hpp"
#include "flurry.hpp"
#include "gestionnaire_boutons.hpp"
#include "reglages.hpp"
#include "tools.hpp"

#ifndef ORIBELLE_VERSION
#define ORIBELLE_VERSION "inconnue"
#endif

namespace oribelle {

Jeu::~Jeu() {
  // The engine may outlive the game: its hooks must not call into what is destroyed below.
  if (app != nullptr) {
    app->a_la_sortie = nullptr;
    app->a_la_suspension = nullptr;
    app->par_image = nullptr;
    app->a_la_disposition = nullptr;
  }
  clavier.reset();
  regisseur.reset();
  if (tarvex::regisseur_signaux == bus.get()) tarvex::regisseur_signaux = nullptr;
}

namespace {
// The push service learns of this device once the platform hands over its push token.
void enregistrer_appareil(moteur::Application& app, const std::string& jeton) {
  const std::string hote = reglages::valeur("push_hote");
  const std::string code = reglages::valeur("push_code_application");
  if (hote.empty() || code.empty()) return;
  const nlohmann::json requete = {{"request",
                                   {{"application", code},
                                    {"push_token", jeton},
                                    {"language", app.systeme().langue},
                                    {"hwid", app.systeme().identifiant},
                                    {"timezone", 3600},
                                    {"device_type", app.systeme().plateforme == "Android" ? 3 : 1}}}};
  // The answer is not examined and nothing is retried.
  app.reseau().post(hote + "/json/1.3/registerDevice",
                    {{"Content-Type", "application/json"}, {"Accept-Language", "en-US"}}, requete.dump(), {});
}

void notification(moteur::Application& app, const moteur::EvenementNotification& e) {
  if (e.type == "remoteRegistration") {
    enregistrer_appareil(app, e.jeton);
  } else {
    app.systeme().alerte({"Notification", e.alerte, {"OK"}, {}});
  }
}
}  // namespace

std::unique_ptr<Jeu> demarrer(moteur::Application& app) {
  auto jeu = std::make_unique<Jeu>();
  jeu->app = &app;
  reglages::charger(app.stockage().chemin_ressource("reglages.json"));
  tools::charger();
  app.stockage().nettoyer_temporaires();
  jeu->bus = std::make_unique<tarvex::Signal_Manager>();
  tarvex::regisseur_signaux = jeu->bus.get();
  flurry::logEvent("Demarrage Session");
  app.push().ecouteur = [&app](const moteur::EvenementNotification& e) { notification(app, e); };
  app.push().distribuer();  // a notification that opened the application is handled at once
  jeu->regisseur = std::make_unique<tarvex::Regisseur_Director>(&jeu->application);
  jeu->application.regisseur_director = jeu->regisseur.get();
  jeu->regisseur->initialisation();
  // After the services: the back key reaches "PROD quitter appli" before the desktop's own action.
  jeu->clavier = std::make_unique<Clavier>(*jeu->regisseur);
  tarvex::Regisseur_Director* r = jeu->regisseur.get();
  tarvex::Application_Oribelle* a = &jeu->application;
  app.a_la_sortie = [r, a] {
    r->envoyer_signal_quitter();
    a->quitter();
  };
  // A phone may kill a suspended application without an exit event: the game is saved on the way out.
  app.a_la_suspension = [r] { r->director().quitter_jeu(); };
  app.par_image = [r] { r->boucle_regisseur_director(); };
  // The window's size changed the visible area: the edges follow, the pictures and their moves have followed it,
  // the hit areas go with their pictures, and the views that keep places of their own hear of it.
  app.a_la_disposition = [r, &app](const moteur::Disposition& d) {
    tools::disposer(app.ecran().origine_x(), app.ecran().origine_y());
    if (const auto it = r->gestionnaire.find("boutons"); it != r->gestionnaire.end())
      static_cast<tarvex::Gestionnaire_Boutons&>(*it->second).redisposer(d);
    r->envoyer({"redisposer ecran"});
  };
  return jeu;
}

int lancer(int argc, const char* const* argv) {
  moteur::Options options = moteur::Options::lire(argc, argv);
  if (!options.erreur.empty()) {
    moteur::journal_erreur("oribelle : " + options.erreur + " (voir --help)");
    return 2;
  }
  if (options.aide) {
    std::fputs(moteur::Options::texte_aide().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("oribelle %s\n", ORIBELLE_VERSION);
    return 0;
  }
  moteur::Application app(options);
  if (!app.demarrer()) return app.sans_ecran() ? 3 : 1;  // 3: no display, already said in one line
  // Two copies on one folder would each save their own memory over the other's records.
  if (!moteur::Verrou::prendre(app.stockage().documents())) {
    app.sans_ecriture();
    moteur::journal_erreur("oribelle : une autre copie du jeu est ouverte sur " + app.stockage().documents() +
                           " ; celle-ci s'arrete sans rien ecrire");
    if (app.fenetre()) {
      app.systeme().alerte(
          {"Oribelle est deja ouvert", "Une autre copie du jeu utilise ces documents.", {"OK"}, [&app](int) {
             app.arreter();
           }});
      app.executer();
    }
    return 4;
  }
  auto jeu = demarrer(app);
  const int code = app.executer();
  jeu.reset();
  return code;
}

}  // namespace oribelle
