// The saved game in the browser's IndexedDB: two tabs, no IndexedDB, an IndexedDB that fails or never answers, a
// tab closed right after a right answer. Run by `make test-web`.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { Joueur, decrire } from './joueur.mjs';
import { charger, dossier_page, lancer_navigateur, onglet, pause, vers_css } from './lancement.mjs';
import { servir } from './serveur.mjs';

const limite_test_ms = 4 * 60 * 1000;
const alerte_autre_onglet = 'Oribelle est ouvert dans un autre onglet';
const alerte_sauvegarde = 'Sauvegarde impossible';

let navigateur, serveur;

before(async () => {
  serveur = await servir(dossier_page);
  navigateur = await lancer_navigateur();
});

after(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

// The files as IndexedDB holds them, read by the page itself: path to text.
function fichiers_idb(page) {
  return page.evaluate(
    () =>
      new Promise((ok, ko) => {
        const r = indexedDB.open('/documents');
        r.onerror = () => ko(r.error);
        r.onsuccess = () => {
          const db = r.result;
          if (!db.objectStoreNames.contains('FILE_DATA')) {
            db.close();
            ok({});
            return;
          }
          const tx = (window.vraie_transaction ?? IDBDatabase.prototype.transaction).call(db, 'FILE_DATA');
          const sortie = {};
          const c = tx.objectStore('FILE_DATA').openCursor();
          c.onsuccess = () => {
            const k = c.result;
            if (!k) return;
            if (k.value?.contents) sortie[k.key] = new TextDecoder().decode(k.value.contents);
            k.continue();
          };
          tx.oncomplete = () => {
            db.close();
            ok(sortie);
          };
          tx.onerror = () => ko(tx.error);
        };
      }),
  );
}

// The saved game as IndexedDB holds it: the theme, the level and the verdicts so far.
async function partie_idb(page) {
  const texte = (await fichiers_idb(page))['/documents/sauvegarde'];
  if (texte === undefined) return null;
  const s = JSON.parse(texte);
  return { bdd: s[0], niveau: s[1], recap: s[9] ?? [] };
}

const options_pretes = (j, e) => {
  const options = e.boutons.filter((b) => b.signal === 'lancer reponse');
  return options.length > 0 && options.every((b) => j.pret(e, b.signal, b.parametre));
};

// Answers `n` questions right, then stops on the next question's options.
async function repondre_juste(j, n) {
  const bilan = await j.jouer({ juste: () => true, arret: (e, b) => b.questions >= n && options_pretes(j, e) });
  assert.equal(bilan.fin, null, 'la partie a fini');
  return bilan;
}

// On the options of a question: the right one.
async function toucher_la_bonne(j) {
  const e = await j.etat();
  const bonne = e.boutons.find((b) => b.signal === 'lancer reponse' && b.parametre === e.reponse_juste);
  assert.ok(bonne, `pas de bonne reponse a l'ecran : ${decrire(e)}`);
  await j.toucher(bonne);
}

async function attendre_texte(j, morceau, ms = 20000) {
  return j.attendre((e) => e.textes.some((t) => t.includes(morceau)) && e, ms, `texte "${morceau}"`);
}

async function fermer_alerte(j, morceau) {
  const e = await attendre_texte(j, morceau);
  const ok = vers_css(e, 240, 192);
  await j.page.touchscreen.tap(ok.x, ok.y);
  await j.attendre((e) => !e.textes.some((t) => t.includes(morceau)) && e, 5000, `alerte "${morceau}" fermee`);
}

test('un second onglet dit que le jeu est ouvert ailleurs et ne touche pas a la sauvegarde du premier', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const a = await onglet(contexte);
    await charger(a.page, serveur.url);
    const ja = new Joueur(a.page);
    await ja.lancer('antique', false);
    await repondre_juste(ja, 2);
    const b = await onglet(contexte);
    await charger(b.page, serveur.url);
    const jb = new Joueur(b.page);
    await fermer_alerte(jb, alerte_autre_onglet);
    // The first tab, hidden behind the second, has saved its game as a hidden tab does.
    await a.page.evaluate(() => window.oribelle.synchronise());
    const avant = await fichiers_idb(a.page);
    assert.deepEqual((await partie_idb(a.page)).recap, ['good', 'good']);
    // The second tab plays on: a new game over the first one's, which would have rolled it back.
    const menu = await jb.menu_home();
    assert.ok(menu.recommencer, `le second onglet ne voit pas la partie du premier : ${decrire(menu.etat)}`);
    await jb.toucher(menu.recommencer);
    await jb.toucher(await jb.bouton('loading', 'theme moderne'));
    await jb.jouer({ juste: () => false, arret: (e, bl) => bl.questions >= 1 && options_pretes(jb, e) });
    await pause(1000);
    assert.deepEqual(await fichiers_idb(a.page), avant, 'le second onglet a ecrit dans IndexedDB');
    assert.deepEqual(b.erreurs, []);

    // The first tab's next answer lands on its own save, nothing of the second's.
    await a.page.bringToFront();
    await repondre_juste(new Joueur(a.page), 1);
    await a.page.evaluate(() => window.oribelle.synchronise());
    const partie = await partie_idb(a.page);
    assert.equal(partie.bdd, 'antique');
    assert.deepEqual(partie.recap, ['good', 'good', 'good']);
    const apres = await fichiers_idb(a.page);
    for (const f of Object.keys(avant)) assert.ok(f in apres, `${f} efface d'IndexedDB`);
    assert.ok(!(await ja.etat()).textes.some((t) => t.includes(alerte_autre_onglet)), 'le premier onglet se croit second');
    assert.deepEqual(a.erreurs, []);
  } finally {
    await contexte.close();
  }
});

