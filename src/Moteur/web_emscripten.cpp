#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

#include "Moteur/application.hpp"
#include "Moteur/journal.hpp"
#include "Moteur/web.hpp"

namespace {
std::function<void()> suite_documents;
}

// issue: 0 the documents are this tab's, 1 they cannot be kept (`raison` says why), 2 another tab plays.
extern "C" EMSCRIPTEN_KEEPALIVE void oribelle_documents_prets(int issue, const char* raison) {
  auto suite = std::move(suite_documents);
  suite_documents = nullptr;
  if (suite) suite();
  if (issue == 1) moteur::Stockage::echec_ecriture(raison);
  if (issue == 2) {
    moteur::journal("ERREUR TARVEX : le jeu est ouvert dans un autre onglet : celui-ci n'enregistre rien");
    if (moteur::Application::existe()) {
      moteur::Application::instance().systeme().alerte(
          {"Oribelle est ouvert dans un autre onglet", "Cet onglet n'enregistrera rien.", {"OK"}, nullptr});
    }
  }
}

// A copy to IndexedDB refused or unanswered.
extern "C" EMSCRIPTEN_KEEPALIVE void oribelle_documents_echec(const char* raison) {
  moteur::Stockage::echec_ecriture(raison);
}

// clang-format off
// The documents live in memory and each file written is copied to IndexedDB on its own, in the form Emscripten's
// IDBFS gives them (database named after the folder, store FILE_DATA, key the path), so the saves of earlier
// versions load. Only the tab that holds the lock "oribelle-documents" writes there, and it deletes only what it
// removed itself: a second tab can neither roll back nor wipe the first one's save.
EM_JS(void, js_monter_documents, (const char* chemin, double limite_ms), {
  var dossier = UTF8ToString(chemin);
  var STORE = "FILE_DATA";
  var etat = {
    base : null, ecrit : false, a_copier : {}, a_reessayer : {}, prevu : false, en_cours : 0, attentes : [],
    reessai : null, tout_recopier : false, limite_ms : limite_ms, copies : 0, copie_ok : {}
  };
  Module.oribelleDocuments = etat;
  try {
    FS.mkdir(dossier);
  } catch (e) {
    // already there
  }

  // A text handed to the game on the stack, for the length of the call.
  function avec_texte(texte, f) {
    var pile = stackSave();
    var n = lengthBytesUTF8(texte) + 1;
    var p = stackAlloc(n);
    stringToUTF8(texte, p, n);
    f(p);
    stackRestore(pile);
  }
  var fini = false;
  function prets(issue, raison) {
    if (fini) return;
    fini = true;
    avec_texte(raison || "", function(r) { _oribelle_documents_prets(issue, r); });
  }
  function echec(raison) {
    err("ERREUR TARVEX : documents non enregistres dans IndexedDB : " + raison);
    if (etat.echec_dit) return;
    etat.echec_dit = true;
    avec_texte(String(raison), function(r) { _oribelle_documents_echec(r); });
  }
  // A callback that runs once: the answer, or the failure of the time limit (twice as long to open and read).
  function avec_limite(suite, fois) {
    var fait = false;
    var ms = etat.limite_ms * (fois || 1);
    var minuteur = setTimeout(function() {
      if (fait) return;
      fait = true;
      suite(new Error("IndexedDB sans reponse apres " + ms + " ms"));
    }, ms);
    return function(erreur, valeur) {
      if (fait) return;
      fait = true;
      clearTimeout(minuteur);
      suite(erreur, valeur);
    };
  }

  function ouvrir(suite) {
    suite = avec_limite(suite, 2);
    var idb = typeof indexedDB != "undefined" ? indexedDB : null;
    if (!idb) return suite(new Error("IndexedDB absent de ce navigateur"));
    var req;
    try {
      req = idb.open(dossier, 21);
    } catch (e) {
      return suite(e);
    }
    req.onupgradeneeded = function() {
      var db = req.result;
      var store = db.objectStoreNames.contains(STORE) ? req.transaction.objectStore(STORE) : db.createObjectStore(STORE);
      if (!store.indexNames.contains("timestamp")) store.createIndex("timestamp", "timestamp", {unique : false});
    };
    req.onsuccess = function() {
      var db = req.result;
      // Site data cleared, or the browser closing it: the next copy opens it again and copies every file.
      db.onclose = function() {
        if (etat.base === db) {
          etat.base = null;
          etat.tout_recopier = true;
        }
      };
      db.onversionchange = function() { db.close(); db.onclose(); };
      suite(null, db);
    };
    req.onerror = function(e) {
      e.preventDefault();
      suite(req.error || new Error("IndexedDB refuse"));
    };
  }

  function charger(db, suite) {
    suite = avec_limite(suite, 2);
    var entrees = [];
    var tx;
    try {
      tx = db.transaction([STORE], "readonly");
      var curseur = tx.objectStore(STORE).openCursor();
      curseur.onsuccess = function() {
        var c = curseur.result;
        if (!c) return;
        entrees.push([String(c.key), c.value]);
        c.continue();
      };
    } catch (e) {
      return suite(e);
    }
    tx.oncomplete = function() {
      try {
        entrees.sort(function(a, b) { return a[0] < b[0] ? -1 : 1; });
        entrees.forEach(function(e) {
          var chemin = e[0], v = e[1];
          if (chemin.indexOf(dossier + "/") !== 0 || !v) return;
          if (FS.isDir(v.mode)) {
            FS.mkdirTree(chemin, v.mode);
          } else if (FS.isFile(v.mode) && v.contents) {
            FS.mkdirTree(chemin.substring(0, chemin.lastIndexOf("/")));
            FS.writeFile(chemin, new Uint8Array(v.contents));
            FS.chmod(chemin, v.mode);
          } else {
            return;
          }
          if (v.timestamp) FS.utime(chemin, v.timestamp.getTime(), v.timestamp.getTime());
        });
      } catch (e) {
        return suite(e);
      }
      suite(null);
    };
    tx.onerror = function(e) { e.preventDefault(); };
    tx.onabort = function() { suite(tx.error || new Error("lecture annulee")); };
  }

  function terminer_attentes() {
    if (etat.en_cours > 0 || etat.prevu || Object.keys(etat.a_copier).length > 0) return;
    var attentes = etat.attentes;
    etat.attentes = [];
    var erreur = Object.keys(etat.a_reessayer).length > 0 ? new Error("IndexedDB : copie en echec") : null;
    attentes.forEach(function(a) {
      if (erreur) a.rejeter(erreur);
      else a.resoudre();
    });
  }

  // A copy failed: its files are copied again, unless a later copy of one has been kept already.
  function rate(chemins, erreur, numero) {
    chemins.forEach(function(c) {
      if (numero === undefined || !(etat.copie_ok[c] > numero)) etat.a_reessayer[c] = true;
    });
    echec(erreur && erreur.message ? erreur.message : String(erreur));
    // Tried again later, and at the next write.
    if (!etat.reessai) etat.reessai = setTimeout(function() {
      etat.reessai = null;
      planifier();
    }, 30000);
  }

  function tous_les_fichiers() {
    var r = [];
    var pile = [dossier];
    while (pile.length) {
      var d = pile.pop();
      FS.readdir(d).forEach(function(n) {
        if (n === "." || n === "..") return;
        var c = d + "/" + n;
        if (FS.isDir(FS.stat(c).mode)) pile.push(c);
        else r.push(c);
      });
    }
    return r;
  }

  function copier() {
    etat.prevu = false;
    if (!etat.base) {
      etat.en_cours++;
      ouvrir(function(erreur, db) {
        etat.en_cours--;
        if (erreur) {
          var chemins = Object.keys(etat.a_copier);
          etat.a_copier = {};
          rate(chemins, erreur);
          terminer_attentes();
          return;
        }
        etat.base = db;
        copier();
      });
      return;
    }
    if (etat.tout_recopier) {
      etat.tout_recopier = false;
      tous_les_fichiers().forEach(function(c) { etat.a_copier[c] = true; });
    }
    Object.keys(etat.a_reessayer).forEach(function(c) { etat.a_copier[c] = true; });
    etat.a_reessayer = {};
    var chemins = Object.keys(etat.a_copier);
    etat.a_copier = {};
    if (chemins.length === 0) return terminer_attentes();
    etat.en_cours++;
    var numero = ++etat.copies;
    var fin = avec_limite(function(erreur) {
      etat.en_cours--;
      if (erreur) {
        rate(chemins, erreur, numero);
      } else {
        chemins.forEach(function(c) { etat.copie_ok[c] = numero; });
        if (Object.keys(etat.a_reessayer).length === 0) etat.echec_dit = false;
      }
      terminer_attentes();
    });
    var tx;
    try {
      tx = etat.base.transaction([STORE], "readwrite");
      var store = tx.objectStore(STORE);
      chemins.forEach(function(c) {
        var stat = null;
        try {
          stat = FS.stat(c);
        } catch (e) {
          // gone: removed by this tab (the old name of a rename)
        }
        if (!stat) store.delete(c);
        else if (FS.isFile(stat.mode)) store.put({timestamp : stat.mtime, mode : stat.mode, contents : FS.readFile(c)}, c);
      });
    } catch (e) {
      if (e && e.name === "InvalidStateError") {
        etat.base = null;
        etat.tout_recopier = true;
      }
      return fin(e);
    }
    tx.oncomplete = function() { fin(null); };
    tx.onerror = function(e) { e.preventDefault(); };
    tx.onabort = function() { fin(tx.error || new Error("copie annulee")); };
  }

  // Every write of a frame goes in one transaction, sent as soon as the frame's code returns.
  function planifier() {
    if (!etat.ecrit || etat.prevu) return;
    etat.prevu = true;
    Promise.resolve().then(copier);
  }
  etat.changer = function(chemin) {
    if (!etat.ecrit) return;
    etat.a_copier[chemin] = true;
    planifier();
  };
  // Resolved once every write made so far is in IndexedDB; what failed before is tried again first.
  etat.attendre = function() {
    return new Promise(function(resoudre, rejeter) {
      etat.attentes.push({resoudre : resoudre, rejeter : rejeter});
      if (Object.keys(etat.a_reessayer).length > 0) planifier();
      else terminer_attentes();
    });
  };
  // Once, when the player has a game worth keeping: the browser is asked not to evict the documents.
  etat.garder = function() {
    if (etat.garde_demandee || !etat.ecrit) return;
    etat.garde_demandee = true;
    try {
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().then(function(oui) {
        out("TARVEX : stockage durable " + (oui ? "accorde" : "refuse"));
      }, function() {});
    } catch (e) {
      // not offered here
    }
  };

  function remplir(seul) {
    ouvrir(function(erreur, db) {
      if (erreur) return prets(1, String(erreur && erreur.message ? erreur.message : erreur));
      charger(db, function(erreur) {
        if (erreur) {
          db.close();
          return prets(1, "documents illisibles dans IndexedDB : " + (erreur.message || erreur));
        }
        if (!seul) {
          db.close();
          return prets(2, "");
        }
        etat.base = db;
        etat.ecrit = true;
        prets(0, "");
      });
    });
  }

  // One tab plays: the first to take the lock keeps it as long as it lives.
  try {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request("oribelle-documents", {ifAvailable : true}, function(verrou) {
        remplir(!!verrou);
        if (verrou) return new Promise(function() {});
      }).catch(function() { remplir(true); });
      return;
    }
  } catch (e) {
    // no locks: a channel between the tabs instead
  }
  if (typeof BroadcastChannel == "undefined") return remplir(true);
  var canal = new BroadcastChannel("oribelle-documents");
  var autre = false;
  canal.onmessage = function(m) {
    if (m.data === "present") autre = true;
    else if (m.data === "qui" && etat.ecrit) canal.postMessage("present");
  };
  canal.postMessage("qui");
  setTimeout(function() { remplir(!autre); }, 300);
});

