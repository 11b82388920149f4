#!/usr/bin/env python3
"""Serves a built page on the loopback address: on WEB_PORT, else a free port; prints the address first."""
import functools
import http.server
import os
import re
import sys


class Gestionnaire(http.server.SimpleHTTPRequestHandler):
    # The browser compiles the wasm while it downloads only when it is served as application/wasm.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        # A rebuilt page is fetched again rather than taken from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    # The .br or .gz copy the build wrote beside a file, when the browser takes that encoding, as a compressing
    # static host sends it.
    def send_head(self):
        chemin = self.translate_path(self.path)
        if os.path.isdir(chemin):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()
            chemin = os.path.join(chemin, "index.html")
        acceptes = self.headers.get("Accept-Encoding", "")
        for nom, extension in (("br", ".br"), ("gzip", ".gz")):
            copie = chemin + extension
            if re.search(rf"\b{nom}\b", acceptes) and os.path.isfile(copie) and os.path.isfile(chemin):
                try:
                    fichier = open(copie, "rb")
                except OSError:
                    break
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(chemin))
                self.send_header("Content-Encoding", nom)
                self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(os.fstat(fichier.fileno()).st_size))
                self.end_headers()
                return fichier
        return super().send_head()


def main():
    dossier = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    if not os.path.isfile(os.path.join(dossier, "index.html")):
        sys.exit(f"servir.py : pas de page dans {dossier} (make web d'abord)")
    port = int(os.environ.get("WEB_PORT") or 0)
    serveur = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Gestionnaire, directory=dossier))
    print(f"http://127.0.0.1:{serveur.server_address[1]}/", flush=True)
    try:
        serveur.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
