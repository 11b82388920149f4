// The page's first load as a new player on a phone gets it: a slowed CPU, a mobile network, a host that
// compresses like an ordinary static host; downloads that break; a host that lets the browser cache.
// Run by `make test-web`; ORIBELLE_WEB names another folder to serve than build/web, CHROMIUM another browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancer_navigateur } from './lancement.mjs';

import { Joueur } from './joueur.mjs';
import { servir } from './serveur.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dossier_page = path.resolve(process.env.ORIBELLE_WEB ?? path.join(ici, '../../build/web'));
const dossier_captures = path.resolve(ici, '../../build/web-captures');

const telephone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// Chrome DevTools' own presets (bytes per second, ms).
const reseaux = {
  'Slow 4G': { latency: 150 * 3.75, downloadThroughput: (1.6 * 1e6 * 0.9) / 8, uploadThroughput: (750 * 1e3 * 0.9) / 8 },
  'Fast 4G': { latency: 60 * 2.75, downloadThroughput: (9 * 1e6 * 0.9) / 8, uploadThroughput: (1.5 * 1e6 * 0.9) / 8 },
};
const ralenti_cpu = 4;

// A hang fails; how fast it goes is only printed.
const limite_test_ms = 4 * 60 * 1000;
const limite_chargement_ms = 120 * 1000;

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));
const mo = (octets) => (octets >= 1e6 ? `${(octets / 1e6).toFixed(2)} MB` : `${(octets / 1e3).toFixed(1)} kB`);

let navigateur;
const chiffres = [];

before(async () => {
  assert.ok(existsSync(path.join(dossier_page, 'index.html')), `index.html absent de ${dossier_page} : lancer make web`);
  await mkdir(dossier_captures, { recursive: true });
  navigateur = await lancer_navigateur([], { verifier_page: false });
});

after(async () => {
  await navigateur?.fermer();
  if (chiffres.length === 0) return;
  const large = Math.max(...chiffres.map(([nom]) => nom.length));
  console.log('\nMesures du chargement (a titre indicatif) :');
  for (const [nom, valeur] of chiffres) console.log(`  ${nom.padEnd(large)}  ${valeur}`);
});

// A fresh tab (its own cache, IndexedDB and service worker) on the phone, the network and CPU slowed when asked.
async function onglet({ reseau = null, cpu = 1 } = {}) {
  const contexte = await navigateur.createBrowserContext();
  const page = await contexte.newPage();
  await page.setViewport(telephone);
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e?.message ?? e)));
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  // Bytes as the phone gets them (compressed, after the throttling), by request.
  const requetes = new Map();
  const requete = (id) => requetes.get(id) ?? requetes.set(id, { url: '', recu: 0, fin: 0 }).get(id);
  cdp.on('Network.requestWillBeSent', (e) => (requete(e.requestId).url = new URL(e.request.url).pathname));
  cdp.on('Network.dataReceived', (e) => (requete(e.requestId).recu += e.encodedDataLength));
  cdp.on('Network.loadingFinished', (e) => (requete(e.requestId).fin = e.encodedDataLength));
  const octets = (garder = () => true) =>
    [...requetes.values()].reduce((s, r) => s + (garder(r.url) ? Math.max(r.recu, r.fin) : 0), 0);
  if (reseau) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...reseaux[reseau] });
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  return { page, erreurs, cdp, octets, fermer: () => contexte.close() };
}


async function premiere_image(page, ms = limite_chargement_ms) {
  await page.waitForFunction(() => window.oribelle?.pret === true, { timeout: ms, polling: 50 });
  return page.evaluate(() => window.oribelle.premiere_image_ms);
}

// When the home menu's "jouer" button came to stand still, in ms since the navigation.
async function menu_utilisable(page) {
  const j = new Joueur(page);
  await j.menu_home(limite_chargement_ms);
  const immobile = j.depuis(j.dernier, 'bouton_out');
  return { joueur: j, ms: (await page.evaluate(() => performance.now())) - immobile };
}

