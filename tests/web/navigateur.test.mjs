// The built page in headless Chromium at a phone's size, played by touch only.
// Run by `make test-web`; ORIBELLE_WEB names another folder to serve than build/web, CHROMIUM another browser.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { lancer_navigateur } from './lancement.mjs';

import { Joueur, decrire } from './joueur.mjs';
import { servir } from './serveur.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dossier_page = path.resolve(process.env.ORIBELLE_WEB ?? path.join(ici, '../../build/web'));
// Kept out of the page's folder, which is served.
const dossier_captures = path.resolve(ici, '../../build/web-captures');

const paysage = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const portrait = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false };

// A hang fails; how fast it goes is only printed.
const limite_test_ms = 6 * 60 * 1000;
const limite_chargement_ms = 90 * 1000;

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

let navigateur, serveur, fichiers;
const chiffres = [];

before(async () => {
  // The build names its script, wasm and resource lots after their content, in fichiers.json.
  assert.ok(existsSync(path.join(dossier_page, 'fichiers.json')), `fichiers.json absent de ${dossier_page} : lancer make web`);
  fichiers = JSON.parse(await readFile(path.join(dossier_page, 'fichiers.json'), 'utf8'));
  for (const f of ['index.html', fichiers.js, fichiers.wasm, ...fichiers.lots.map((l) => l.fichier)]) {
    assert.ok(existsSync(path.join(dossier_page, f)), `${f} absent de ${dossier_page} : lancer make web`);
  }
  await mkdir(dossier_captures, { recursive: true });
  serveur = await servir(dossier_page);
  navigateur = await lancer_navigateur([], { verifier_page: false });
});

after(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
  if (chiffres.length === 0) return;
  const large = Math.max(...chiffres.map(([nom]) => nom.length));
  console.log('\nMesures (a titre indicatif, sans seuil) :');
  for (const [nom, valeur] of chiffres) console.log(`  ${nom.padEnd(large)}  ${valeur}`);
});

const mo = (octets) => (octets >= 1e6 ? `${(octets / 1e6).toFixed(2)} MB` : `${(octets / 1e3).toFixed(1)} kB`);
const mediane = (l) => {
  const t = [...l].sort((a, b) => a - b);
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};

// A tab of its own profile-free context (its own IndexedDB, kept across the reloads of that tab), with the
// page's uncaught errors gathered.
async function onglet(viewport, agent = null) {
  const contexte = await navigateur.createBrowserContext();
  const page = await contexte.newPage();
  if (agent) await page.setUserAgent(agent);
  await page.setViewport(viewport);
  // A touch the page lets through as a mouse click as well would reach the game twice.
  await page.evaluateOnNewDocument(() => {
    window.souris_vues = 0;
    for (const type of ['mousedown', 'mouseup'])
      window.addEventListener(type, () => ++window.souris_vues, { capture: true });
  });
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e?.message ?? e)));
  page.on('console', (m) => {
    if (m.type() === 'error') console.log(`  [console] ${m.text()}`);
  });
  // Bytes as they came over the wire, headers included, for every request the page made.
  const octets = { total: 0, requetes: 0 };
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.loadingFinished', (e) => {
    octets.total += e.encodedDataLength;
    ++octets.requetes;
  });
  return {
    page,
    erreurs,
    octets,
    fermer: () => contexte.close(),
    capture: (nom) => page.screenshot({ path: path.join(dossier_captures, `${nom}.png`) }),
  };
}

async function charger(page, comment = () => page.goto(serveur.url)) {
  await comment();
  await page.waitForFunction(() => window.oribelle?.pret === true, {
    timeout: limite_chargement_ms,
    polling: 50,
  });
  return page.evaluate(() => window.oribelle.premiere_image_ms);
}

// The files a lot holds (build-tools/web/page.py): a little-endian length, the JSON index of [path, offset, size],
// then the files' bytes.
async function lot(description, dossier = dossier_page) {
  const tampon = await readFile(path.join(dossier, description.fichier));
  const longueur = tampon.readUInt32LE(0);
  const index = JSON.parse(tampon.subarray(4, 4 + longueur).toString('utf8'));
  return { fichier: description.fichier, tampon, debut: 4 + longueur, index };
}

