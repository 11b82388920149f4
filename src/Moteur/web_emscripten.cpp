#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

#include "Moteur/web.hpp"

namespace {
std::function<void()> suite_documents;
}

extern "C" EMSCRIPTEN_KEEPALIVE void oribelle_documents_prets() {
  auto suite = std::move(suite_documents);
  suite_documents = nullptr;
  if (suite) suite();
}

// clang-format off
// The copies to IndexedDB are coalesced here: FS.syncfs must not run twice at once, and a write made during a copy
// may have been read by it already or not, so one more copy follows.
EM_JS(void, js_monter_documents, (const char* chemin), {
  var dossier = UTF8ToString(chemin);
  var etat = {monte : false, en_cours : false, a_refaire : false, attentes : []};
  Module.oribelleDocuments = etat;
  etat.copier = function() {
    etat.en_cours = true;
    etat.a_refaire = false;
    FS.syncfs(false, function(e) {
      if (e) err("ERREUR TARVEX : documents non enregistres dans IndexedDB : " + e);
      if (etat.a_refaire) {
        etat.copier();
        return;
      }
      etat.en_cours = false;
      var attentes = etat.attentes;
      etat.attentes = [];
      attentes.forEach(function(a) {
        if (e) a.rejeter(new Error("IndexedDB : " + e));
        else a.resoudre();
      });
    });
  };
  etat.demander = function() {
    if (!etat.monte) return;
    if (etat.en_cours) etat.a_refaire = true;
    else etat.copier();
  };
  // Resolved once every write made so far is in IndexedDB.
  etat.attendre = function() {
    return new Promise(function(resoudre, rejeter) {
      if (!etat.en_cours) resoudre();
      else etat.attentes.push({resoudre : resoudre, rejeter : rejeter});
    });
  };
  try {
    FS.mkdir(dossier);
  } catch (e) {
    // already there
  }
  try {
    FS.mount(IDBFS, {}, dossier);
  } catch (e) {
    err("ERREUR TARVEX : documents sans IndexedDB (" + e + ") : rien ne sera garde apres la page");
    _oribelle_documents_prets();
    return;
  }
  FS.syncfs(true, function(e) {
    if (e) err("ERREUR TARVEX : documents illisibles dans IndexedDB (" + e + ") : rien ne sera garde apres la page");
    etat.monte = !e;
    _oribelle_documents_prets();
  });
});

EM_JS(void, js_documents_changes, (), {
  if (Module.oribelleDocuments) Module.oribelleDocuments.demander();
});

EM_JS(void, js_ouvrir_onglet, (const char* adresse), { window.open(UTF8ToString(adresse), "_blank", "noopener"); });
EM_JS(double, js_graine_appareil, (), {
  try {
    var cle = "oribelle-appareil";
    var v = localStorage.getItem(cle);
    if (!v) {
      v = String(Math.floor(Math.random() * 9007199254740991) + 1);
      localStorage.setItem(cle, v);
    }
    return Number(v) || 0;
  } catch (e) {
    return 0;
  }
});
EM_JS(double, js_pixels_par_point, (), { return (typeof devicePixelRatio == "number" && devicePixelRatio) || 1; });
// clang-format on

// SDL asks this for the canvas's backing store (SDL_WINDOW_ALLOW_HIGHDPI), at its creation and at every resize. Defined
// here, it stands for the browser's own: a phone at three pixels per CSS pixel would have the canvas filled, read and
// composited at 2.25 times the pixels of two, for a picture the eye hardly tells apart.
extern "C" double emscripten_get_device_pixel_ratio() {
  return std::clamp(js_pixels_par_point(), 1.0, moteur::web::pixels_par_point_max);
}

namespace moteur::web {

void monter_documents(const std::string& dossier, std::function<void()> suite) {
  suite_documents = std::move(suite);
  js_monter_documents(dossier.c_str());
}

void documents_changes() { js_documents_changes(); }

double graine_appareil() { return js_graine_appareil(); }

void ouvrir_onglet(const std::string& adresse) { js_ouvrir_onglet(adresse.c_str()); }

}  // namespace moteur::web