for (const reseau of ['Slow 4G', 'Fast 4G']) {
  const partie = reseau === 'Slow 4G';
  test(`premier chargement sur ${reseau}, CPU ${ralenti_cpu}x, ${telephone.width}x${telephone.height} a l'echelle 3${partie ? ', puis une partie blitz' : ''}`, { timeout: limite_test_ms }, async () => {
    const serveur = await servir(dossier_page, { compression: true });
    const o = await onglet({ reseau, cpu: ralenti_cpu });
    try {
      const { page } = o;
      await page.goto(serveur.url);
      if (partie) {
        // Midway, the bar counts what came of the first lot and the wasm.
        await page.waitForFunction(() => /Chargement… (0\.[1-9]|[1-9])[0-9.]* \/ [0-9.]+ Mo/.test(document.body.innerText), { timeout: limite_chargement_ms, polling: 100 });
        await page.screenshot({ path: path.join(dossier_captures, 'chargement_en_cours.png') });
      }
      const image = await premiere_image(page);
      const avant_image = o.octets();
      const menu = await menu_utilisable(page);
      chiffres.push([`${reseau} : premiere image`, `${(image / 1000).toFixed(1)} s`]);
      chiffres.push([`${reseau} : menu home utilisable`, `${(menu.ms / 1000).toFixed(1)} s`]);
      chiffres.push([`${reseau} : telecharge avant la premiere image`, mo(avant_image)]);
      await page.screenshot({ path: path.join(dossier_captures, `chargement_${reseau.replace(' ', '_')}.png`) });
      // The budget of bytes holds whatever the machine's speed.
      assert.ok(avant_image <= 1.2e6, `${mo(avant_image)} avant la premiere image`);
      if (partie) {
        const j = menu.joueur;
        await j.lancer('contemporain', true);
        const bilan = await j.jouer({ juste: (n) => n % 2 === 0, max_questions: 8, ms: limite_test_ms });
        assert.equal(bilan.questions, 8);
        // What the game needed: everything but the other eras' files, which the page may fetch meanwhile.
        const autres_epoques = /\/(antique|medieval|moderne)-/;
        const partie_octets = o.octets((c) => !autres_epoques.test(c));
        chiffres.push([`${reseau} : telecharge pour une partie contemporain`, mo(partie_octets)]);
        chiffres.push([`${reseau} : telecharge en tout`, mo(o.octets())]);
        assert.ok(partie_octets <= 3e6, `${mo(partie_octets)} pour une partie d'une epoque`);
      } else {
        // The repeat visit: the service worker answers all but the page.
        await tout_arrive(page);
        const avant = o.octets();
        await page.reload();
        const seconde = await premiere_image(page);
        chiffres.push([`${reseau} : premiere image a la visite suivante`, `${(seconde / 1000).toFixed(1)} s, ${mo(o.octets() - avant)} telecharges`]);
      }
      assert.deepEqual(o.erreurs, []);
    } finally {
      await o.fermer();
      await serveur.fermer();
    }
  });
}

const fichiers_build = async (dossier = dossier_page) => JSON.parse(await readFile(path.join(dossier, 'fichiers.json'), 'utf8'));
const texte_page = (page) => page.evaluate(() => document.body.innerText);
const compte = (vus, chemin) => vus.filter((c) => c === chemin).length;

// Downloads that break: a reset midway through the body, a connection refused before any byte.
const cas_pannes = [
  { nom: 'le lot des premiers ecrans', cible: (f) => `/${f.lots[0].fichier}` },
  { nom: 'le wasm', cible: (f) => `/${f.wasm}` },
  { nom: 'le script du jeu', cible: (f) => `/${f.js}` },
  { nom: 'le lot commun, apres la premiere image', cible: (f) => `/${f.lots.find((l) => l.nom === 'commun').fichier}` },
];

test('une connexion coupee pendant un telechargement : il reprend et le jeu demarre', { timeout: limite_test_ms }, async () => {
  const f = await fichiers_build();
  for (const cas of cas_pannes) {
    for (const panne of ['coupure', 'refus']) {
      const vus = [];
      const cible = cas.cible(f);
      const serveur = await servir(dossier_page, {
        compression: true,
        vus,
        // The first request of the target breaks, the next ones go through.
        panne: (req, chemin) => (chemin === cible && compte(vus, cible) === 1 ? panne : null),
      });
      const o = await onglet();
      try {
        await o.page.goto(serveur.url);
        await premiere_image(o.page, 60000);
        await o.page.waitForFunction(() => window.Module.oribelleLots.pret('contemporain'), { timeout: 60000, polling: 100 });
        assert.ok(compte(vus, cible) >= 2, `${cas.nom} (${panne}) : ${compte(vus, cible)} requete(s)`);
        assert.doesNotMatch(await texte_page(o.page), /pas pu/);
      } finally {
        await o.fermer();
        await serveur.fermer();
      }
    }
  }
});

// Downloads that never succeed: the page says so, and its button starts again.
const echecs = [
  { nom: 'le lot des premiers ecrans, toujours coupe', lot: 'accueil', panne: 'coupure', apres_image: false },
  { nom: "le lot commun, disparu (le serveur sert une autre version)", lot: 'commun', panne: 'absent', apres_image: true },
];