// The game's sounds, whatever lot brings them.
async function sons_de_la_page() {
  const sons = [];
  for (const l of fichiers.lots) {
    const { index } = await lot(l);
    sons.push(...index.filter(([nom]) => nom.startsWith('Sons/')).map(([nom]) => nom));
  }
  return sons;
}

async function sans_erreur(o) {
  assert.deepEqual(o.erreurs, [], 'erreurs non rattrapees dans la page');
  assert.equal(await o.page.evaluate(() => window.souris_vues), 0, 'des touchers arrivent aussi en clics de souris');
}

// From now on, the CPU time of every frame the game draws, apart for the question screen and the others.
function mesurer_images(page) {
  return page.evaluate(() => {
    const m = (window.mesure_images = { question: [], autres: [], intervalles: [], actif: true });
    let image = -1;
    let avant = null;
    const pas = (t) => {
      if (!m.actif) return;
      const e = window.oribelle.etat();
      if (e.images !== image) {
        if (image >= 0) {
          const question = e.boutons.some((b) => b.signal === 'lancer reponse' || b.signal === 'presser bouton repondre');
          (question ? m.question : m.autres).push(e.temps_image_ms);
          // Between two browser frames that both showed a new picture: the rate the player sees while it moves.
          if (avant !== null && avant.image) m.intervalles.push(t - avant.t);
        }
        image = e.images;
        avant = { t, image: true };
      } else {
        avant = { t, image: false };
      }
      requestAnimationFrame(pas);
    };
    requestAnimationFrame(pas);
  });
}

function images_mesurees(page) {
  return page.evaluate(() => {
    window.mesure_images.actif = false;
    return window.mesure_images;
  });
}

const resume_images = (t) =>
  `mediane ${mediane(t).toFixed(2)} ms, max ${Math.max(...t).toFixed(2)} ms sur ${t.length} images`;

test('intro, menu home, puis une partie challenge entiere jouee au toucher', { timeout: limite_test_ms }, async () => {
  const o = await onglet(paysage);
  try {
    const { page } = o;
    const premiere = await charger(page);
    chiffres.push(['premiere image (depuis la navigation)', `${premiere.toFixed(0)} ms`]);
    chiffres.push(['telecharge au premier chargement', `${mo(o.octets.total)} en ${o.octets.requetes} requetes`]);
    let compresse = 0;
    for (const f of [fichiers.wasm, fichiers.js, ...fichiers.lots.map((l) => l.fichier)]) {
      const brut = await readFile(path.join(dossier_page, f));
      const gz = gzipSync(brut, { level: 9 }).length;
      compresse += gz;
      chiffres.push([`${f} (brut / gzip -9)`, `${mo(brut.length)} / ${mo(gz)}`]);
    }
    chiffres.push(['wasm + js + lots en gzip -9', mo(compresse)]);

    // The loading screen has gone for the game's first picture.
    assert.doesNotMatch(await page.evaluate(() => document.body.innerText), /Chargement|Pr.paration|D.marrage/);
    const j = new Joueur(page);
    const debut = await j.etat();
    await pause(500);
    assert.ok((await j.etat()).images > debut.images, 'la page ne dessine plus apres la premiere image');

    await j.lancer('antique', false, o.capture);
    await mesurer_images(page);
    const bilan = await j.jouer({
      // Right until the second level's screen, then wrong until the clovers run out.
      juste: (n, b) => !b.niveaux.some((v) => v >= 2) && n < 20,
      capture: () => o.capture('question'),
    });
    const images = await images_mesurees(page);
    await o.capture('fin_challenge');

    assert.ok(bilan.niveaux.includes(2), `niveaux passes : ${bilan.niveaux} en ${bilan.justes} reponses justes`);
    const niveau = bilan.fin.textes.map((t) => /au niveau (\d+)/.exec(t)).find(Boolean);
    assert.ok(niveau, `fin de partie sans niveau atteint : ${decrire(bilan.fin)}`);
    assert.ok(Number(niveau[1]) >= 2, `niveau ${niveau[1]} apres un niveau gagne`);

    assert.ok(images.question.length > 0, 'aucune image dessinee sur l\'ecran question');
    chiffres.push(['temps d\'image, ecrans question', resume_images(images.question)]);
    if (images.autres.length > 0) chiffres.push(['temps d\'image, autres ecrans', resume_images(images.autres)]);
    if (images.intervalles.length > 0) {
      const i = mediane(images.intervalles);
      chiffres.push(['intervalle entre images, en mouvement', `mediane ${i.toFixed(1)} ms (${(1000 / i).toFixed(0)} images/s)`]);
    }
    chiffres.push(['partie challenge', `${bilan.questions} questions, ${bilan.justes} justes, niveau ${niveau[1]}`]);

    // Every sound was decoded by the browser ahead of its play, none by the mixer on the main thread.
    const sons = await sons_de_la_page();
    assert.ok(sons.length > 0, 'aucun son dans les lots');
    assert.deepEqual((await j.etat()).sons, { decodes_en_avance: sons.length, lus_sur_place: 0 });

    // The end panel leads back to the eras.
    await j.toucher(await j.bouton('retour menu'));
    await j.bouton('loading', 'theme antique');
    await sans_erreur(o);
  } finally {
    await o.fermer();
  }
});

