// A whole challenge game and a whole blitz game on a slow phone: the CPU slowed four times by the DevTools protocol,
// a 844x390 screen at three device pixels per CSS pixel, played by touch. Prints the longest main-thread task
// (the browser's long tasks and the page's own frames) and what a frame costs on each screen.
// Run by `make test-web`; ORIBELLE_WEB names another folder to serve than build/web, CHROMIUM another browser,
// ORIBELLE_PROFIL a folder where the DevTools profile of each game is written (.cpuprofile), ORIBELLE_SANS_GPU=1 a
// browser that composites without a GPU.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { lancer_navigateur, page_construite } from './lancement.mjs';

import { Joueur, decrire } from './joueur.mjs';
import { servir } from './serveur.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dossier_page = path.resolve(process.env.ORIBELLE_WEB ?? path.join(ici, '../../build/web'));
const dossier_captures = path.resolve(ici, '../../build/web-captures');

const telephone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const ralenti = 4;

const limite_test_ms = 8 * 60 * 1000;
const limite_chargement_ms = 90 * 1000;

let navigateur, serveur;
const chiffres = [];

before(async () => {
  page_construite();
  await mkdir(dossier_captures, { recursive: true });
  serveur = await servir(dossier_page);
  navigateur = await lancer_navigateur([], { gpu: !process.env.ORIBELLE_SANS_GPU, verifier_page: false });
});

after(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
  if (chiffres.length === 0) return;
  const large = Math.max(...chiffres.map(([nom]) => nom.length));
  console.log(`\nMesures au processeur ralenti ${ralenti} fois, ${telephone.width}x${telephone.height} a l'echelle ${telephone.deviceScaleFactor} (sans seuil) :`);
  for (const [nom, valeur] of chiffres) console.log(`  ${nom.padEnd(large)}  ${valeur}`);
});

// Before the page's own scripts: every task of 50 ms or more the browser reports, and the main-thread time of every
// animation frame the page asks for (the game's main loop is one), with the screen the player was on.
function relever_dans_la_page() {
  window.releve = { actif: false, taches: [], images: [], ecran: 'menus' };
  const r = window.releve;
  new PerformanceObserver((liste) => {
    if (!r.actif) return;
    for (const t of liste.getEntries()) r.taches.push({ debut: t.startTime, duree: t.duration, ecran: r.ecran });
  }).observe({ type: 'longtask', buffered: false });
  const demander = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (rappel) =>
    demander((t) => {
      const debut = performance.now();
      try {
        rappel(t);
      } finally {
        if (r.actif) r.images.push({ duree: performance.now() - debut, ecran: r.ecran });
      }
    });
}

// The screen as a player names it, from what the test hook lists.
function ecran(e) {
  const signaux = new Set(e.boutons.map((b) => b.signal));
  if (signaux.has('lancer reponse') || signaux.has('presser bouton repondre')) return 'question';
  if (signaux.has('effacer vue niveau')) return 'niveau';
  if (signaux.has('virer reponse')) return 'reponse';
  if (signaux.has('retour menu') && e.textes.some((t) => /Fin de partie|Record battu|Mega victoire/.test(t))) return 'fin';
  if (signaux.has('loading') || signaux.has('bouton_out')) return 'menus';
  return 'transition';
}

// Tells the page which screen each poll of the player saw, so that its frames are counted for that screen.
class JoueurMesure extends Joueur {
  // A slowed page steps its clock slower than the wall's.
  bouton(signal, parametre, ms = 60000) {
    return super.bouton(signal, parametre, ms);
  }

  async etat() {
    const e = await super.etat();
    const nom = ecran(e);
    if (nom !== this.ecran_vu) {
      this.ecran_vu = nom;
      await this.page.evaluate((n) => {
        window.releve.ecran = n;
      }, nom);
    }
    return e;
  }
}

const centile = (l, p) => {
  const t = [...l].sort((a, b) => a - b);
  return t[Math.min(t.length - 1, Math.floor((p / 100) * t.length))];
};