for (const cas of echecs) {
  test(`un telechargement qui echoue toujours (${cas.nom}) : la page le dit et propose de reessayer, ce qui marche`, { timeout: limite_test_ms }, async () => {
    const f = await fichiers_build();
    const cible = `/${f.lots.find((l) => l.nom === cas.lot).fichier}`;
    const options = { compression: true, panne: (req, chemin) => (chemin === cible ? cas.panne : null) };
    const serveur = await servir(dossier_page, options);
    const o = await onglet();
    try {
      const { page } = o;
      await page.goto(serveur.url);
      if (cas.apres_image) await premiere_image(page, 60000);
      await page.waitForFunction(() => /pas pu .tre charg/.test(document.body.innerText), { timeout: 60000, polling: 100 });
      await page.screenshot({ path: path.join(dossier_captures, `chargement_echec_${cas.lot}.png`) });
      assert.ok(await page.$eval('#reessayer', (b) => b.offsetWidth > 0), 'pas de bouton Reessayer visible');
      options.panne = null;
      await Promise.all([page.waitForNavigation(), page.tap('#reessayer')]);
      await premiere_image(page, 60000);
      await menu_utilisable(page);
      await page.waitForFunction(() => window.Module.oribelleLots.pret('contemporain'), { timeout: 60000, polling: 100 });
      assert.doesNotMatch(await texte_page(page), /pas pu/);
    } finally {
      await o.fermer();
      await serveur.fermer();
    }
  });
}

// A seeded draw, so that a failure comes back the same.
function tirage(graine) {
  let x = graine;
  return () => {
    x = (x * 1103515245 + 12345) % 2147483648;
    return x / 2147483648;
  };
}

test('avec une connexion sur cinq coupee, le jeu demarre et ses lots arrivent', { timeout: limite_test_ms }, async () => {
  const hasard = tirage(20270101);
  let coupees = 0;
  const serveur = await servir(dossier_page, {
    compression: true,
    panne: () => {
      if (hasard() >= 0.2) return null;
      ++coupees;
      return coupees % 2 ? 'coupure' : 'refus';
    },
  });
  const o = await onglet({ reseau: 'Fast 4G' });
  try {
    const { page } = o;
    await page.goto(serveur.url);
    const image = await premiere_image(page);
    await menu_utilisable(page);
    for (const epoque of ['antique', 'medieval', 'moderne', 'contemporain']) {
      await page.waitForFunction((e) => window.Module.oribelleLots.pret(e), { timeout: limite_chargement_ms, polling: 100 }, epoque);
    }
    chiffres.push(['Fast 4G, une connexion sur cinq coupee : premiere image', `${(image / 1000).toFixed(1)} s (${coupees} coupees)`]);
    assert.ok(coupees > 0, 'aucune connexion coupee');
    assert.deepEqual(o.erreurs, []);
  } finally {
    await o.fermer();
    await serveur.fermer();
  }
});

test("une epoque touchee avant que ses images et ses questions soient la : le jeu les attend", { timeout: limite_test_ms }, async () => {
  const f = await fichiers_build();
  const lent = `/${f.lots.find((l) => l.nom === 'antique').fichier}`;
  let lacher;
  const barriere = new Promise((ok) => (lacher = ok));
  const serveur = await servir(dossier_page, { compression: true, retard: (chemin) => (chemin === lent ? barriere : 0) });
  const o = await onglet();
  const manques = [];
  o.page.on('console', (m) => {
    if (/illisible|introuvable|impossible/.test(m.text())) manques.push(m.text());
  });
  try {
    const { page } = o;
    await page.goto(serveur.url);
    await premiere_image(page);
    const j = new Joueur(page);
    await j.lancer('antique', true);
    // The loading screen stays while the era's lot is held back; no question comes without its database.
    await pause(2500);
    const e = await j.etat();
    assert.ok(!e.boutons.some((b) => b.signal === 'lancer reponse' || b.signal === 'presser bouton repondre'), 'une question sans son lot');
    assert.equal(await page.evaluate(() => window.Module.oribelleLots.pret('antique')), false);
    lacher();
    const bilan = await j.jouer({ juste: () => true, max_questions: 8 });
    assert.equal(bilan.questions, 8);
    assert.deepEqual(manques, [], 'une image, un son ou une base manquait');
  } finally {
    lacher();
    await o.fermer();
    await serveur.fermer();
  }
});

// The service worker is up and every lot is in: what the page downloads on a first visit is over.
async function tout_arrive(page) {
  await page.waitForFunction(
    async () => {
      const w = await navigator.serviceWorker.getRegistration();
      return !!w?.active && !!navigator.serviceWorker.controller && ['antique', 'medieval', 'moderne', 'contemporain'].every((e) => window.Module.oribelleLots.pret(e));
    },
    { timeout: limite_chargement_ms, polling: 200 },
  );
}