// The browser's user agent names the phone, and with it the edition: the share window of Android's speaks of
// Facebook, the others' of Twitter.
const telephones = [
  { nom: 'un navigateur de bureau', agent: null, plateforme: null, reseau: 'Twitter' },
  {
    nom: 'un telephone Android',
    agent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
    plateforme: 'Android',
    reseau: 'Facebook',
  },
];

for (const tel of telephones) {
  test(`une partie blitz entiere sur ${tel.nom} : huit questions, la note compte les justes`, { timeout: limite_test_ms }, async () => {
    const o = await onglet(paysage, tel.agent);
    try {
      await charger(o.page);
      if (tel.plateforme) assert.equal((await o.page.evaluate(() => window.oribelle.etat())).plateforme, tel.plateforme);
      const j = new Joueur(o.page);
      await j.lancer('contemporain', true);
      const bilan = await j.jouer({ juste: (n) => n % 2 === 0, max_questions: 8 });
      if (!tel.agent) await o.capture('fin_blitz');
      assert.equal(bilan.questions, 8);
      assert.ok(
        bilan.fin.textes.some((t) => t.includes(`Note : ${bilan.justes}/8`)),
        `note ${bilan.justes}/8 attendue : ${decrire(bilan.fin)}`,
      );
      assert.ok(bilan.fin.textes.some((t) => t.includes(tel.reseau)), `${tel.reseau} attendu : ${decrire(bilan.fin)}`);
      await sans_erreur(o);
    } finally {
      await o.fermer();
    }
  });
}

// A blitz game of wrong answers only (the wrong answer's sound plays at each), to its end; the page's log.
async function blitz_perdu(o, url) {
  const journal = [];
  o.page.on('console', (m) => journal.push(m.text()));
  await charger(o.page, () => o.page.goto(url));
  const j = new Joueur(o.page);
  await j.lancer('moderne', true);
  const bilan = await j.jouer({ juste: () => false, max_questions: 8 });
  assert.equal(bilan.questions, 8);
  assert.ok(bilan.fin.textes.some((t) => t.includes('Note : 0/8')), `note 0/8 attendue : ${decrire(bilan.fin)}`);
  return { journal, sons: (await j.etat()).sons };
}

