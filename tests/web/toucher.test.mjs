// Touch on a phone: a press taken back, the sides of a wide screen, targets the size of a finger, the sound started
// by a touch. Run by `make test-web`.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';

import { Joueur, decrire } from './joueur.mjs';
import { charger, dossier_page, lancer_navigateur, onglet, pause, paysage } from './lancement.mjs';
import { servir } from './serveur.mjs';

const limite_test_ms = 4 * 60 * 1000;
// 19.5:9, and a 16:9 phone of 667 x 375.
const large = { ...paysage, width: 844, height: 390 };
const petit = { ...paysage, width: 667, height: 375 };

let navigateur, serveur;

before(async () => {
  serveur = await servir(dossier_page);
  navigateur = await lancer_navigateur();
});

after(async () => {
  await navigateur?.fermer();
  await serveur?.fermer();
});

const options_de = (e) => e.boutons.filter((b) => b.signal === 'lancer reponse');

// Past the level's screen and the answer button, to the options standing still.
async function jusqu_aux_options(j) {
  const ok = (e) => {
    const options = options_de(e);
    return options.length > 0 && options.every((b) => j.pret(e, b.signal, b.parametre));
  };
  const bilan = await j.jouer({ juste: () => assert.fail('une reponse de trop'), arret: ok, ms: 30000 });
  assert.equal(bilan.fin, null);
  return j.dernier;
}

// Puts fingers down, moves them all by (dx, dy) in steps, lifts them: a pinch when two move apart.
async function geste(page, doigts, etapes) {
  const cdp = await page.createCDPSession();
  const points = (decalage) => doigts.map((d, i) => ({ x: d.x + decalage[i].dx, y: d.y + decalage[i].dy, id: i + 1 }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(doigts.map(() => ({ dx: 0, dy: 0 }))) });
  for (const e of etapes) {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(e) });
    await pause(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

const verdict = (e) => e.textes.some((t) => /^(Bonne|Erreur)/.test(t));

test('une reponse pressee puis abandonnee ne repond pas ; un simple toucher, si', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const o = await onglet(contexte, large);
    await charger(o.page, serveur.url);
    const j = new Joueur(o.page);
    await j.lancer('antique', false);
    const e = await jusqu_aux_options(j);
    const [a, b] = options_de(e);
    const cas = [
      { nom: 'glisse hors de la reponse', doigts: [a], etapes: [[{ dx: 0, dy: 40 }], [{ dx: 0, dy: 120 }]] },
      { nom: 'leve sur une autre reponse', doigts: [a], etapes: [[{ dx: b.x - a.x, dy: b.y - a.y }]] },
      { nom: 'pincement pose sur une reponse', doigts: [a, { x: a.x + 60, y: a.y + 60 }], etapes: [[{ dx: 0, dy: 0 }, { dx: 50, dy: 30 }], [{ dx: -5, dy: 0 }, { dx: 120, dy: 70 }]] },
    ];
    for (const c of cas) {
      await geste(o.page, c.doigts, c.etapes);
      await pause(600);
      const apres = await j.etat();
      assert.ok(!verdict(apres), `${c.nom} : la question a ete repondue ; ${decrire(apres)}`);
      assert.deepEqual(options_de(apres).map((x) => x.parametre).sort(), options_de(e).map((x) => x.parametre).sort(), c.nom);
    }
    // A touch the browser cancels (a system gesture) where it began: no answer either.
    const cdp = await o.page.createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
    await pause(100);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
    await cdp.detach();
    await pause(600);
    assert.ok(!verdict(await j.etat()), 'un toucher annule par le navigateur a repondu');

    await o.page.touchscreen.tap(a.x, a.y);
    await j.attendre((x) => verdict(x) && x, 5000, 'le verdict apres un toucher');
    assert.deepEqual(o.erreurs, []);
  } finally {
    await contexte.close();
  }
});

