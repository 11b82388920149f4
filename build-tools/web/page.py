#!/usr/bin/python3
"""Lays out the page to serve from the linked game and the host build's resources.

The resources go in lots, each one file: "accueil" (what the intro and the home menu show), read before main;
"menus" (the eras' menu, the other fonts), "commun" (sounds, the game's pictures) and one lot per era (its
pictures and databases), fetched after the first frame in that order. Fonts are cut to the characters the game
can show. Pictures are quantised where the result stays within
a pixel-difference bound of the original. Every file that changes with the build has its content's hash in its
name, so a cache never mixes two builds; text, wasm and data get .br and .gz copies beside them.

page.py RES JS WASM WEB_SOURCES PAGE TRAVAIL
page.py --images RES TRAVAIL   only quantises the pictures into TRAVAIL's cache (`make test` does it early)
"""
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import threading

import brotli
from fontTools import subset

EPOQUES = ["antique", "medieval", "moderne", "contemporain"]
# What the intro and the home menu show: read before the first frame.
ACCUEIL = re.compile(
    r"^(reglages\.json|Polices/DejaVuSans\.ttf|Graphismes/(ecran_accueil|fb|mail|ob2|titre XX|titre/\d+|"
    r"bastiol_titre|bouton_jouer|bouton_continuer|bouton_relancer)\.png)$")
# What the eras' menu shows: fetched first after the first frame.
MENUS = re.compile(
    r"^(Polices/[^/]+\.(ttf|otf)|Graphismes/(bouton (antique|medieval|moderne|classique|changer)|fenetre mode[12]|tete_cont|"
    r"loading)\.png)$")
# A quantised picture is kept when its mean difference to the original, per channel of 0 to 255 with the colour
# weighted by its opacity, stays under this.
ECART_MOYEN_MAX = 1.5
COMPRESSIBLES = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")


def lot_de(chemin):
    if ACCUEIL.match(chemin):
        return "accueil"
    if MENUS.match(chemin):
        return "menus"
    for epoque in EPOQUES:
        if chemin.startswith(f"Graphismes/{epoque}/") or re.match(rf"^Donnees/{epoque}[a-z]*\.db$", chemin):
            return epoque
    return "commun"


def empreinte(donnees):
    return hashlib.sha256(donnees).hexdigest()


def caracteres_du_jeu(sources):
    """Latin-1, and every character written in the questions and the code."""
    vus = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100))
    for dossier in ("questions", "src", "settings"):
        for racine, _, fichiers in os.walk(os.path.join(sources, dossier)):
            for f in fichiers:
                try:
                    with open(os.path.join(racine, f), encoding="utf-8") as texte:
                        vus.update(ord(c) for c in texte.read() if ord(c) >= 0x20)
                except (UnicodeDecodeError, OSError):
                    pass
    return sorted(vus)


def couper_police(source, dest, caracteres):
    options = subset.Options()
    # SDL_ttf kerns from the kern table and lays out nothing else; FreeType hints on its own, and the game draws
    # its texts larger than shown anyway.
    options.layout_features = ["kern"]
    options.legacy_kern = True
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    police = subset.load_font(source, options)
    decoupe = subset.Subsetter(options)
    decoupe.populate(unicodes=caracteres)
    decoupe.subset(police)
    subset.save_font(police, dest, options)


def ecart_moyen(original, quantise):
    from PIL import Image, ImageChops

    a = Image.open(original).convert("RGBA")
    b = Image.open(quantise).convert("RGBA")
    if a.size != b.size:
        return 255.0

    def premultiplie(img):
        r, g, bl, al = img.split()
        return Image.merge("RGBA", [ImageChops.multiply(c, al) for c in (r, g, bl)] + [al])

    diff = ImageChops.difference(premultiplie(a), premultiplie(b))
    histo = diff.histogram()
    total = sum(i * n for canal in range(4) for i, n in enumerate(histo[canal * 256:(canal + 1) * 256]))
    return total / (a.size[0] * a.size[1] * 4)