test('un son illisible est dit au journal, et la partie blitz va a son terme', { timeout: limite_test_ms }, async () => {
  // A copy of the page whose sound of a wrong answer is not MP3: neither the browser nor the mixer can read it.
  const illisible = 'Sons/hou.mp3';
  const dossier = await mkdtemp(path.join(os.tmpdir(), 'oribelle-son-illisible-'));
  await cp(dossier_page, dossier, { recursive: true });
  let trouve = false;
  for (const description of fichiers.lots) {
    const l = await lot(description, dossier);
    const f = l.index.find(([nom]) => nom === illisible);
    if (!f) continue;
    l.tampon.fill('U', l.debut + f[1], l.debut + f[1] + f[2]);
    await writeFile(path.join(dossier, l.fichier), l.tampon);
    for (const copie of ['.br', '.gz']) await rm(path.join(dossier, l.fichier + copie), { force: true });
    trouve = true;
  }
  assert.ok(trouve, `${illisible} dans aucun lot`);
  const propre = await servir(dossier);
  const o = await onglet(paysage);
  try {
    const { journal, sons } = await blitz_perdu(o, propre.url);
    const ligne = `ERREUR TARVEX : son illisible : /res/${illisible} : `;
    assert.ok(journal.some((t) => t.startsWith(ligne)), `pas de ligne "${ligne}" au journal`);
    // The others decoded by the browser all the same; the unreadable one tried by the mixer once, at its first play.
    assert.deepEqual(sons, { decodes_en_avance: (await sons_de_la_page()).length - 1, lus_sur_place: 1 });
    await sans_erreur(o);
  } finally {
    await o.fermer();
    await propre.fermer();
    await rm(dossier, { recursive: true, force: true });
  }
});

test('un son joue avant que le navigateur ait fini de le decoder est lu sur le champ', { timeout: limite_test_ms }, async () => {
  // A browser that never answers: every sound played is one whose decode is still under way.
  const o = await onglet(paysage);
  try {
    await o.page.evaluateOnNewDocument(() => {
      OfflineAudioContext.prototype.decodeAudioData = () => new Promise(() => {});
    });
    const { journal, sons } = await blitz_perdu(o, serveur.url);
    assert.equal(sons.decodes_en_avance, 0);
    assert.ok(sons.lus_sur_place >= 1, `aucun son lu : ${JSON.stringify(sons)}`);
    assert.ok(!journal.some((t) => t.includes('son illisible')), 'un son dit illisible');
    // What the browser would have given for the sounds already read is no longer waited for.
    const attendus = await o.page.evaluate(() => Object.keys(Module.oribelleSons.decodes).length);
    assert.equal(attendus, (await sons_de_la_page()).length - sons.lus_sur_place);
    await sans_erreur(o);
  } finally {
    await o.fermer();
  }
});

test("un iPhone et un iPad sont reconnus a leur navigateur", { timeout: limite_test_ms }, async () => {
  const agents = [
    'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.0 Mobile/15E148 Safari/604.1',
    'Mozilla/5.0 (iPad; CPU OS 16_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/16.0 Mobile/15E148 Safari/604.1',
  ];
  for (const agent of agents) {
    const o = await onglet(paysage, agent);
    try {
      await charger(o.page);
      assert.equal((await o.page.evaluate(() => window.oribelle.etat())).plateforme, 'iPhone OS', agent);
      await sans_erreur(o);
    } finally {
      await o.fermer();
    }
  }
});

