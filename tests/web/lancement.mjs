// Headless Chromium for the browser tests, and tabs whose uncaught errors are gathered.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

const ici = path.dirname(fileURLToPath(import.meta.url));
export const dossier_page = path.resolve(process.env.ORIBELLE_WEB ?? path.join(ici, '../../build/web'));
export const paysage = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
export const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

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

// The built page is there: its script, wasm and resource lots, named after their content in fichiers.json.
export function page_construite() {
  const liste = path.join(dossier_page, 'fichiers.json');
  assert.ok(existsSync(liste), `fichiers.json absent de ${dossier_page} : lancer make web`);
  const fichiers = JSON.parse(readFileSync(liste, 'utf8'));
  for (const f of ['index.html', fichiers.js, fichiers.wasm, ...fichiers.lots.map((l) => l.fichier)]) {
    assert.ok(existsSync(path.join(dossier_page, f)), `${f} absent de ${dossier_page} : lancer make web`);
  }
  return fichiers;
}

// A browser of its own profile; `fermer` removes the profile too.
// `gpu`: the canvas composited on a GPU as a phone does (SwiftShader stands for it); without, the browser reads the
// whole canvas back on its main thread after each drawn frame.
export async function lancer_navigateur(options = [], { gpu = false, verifier_page = true } = {}) {
  if (verifier_page) page_construite();
  const profil = await mkdtemp(path.join(os.tmpdir(), 'oribelle-chromium-'));
  const navigateur = await puppeteer.launch({
    executablePath: chromium(),
    headless: true,
    userDataDir: profil,
    args: [
      ...(gpu ? ['--use-gl=angle', '--use-angle=swiftshader'] : ['--disable-gpu']),
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--enable-unsafe-swiftshader',
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      ...options,
    ],
  });
  navigateur.fermer = async () => {
    await navigateur.close();
    await rm(profil, { recursive: true, force: true });
  };
  return navigateur;
}

// A tab in the context given (tabs of one context share their IndexedDB), with the page's uncaught errors gathered.
export async function onglet(contexte, viewport = paysage, avant = null) {
  const page = await contexte.newPage();
  await page.setViewport(viewport);
  if (avant) await page.evaluateOnNewDocument(avant);
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e?.message ?? e)));
  page.on('console', (m) => {
    if (m.type() === 'error') console.log(`  [console] ${m.text()}`);
  });
  return { page, erreurs };
}

export async function charger(page, url, ms = 90000) {
  await page.goto(url);
  await page.waitForFunction(() => window.oribelle?.pret === true, { timeout: ms, polling: 50 });
}

// A point given in the game's content units, in CSS pixels.
export function vers_css(etat, x, y) {
  const [x0, kx, y0, ky] = etat.repere;
  return { x: x0 + kx * x, y: y0 + ky * y };
}
