// A static server for the built page, on the loopback address and a port the system picks.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { createGzip } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// What an ordinary static host compresses: text, wasm and data; pictures and sounds are compressed already.
const compressibles = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.data', '.svg', '.txt']);

// The encoding the host answers with: a precompressed copy beside the file when there is one, else the file
// compressed on the fly, as a host does; null for none.
async function encodage(fichier, req, options) {
  if (!options.compression || !compressibles.has(path.extname(fichier).toLowerCase())) return null;
  const acceptes = String(req.headers['accept-encoding'] ?? '');
  for (const [nom, extension] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!new RegExp(`\\b${nom}\\b`).test(acceptes)) continue;
    try {
      const info = await fs.stat(fichier + extension);
      if (info.isFile()) return { nom, fichier: fichier + extension, taille: info.size };
    } catch {
      // none precompressed
    }
  }
  if (/\bgzip\b/.test(acceptes)) return { nom: 'gzip', fichier: null };
  return null;
}

// options, all optional:
//   compression: text, wasm and data are sent compressed (Content-Encoding), as an ordinary static host does;
//   cache: the Cache-Control header ('no-cache' unless told), e.g. 'max-age=3600';
//   validateurs: ETag and Last-Modified sent, and a matching If-None-Match answered 304;
//   panne(req, chemin): 'coupure' resets the connection midway through the body, 'refus' before any byte,
//     'absent' answers 404 (a file another build has replaced);
//   vus: an array every request's path is pushed to;
//   octets: a Map of path to the body bytes sent for it, as they go on the wire;
//   retard(chemin): ms (or a promise) to wait for before answering that path;
//   racine: another folder to serve from now on (a new build put in place).
export async function servir(racine, options = {}) {
  const serveur = createServer(async (req, res) => {
    const base = path.resolve(options.racine ?? racine);
    let chemin;
    try {
      chemin = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (chemin.endsWith('/')) chemin += 'index.html';
    options.vus?.push(chemin);
    const fichier = path.join(base, chemin);
    // Nothing outside the served folder, whatever the path says.
    if (fichier !== base && !fichier.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    let info;
    try {
      info = await fs.stat(fichier);
    } catch {
      info = null;
    }
    if (!info || !info.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('absent');
      return;
    }
    const entetes = {
      'Content-Type': types[path.extname(fichier).toLowerCase()] ?? 'application/octet-stream',
      'Cache-Control': options.cache ?? 'no-cache',
    };
    if (options.validateurs) {
      const etiquette = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      entetes.ETag = etiquette;
      entetes['Last-Modified'] = info.mtime.toUTCString();
      if (req.headers['if-none-match'] === etiquette) {
        res.writeHead(304, entetes).end();
        return;
      }
    }
    const retard = options.retard?.(chemin) ?? 0;
    if (typeof retard !== 'number') await retard;
    else if (retard > 0) await new Promise((ok) => setTimeout(ok, retard));
    const panne = options.panne?.(req, chemin) ?? null;
    if (panne === 'refus') {
      req.socket.destroy();
      return;
    }
    if (panne === 'absent') {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('absent');
      return;
    }
    const enc = await encodage(fichier, req, options);
    if (enc) {
      entetes['Content-Encoding'] = enc.nom;
      entetes.Vary = 'Accept-Encoding';
    }
    if (!enc || enc.fichier) entetes['Content-Length'] = enc ? enc.taille : info.size;
    res.writeHead(200, entetes);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    let flux = createReadStream(enc?.fichier ?? fichier);
    if (enc && !enc.fichier) flux = flux.pipe(createGzip({ level: 6 }));
    if (options.octets) {
      flux.on('data', (morceau) => options.octets.set(chemin, (options.octets.get(chemin) ?? 0) + morceau.length));
    }
    if (panne === 'coupure') {
      // Part of the body, then the connection reset, as a flaky network does.
      let envoye = 0;
      flux.on('data', (morceau) => {
        envoye += morceau.length;
        if (envoye > 16384) {
          flux.destroy();
          req.socket.destroy();
        }
      });
    }
    flux.pipe(res);
  });
  await new Promise((ok, ko) => {
    serveur.once('error', ko);
    serveur.listen(0, '127.0.0.1', ok);
  });
  const { port } = serveur.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    fermer: () =>
      new Promise((ok) => {
        serveur.close(ok);
        serveur.closeAllConnections();
      }),
  };
}
