#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Moteur/journal.hpp"
#include "Moteur/web.hpp"
#include "etat_web.hpp"
#include "main.hpp"

// clang-format off
EM_JS(void, js_premiere_image, (), {
  window.oribelle = {
    pret : true,
    premiere_image_ms : performance.now(),
    etat : function() { return JSON.parse(UTF8ToString(_oribelle_etat())); },
    synchronise : function() { return Module.oribelleDocuments ? Module.oribelleDocuments.attendre() : Promise.resolve(); }
  };
  if (Module.oribellePret) Module.oribellePret();
});

EM_JS(void, js_cadre, (double* cadre), {
  var r = Module.canvas.getBoundingClientRect();
  HEAPF64[cadre >> 3] = r.left;
  HEAPF64[(cadre >> 3) + 1] = r.top;
  HEAPF64[(cadre >> 3) + 2] = r.width;
  HEAPF64[(cadre >> 3) + 3] = r.height;
});

// The phone the browser runs on, from its user agent: 1 Android, 2 iOS (an iPad says it is a Mac with touch), 0 other.
EM_JS(int, js_telephone, (), {
  var agent = navigator.userAgent || "";
  if (/Android/i.test(agent)) return 1;
  if (/iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1)) return 2;
  return 0;
});

EM_JS(void, js_echec, (const char* raison), {
  if (Module.oribelleEchec) Module.oribelleEchec(UTF8ToString(raison));
});
// clang-format on

// In a browser, main returns before the first frame: the engine and the game live on, for the whole page.
namespace {
std::unique_ptr<moteur::Application> application;
std::unique_ptr<oribelle::Jeu> jeu;
std::string dernier_etat;

void commencer() {
  if (!application->demarrer()) {
    moteur::journal_erreur("Oribelle : le jeu ne demarre pas dans ce navigateur");
    js_echec("Le jeu ne peut pas demarrer dans ce navigateur.");
    return;
  }
  jeu = oribelle::demarrer(*application);
  application->a_la_premiere_image = [] { js_premiere_image(); };
  application->executer();
}
}  // namespace

// The test hook's state as JSON; the text lives until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* oribelle_etat() {
  if (!application || !jeu) return "{}";
  double cadre[4] = {};
  js_cadre(cadre);
  const auto etat = oribelle::etat_page(*application, *jeu->regisseur, {cadre[0], cadre[1], cadre[2], cadre[3]},
                                        application->duree_derniere_image_ms());
  dernier_etat = etat.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return dernier_etat.c_str();
}

int main() {
  moteur::Options options;
  options.ressources = "/res";
  options.documents = "/documents";
  // The page fits the canvas to the screen; the window starts at that size.
  double largeur = 0, hauteur = 0;
  emscripten_get_element_css_size("#canvas", &largeur, &hauteur);
  options.largeur = std::clamp(static_cast<int>(largeur), 48, 10000);
  options.hauteur = std::clamp(static_cast<int>(hauteur), 32, 10000);
  options.taille_donnee = true;
  // The store links, share texts and analytics of the phone's own edition.
  const int telephone = js_telephone();
  if (telephone == 1) options.plateforme = "Android";
  if (telephone == 2) options.plateforme = "iPhone OS";
  application = std::make_unique<moteur::Application>(options);
  moteur::web::monter_documents(options.documents, commencer);
  return 0;
}
