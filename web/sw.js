// Keeps the page, its script, the wasm and the resources so that the game starts offline once loaded.
// Network first, the cache as fallback: an online start always gets the build that is served (the version below
// does not change at every build, so a cache-first worker would keep an old build), and each answer refreshes the
// copy; offline, the last copy answers.
'use strict';
const CACHE = 'oribelle-@PROJECT_VERSION@';
const FICHIERS = [
  './', 'index.html', 'page.js', 'oribelle.js', 'oribelle.wasm', 'oribelle.data', 'manifest.webmanifest',
  'icones/oribelle-32.png', 'icones/oribelle-128.png', 'icones/oribelle-256.png', 'icones/oribelle-512.png'
];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FICHIERS)).then(() => self.skipWaiting()));
});

// The caches of other versions go.
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n.startsWith('oribelle-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  const requete = e.request;
  if (requete.method !== 'GET' || new URL(requete.url).origin !== self.location.origin) return;
  e.respondWith((async () => {
    try {
      const reponse = await fetch(requete);
      if (reponse.status === 200) {
        const copie = reponse.clone();
        e.waitUntil(caches.open(CACHE).then((c) => c.put(requete, copie)));
      }
      return reponse;
    } catch (erreur) {
      return (await caches.match(requete, { ignoreSearch: true })) || Response.error();
    }
  })());
});
