// The page's first load as a new player on a phone gets it: a slowed CPU, a mobile network, a host that
// compresses like an ordinary static host; downloads that break; a host that lets the browser cache.
// Run by `make test-web`; ORIBELLE_WEB names another folder to serve than build/web, CHROMIUM another browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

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

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const nom of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${nom}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('chromium introuvable (paquet Debian chromium, ou variable CHROMIUM)');
}

let navigateur, profil;
const chiffres = [];

before(async () => {
  assert.ok(existsSync(path.join(dossier_page, 'index.html')), `index.html absent de ${dossier_page} : lancer make web`);
  await mkdir(dossier_captures, { recursive: true });
  profil = await mkdtemp(path.join(os.tmpdir(), 'oribelle-chargement-'));
  navigateur = await puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    userDataDir: profil,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--enable-unsafe-swiftshader',
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
    ],
  });
});

after(async () => {
  await navigateur?.close();
  if (profil) await rm(profil, { recursive: true, force: true });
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
  if (reseau) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...reseaux[reseau] });
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  return { page, erreurs, cdp, fermer: () => contexte.close() };
}

const total = (octets, garder = () => true) => [...octets].reduce((s, [chemin, n]) => s + (garder(chemin) ? n : 0), 0);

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
    const octets = new Map();
    const serveur = await servir(dossier_page, { compression: true, octets });
    const o = await onglet({ reseau, cpu: ralenti_cpu });
    try {
      const { page } = o;
      await page.goto(serveur.url);
      const image = await premiere_image(page);
      const avant_image = total(octets);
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
        const autres_epoques = /\/(antique|medieval|moderne)(\.|\/)/;
        const partie_octets = total(octets, (c) => !autres_epoques.test(c));
        chiffres.push([`${reseau} : telecharge pour une partie contemporain`, mo(partie_octets)]);
        chiffres.push([`${reseau} : telecharge en tout`, mo(total(octets))]);
        assert.ok(partie_octets <= 3e6, `${mo(partie_octets)} pour une partie d'une epoque`);
      }
      assert.deepEqual(o.erreurs, []);
    } finally {
      await o.fermer();
      await serveur.fermer();
    }
  });
}