test('sur un ecran 19.5:9, toucher les cotes continue apres la reponse et ferme la bulle du joker', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const o = await onglet(contexte, large);
    await charger(o.page, serveur.url);
    const j = new Joueur(o.page);
    await j.lancer('moderne', false);
    // The answer screen, left by a tap at the screen's left edge.
    let e = await jusqu_aux_options(j);
    await j.toucher(options_de(e).find((b) => b.parametre === e.reponse_juste));
    await j.bouton('virer reponse', undefined, 20000);
    await o.page.touchscreen.tap(3, large.height / 2);
    await j.attendre((x) => !x.boutons.some((b) => b.signal === 'virer reponse') && x, 5000, 'la fin de l\'ecran reponse');

    // The joker's bubble, closed by a tap at the right edge.
    e = await jusqu_aux_options(j);
    await j.toucher(await j.bouton('lancer joker'));
    await j.bouton('supprimer joker', undefined, 10000);
    await o.page.touchscreen.tap(large.width - 3, large.height / 2);
    await j.attendre((x) => !x.boutons.some((b) => b.signal === 'supprimer joker') && x, 5000, 'la bulle fermee');
    assert.deepEqual(o.erreurs, []);
  } finally {
    await contexte.close();
  }
});

test('sur un telephone de 667 x 375, le bouton menu et "Changer de mode" prennent un doigt de 48 px', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const o = await onglet(contexte, petit);
    await charger(o.page, serveur.url);
    const j = new Joueur(o.page);
    // "Changer de mode", 36 px high: touched 21 px above its centre.
    const { jouer } = await j.menu_home();
    await j.toucher(jouer);
    const changer = await j.bouton('changer mode');
    const avant = (await j.etat()).textes.filter((t) => t.includes('/8')).length;
    await o.page.touchscreen.tap(changer.x, changer.y - 21);
    await j.attendre((x) => x.textes.filter((t) => t.includes('/8')).length > avant && x, 5000, 'le mode blitz');
    await j.toucher(await j.bouton('changer mode'));
    await pause(800);

    // The question's menu button, 32 px in the corner: touched 21 px from its centre, towards the screen.
    await j.toucher(await j.bouton('loading', 'theme antique'));
    await jusqu_aux_options(j);
    const menu = await j.bouton('retour menu');
    await o.page.touchscreen.tap(menu.x - 21, menu.y);
    await j.menu_home();
    assert.deepEqual(o.erreurs, []);
  } finally {
    await contexte.close();
  }
});

// As a phone's browser does: the sound starts only from an event that lets the page play (a touch's end, not its
// start). Headless Chromium lets every page play, so its sound is made as strict here.
function son_de_telephone() {
  // Set while an event that lets a page play is being handled; a touch's start clears it.
  let permis = false;
  for (const type of ['touchend', 'pointerup', 'mouseup', 'click', 'keydown']) {
    window.addEventListener(type, () => {
      permis = true;
      setTimeout(() => (permis = false), 0);
    }, { capture: true });
  }
  window.addEventListener('touchstart', () => (permis = false), { capture: true });
  const Vrai = window.AudioContext;
  window.AudioContext = class extends Vrai {
    constructor(...a) {
      super(...a);
      super.suspend();
    }
    resume() {
      return permis ? super.resume() : Promise.resolve();
    }
  };
}

test('le son demarre au premier toucher d\'un telephone sans souris ni clavier', { timeout: limite_test_ms }, async () => {
  const contexte = await navigateur.createBrowserContext();
  try {
    const o = await onglet(contexte, large, son_de_telephone);
    await charger(o.page, serveur.url);
    const etat_son = () => o.page.evaluate(() => window.Module?.SDL2?.audioContext?.state ?? 'absent');
    assert.equal(await etat_son(), 'suspended', 'le son joue avant tout toucher : le test ne prouverait rien');
    const j = new Joueur(o.page);
    const { jouer } = await j.menu_home();
    await j.toucher(jouer);
    await o.page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running', { timeout: 5000, polling: 50 });
    assert.deepEqual(o.erreurs, []);
  } finally {
    await contexte.close();
  }
});
