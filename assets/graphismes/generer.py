#!/usr/bin/env python3
"""Writes the SVG sources of the game's pictures, the inventory and the contact sheet.

  generer.py --liste                      every picture: path<TAB>WxH
  generer.py --inventaire FILE            write that list to FILE
  generer.py --verifier FILE [--stamp S]  fail if FILE is not that list
  generer.py --svg PATH OUT               write the SVG of one picture
  generer.py --tout DIR                   write every SVG under DIR (for drawing work)
  generer.py --planche RESDIR OUT.svg     check the built PNG sizes, write the contact sheet
  generer.py --icone OUT.svg              write the desktop icon
"""

from __future__ import annotations

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from dessin import catalogue  # noqa: E402


def inventory_text() -> str:
    return "".join(f"{p.path}\t{p.w}x{p.h}\n" for p in catalogue.pictures())


def write_if_changed(path: str, content: str) -> None:
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--liste", action="store_true")
    ap.add_argument("--inventaire", metavar="FILE")
    ap.add_argument("--verifier", metavar="FILE")
    ap.add_argument("--stamp", metavar="FILE")
    ap.add_argument("--svg", nargs=2, metavar=("PATH", "OUT"))
    ap.add_argument("--tout", metavar="DIR")
    ap.add_argument("--planche", nargs=2, metavar=("RESDIR", "OUT"))
    ap.add_argument("--icone", metavar="OUT")
    a = ap.parse_args(argv)

    if a.liste:
        sys.stdout.write(inventory_text())
    if a.inventaire:
        write_if_changed(a.inventaire, inventory_text())
    if a.verifier:
        with open(a.verifier, encoding="utf-8") as f:
            have = f.read()
        if have != inventory_text():
            sys.stderr.write(f"{a.verifier} is out of date: run "
                             f"'python3 {os.path.relpath(__file__)} --inventaire {a.verifier}'\n")
            return 1
        if a.stamp:
            with open(a.stamp, "w", encoding="utf-8") as f:
                f.write("ok\n")
    if a.svg:
        pic = catalogue.by_path(a.svg[0])
        # Always rewrite: the build asked because a source changed.
        os.makedirs(os.path.dirname(os.path.abspath(a.svg[1])), exist_ok=True)
        with open(a.svg[1], "w", encoding="utf-8") as f:
            f.write(pic.svg())
    if a.tout:
        for pic in catalogue.pictures():
            write_if_changed(os.path.join(a.tout, pic.path[:-4] + ".svg"), pic.svg())
    if a.icone:
        from dessin import icone_appli
        os.makedirs(os.path.dirname(os.path.abspath(a.icone)), exist_ok=True)
        with open(a.icone, "w", encoding="utf-8") as f:
            f.write(icone_appli.svg())
    if a.planche:
        from dessin import planche
        return planche.write(a.planche[0], a.planche[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
