"""Sceneries: the home background and one scene per era.

Canvas 1500 x 720, shown at 0.5 and centred: a 3:2 screen sees x 270-1230
and y 40-680; wider and taller phones see more. The question panel and the
options take the middle, so the middle stays sky or plain wall, and the era's
landmarks stand at the sides and along the bottom.
"""

from __future__ import annotations

import math
import random

from . import emblemes
from .style import INK, WHITE, blob, circle_d, dark, ellipse_d, inked, label, poly_d, rrect_d
from .svg import Doc, circle, g, num, path, polygon, rect, star_points

W, H = 1500, 720


def sky(doc: Doc, stops) -> str:
    return rect(0, 0, W, H, fill=doc.linear(stops))


def cloud_d(x, y, s) -> str:
    return (f"M{num(x - 60 * s)} {num(y + 18 * s)} C{num(x - 90 * s)} {num(y + 18 * s)} {num(x - 84 * s)} {num(y - 22 * s)} "
            f"{num(x - 52 * s)} {num(y - 14 * s)} C{num(x - 50 * s)} {num(y - 46 * s)} {num(x - 4 * s)} {num(y - 50 * s)} "
            f"{num(x + 6 * s)} {num(y - 24 * s)} C{num(x + 20 * s)} {num(y - 44 * s)} {num(x + 64 * s)} {num(y - 34 * s)} "
            f"{num(x + 58 * s)} {num(y - 4 * s)} C{num(x + 92 * s)} {num(y - 4 * s)} {num(x + 92 * s)} {num(y + 18 * s)} "
            f"{num(x + 60 * s)} {num(y + 18 * s)} Z")


def cloud(doc: Doc, x, y, s, colour=WHITE, opacity=0.95) -> str:
    d = cloud_d(x, y, s)
    return g(blob(doc, d, colour, sw=5 * s, off=(0, 8 * s), shade=0.12), opacity=opacity if opacity < 1 else None)


def ground(doc: Doc, y, colour, top=None) -> str:
    out = rect(0, y, W, H - y, fill=colour)
    out += path(f"M0 {num(y)} H{W}", stroke=INK, stroke_width=6)
    if top:
        out += rect(0, y + 3, W, 14, fill=top)
    return out