def quantiser(source, travail):
    """The quantised copy when it is smaller and close enough, else the original; cached by content."""
    with open(source, "rb") as f:
        brut = f.read()
    cache = os.path.join(travail, "images", empreinte(brut) + ".png")
    if os.path.exists(cache):
        return cache
    os.makedirs(os.path.dirname(cache), exist_ok=True)
    # Two runs may quantise the same picture at once: each writes its own files, the cache gets either.
    essai = f"{cache}.{os.getpid()}-{threading.get_ident()}.essai.png"
    compresse = essai + ".z.png"
    r = subprocess.run(["pngquant", "--quality=80-100", "--speed=3", "--strip", "--force", "--output", essai,
                        "--", source], capture_output=True)
    garde = False
    if r.returncode == 0 and os.path.getsize(essai) < len(brut):
        ecart = ecart_moyen(source, essai)
        garde = ecart <= ECART_MOYEN_MAX
        if not garde:
            print(f"page.py : {source} garde tel quel, ecart {ecart:.2f} apres quantification")
    if not garde:
        if os.path.exists(essai):
            os.remove(essai)
        shutil.copyfile(source, essai)
    # zopfli deflates the same pixels tighter, a tenth smaller on the large pictures.
    r = subprocess.run(["zopflipng", "-y", "--iterations=3", "--filters=0me", essai, compresse],
                       capture_output=True)
    if r.returncode == 0 and os.path.getsize(compresse) < os.path.getsize(essai):
        os.replace(compresse, essai)
    elif os.path.exists(compresse):
        os.remove(compresse)
    os.replace(essai, cache)
    return cache


def quantiser_images(res, travail):
    """Every picture under res/ and its quantised copy in the cache."""
    images = []
    for racine, _, noms in os.walk(res):
        images += [os.path.join(racine, n) for n in noms if n.endswith(".png")]
    # Four at a time: quantising and deflating them is most of this step's time.
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as travailleurs:
        return dict(zip(images, travailleurs.map(lambda i: quantiser(i, travail), images)))


def contenu_ressources(res, travail, sources):
    """Each resource's path under res/ and its bytes as the page gets them."""
    caracteres = None
    fichiers = {}
    quantisees = quantiser_images(res, travail)
    for racine, _, noms in os.walk(res):
        for nom in sorted(noms):
            complet = os.path.join(racine, nom)
            chemin = os.path.relpath(complet, res).replace(os.sep, "/")
            if chemin.endswith((".ttf", ".otf")):
                caracteres = caracteres or caracteres_du_jeu(sources)
                dest = os.path.join(travail, "polices", os.path.basename(chemin))
                os.makedirs(os.path.dirname(dest), exist_ok=True)
                if not os.path.exists(dest) or os.path.getmtime(dest) < os.path.getmtime(complet):
                    couper_police(complet, dest, caracteres)
                complet = dest
            elif chemin.endswith(".png"):
                complet = quantisees[complet]
            with open(complet, "rb") as f:
                fichiers[chemin] = f.read()
    return fichiers