test('quittee en cours, la partie reprend apres rechargement a la meme question', { timeout: limite_test_ms }, async () => {
  const o = await onglet(paysage);
  try {
    const { page } = o;
    await charger(page);
    const j = new Joueur(page);
    await j.lancer('medieval', false);
    const options_pretes = (joueur, e) => {
      const options = e.boutons.filter((b) => b.signal === 'lancer reponse');
      return options.length > 0 && options.every((b) => joueur.pret(e, b.signal, b.parametre));
    };
    const bilan = await j.jouer({ juste: (n) => n === 0, arret: (e, b) => b.questions >= 2 && options_pretes(j, e) });
    assert.equal(bilan.fin, null, 'la partie a fini avant la troisieme question');
    const avant = j.dernier;
    const options_avant = avant.boutons.filter((b) => b.signal === 'lancer reponse').map((b) => b.parametre).sort();

    await page.evaluate(() => window.oribelle.synchronise());
    const premiere = await charger(page, () => page.reload());
    chiffres.push(['premiere image apres rechargement', `${premiere.toFixed(0)} ms`]);

    const j2 = new Joueur(page);
    const menu = await j2.menu_home();
    assert.ok(menu.recommencer, `pas de menu Continuer apres rechargement : ${decrire(menu.etat)}`);
    await o.capture('menu_continuer');
    await j2.toucher(menu.jouer);

    // Back on the question, past the level's screen: its options straight away, or behind the answer button.
    const reprise = await j2.jouer({
      juste: () => assert.fail('une reponse avant la question reprise'),
      arret: (e) => options_pretes(j2, e) || j2.pret(e, 'presser bouton repondre'),
      ms: 30000,
    });
    assert.equal(reprise.fin, null, 'fin de partie a la reprise');
    const niveau = /niveau (\d+)/i.exec(avant.textes.join(' '));
    assert.ok(niveau, `pas de niveau sur la question : ${decrire(avant)}`);
    const niveau_quitte = Number(niveau[1]);
    assert.ok(
      reprise.niveaux.every((n) => n === niveau_quitte),
      `ecran de niveau ${reprise.niveaux} a la reprise, quittee au niveau ${niveau_quitte}`,
    );
    let apres = j2.dernier;
    if (!options_pretes(j2, apres)) {
      await j2.toucher(j2.pret(apres, 'presser bouton repondre'));
      apres = await j2.attendre((e) => (options_pretes(j2, e) ? e : null), 10000, 'options de la question reprise');
    }
    assert.equal(apres.reponse_juste, avant.reponse_juste, 'une autre question apres la reprise');
    const options_apres = apres.boutons.filter((b) => b.signal === 'lancer reponse').map((b) => b.parametre).sort();
    assert.deepEqual(options_apres, options_avant);
    const textes_niveau = (e) => e.textes.filter((t) => /niveau/i.test(t)).sort();
    assert.deepEqual(textes_niveau(apres), textes_niveau(avant));
    const question = [...avant.textes].sort((a, b) => b.length - a.length)[0];
    assert.ok(apres.textes.includes(question), `le texte "${question}" n'est plus a l'ecran`);
    await sans_erreur(o);
  } finally {
    await o.fermer();
  }
});

test('en portrait, la page demande de tourner le telephone', { timeout: limite_test_ms }, async () => {
  const o = await onglet(portrait);
  try {
    const { page } = o;
    await page.goto(serveur.url);
    const visible = () => page.evaluate(() => document.body.innerText);
    await page.waitForFunction(() => /tourn/i.test(document.body.innerText), { timeout: limite_chargement_ms });
    await o.capture('portrait');
    // Turned: the message goes and the menu fits the screen.
    await page.setViewport(paysage);
    await charger(page, async () => {});
    const { jouer } = await new Joueur(page).menu_home();
    assert.doesNotMatch(await visible(), /tourn/i, 'le message reste en paysage');
    assert.ok(jouer.x > 0 && jouer.x < paysage.width && jouer.y > 0 && jouer.y < paysage.height,
      `bouton jouer hors de l'ecran : ${jouer.x}, ${jouer.y}`);
    await sans_erreur(o);
  } finally {
    await o.fermer();
  }
});

test('une fois chargee, la page redemarre sans le serveur', { timeout: limite_test_ms }, async () => {
  // A server of its own, stopped midway: only the service worker's copy can answer the reload.
  const propre = await servir(dossier_page);
  const o = await onglet(paysage);
  try {
    const { page } = o;
    await charger(page, () => page.goto(propre.url));
    const actif = await page.evaluate(async () => !!(await navigator.serviceWorker.ready).active);
    assert.ok(actif, 'pas de service worker actif');
    await propre.fermer();
    await charger(page, () => page.reload());
    await new Joueur(page).menu_home();
    await sans_erreur(o);
  } finally {
    await o.fermer();
    await propre.fermer();
  }
});
