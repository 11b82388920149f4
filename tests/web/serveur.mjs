// A static server for the built page, on the loopback address and a port the system picks.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';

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

export async function servir(racine) {
  const base = path.resolve(racine);
  const serveur = createServer(async (req, res) => {
    let chemin;
    try {
      chemin = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (chemin.endsWith('/')) chemin += 'index.html';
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
    res.writeHead(200, {
      'Content-Type': types[path.extname(fichier).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': info.size,
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    createReadStream(fichier).pipe(res);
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