EM_JS(void, js_document_change, (const char* chemin), {
  if (Module.oribelleDocuments) Module.oribelleDocuments.changer(UTF8ToString(chemin));
});

EM_JS(void, js_garder_documents, (), {
  if (Module.oribelleDocuments) Module.oribelleDocuments.garder();
});

// The page notes the touches the browser cancels, before SDL turns them into lifted fingers.
EM_JS(int, js_doigt_annule, (double identifiant), {
  var annules = Module.oribelleDoigtsAnnules;
  if (!annules || !annules[identifiant]) return 0;
  delete annules[identifiant];
  return 1;
});

EM_JS(int, js_lot_pret, (const char* lot), {
  return !Module.oribelleLots || Module.oribelleLots.pret(UTF8ToString(lot)) ? 1 : 0;
});

EM_JS(int, js_lots_en_route, (), { return Module.oribelleLots && Module.oribelleLots.en_route() ? 1 : 0; });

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
// Sounds decoded by Web Audio on the browser's own threads, resampled to the mixer's rate; the results wait in
// Module.oribelleSons by number until the game takes them.
EM_JS(int, js_decoder_son, (const char* chemin, int frequence), {
  var Contexte = typeof OfflineAudioContext != "undefined" ? OfflineAudioContext
               : typeof webkitOfflineAudioContext != "undefined" ? webkitOfflineAudioContext : null;
  if (!Contexte) return 0;
  var sons = Module.oribelleSons || (Module.oribelleSons = {suivant : 1, decodes : {}, contextes : {}});
  var octets;
  try {
    octets = FS.readFile(UTF8ToString(chemin));
  } catch (e) {
    return 0;
  }
  var numero = sons.suivant++;
  var d = {trames : -1, tampon : null};
  sons.decodes[numero] = d;
  function rate() { d.trames = -2; d.tampon = null; }
  try {
    var contexte = sons.contextes[frequence] || (sons.contextes[frequence] = new Contexte(1, 1, frequence));
    // Older browsers answer only through the callbacks, newer ones through the promise as well.
    var promesse = contexte.decodeAudioData(octets.buffer, function(t) { d.tampon = t; d.trames = t.length; }, rate);
    if (promesse && promesse.catch) promesse.catch(rate);
  } catch (e) {
    rate();
  }
  return numero;
});