test('sans IndexedDB le jeu se joue, et dit une fois que rien ne sera garde', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const o = await onglet(contexte, undefined, () => {
      for (const cible of [window, Window.prototype]) {
        try {
          Object.defineProperty(cible, 'indexedDB', { get: () => undefined, configurable: true });
        } catch {
          // not configurable here: the other one is
        }
      }
    });
    await charger(o.page, serveur.url);
    assert.equal(await o.page.evaluate(() => typeof indexedDB), 'undefined');
    const j = new Joueur(o.page);
    await fermer_alerte(j, alerte_sauvegarde);
    await j.lancer('contemporain', false);
    await repondre_juste(j, 2);
    const e = await j.etat();
    assert.ok(!e.textes.some((t) => t.includes(alerte_sauvegarde)), 'l\'alerte revient a chaque sauvegarde');
    assert.ok(e.boutons.some((b) => b.signal === 'lancer reponse'), `pas de question : ${decrire(e)}`);
    assert.deepEqual(o.erreurs, []);
  } finally {
    await contexte.close();
  }
});

// IndexedDB made to fail once the game has loaded, then mended: the failure is said once, the game goes on, and the
// next write copies what was missed.
const pannes = [
  {
    nom: 'ne repond jamais (donnees du site effacees)',
    casser: (o) =>
      o.page.evaluate(() => {
        window.vraie_transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function () {
          return { objectStore: () => ({ put() {}, delete() {} }) };
        };
      }),
    reparer: (o) => o.page.evaluate(() => (IDBDatabase.prototype.transaction = window.vraie_transaction)),
  },
  {
    // What a full quota does: every write's transaction aborts (Chromium's quota override does not reach the
    // small writes of a game).
    nom: 'refuse chaque ecriture (quota plein)',
    casser: (o) =>
      o.page.evaluate(() => {
        const vraie = (window.vraie_transaction = IDBDatabase.prototype.transaction);
        IDBDatabase.prototype.transaction = function (...a) {
          const tx = vraie.apply(this, a);
          if (a[1] === 'readwrite') queueMicrotask(() => tx.abort());
          return tx;
        };
      }),
    reparer: (o) => o.page.evaluate(() => (IDBDatabase.prototype.transaction = window.vraie_transaction)),
  },
];

for (const panne of pannes) {
  test(`IndexedDB qui ${panne.nom} : le joueur le sait, la partie continue, la copie reprend ensuite`, { timeout: limite_test_ms }, async () => {
    const contexte = await navigateur.createBrowserContext();
    try {
      const o = await onglet(contexte);
      await charger(o.page, serveur.url);
      const j = new Joueur(o.page);
      await j.lancer('moderne', false);
      await repondre_juste(j, 1);
      await o.page.evaluate(() => window.oribelle.synchronise());

      await panne.casser(o);
      await toucher_la_bonne(j);
      await fermer_alerte(j, alerte_sauvegarde);
      assert.equal((await partie_idb(o.page)).recap.length, 1, 'la sauvegarde est passee malgre la panne');
      await repondre_juste(new Joueur(o.page), 1);
      assert.ok(!(await j.etat()).textes.some((t) => t.includes(alerte_sauvegarde)), 'alerte repetee');

      await panne.reparer(o);
      await repondre_juste(new Joueur(o.page), 1);
      await o.page.evaluate(() => window.oribelle.synchronise());
      assert.deepEqual((await partie_idb(o.page)).recap, ['good', 'good', 'good', 'good']);
      assert.deepEqual(o.erreurs, []);
    } finally {
      await contexte.close();
    }
  });
}

test('un onglet ferme juste apres une bonne reponse revient a la question suivante', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const essais = 3;
    for (let n = 1; n <= essais; ++n) {
      const o = await onglet(contexte);
      await charger(o.page, serveur.url);
      const j = new Joueur(o.page);
      if (n === 1) {
        await j.lancer('medieval', false);
      } else {
        const menu = await j.menu_home();
        assert.ok(menu.recommencer, `essai ${n} : pas de partie a continuer`);
        await j.toucher(menu.jouer);
      }
      await j.jouer({ juste: () => assert.fail('une reponse de trop'), arret: (e) => options_pretes(j, e), ms: 30000 });
      const e = j.dernier;
      const bonne = e.boutons.find((b) => b.signal === 'lancer reponse' && b.parametre === e.reponse_juste);
      await o.page.touchscreen.tap(bonne.x, bonne.y);
      // Closed as soon as the verdict shows.
      await o.page.waitForFunction(() => window.oribelle.etat().textes.some((t) => t.startsWith('Bonne')), { polling: 10 });
      await o.page.close();
      await pause(300); // its lock goes with it

      const lecteur = await contexte.newPage();
      await lecteur.goto(new URL('manifest.webmanifest', serveur.url).href);
      const partie = await partie_idb(lecteur);
      await lecteur.close();
      assert.equal(partie?.recap.length, n, `essai ${n} : la bonne reponse n'a pas atteint IndexedDB`);
    }
  } finally {
    await contexte.close();
  }
});