def building(doc: Doc, x, base, w, h, colour, roof=None, windows=True, win_colour="#fff3c4", rng=None,
             lit=0.6, sw=5, mansard=False) -> str:
    out = blob(doc, rrect_d(x, base - h, w, h + 10, 4), colour, sw=sw, off=(6, 0), shade=0.18)
    if mansard:
        roof_d = poly_d([(x - 6, base - h), (x + 14, base - h - 40), (x + w - 14, base - h - 40), (x + w + 6, base - h)])
        out += blob(doc, roof_d, roof or "#5f6f8a", sw=sw, off=(4, 0), shade=0.2)
        for k in range(int((w - 30) // 40)):
            wx = x + 24 + k * 40
            out += blob(doc, rrect_d(wx, base - h - 30, 16, 22, 6), "#f6efd8", sw=3, off=(1, 1))
    elif roof:
        out += blob(doc, rrect_d(x - 6, base - h - 12, w + 12, 16, 3), roof, sw=sw, off=(0, 3))
    if windows:
        rng = rng or random.Random(int(x * 7 + h))
        cols = max(1, int((w - 20) // 32))
        rows = max(1, int((h - 30) // 46))
        gx = (w - cols * 20) / (cols + 1)
        for r in range(rows):
            for c in range(cols):
                wx = x + gx + c * (20 + gx)
                wy = base - h + 24 + r * 46
                on = rng.random() < lit
                out += path(rrect_d(wx, wy, 20, 28, 3), fill=win_colour if on else dark(colour, 0.35),
                            stroke=INK, stroke_width=2.5)
    return out


# ---- home ---------------------------------------------------------------------------------

def accueil(doc: Doc) -> None:
    # A warm sunburst rising behind the character (lower left). The menus' buttons, labels and the
    # character stand over the whole middle and bottom, so nothing there carries an outline or a text:
    # the floor is a soft glow and the clouds have no ink.
    doc.add(sky(doc, [(0, "#ffd27a"), (1, "#ff9f43")]))
    cx, cy = 420, 760
    for k in range(24):
        a0 = k * 15
        pts = [(cx, cy)] + [(cx + 2200 * math.cos(math.radians(a)), cy - 2200 * math.sin(math.radians(a)))
                            for a in (a0, a0 + 7.5)]
        doc.add(polygon(pts, fill="#ffe6a8", opacity=0.55))
    halo = doc.radial([(0, "#fff8d8", 0.95), (1, "#fff8d8", 0)])
    doc.add(circle(cx, cy - 120, 520, fill=halo))
    # faint era emblems on the far sides, outside the menus
    for theme, x, y, s, a in (("antique", 120, 180, 150, -10), ("medieval", 1390, 200, 130, 12),
                              ("moderne", 1400, 470, 150, -14), ("contemporain", 110, 450, 130, 8)):
        doc.add(g(emblemes.emblem(doc, theme, x, y, s, a), opacity=0.55))
    doc.add(_nuage_doux(doc, 700, 200, 0.9))
    doc.add(_nuage_doux(doc, 1120, 120, 0.7))
    floor = doc.linear([(0, "#e5623d", 0), (0.55, "#e5623d", 0.22), (1, "#e5623d", 0.45)])
    doc.add(rect(0, 540, W, H - 540, fill=floor))


def _nuage_doux(doc: Doc, x, y, s) -> str:
    # The cloud's outline without ink: a pale body over a slightly darker, lowered copy.
    d = cloud_d(x, y, s)
    low = path(d, fill="#ffe2b0", opacity=0.5, transform=f"translate(0 {num(8 * s)})")
    return low + path(d, fill="#fff6e0", opacity=0.75)


# ---- the four eras -----------------------------------------------------------------------

def _belle_epoque(doc: Doc) -> None:
    doc.add(sky(doc, [(0, "#9fd3f0"), (0.65, "#fde2c2"), (1, "#f7c59f")]))
    doc.add(circle(110, 110, 64, fill="#fff1b8", opacity=0.9))
    for x, y, s in ((560, 300, 0.7), (980, 250, 0.55), (150, 330, 0.7), (1420, 300, 0.6)):
        doc.add(cloud(doc, x, y, s))
    # Paris roofs along the bottom
    rng = random.Random(1900)
    x = -20
    while x < W:
        w = rng.choice((150, 170, 190))
        h = rng.choice((120, 140, 160))
        if 380 < x < 1050:
            h -= 30
        doc.add(building(doc, x, 650, w, h, rng.choice(("#f1e3c6", "#ead7b5", "#f4e9d2")), mansard=True,
                         roof=rng.choice(("#6b7b99", "#5f6f8a")), rng=rng, lit=0.25, win_colour="#ffe9a8"))
        x += w + 4
    # the Eiffel Tower on the right
    doc.add(_tour_eiffel(doc, 1200, 652, 550))
    doc.add(_colonne_morris(doc, 1440, 652))
    doc.add(ground(doc, 650, "#b9a58a", top="#cbb89c"))
    for k in range(30):
        doc.add(path(f"M{k * 52} 680 h30", stroke=dark("#b9a58a", 0.2), stroke_width=4, stroke_linecap="round"))
    # a biplane in the upper left (the Great War's new machine)
    doc.add(g(_biplane(doc), transform="translate(210 150) rotate(-8) scale(1.1)"))
    # an Art Nouveau street lamp at the far left
    doc.add(_lamp(doc, 140, 650))


def _tour_eiffel(doc: Doc, cx: float, base: float, hgt: float) -> str:
    """The tower at scenery size: lattice sections, platforms and the great arch."""
    bronze = "#8a5a3c"
    y1, y2, y3 = base - hgt * 0.3, base - hgt * 0.58, base - hgt
    w0, w1, w2 = hgt * 0.42, hgt * 0.2, hgt * 0.085

    def leg(side):
        s = side
        return [(cx + s * w0, base), (cx + s * (w0 - 46), base), (cx + s * (w1 - 18), y1), (cx + s * w1, y1)]

    out = []
    # lower section: two legs joined by the arch
    for side in (-1, 1):
        p = leg(side)
        d = (f"M{num(p[0][0])} {num(p[0][1])} Q{num(cx + side * (w0 - 40))} {num(base - hgt * 0.14)} "
             f"{num(p[3][0])} {num(p[3][1])} L{num(p[2][0])} {num(p[2][1])} "
             f"Q{num(cx + side * (w0 - 90))} {num(base - hgt * 0.1)} {num(p[1][0])} {num(p[1][1])} Z")
        out.append(blob(doc, d, bronze, sw=6, off=(6, 0), shade=0.2))
        for k in range(4):
            t0, t1 = k / 4, (k + 1) / 4
            ya, yb = base - (base - y1) * t0, base - (base - y1) * t1
            xa = cx + side * (w0 - (w0 - w1) * t0 ** 0.7)
            xb = cx + side * (w0 - (w0 - w1) * t1 ** 0.7)
            out.append(path(f"M{num(xa)} {num(ya)} L{num(xb - side * 34)} {num(yb)} M{num(xa - side * 34)} {num(ya)} "
                            f"L{num(xb)} {num(yb)}", stroke=dark(bronze, 0.35), stroke_width=3))
    arch = (f"M{num(cx - w0 + 60)} {num(base - hgt * 0.06)} Q{num(cx)} {num(base - hgt * 0.36)} "
            f"{num(cx + w0 - 60)} {num(base - hgt * 0.06)}")
    out.append(path(arch, fill="none", stroke=INK, stroke_width=18, stroke_linecap="round"))
    out.append(path(arch, fill="none", stroke=bronze, stroke_width=8, stroke_linecap="round"))
    # middle and top sections
    mid = poly_d([(cx - w1 + 20, y1), (cx - w2, y2), (cx + w2, y2), (cx + w1 - 20, y1)])
    out.append(blob(doc, mid, bronze, sw=6, off=(6, 0), shade=0.2))
    for k in range(3):
        ya = y1 - (y1 - y2) * k / 3
        yb = y1 - (y1 - y2) * (k + 1) / 3
        xa = (w1 - 20) - (w1 - 20 - w2) * k / 3
        xb = (w1 - 20) - (w1 - 20 - w2) * (k + 1) / 3
        out.append(path(f"M{num(cx - xa)} {num(ya)} L{num(cx + xb)} {num(yb)} M{num(cx + xa)} {num(ya)} "
                        f"L{num(cx - xb)} {num(yb)}", stroke=dark(bronze, 0.35), stroke_width=3))
    top = poly_d([(cx - w2 + 8, y2), (cx - 9, y3 + 60), (cx, y3), (cx + 9, y3 + 60), (cx + w2 - 8, y2)])
    out.append(blob(doc, top, bronze, sw=6, off=(4, 0), shade=0.2))
    for k in range(5):
        yy = y2 - (y2 - y3 - 60) * (k + 0.5) / 5
        half = (w2 - 8) * (1 - (k + 0.5) / 5) + 9
        out.append(path(f"M{num(cx - half)} {num(yy)} H{num(cx + half)}", stroke=dark(bronze, 0.35), stroke_width=3))
    # platforms
    for y, half in ((y1, w1 + 14), (y2, w2 + 14)):
        out.append(blob(doc, rrect_d(cx - half, y - 12, 2 * half, 20, 4), dark(bronze, 0.1), sw=6, off=(0, 4)))
    out.append(blob(doc, rrect_d(cx - 14, y3 + 52, 28, 14, 4), "#ffe27a", sw=4, off=(0, 2)))
    return "".join(out)


def _colonne_morris(doc: Doc, x: float, base: float) -> str:
    # The green advertising column of the Paris streets, with a poster of the 1900 fair.
    col = "#2f6b4f"
    out = blob(doc, rrect_d(x - 44, base - 230, 88, 230, 10), col, sw=6, off=(8, 0), shade=0.2)
    out += blob(doc, rrect_d(x - 36, base - 200, 72, 120, 4), "#f4e9d2", sw=4, off=(3, 0), shade=0.1)
    out += label(x, base - 146, "1900", 22, fill="#c0392b", sw=0)
    out += label(x, base - 112, "Expo", 18, fill=INK, sw=0)
    out += blob(doc, poly_d([(x - 54, base - 230), (x, base - 290), (x + 54, base - 230)]), col, sw=6, off=(6, 0))
    out += blob(doc, rrect_d(x - 58, base - 238, 116, 16, 6), dark(col, 0.15), sw=5, off=(0, 3))
    out += blob(doc, circle_d(x, base - 294, 8), col, sw=4, off=(1, 1))
    return out


def _biplane(doc: Doc) -> str:
    out = blob(doc, rrect_d(-70, -34, 140, 14, 6), "#e8d29a", sw=4, off=(0, 3))
    out += inked("M-40 -20 V10 M40 -20 V10", sw=4)
    body = "M-80 0 C-60 -14 40 -16 70 -6 C80 -2 80 6 70 10 C40 16 -60 14 -80 4 Z"
    out += blob(doc, body, "#c0392b", sw=4, off=(3, 3))
    out += blob(doc, rrect_d(-70, 8, 140, 14, 6), "#e8d29a", sw=4, off=(0, 3))
    out += blob(doc, poly_d([(-80, 0), (-96, -22), (-84, -22), (-70, -4)]), "#c0392b", sw=4, off=(1, 1))
    out += blob(doc, ellipse_d(84, 2, 5, 26), "#8a8f99", sw=3, off=(1, 1))
    out += blob(doc, circle_d(10, -10, 8), "#f7c9a0", sw=3, off=(1, 1))
    out += path("M2 -14 H18", stroke="#6b3f1f", stroke_width=5, stroke_linecap="round")
    for r in (16, 22):
        pass
    out += circle(-30, 2, 9, fill=WHITE, stroke=INK, stroke_width=3)
    out += circle(-30, 2, 4, fill="#2f4f8f")
    out += blob(doc, circle_d(-8, 30, 8), "#333333", sw=3, off=(1, 1))
    out += inked("M-8 22 L-14 10 M-8 22 L0 10", sw=3)
    return out


def _lamp(doc: Doc, x, base) -> str:
    out = inked(f"M{x} {base} V{base - 230}", sw=16)
    out += path(f"M{x} {base} V{base - 230}", stroke="#2f5a45", stroke_width=8)
    out += path(f"M{x} {base - 230} C{x + 10} {base - 270} {x + 60} {base - 270} {x + 64} {base - 240}",
                fill="none", stroke=INK, stroke_width=12, stroke_linecap="round")
    out += path(f"M{x} {base - 230} C{x + 10} {base - 270} {x + 60} {base - 270} {x + 64} {base - 240}",
                fill="none", stroke="#2f5a45", stroke_width=5, stroke_linecap="round")
    out += blob(doc, poly_d([(x + 48, base - 240), (x + 80, base - 240), (x + 74, base - 200), (x + 54, base - 200)]),
                "#ffe27a", sw=4, off=(2, 2))
    out += blob(doc, rrect_d(x - 18, base - 20, 36, 22, 6), "#2f5a45", sw=4, off=(2, 2))
    return out


def _entre_deux_guerres(doc: Doc) -> None:
    doc.add(sky(doc, [(0, "#2d3a6b"), (0.6, "#5b6fa8"), (1, "#e89a7a")]))
    for k in range(40):
        rng = random.Random(k)
        doc.add(circle(rng.uniform(0, W), rng.uniform(0, 260), rng.uniform(1.5, 3.5), fill="#fff8d8",
                       opacity=0.8))
    # searchlights sweeping from the sides
    for x, a in ((260, 20), (1240, -22)):
        doc.add(polygon([(x, 640), (x - 40 + a * 12, 0), (x + 60 + a * 12, 0)], fill="#fff6c8", opacity=0.12))
    doc.add(g(_zeppelin(doc), transform="translate(330 170) rotate(-4) scale(0.9)"))
    # Art Deco towers at both sides, low blocks in the middle
    rng = random.Random(1930)
    blocks = [(-30, 130, 430, True), (110, 150, 350, True), (270, 120, 260, False), (400, 140, 130, False),
              (550, 130, 160, False), (690, 150, 120, False), (850, 140, 150, False), (1000, 110, 250, False),
              (1100, 140, 380, True), (1250, 120, 460, True), (1380, 150, 340, True)]
    for x, w, h, spire in blocks:
        col = rng.choice(("#3e4a7a", "#4a5a8f", "#36406b"))
        doc.add(building(doc, x, 660, w, h, col, rng=rng, lit=0.45, roof=dark(col, 0.2) if h > 200 else None))
        if spire:
            doc.add(blob(doc, poly_d([(x + 14, 660 - h - 12), (x + w / 2, 660 - h - 100), (x + w - 14, 660 - h - 12)]),
                         "#c8ccd2", sw=5, off=(4, 0)))
            for k in range(3):
                yy = 660 - h - 26 - k * 22
                half = (w / 2 - 14) * (1 - (k + 1) * 0.22)
                doc.add(path(f"M{num(x + w / 2 - half)} {num(yy)} Q{num(x + w / 2)} {num(yy - 14)} "
                             f"{num(x + w / 2 + half)} {num(yy)}", fill="none", stroke=INK, stroke_width=3))
            doc.add(inked(f"M{num(x + w / 2)} {660 - h - 100} V{660 - h - 140}", sw=4))
    doc.add(ground(doc, 660, "#3a3a48", top="#55556a"))
    doc.add(g(_car(doc, "#7a2f3a"), transform="translate(1150 650)"))
    doc.add(_mast(doc, 60, 660))


def _mast(doc: Doc, x, base) -> str:
    # A broadcasting mast sending out the wireless of the 1930s.
    out = ""
    top = base - 520
    for k in range(10):
        y0 = base - k * 52
        w0 = 50 - k * 4.5
        w1 = 50 - (k + 1) * 4.5
        out += inked(f"M{num(x - w0)} {num(y0)} L{num(x + w1)} {num(y0 - 52)} M{num(x + w0)} {num(y0)} "
                     f"L{num(x - w1)} {num(y0 - 52)}", sw=3.5, opacity=0.8)
    out += inked(f"M{x - 50} {base} L{x} {top} L{x + 50} {base}", sw=8)
    out += path(f"M{x - 50} {base} L{x} {top} L{x + 50} {base}", fill="none", stroke="#c0392b", stroke_width=3)
    out += blob(doc, circle_d(x, top - 6, 10), "#ff5a4a", sw=4, off=(1, 1))
    for r in (40, 70, 100):
        out += path(f"M{x - r} {top - 6 - r * 0.6} A{r} {r} 0 0 0 {x - r} {top - 6 + r * 0.6}", fill="none",
                    stroke="#ffe27a", stroke_width=5, stroke_linecap="round", opacity=0.8,
                    transform=f"rotate(180 {x} {top - 6})")
        out += path(f"M{x - r} {top - 6 - r * 0.6} A{r} {r} 0 0 0 {x - r} {top - 6 + r * 0.6}", fill="none",
                    stroke="#ffe27a", stroke_width=5, stroke_linecap="round", opacity=0.8)
    return out


def _zeppelin(doc: Doc) -> str:
    body = ellipse_d(0, 0, 170, 52)
    out = blob(doc, body, "#c8ccd2", sw=5, off=(0, 10), shade=0.2)
    for x in (-100, -40, 20, 80):
        out += path(f"M{x} -50 Q{x + 10} 0 {x} 50", fill="none", stroke=dark("#c8ccd2", 0.25), stroke_width=3)
    out += blob(doc, poly_d([(140, -20), (196, -58), (190, -10)]), "#a8adb5", sw=4, off=(2, 2))
    out += blob(doc, poly_d([(140, 20), (196, 58), (190, 10)]), "#a8adb5", sw=4, off=(2, 2))
    out += blob(doc, rrect_d(-40, 44, 80, 24, 8), "#8a5a3c", sw=4, off=(2, 2))
    for x in (-28, -8, 12):
        out += path(rrect_d(x, 50, 12, 10, 2), fill="#fff3c4")
    return out


def _car(doc: Doc, colour: str) -> str:
    body = "M-150 -20 L-140 -60 L-70 -64 L-50 -104 L40 -104 L60 -64 L140 -56 L150 -20 Z"
    out = blob(doc, body, colour, sw=5, off=(4, 4), shade=0.25)
    out += path("M-40 -96 L-58 -64 L-4 -64 L-4 -96 Z M6 -96 V-64 L50 -64 L34 -96 Z", fill="#9fd8ff", stroke=INK,
                stroke_width=3)
    out += blob(doc, ellipse_d(-150, -40, 10, 12), "#ffe27a", sw=3, off=(1, 1))
    for x in (-90, 90):
        out += blob(doc, circle_d(x, -16, 30), "#222222", sw=5, off=(2, 2))
        out += circle(x, -16, 12, fill="#c8ccd2", stroke=INK, stroke_width=3)
    return out


def _trente_glorieuses(doc: Doc) -> None:
    doc.add(sky(doc, [(0, "#101a3f"), (0.7, "#2c3f7a"), (1, "#6a5a9a")]))
    rng = random.Random(1957)
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(0, 520)
        r = rng.uniform(1.2, 3.2)
        doc.add(circle(x, y, r, fill="#fff8d8", opacity=rng.uniform(0.5, 1)))
    for x, y in ((620, 330), (1000, 300), (1440, 420), (80, 420)):
        doc.add(polygon(star_points(x, y, 14, 5), fill="#fff3a0"))
    # the Moon at the top left, Sputnik circling at the top right
    doc.add(blob(doc, circle_d(170, 160, 100), "#f4f0d8", sw=6, off=(-18, 12), shade=0.2))
    for x, y, r in ((140, 130, 16), (200, 200, 22), (190, 120, 9)):
        doc.add(circle(x, y, r, fill="#ddd7b8", stroke=dark("#ddd7b8", 0.2), stroke_width=3))
    doc.add(g(_sputnik(doc), transform="translate(110 350) rotate(200) scale(0.8)"))
    # a suburb with TV aerials along the bottom left and middle
    doc.add(ground(doc, 660, "#3d6b3a", top="#4f8a4a"))
    for x, col in ((-40, "#f1e3c6"), (150, "#dfe8f0"), (420, "#f5d6c6"), (640, "#f1e3c6"), (850, "#dfe8f0")):
        doc.add(_house(doc, x, 660, col))
    # the launch pad at the right, with its rocket taking off
    doc.add(_gantry(doc, 1270, 660))
    for x, y, r in ((1120, 650, 90), (1210, 660, 70), (1030, 660, 60), (1290, 664, 50)):
        doc.add(blob(doc, circle_d(x, y, r), "#e8e8f0", sw=5, off=(0, 10), shade=0.12))
    doc.add(emblemes.emblem(doc, "moderne", 1150, 440, 320, angle=4))


def _sputnik(doc: Doc) -> str:
    out = ""
    for a in (150, 170, 195, 215):
        r = math.radians(a)
        out += inked(f"M0 0 L{num(130 * math.cos(r))} {num(130 * math.sin(r))}", sw=3)
    out += blob(doc, circle_d(0, 0, 30), "#d8dce2", sw=5, off=(6, 6), shade=0.25)
    out += path("M-12 -14 Q-6 -20 2 -20", fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round")
    return out


def _gantry(doc: Doc, x, base) -> str:
    out = ""
    for k in range(9):
        y = base - k * 60
        out += inked(f"M{x} {y} L{x + 60} {y - 60} M{x + 60} {y} L{x} {y - 60}", sw=4, opacity=0.7)
    out += inked(f"M{x} {base} V{base - 560} M{x + 60} {base} V{base - 560} M{x + 60} {base - 560} H{x - 50} "
                 f"M{x} {base - 380} H{x - 50}", sw=8)
    out += path(f"M{x} {base} V{base - 560} M{x + 60} {base} V{base - 560}", stroke="#e8483b", stroke_width=3)
    return out


def _house(doc: Doc, x, base, colour) -> str:
    out = blob(doc, rrect_d(x, base - 110, 150, 120, 2), colour, sw=5, off=(6, 0), shade=0.15)
    out += blob(doc, poly_d([(x - 16, base - 106), (x + 75, base - 170), (x + 166, base - 106)]), "#b5473a",
                sw=5, off=(4, 2))
    out += path(rrect_d(x + 20, base - 86, 36, 36, 3), fill="#fff3c4", stroke=INK, stroke_width=3)
    out += path(rrect_d(x + 92, base - 70, 36, 70, 3), fill="#7a4a26", stroke=INK, stroke_width=3)
    # the TV aerial
    out += inked(f"M{x + 100} {base - 150} V{base - 210} M{x + 80} {base - 200} H{x + 120} "
                 f"M{x + 86} {base - 186} H{x + 114}", sw=3.5)
    return out


def _fin_de_siecle(doc: Doc) -> None:
    doc.add(sky(doc, [(0, "#4a2f7a"), (0.5, "#c9569a"), (1, "#ffb36b")]))
    doc.add(circle(750, 600, 240, fill="#ffd27a", opacity=0.5))
    for k in range(6):
        doc.add(rect(0, 470 + k * 22, W, 6 + k, fill="#ffd27a", opacity=0.2))
    # glass towers at both sides
    rng = random.Random(1989)
    for x, w, h in ((-10, 120, 470), (100, 150, 380), (240, 110, 300), (1130, 120, 320), (1240, 150, 470),
                    (1380, 140, 400)):
        col = rng.choice(("#3a4a8f", "#4a5aa8", "#2f3a7a"))
        doc.add(building(doc, x, 600, w, h, col, rng=rng, lit=0.45, win_colour="#aee8ff"))
    # the Concorde at the top left
    doc.add(g(_concorde(doc), transform="translate(300 140) rotate(-6)"))
    # the Berlin Wall along the bottom, broken open in the middle
    doc.add(ground(doc, 680, "#4a4a58"))
    for k in range(16):
        x = k * 96
        if 620 < x < 800:
            continue
        top = 560 + (10 if k % 3 == 0 else 0)
        doc.add(blob(doc, rrect_d(x, top, 92, 130, 10), "#d8d4cc", sw=5, off=(5, 0), shade=0.15))
        doc.add(_graffiti(doc, k, x + 46, top + 58, rng.choice(("#e84393", "#2fc4b2", "#ffd43b", "#3a9ee4"))))
    doc.add(_parabole(doc, 1300, 130))


def _parabole(doc: Doc, x: float, y: float) -> str:
    # A satellite dish on the tower roof: television from the sky.
    out = inked(f"M{x} {y + 60} V{y + 20}", sw=8)
    out += blob(doc, f"M{x - 50} {y - 30} Q{x - 30} {y + 40} {x + 40} {y + 30} Z", "#e9edf2", sw=5, off=(4, 4))
    out += inked(f"M{x - 5} {y + 10} L{x - 30} {y - 20}", sw=4)
    out += blob(doc, circle_d(x - 32, y - 22, 7), "#e8483b", sw=3, off=(1, 1))
    return out


def _graffiti(doc: Doc, k: int, x: float, y: float, colour: str) -> str:
    """One of a few bold tags painted on the Wall's slabs."""
    kind = k % 5
    if k == 11:
        return label(x, y + 14, "1989", 34, family="Leckerli One", weight="normal", fill=colour, sw=5)
    if kind == 0:
        return path(f"M{x - 38} {y} q19 -30 38 0 t38 0", fill="none", stroke=colour, stroke_width=9,
                    stroke_linecap="round")
    if kind == 1:
        heart = (f"M{x} {y + 26} C{x - 40} {y} {x - 30} {y - 30} {x} {y - 12} "
                 f"C{x + 30} {y - 30} {x + 40} {y} {x} {y + 26} Z")
        return blob(doc, heart, colour, sw=4, off=(2, 2))
    if kind == 2:
        return blob(doc, poly_d(star_points(x, y, 30, 13)), colour, sw=4, off=(2, 2))
    if kind == 3:
        return (path(f"M{x - 36} {y + 20} L{x - 18} {y - 20} L{x} {y + 20} L{x + 18} {y - 20} L{x + 36} {y + 20}",
                     fill="none", stroke=colour, stroke_width=8, stroke_linejoin="round", stroke_linecap="round"))
    face = blob(doc, circle_d(x, y, 28), colour, sw=4, off=(2, 2))
    face += circle(x - 10, y - 6, 4, fill=INK) + circle(x + 10, y - 6, 4, fill=INK)
    face += path(f"M{x - 14} {y + 8} Q{x} {y + 22} {x + 14} {y + 8}", fill="none", stroke=INK, stroke_width=4,
                 stroke_linecap="round")
    return face


def _concorde(doc: Doc) -> str:
    body = "M-160 0 C-120 -10 80 -14 150 -4 L176 2 L150 8 C80 14 -120 12 -160 6 Z"
    wing = "M-60 4 L40 6 L-90 40 L-110 40 Z"
    out = blob(doc, wing, "#dfe4ea", sw=4, off=(2, 3))
    out += blob(doc, body, WHITE, sw=4, off=(3, 3), shade=0.15)
    out += blob(doc, poly_d([(-150, 0), (-130, -50), (-110, -50), (-110, 0)]), "#dfe4ea", sw=4, off=(2, 2))
    out += path("M-40 -2 H120", stroke="#3a62c8", stroke_width=4, stroke_dasharray="8 8")
    return out


SCENES = {"antique": _belle_epoque, "medieval": _entre_deux_guerres, "moderne": _trente_glorieuses,
          "contemporain": _fin_de_siecle}


def decor(theme: str):
    return SCENES[theme]
