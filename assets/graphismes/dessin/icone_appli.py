"""The desktop icon: the character's happy head on a tile, like the small social icons."""

from __future__ import annotations

from dataclasses import replace

from . import icones, perso
from .svg import Doc, g

SIZE = 80


def svg() -> str:
    doc = Doc(SIZE, SIZE)
    out = icones._tile(doc, "#f0a830")
    f = perso.Figure(doc, perso.OUTFITS["titre"], replace(perso.HAPPY, mouth_open=0.7))
    # Same head as the theme buttons' one, a little smaller to sit inside the tile's border.
    out += g(f.head(neck=False), transform=f"translate(40 43) scale(0.5) translate({-perso.X0} -88)")
    doc.add(out)
    return doc.text()
