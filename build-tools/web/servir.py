#!/usr/bin/env python3
"""Serves a built page on the loopback address: on WEB_PORT, else a free port; prints the address first."""
import functools
import http.server
import os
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
