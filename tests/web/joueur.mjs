// Plays the page as a person would: touches the buttons the page's hook lists, nothing else.
import assert from 'node:assert/strict';

const pause = (ms) => new Promise((ok) => setTimeout(ok, ms));

// Menu buttons slide or grow in, and only say where they are once they stop: a touch is only worth it once they
// have stood still this long in the game's time. `s`: the signals by role, as the page gives them.
function attente_ms(signal, s) {
  if (signal === s.jouer) return 1200;
  if (signal === s.theme || signal === s.changer_mode) return 700;
  return 250;
}

const titres_fin = /Fin de partie|Record battu|Méga victoire/;

export class Joueur {
  constructor(page) {
    this.page = page;
    this.vus = new Map(); // signal and parameter to where and since when the button stands
    this.dernier = null;
    this.horloge = 0;
    this.signaux = null; // the signals the players press, by role: the game's own list, read from the page
  }

  // Waits are counted on the game's own clock, which a slow machine makes far slower than the wall clock.
  async etat() {
    const e = await this.page.evaluate(() => window.oribelle.etat());
    this.horloge = e.temps_ms;
    this.signaux = e.signaux;
    const maintenant = this.horloge;
    const presents = new Set();
    for (const b of e.boutons) {
      const cle = `${b.signal}|${b.parametre}`;
      presents.add(cle);
      const v = this.vus.get(cle);
      if (!v || Math.abs(v.x - b.x) > 0.5 || Math.abs(v.y - b.y) > 0.5) {
        this.vus.set(cle, { x: b.x, y: b.y, depuis: maintenant });
      }
    }
    for (const cle of this.vus.keys()) if (!presents.has(cle)) this.vus.delete(cle);
    this.dernier = e;
    return e;
  }

  // The button with this signal (and parameter, when given) that has stood still long enough.
  pret(e, signal, parametre) {
    const maintenant = this.horloge;
    return (
      e.boutons.find((b) => {
        if (b.signal !== signal || (parametre !== undefined && b.parametre !== parametre)) return false;
        const v = this.vus.get(`${b.signal}|${b.parametre}`);
        return v && maintenant - v.depuis >= attente_ms(signal, e.signaux);
      }) ?? null
    );
  }

  // How long (ms) the first button with this signal has stood still; 0 when there is none.
  depuis(e, signal) {
    const b = e.boutons.find((b) => b.signal === signal);
    const v = b && this.vus.get(`${b.signal}|${b.parametre}`);
    return v ? this.horloge - v.depuis : 0;
  }

  // Polls until the test returns something; fails with what was on screen when the time is up.
  async attendre(test, ms, quoi) {
    const fin = Date.now() + ms;
    for (;;) {
      const e = await this.etat();
      const r = test(e);
      if (r) return r;
      if (Date.now() > fin) assert.fail(`${quoi} pas vu en ${ms} ms ; a l'ecran : ${decrire(e)}`);
      await pause(100);
    }
  }

  async bouton(signal, parametre, ms = 10000) {
    return this.attendre((e) => this.pret(e, signal, parametre), ms, `bouton ${signal} ${parametre ?? ''}`);
  }

  async toucher(b) {
    await this.page.touchscreen.tap(b.x, b.y);
    this.vus.delete(`${b.signal}|${b.parametre}`);
    await pause(150);
  }

  // The home menu's buttons, standing still: "jouer" alone, or "jouer" (continue) with "recommencer".
  async menu_home(ms = 30000) {
    return this.attendre(
      (e) => {
        const jouer = this.pret(e, e.signaux.jouer, 'jouer');
        return jouer && { jouer, recommencer: this.pret(e, e.signaux.jouer, 'recommencer'), etat: e };
      },
      ms,
      'menu home',
    );
  }

