"""The title "Oribelle" in ten slices and the "XXe siècle" badge.

All slices share one height and one baseline: the home menu's offsets alone
make the title bounce along the top edge. Each slice holds one letter (or
the trailing flourishes), sized to fill its slice for a hand-made look.
"""

from __future__ import annotations

import math

from .catalogue import BADGE_SIZE, TITLE_WIDTHS
from .style import INK, RED, TITLE_FONT, WHITE, blob, light, poly_d, rrect_d
from .svg import Doc, g, num, path, star_points, text

BASELINE = 250

# slice -> (glyphs, font size, x of the glyph centre as a fraction of the slice, tilt, width squeeze)
SLICES = {
    1: ("O", 184, 0.46, -4, 1.0),
    2: ("r", 214, 0.5, 2, 0.74),
    3: ("i", 250, 0.47, -3, 1.0),
    4: ("b", 246, 0.47, 2, 1.0),
    5: ("e", 240, 0.5, -3, 1.0),
    6: ("ll", 256, 0.5, 2, 1.0),
    7: ("e", 240, 0.42, -2, 1.0),
    8: ("*", 0, 0.5, 0, 1.0),
    9: ("?", 224, 0.47, 8, 1.0),
    10: ("!", 250, 0.45, 10, 1.0),
}

COLOURS = {"?": ("#ff8a7a", RED), "!": ("#8fd0ff", "#2f86d8")}


def _glyph(doc: Doc, s: str, size: float, x: float, tilt: float, squeeze: float = 1.0) -> str:
    top, bottom = COLOURS.get(s, ("#fff0a0", "#f7a41d"))
    fill = doc.linear([(0, top), (0.55, light(bottom, 0.15)), (1, bottom)], 0, BASELINE - size * 0.9, 0,
                      BASELINE, units="userSpaceOnUse")
    common = dict(family=TITLE_FONT, weight="normal", anchor="middle")
    tr = f"rotate({num(tilt)} {num(x)} {BASELINE - size * 0.35})"
    if squeeze != 1.0:
        tr += f" translate({num(x)} 0) scale({num(squeeze)} 1) translate({num(-x)} 0)"
    shadow = text(x + 3, BASELINE + 8, s, size, fill=INK, stroke=INK, stroke_width=16, stroke_linejoin="round",
                  opacity=0.35, **common)
    halo = text(x, BASELINE, s, size, fill=WHITE, stroke=WHITE, stroke_width=20, stroke_linejoin="round", **common)
    ink = text(x, BASELINE, s, size, fill=fill, stroke=INK, stroke_width=11, stroke_linejoin="round",
               paint_order="stroke", **common)
    return g(shadow, halo, ink, transform=tr)


def _star(doc: Doc, cx: float, cy: float, r: float) -> str:
    d = poly_d(star_points(cx, cy, r, r * 0.45))
    halo = path(d, fill=WHITE, stroke=WHITE, stroke_width=22, stroke_linejoin="round")
    return halo + blob(doc, d, "#ffd43b", sw=9, off=(4, 4), shade=0.25)


def tranche(i: int):
    def draw(doc: Doc) -> None:
        glyphs, size, fx, tilt, squeeze = SLICES[i]
        x = TITLE_WIDTHS[i - 1] * fx
        if glyphs == "*":
            doc.add(_star(doc, x, BASELINE - 62, 40))
        else:
            doc.add(_glyph(doc, glyphs, size, x, tilt, squeeze))
    return draw


# The home menu shows the badge at 0.8, its centre at (235, 85) in the 480 x 320 game area, and leaves it
# tilted by 10 degrees: that centre falls inside the title, so the ribbon is drawn off-centre to rest
# below it, left of the menu's buttons and right of the character's head.
BADGE_PLACE, BADGE_SCALE, BADGE_TILT = (235, 85), 0.8, 10
BADGE_REST = (193, 121)     # the ribbon's centre on screen once it rests
RIBBON_SCALE = 0.82         # of the 170 x 64 ribbon below


def _badge_centre() -> tuple[float, float]:
    dx, dy = BADGE_REST[0] - BADGE_PLACE[0], BADGE_REST[1] - BADGE_PLACE[1]
    a = math.radians(-BADGE_TILT)
    ox, oy = dx * math.cos(a) - dy * math.sin(a), dx * math.sin(a) + dy * math.cos(a)
    return BADGE_SIZE[0] / 2 + ox / BADGE_SCALE, BADGE_SIZE[1] / 2 + oy / BADGE_SCALE


def ruban_xx(doc: Doc) -> str:
    """A red ribbon with "XXe siècle", drawn on a 180 x 80 box around (90, 40)."""
    ribbon = poly_d([(5, 16), (22, 16), (22, 8), (158, 8), (158, 16), (175, 16), (167, 40), (175, 64),
                     (158, 64), (158, 72), (22, 72), (22, 64), (5, 64), (13, 40)])
    out = blob(doc, ribbon, "#d8342c", sw=4.5, off=(0, 4), shade=0.3)
    out += path(rrect_d(22, 12, 136, 56, 8), fill="none", stroke="#ffd43b", stroke_width=2.5,
                stroke_dasharray="6 4")
    common = dict(family=TITLE_FONT, weight="normal", stroke=INK, stroke_linejoin="round", paint_order="stroke")
    out += text(30, 56, "XX", 42, anchor="start", fill="#ffe066", stroke_width=6, **common)
    out += text(80, 38, "e", 22, anchor="start", fill="#ffe066", stroke_width=4, **common)
    # The font's own "è" sets its accent over the "i": the accent is its grave glyph, put over the "e".
    out += text(96, 55, "siecle", 27, anchor="start", fill=WHITE, stroke_width=5, **common)
    out += text(96 + 0.8 * 27, 53.5, "`", 27, anchor="start", fill=WHITE, stroke_width=5, **common)
    return out


def badge_xx(doc: Doc) -> None:
    cx, cy = _badge_centre()
    doc.add(g(ruban_xx(doc), transform=f"translate({num(cx)} {num(cy)}) scale({RIBBON_SCALE}) translate(-90 -40)"))