// -1 while it decodes, -2 when it failed, else its frames.
EM_JS(double, js_son_decode, (int numero), {
  var d = Module.oribelleSons && Module.oribelleSons.decodes[numero];
  return d ? d.trames : -2;
});

EM_JS(void, js_oublier_son, (int numero), {
  if (Module.oribelleSons) delete Module.oribelleSons.decodes[numero];
});

// The frames interleaved on the mixer's channels: mono is the mean of the file's, stereo its first two (a mono file
// on both). The view of the memory is taken now, after the game made room (the memory may have grown).
EM_JS(void, js_copier_son, (int numero, void* destination, int debut, int nombre, int canaux, int flottants), {
  var d = Module.oribelleSons.decodes[numero];
  var t = d.tampon, k = t.numberOfChannels;
  if (!d.voies) {
    d.voies = [];
    for (var c = 0; c < k; ++c) d.voies.push(t.getChannelData(c));
  }
  var voies = d.voies, g = voies[0], dr = k > 1 ? voies[1] : g, fin = debut + nombre, i, c, x;
  if (flottants) {
    var f = HEAPF32, b = destination >> 2;
    if (canaux == 2) {
      for (i = debut; i < fin; ++i, b += 2) { f[b] = g[i]; f[b + 1] = dr[i]; }
    } else if (k == 1) {
      f.set(g.subarray(debut, fin), b);
    } else {
      for (i = debut; i < fin; ++i) {
        for (x = 0, c = 0; c < k; ++c) x += voies[c][i];
        f[b++] = x / k;
      }
    }
    return;
  }
  // The Int16Array truncates what it is given: clamped first, a sample cannot wrap round.
  var e = HEAP16, h = destination >> 1;
  if (canaux == 2) {
    for (i = debut; i < fin; ++i, h += 2) {
      x = g[i];
      e[h] = (x > 1 ? 1 : x < -1 ? -1 : x) * 32767;
      x = dr[i];
      e[h + 1] = (x > 1 ? 1 : x < -1 ? -1 : x) * 32767;
    }
  } else {
    for (i = debut; i < fin; ++i) {
      for (x = 0, c = 0; c < k; ++c) x += voies[c][i];
      x /= k;
      e[h++] = (x > 1 ? 1 : x < -1 ? -1 : x) * 32767;
    }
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
  js_monter_documents(dossier.c_str(), limite_indexeddb_ms);
}

void document_change(const std::string& chemin) { js_document_change(chemin.c_str()); }

void garder_documents() { js_garder_documents(); }

bool doigt_annule(double identifiant) { return js_doigt_annule(identifiant) != 0; }

double graine_appareil() { return js_graine_appareil(); }

void ouvrir_onglet(const std::string& adresse) { js_ouvrir_onglet(adresse.c_str()); }

bool lot_pret(const std::string& lot) { return js_lot_pret(lot.c_str()) != 0; }

bool lots_en_route() { return js_lots_en_route() != 0; }

int decoder_son(const std::string& chemin, int frequence) { return js_decoder_son(chemin.c_str(), frequence); }

double son_decode(int numero) { return js_son_decode(numero); }

void copier_son(int numero, void* destination, int debut, int nombre, int canaux, bool flottants) {
  js_copier_son(numero, destination, debut, nombre, canaux, flottants ? 1 : 0);
}

void oublier_son(int numero) { js_oublier_son(numero); }

}  // namespace moteur::web