  // From the home menu to the era's button, switching to blitz first when asked (a fresh profile starts
  // in challenge).
  async lancer(theme, blitz, capture) {
    const { jouer } = await this.menu_home();
    if (capture) await capture('menu_home');
    await this.toucher(jouer);
    const s = this.signaux;
    await this.bouton(s.theme, `theme ${theme}`);
    if (blitz) {
      await this.toucher(await this.bouton(s.changer_mode));
      await pause(800);
    }
    if (capture) await capture('menu_themes');
    await this.toucher(await this.bouton(s.theme, `theme ${theme}`));
  }

  // Answers until the end panel; `juste(n, bilan)` says whether the n-th answer is to be right.
  // `arret(e, bilan)` may stop earlier (returns true) on a question screen.
  async jouer({ juste, arret, capture, max_questions = 60, ms = 240000 }) {
    const bilan = { questions: 0, justes: 0, niveaux: [], fin: null }; // niveaux: the level screens passed
    const limite = Date.now() + ms;
    let capture_faite = false;
    for (;;) {
      assert.ok(Date.now() < limite, `partie sans fin apres ${ms} ms ; a l'ecran : ${decrire(this.dernier)}`);
      const e = await this.etat();
      const s = e.signaux;
      const signaux = new Set(e.boutons.map((b) => b.signal));
      const en_question = signaux.has(s.reponse) || signaux.has(s.repondre);
      if (!en_question && signaux.has(s.retour_menu) && e.textes.some((t) => titres_fin.test(t))) {
        bilan.fin = e;
        return bilan;
      }
      if (arret && en_question && arret(e, bilan)) return bilan;

      // The level's number is written a moment after its screen's button is there.
      const niveau_ecrit = e.textes.some((t) => /Niveau \d+/.test(t)) || this.depuis(e, s.fermer_niveau) > 3000;
      // The page says which buttons close what covers the game, by the game's own rule.
      const a_fermer = e.boutons.find(
        (b) => b.ferme && (b.signal !== s.fermer_niveau || niveau_ecrit) && this.pret(e, b.signal, b.parametre),
      );
      if (a_fermer) {
        if (a_fermer.signal === s.fermer_niveau) {
          const n = e.textes.map((t) => /Niveau (\d+)/.exec(t)).find(Boolean);
          bilan.niveaux.push(n ? Number(n[1]) : 0);
        }
        await this.toucher(a_fermer);
        continue;
      }

      const options = e.boutons.filter((b) => b.signal === s.reponse);
      if (options.length > 0 && options.every((b) => this.pret(e, b.signal, b.parametre))) {
        assert.ok(e.reponse_juste, `question sans reponse juste ; a l'ecran : ${decrire(e)}`);
        const bonne = options.find((b) => b.parametre === e.reponse_juste);
        assert.ok(bonne, `la reponse juste "${e.reponse_juste}" n'est pas parmi ${options.map((b) => b.parametre)}`);
        if (capture && !capture_faite) {
          capture_faite = true;
          await capture(e);
        }
        const veut = juste(bilan.questions, bilan);
        const choix = veut ? bonne : options.find((b) => b !== bonne);
        if (!choix) {
          await pause(100); // a joker may leave the right answer alone; the next poll picks again
          continue;
        }
        ++bilan.questions;
        if (choix === bonne) ++bilan.justes;
        assert.ok(bilan.questions <= max_questions, `plus de ${max_questions} questions sans fin de partie`);
        await this.toucher(choix);
        continue;
      }

      const repondre = this.pret(e, s.repondre);
      if (repondre && options.length === 0) {
        await this.toucher(repondre);
        continue;
      }
      await pause(100);
    }
  }
}

export function decrire(e) {
  if (!e) return '(rien)';
  const boutons = e.boutons.map((b) => `[${b.signal}${b.parametre ? ' ' + b.parametre : ''} @${Math.round(b.x)},${Math.round(b.y)}]`);
  return `${boutons.join(' ')} textes: ${JSON.stringify(e.textes).slice(0, 400)}`;
}
