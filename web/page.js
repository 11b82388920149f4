// The page around the game: the loading bar, the messages, full screen on a phone, the service worker, and the
// game's script, loaded once Module is ready for it.
(function () {
  'use strict';
  var chargement = document.getElementById('chargement');
  var barre = document.getElementById('barre');
  var etiquette = document.getElementById('etiquette');
  var canvas = document.getElementById('canvas');
  var total = 0;

  function progression(part, texte) {
    barre.style.width = Math.round(Math.max(0, Math.min(1, part)) * 100) + '%';
    if (texte !== undefined) etiquette.textContent = texte;
  }

  function echec(texte) {
    chargement.classList.remove('fini');
    chargement.classList.add('echec');
    etiquette.textContent = texte;
  }

  window.Module = {
    canvas: canvas,
    arguments: [],
    print: function (ligne) { console.log(ligne); },
    printErr: function (ligne) { console.error(ligne); },
    // The resources' download says "(received/total)"; the other steps say only their name.
    setStatus: function (texte) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(texte || '');
      if (m) {
        var recu = Number(m[1]), attendu = Number(m[2]);
        progression(attendu > 0 ? recu / attendu : 0,
          'Chargement… ' + (recu / 1048576).toFixed(1) + ' / ' + (attendu / 1048576).toFixed(1) + ' Mo');
      } else if (texte) {
        etiquette.textContent = 'Préparation…';
      }
    },
    monitorRunDependencies: function (restantes) {
      total = Math.max(total, restantes);
      if (restantes === 0) progression(1, 'Démarrage…');
    },
    // Called by the game after its first frame.
    oribellePret: function () { chargement.classList.add('fini'); },
    oribelleEchec: function (raison) { echec(raison); },
    onAbort: function () { echec('Le jeu s\'est arrêté. Rechargez la page pour reprendre.'); }
  };

  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    echec('L\'affichage a été perdu. Rechargez la page pour reprendre.');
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

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('service worker : ' + e); });
    });
  }

  var script = document.createElement('script');
  script.src = 'oribelle.js';
  script.async = true;
  script.onerror = function () { echec('Le jeu n\'a pas pu être chargé. Vérifiez la connexion et rechargez.'); };
  document.body.appendChild(script);
})();