def paquet(fichiers):
    """A lot: a little-endian length, the JSON index [[path under /res, start, size], ...], then the bodies."""
    index, corps, debut = [], [], 0
    for chemin in sorted(fichiers):
        index.append([chemin, debut, len(fichiers[chemin])])
        corps.append(fichiers[chemin])
        debut += len(fichiers[chemin])
    entete = json.dumps(index, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    return struct.pack("<I", len(entete)) + entete + b"".join(corps)


def ecrire(page, nom, donnees, ecrits):
    chemin = os.path.join(page, nom)
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    ancien = None
    if os.path.exists(chemin):
        with open(chemin, "rb") as f:
            ancien = f.read()
    if ancien != donnees:
        with open(chemin, "wb") as f:
            f.write(donnees)
    ecrits.add(nom)
    if nom.endswith(COMPRESSIBLES):
        for extension, compresser in ((".br", lambda d: brotli.compress(d, quality=11)),
                                      (".gz", lambda d: gzip.compress(d, compresslevel=9, mtime=0))):
            if ancien != donnees or not os.path.exists(chemin + extension):
                with open(chemin + extension, "wb") as f:
                    f.write(compresser(donnees))
            ecrits.add(nom + extension)


def icones_derivees(page):
    """192 px from the 512 px icon, and a maskable one: the icon within the middle 80 % (the circle a launcher may
    cut stays clear of it) on the page's black."""
    from PIL import Image

    source = os.path.join(page, "icones", "oribelle-512.png")
    if not os.path.exists(source):
        return
    icone = Image.open(source).convert("RGBA")
    icone.resize((192, 192), Image.LANCZOS).save(os.path.join(page, "icones", "oribelle-192.png"), optimize=True)
    fond = Image.new("RGBA", (512, 512), (0, 0, 0, 255))
    petite = icone.resize((408, 408), Image.LANCZOS)
    fond.alpha_composite(petite, (52, 52))
    fond.convert("RGB").save(os.path.join(page, "icones", "oribelle-masquable-512.png"), optimize=True)


def versionne(nom, donnees):
    base, extension = os.path.splitext(nom)
    return f"{base}-{empreinte(donnees)[:12]}{extension}"


def main():
    if sys.argv[1:2] == ["--images"]:
        quantiser_images(*sys.argv[2:4])
        return
    res, js, wasm, web, page, travail = sys.argv[1:7]
    sources = os.path.dirname(os.path.abspath(web))
    ecrits = set()
    fichiers = contenu_ressources(res, travail, sources)
    lots = {}
    for chemin, donnees in fichiers.items():
        lots.setdefault(lot_de(chemin), {})[chemin] = donnees

    description = {"lots": []}
    for nom in ["accueil", "menus", "commun"] + EPOQUES:
        if nom not in lots:
            continue
        donnees = paquet(lots[nom])
        fichier = versionne(f"{nom}.data", donnees)
        ecrire(page, fichier, donnees, ecrits)
        description["lots"].append({"nom": nom, "fichier": fichier, "taille": len(donnees)})
    for cle, source in (("js", js), ("wasm", wasm)):
        with open(source, "rb") as f:
            donnees = f.read()
        description[cle] = versionne(os.path.basename(source), donnees)
        description["taille_" + cle] = len(donnees)
        ecrire(page, description[cle], donnees, ecrits)

    # The build's version: its files, and the page around them.
    with open(os.path.join(web, "page.js"), encoding="utf-8") as f:
        modele = f.read()
    with open(os.path.join(web, "index.html"), encoding="utf-8") as f:
        modele_index = f.read()
    nommes = [description["js"], description["wasm"]] + [lot["fichier"] for lot in description["lots"]]
    version = empreinte("\n".join(nommes + [modele, modele_index]).encode("utf-8"))[:12]
    description["cache"] = "oribelle-" + version
    # The page's script is written into the page: one round trip less before the downloads start.
    script = modele.replace("@ORIBELLE_PAGE@", json.dumps(description, separators=(",", ":")))
    ecrire(page, "index.html", modele_index.replace("@PAGE_JS@", script).encode("utf-8"), ecrits)
    with open(os.path.join(web, "manifest.webmanifest"), "rb") as f:
        ecrire(page, "manifest.webmanifest", f.read(), ecrits)

    icones_derivees(page)

    # The service worker keeps one build: its name says which, its list is that build's files.
    icones = sorted("icones/" + n for n in os.listdir(os.path.join(page, "icones"))) \
        if os.path.isdir(os.path.join(page, "icones")) else []
    precache = ["./", "manifest.webmanifest", description["js"], description["wasm"]] + \
        [lot["fichier"] for lot in description["lots"]] + icones
    with open(os.path.join(web, "sw.js"), encoding="utf-8") as f:
        sw = f.read().replace("@VERSION@", version).replace("@FICHIERS@", json.dumps(precache))
    ecrire(page, "sw.js", sw.encode("utf-8"), ecrits)

    # What an older build left: its versioned files would only fill the folder.
    for nom in os.listdir(page):
        if re.match(r"^.+-[0-9a-f]{12}\.[a-z]+(\.br|\.gz)?$", nom) and nom not in ecrits:
            os.remove(os.path.join(page, nom))
    for nom in ("oribelle.js", "oribelle.wasm", "oribelle.data"):
        if os.path.exists(os.path.join(page, nom)):
            os.remove(os.path.join(page, nom))
    with open(os.path.join(page, "fichiers.json"), "w", encoding="utf-8") as f:
        json.dump({**description, "version": version}, f, indent=1)


if __name__ == "__main__":
    main()