async function partie(nom, { theme, blitz, juste, max_questions }) {
  const contexte = await navigateur.createBrowserContext();
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e?.message ?? e)));
  page.on('console', (m) => {
    if (m.type() === 'error') console.log(`  [console] ${m.text()}`);
  });
  try {
    await page.setViewport(telephone);
    await page.evaluateOnNewDocument(relever_dans_la_page);
    await page.goto(serveur.url);
    await page.waitForFunction(() => window.oribelle?.pret === true, { timeout: limite_chargement_ms, polling: 50 });
    // The canvas's pixels: its backing store, against the CSS pixels it covers.
    const toile = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, css_w: c.clientWidth, css_h: c.clientHeight };
    });
    chiffres.push([`${nom} : toile`, `${toile.w}x${toile.h} pixels pour ${toile.css_w}x${toile.css_h} CSS`]);

    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: ralenti });
    const profil_dossier = process.env.ORIBELLE_PROFIL;
    if (profil_dossier) {
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 500 });
      await cdp.send('Profiler.start');
    }
    await page.evaluate(() => {
      window.releve.actif = true;
    });
    const j = new JoueurMesure(page);
    await j.lancer(theme, blitz);
    const bilan = await j.jouer({ juste, max_questions, ms: 300000 });
    const releve = await page.evaluate(() => {
      window.releve.actif = false;
      return window.releve;
    });
    if (profil_dossier) {
      const { profile } = await cdp.send('Profiler.stop');
      await mkdir(profil_dossier, { recursive: true });
      await writeFile(path.join(profil_dossier, `${nom}.cpuprofile`), JSON.stringify(profile));
    }
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    await page.screenshot({ path: path.join(dossier_captures, `fluidite_${nom}.png`) });

    const par_ecran = new Map();
    for (const i of releve.images) {
      if (!par_ecran.has(i.ecran)) par_ecran.set(i.ecran, []);
      par_ecran.get(i.ecran).push(i.duree);
    }
    assert.ok(par_ecran.get('question')?.length > 0, 'aucune image relevee sur les questions');
    const plus_longue_image = releve.images.reduce((m, i) => (i.duree > m.duree ? i : m), { duree: 0, ecran: '-' });
    const plus_longue_tache = releve.taches.reduce((m, t) => (t.duree > m.duree ? t : m), { duree: 0, ecran: '-' });
    chiffres.push([`${nom} : partie`, `${bilan.questions} questions, ${bilan.justes} justes, niveaux ${bilan.niveaux.join(' ') || '-'}`]);
    chiffres.push([
      `${nom} : plus longue tache (longtask)`,
      releve.taches.length === 0
        ? 'aucune de 50 ms ou plus'
        : `${plus_longue_tache.duree.toFixed(0)} ms (${plus_longue_tache.ecran}), ${releve.taches.length} de 50 ms ou plus, ${releve.taches.filter((t) => t.duree > 100).length} de plus de 100 ms`,
    ]);
    chiffres.push([`${nom} : plus longue image du jeu`, `${plus_longue_image.duree.toFixed(1)} ms (${plus_longue_image.ecran})`]);
    for (const [e, d] of par_ecran) {
      chiffres.push([
        `${nom} : images, ${e}`,
        `mediane ${centile(d, 50).toFixed(2)} ms, 95e centile ${centile(d, 95).toFixed(2)} ms, max ${Math.max(...d).toFixed(1)} ms sur ${d.length}`,
      ]);
    }
    assert.ok(bilan.fin, `pas de fin de partie : ${decrire(j.dernier)}`);
    assert.deepEqual(erreurs, [], 'erreurs non rattrapees dans la page');
    assert.ok(toile.w <= 2 * toile.css_w && toile.h <= 2 * toile.css_h, `toile ${toile.w}x${toile.h} au-dela de l'echelle 2`);
    assert.ok(toile.w >= toile.css_w && toile.h >= toile.css_h, `toile ${toile.w}x${toile.h} plus petite que la page`);
    return bilan;
  } finally {
    await contexte.close();
  }
}

test('une partie challenge entiere au processeur ralenti', { timeout: limite_test_ms }, async () => {
  const bilan = await partie('challenge', {
    theme: 'antique',
    blitz: false,
    // Right until the second level's screen, then wrong until the clovers run out.
    juste: (n, b) => !b.niveaux.some((v) => v >= 2) && n < 20,
  });
  assert.ok(bilan.niveaux.includes(2), `niveaux passes : ${bilan.niveaux}`);
});

test('une partie blitz entiere au processeur ralenti', { timeout: limite_test_ms }, async () => {
  const bilan = await partie('blitz', { theme: 'contemporain', blitz: true, juste: (n) => n % 2 === 0, max_questions: 8 });
  assert.equal(bilan.questions, 8);
});