test("sur un hote sans validateurs, le service worker ne telecharge pas une seconde fois ce que la page a lu", { timeout: limite_test_ms }, async () => {
  const f = await fichiers_build();
  const vus = [];
  const serveur = await servir(dossier_page, { compression: true, vus });
  const o = await onglet();
  try {
    await o.page.goto(serveur.url);
    await premiere_image(o.page);
    await tout_arrive(o.page);
    for (const fichier of [f.wasm, ...f.lots.map((l) => l.fichier)]) {
      assert.equal(compte(vus, `/${fichier}`), 1, `${fichier} telecharge ${compte(vus, `/${fichier}`)} fois`);
    }
  } finally {
    await o.fermer();
    await serveur.fermer();
  }
});

// Another build as page.py would lay it out: the page changed, and with it the worker's version and cache.
async function autre_build(source, dest) {
  await cp(source, dest, { recursive: true });
  const f = await fichiers_build(dest);
  const version_b = createHash('sha256').update(f.version + 'B').digest('hex').slice(0, 12);
  const index = await readFile(path.join(dest, 'index.html'), 'utf8');
  await writeFile(
    path.join(dest, 'index.html'),
    index
      .replaceAll(`oribelle-${f.version}`, `oribelle-${version_b}`)
      .replace('<title>', '<meta name="oribelle-build" content="B">\n<title>'),
  );
  const sw = await readFile(path.join(dest, 'sw.js'), 'utf8');
  await writeFile(path.join(dest, 'sw.js'), sw.replace(`oribelle-${f.version}`, `oribelle-${version_b}`));
  for (const nom of ['index.html.br', 'index.html.gz', 'sw.js.br', 'sw.js.gz']) await rm(path.join(dest, nom), { force: true });
  return version_b;
}

test("sur un hote qui envoie max-age, la version suivante arrive entiere, sans fichier de l'ancienne", { timeout: limite_test_ms }, async () => {
  const dossier_b = await mkdtemp(path.join(os.tmpdir(), 'oribelle-build-b-'));
  const options = { compression: true, validateurs: true, cache: 'max-age=3600' };
  const serveur = await servir(dossier_page, options);
  const o = await onglet();
  try {
    const { page } = o;
    const version_b = await autre_build(dossier_page, path.join(dossier_b, 'page'));
    await page.goto(serveur.url);
    await premiere_image(page);
    await tout_arrive(page);

    options.racine = path.join(dossier_b, 'page');
    const build_b = () => page.evaluate(() => !!document.querySelector('meta[name="oribelle-build"]'));
    await page.reload();
    await premiere_image(page);
    assert.ok(await build_b(), "la page rechargee est celle de l'ancienne version");
    // Once the new worker holds the page, the caches are that build's only, and its copy of the page is the new one.
    await page.waitForFunction(async (v) => (await caches.keys()).join() === `oribelle-${v}`, { timeout: limite_chargement_ms, polling: 200 }, version_b);
    const copie = await page.evaluate(async (v) => {
      const c = await caches.open(`oribelle-${v}`);
      return (await (await c.match('./')).text()).includes('oribelle-build');
    }, version_b);
    assert.ok(copie, "le cache de la nouvelle version garde la page de l'ancienne");

    // Offline, the new build starts whole.
    await serveur.fermer();
    await page.reload();
    await premiere_image(page);
    assert.ok(await build_b(), "hors ligne, la page est celle de l'ancienne version");
    await menu_utilisable(page);
    assert.deepEqual(o.erreurs, []);
  } finally {
    await o.fermer();
    await serveur.fermer();
    await rm(dossier_b, { recursive: true, force: true });
  }
});

// Width and height of a PNG, from its header.
const taille_png = (octets) => [octets.readUInt32BE(16), octets.readUInt32BE(20)];

test("le manifeste donne une icone de 192 px et une icone masquable, a leurs tailles", async () => {
  const manifeste = JSON.parse(await readFile(path.join(dossier_page, 'manifest.webmanifest'), 'utf8'));
  const icones = manifeste.icons.map((i) => ({ ...i, buts: (i.purpose ?? 'any').split(/\s+/) }));
  assert.ok(icones.some((i) => i.sizes === '192x192' && i.buts.includes('any')), 'pas d\'icone 192x192');
  assert.ok(icones.some((i) => i.buts.includes('maskable')), 'pas d\'icone masquable');
  for (const i of icones) {
    const [l, h] = taille_png(await readFile(path.join(dossier_page, i.src)));
    assert.equal(`${l}x${h}`, i.sizes, i.src);
  }
  // A maskable icon is cut to a circle: its corners are the background, not the picture's transparency.
  const masquable = icones.find((i) => i.buts.includes('maskable'));
  const png = await readFile(path.join(dossier_page, masquable.src));
  assert.notEqual(png[25], 6, 'icone masquable avec transparence');
});
