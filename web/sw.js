// Keeps one build of the page so that the game starts offline once loaded. Its files are named after their
// content, so a name always means the same bytes: they are answered from this build's cache, never mixed with
// another build's. The page itself (index.html) goes to the network first, past the HTTP cache, so that an
// online start gets the build that is served; offline, this build's copy answers.
'use strict';
const CACHE = 'oribelle-@VERSION@';
const FICHIERS = @FICHIERS@;

// What the page downloaded is in the cache already (it puts its copies there): only the rest is fetched, past the
// HTTP cache, which on a host that sends max-age may hold another build's page.
self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const fichier of FICHIERS) {
      const url = new URL(fichier, self.registration.scope).href;
      if (await cache.match(url)) continue;
      const reponse = await fetch(url, { cache: 'no-cache' });
      if (!reponse.ok) throw new Error(`${fichier} : HTTP ${reponse.status}`);
      await cache.put(url, reponse);
    }
    await self.skipWaiting();
  })());
});

// The caches of other builds go.
self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((noms) => Promise.all(noms.filter((n) => n.startsWith('oribelle-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

const versionne = /-[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('fetch', (e) => {
  const requete = e.request;
  const url = new URL(requete.url);
  if (requete.method !== 'GET' || url.origin !== self.location.origin) return;
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    if (versionne.test(url.pathname)) {
      const copie = await cache.match(requete, { ignoreSearch: true });
      if (copie) return copie;
      return fetch(requete);
    }
    try {
      const reponse = await fetch(requete, { cache: 'no-cache' });
      // Only this build's page goes in this build's cache: another build's would name files it lacks.
      return reponse;
    } catch (erreur) {
      const page = requete.mode === 'navigate' ? new URL('./', self.registration.scope).href : requete;
      return (await cache.match(page, { ignoreSearch: true })) || Response.error();
    }
  })());
});
