// The page around the game: the loading bar, the messages, full screen on a phone, the downloads (the game's
// script, its wasm compiled as it streams, the resources in lots), the service worker.
(function () {
  'use strict';
  // Written by build-tools/web/page.py: the versioned names of the script, the wasm and the lots.
  var PAGE = @ORIBELLE_PAGE@;
  var chargement = document.getElementById('chargement');
  var barre = document.getElementById('barre');
  var etiquette = document.getElementById('etiquette');
  var reessayer = document.getElementById('reessayer');
  var canvas = document.getElementById('canvas');
  var lancee = false;

  function progression(part, texte) {
    barre.style.width = Math.round(Math.max(0, Math.min(1, part)) * 100) + '%';
    if (texte !== undefined) etiquette.textContent = texte;
  }

  function echec(texte, peut_reessayer) {
    chargement.classList.remove('fini');
    chargement.classList.add('echec');
    if (peut_reessayer) chargement.classList.add('reessai');
    etiquette.textContent = texte;
  }

  // A fresh start: the page and its files again, from the network when the browser's copy is stale.
  reessayer.addEventListener('click', function () { location.reload(); });

  var pause = function (ms) { return new Promise(function (ok) { setTimeout(ok, ms); }); };

  // The build's files are named after their content: once read, a copy goes to the service worker's cache, which
  // then has nothing to download again.
  var copies = [];
  function garder(url, reponse) {
    if (!window.caches || !PAGE.cache) return;
    copies.push(caches.open(PAGE.cache).then(function (c) { return c.put(url, reponse); }).catch(function () {}));
  }

  // A download tried again after a reset, a refused connection or a bad answer, waiting longer each time;
  // `lire` reads the answer, and a failure while reading is a failure of the download.
  function telecharger(url, lire, essais) {
    var essai = 0;
    function tenter() {
      ++essai;
      // A name stands for one content: whatever copy the browser keeps of it is the right one.
      return fetch(url).then(function (reponse) {
        if (!reponse.ok) {
          var e = new Error(url + ' : HTTP ' + reponse.status);
          // Gone: the host serves another build now, whose page names other files.
          e.definitif = reponse.status === 404 || reponse.status === 410;
          throw e;
        }
        return lire(reponse);
      }).catch(function (e) {
        if (essai >= essais || e.definitif) throw e;
        console.warn('telechargement repris (' + essai + ') : ' + e);
        return pause(Math.min(8000, 500 * Math.pow(2, essai - 1))).then(tenter);
      });
    }
    return tenter();
  }

  // The bytes of a lot, counted as they come for the loading bar.
  function lire_lot(lot, avance) {
    return function (reponse) {
      garder(lot.fichier, reponse.clone());
      if (!reponse.body || !avance) return reponse.arrayBuffer();
      var lecteur = reponse.body.getReader();
      var morceaux = [], recu = 0;
      function suivant() {
        return lecteur.read().then(function (r) {
          if (r.done) {
            var tout = new Uint8Array(recu), pos = 0;
            morceaux.forEach(function (m) { tout.set(m, pos); pos += m.length; });
            return tout.buffer;
          }
          morceaux.push(r.value);
          recu += r.value.length;
          avance(recu);
          return suivant();
        });
      }
      return suivant();
    };
  }

  // A lot: its index, then its files, written under /res.
  function installer(tampon) {
    var vue = new DataView(tampon);
    var longueur = vue.getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(new Uint8Array(tampon, 4, longueur)));
    var debut = 4 + longueur;
    index.forEach(function (f) {
      var chemin = '/res/' + f[0];
      var dossiers = chemin.split('/').slice(1, -1), courant = '';
      dossiers.forEach(function (d) {
        courant += '/' + d;
        try { FS.mkdir(courant); } catch (e) { /* already there */ }
      });
      FS.writeFile(chemin, new Uint8Array(tampon, debut + f[1], f[2]));
    });
  }

  var lots = {};
  PAGE.lots.forEach(function (l) { lots[l.nom] = { description: l, arrive: false }; });
  var accueil = lots.accueil.description;
  var attendus = accueil.taille + PAGE.taille_wasm, recus = { lot: 0, wasm: 0 };
  function avancer() {
    var n = recus.lot + recus.wasm;
    progression(n / attendus, 'Chargement… ' + (n / 1048576).toFixed(1) + ' / ' + (attendus / 1048576).toFixed(1) + ' Mo');
  }

  // What the first screens need, fetched at once beside the script and the wasm.
  var premier_lot = telecharger(accueil.fichier, lire_lot(accueil, function (n) { recus.lot = n; avancer(); }), 5);

  // The other lots, one at a time once the game is drawn, the one the game waits for first.
  var file_lots = PAGE.lots.filter(function (l) { return l.nom !== 'accueil'; }).map(function (l) { return l.nom; });
  var en_cours = null;
  function lot_suivant() {
    if (en_cours || file_lots.length === 0) {
      if (!en_cours) enregistrer_worker();
      return;
    }
    var nom = file_lots.shift();
    en_cours = nom;
    // Later lots never give up: the game waits for them, and a network that comes back brings them.
    telecharger(lots[nom].description.fichier, lire_lot(lots[nom].description), 1e9).then(function (tampon) {
      installer(tampon);
      lots[nom].arrive = true;
      en_cours = null;
      lot_suivant();
    }, impossible);
  }
  // Asked by the game before it shows what a lot holds: true once it and those it builds on are in /res (an era's
  // game needs the menus' and the common lots). Asking puts them first in line.
  var suite_lots = {
    pret: function (nom) {
      if (!lots[nom]) return true;
      var besoins = nom === 'menus' || nom === 'commun' ? [nom, 'menus'] : [nom, 'commun', 'menus'];
      besoins = besoins.filter(function (n) { return lots[n]; });
      besoins.forEach(function (n) {
        var i = file_lots.indexOf(n);
        if (i > 0) file_lots.unshift(file_lots.splice(i, 1)[0]);
      });
      return besoins.every(function (n) { return lots[n].arrive; });
    },
    // Some lot is still to come: work ahead on a file not yet there waits for it rather than giving up.
    en_route: function () { return en_cours !== null || file_lots.length > 0; }
  };

  var worker_demande = false;
  function enregistrer_worker() {
    if (worker_demande || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    worker_demande = true;
    // Once the copies are in the cache: the worker then finds them there.
    Promise.all(copies).then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).catch(function (e) { console.warn('service worker : ' + e); });
  }

  function impossible(e) {
    console.error('chargement : ' + e);
    echec('Le jeu n\'a pas pu être chargé. Vérifiez la connexion, puis réessayez.', true);
  }

  window.Module = {
    canvas: canvas,
    arguments: [],
    print: function (ligne) { console.log(ligne); },
    printErr: function (ligne) { console.error(ligne); },
    oribelleLots: suite_lots,
    // The wasm is compiled while it downloads; a broken download starts again.
    instantiateWasm: function (imports, reussi) {
      var essai = 0;
      function tenter() {
        ++essai;
        return fetch(PAGE.wasm).then(function (reponse) {
          if (!reponse.ok) throw new Error(PAGE.wasm + ' : HTTP ' + reponse.status);
          garder(PAGE.wasm, reponse.clone());
          // Its bytes counted on their way to the compiler, for the loading bar.
          recus.wasm = 0;
          var compteur = window.TransformStream && reponse.body && new TransformStream({
            transform: function (morceau, suite) {
              recus.wasm += morceau.length;
              avancer();
              suite.enqueue(morceau);
            }
          });
          if (compteur) {
            reponse = new Response(reponse.body.pipeThrough(compteur), { headers: { 'Content-Type': 'application/wasm' } });
          }
          return WebAssembly.instantiateStreaming(reponse, imports);
        }).catch(function (e) {
          if (essai >= 5) throw e;
          console.warn('telechargement repris (' + essai + ') : ' + e);
          return pause(500 * Math.pow(2, essai - 1)).then(tenter);
        });
      }
      tenter().then(function (r) {
        reussi(r.instance, r.module);
      }, impossible);
      return {};
    },
    // The first lot is in /res before main runs.
    preRun: [function () {
      Module.addRunDependency('accueil');
      premier_lot.then(function (tampon) {
        installer(tampon);
        lots.accueil.arrive = true;
        progression(1, 'Démarrage…');
        Module.removeRunDependency('accueil');
      }, impossible);
    }],
    setStatus: function () {},
    // Called by the game after its first frame.
    oribellePret: function () {
      chargement.classList.add('fini');
      lot_suivant();
    },
    oribelleEchec: function (raison) { echec(raison, false); },
    onAbort: function () {
      if (!chargement.classList.contains('reessai')) echec('Le jeu s\'est arrêté. Rechargez la page pour reprendre.', true);
    }
  };

  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    echec('L\'affichage a été perdu. Rechargez la page pour reprendre.', true);
  });

  // A phone's browser gives the whole screen only after a touch; an installed page has it already.
  var pleinEcranDemande = false;
  document.addEventListener('touchend', function () {
    if (pleinEcranDemande) return;
    pleinEcranDemande = true;
    var installee = window.matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches;
    var racine = document.documentElement;
    if (installee || !racine.requestFullscreen || document.fullscreenElement) return;
    racine.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () { /* refused: the page stays as it is */ });
  }, { passive: true });

  // The sound starts only from an event that lets a page play (a touch's end, not its start): at every touch or
  // key, a sound that is not running is resumed, since a phone may also suspend it later (a call, another app).
  function reveillerSon() {
    var sdl = window.Module && Module.SDL2;
    var contexte = sdl && sdl.audioContext;
    if (!contexte || contexte.state === 'running' || !contexte.resume) return;
    contexte.resume().catch(function () { /* refused: the next touch tries again */ });
  }
  ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function (type) {
    document.addEventListener(type, reveillerSon, { capture: true, passive: true });
  });

  // A touch the browser takes back (a system gesture from the edge) reaches SDL as a finger lifted where it was:
  // the game asks here whether it was cancelled, so that it taps nothing.
  document.addEventListener('touchcancel', function (e) {
    var annules = (Module.oribelleDoigtsAnnules = Module.oribelleDoigtsAnnules || {});
    for (var i = 0; i < e.changedTouches.length; ++i) annules[e.changedTouches[i].identifier] = true;
  }, { capture: true, passive: true });

  // The game's script, tried again when it does not come.
  var essais_script = 0;
  function script_du_jeu() {
    var script = document.createElement('script');
    script.src = PAGE.js;
    script.async = true;
    script.onerror = function () {
      script.remove();
      if (++essais_script >= 5) impossible(new Error(PAGE.js));
      else pause(500 * Math.pow(2, essais_script - 1)).then(script_du_jeu);
    };
    document.body.appendChild(script);
  }
  script_du_jeu();
})();
