"""Larger cards: mode windows, loading badge, tutorial tips, level-1 welcome, promotion art."""

from __future__ import annotations

import math

from . import emblemes, icones, perso, titre
from .style import (GOLD, GREEN, INK, RED, TITLE_FONT, WHITE, blob, circle_d, inked, label, light, poly_d,
                    rrect_d)
from .svg import Doc, circle, g, num, path, polygon, rect

PAPER = "#fff4d8"


def panel(doc: Doc, x, y, w, h, fill=PAPER, sw=8, r=28, border=GOLD) -> str:
    """A cream card with a bold outline and an inner golden rule."""
    out = path(rrect_d(x + 3, y + 5, w, h, r), fill=INK, opacity=0.3)
    out += blob(doc, rrect_d(x, y, w, h, r), fill, sw=sw, off=(-6, -8), shade=0.12)
    out += path(rrect_d(x + 14, y + 14, w - 28, h - 28, r * 0.6), fill="none", stroke=border, stroke_width=4)
    return out


def banner(doc: Doc, cx, cy, w, h, colour, words, size) -> str:
    """A ribbon across the top of a card, with its title."""
    ribbon = poly_d([(cx - w / 2 - 26, cy - h / 2 + 10), (cx - w / 2, cy - h / 2 + 10), (cx - w / 2, cy - h / 2),
                     (cx + w / 2, cy - h / 2), (cx + w / 2, cy - h / 2 + 10), (cx + w / 2 + 26, cy - h / 2 + 10),
                     (cx + w / 2 + 12, cy + 8), (cx + w / 2 + 26, cy + h / 2 + 6), (cx + w / 2, cy + h / 2 + 6),
                     (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2), (cx - w / 2, cy + h / 2 + 6),
                     (cx - w / 2 - 26, cy + h / 2 + 6), (cx - w / 2 - 12, cy + 8)])
    out = blob(doc, ribbon, colour, sw=6, off=(0, 6), shade=0.3)
    out += label(cx, cy + size * 0.34, words, size, family=TITLE_FONT, weight="normal", sw=size * 0.17)
    return out


# ---- mode windows ---------------------------------------------------------------

def _mode_window(doc: Doc, colour: str, title: str, rule: str, art: str) -> None:
    # The lower part (y 370-440) stays free: the game lays the mode button there.
    doc.add(panel(doc, 6, 24, 408, 448))
    doc.add(banner(doc, 210, 52, 250, 72, colour, title, 52))
    doc.add(art)
    doc.add(path(rrect_d(40, 300, 340, 52, 26), fill=light(colour, 0.75)))
    doc.add(label(210, 336, rule, 29, fill=INK, sw=0))


def fenetre_challenge(doc: Doc) -> None:
    # Challenge: climb levels with crowns, while keeping clovers.
    glow = doc.radial([(0, "#fff0a0", 1), (1, "#fff0a0", 0)])
    art = circle(210, 190, 110, fill=glow)
    art += g(icones.crown_art(doc), transform="translate(129 118) scale(3.0)")
    art += g(icones.clover(doc, *icones.CLOVER), transform="translate(52 192) scale(1.7) rotate(-12 28 24)")
    art += g(icones.clover(doc, *icones.CLOVER), transform="translate(274 192) scale(1.7) rotate(12 28 24)")
    _mode_window(doc, "#e5623d", "Challenge", "5 couronnes par niveau !", art)


def fenetre_blitz(doc: Doc) -> None:
    # Blitz: eight questions, no help.
    art = _chrono(doc, 180, 196, 68)
    art += _bolt(doc, 300, 190)
    _mode_window(doc, "#3a9ee4", "Blitz", "8 questions, sans aide !", art)


def _chrono(doc: Doc, cx, cy, r) -> str:
    out = blob(doc, rrect_d(cx - 12, cy - r - 26, 24, 20, 5), "#9aa3ad", sw=5, off=(2, 2))
    out += blob(doc, circle_d(cx, cy, r), "#e9edf2", sw=7, off=(6, 6), shade=0.2)
    out += path(circle_d(cx, cy, r - 12), fill=WHITE, stroke=INK, stroke_width=3)
    for k in range(12):
        out += path(f"M{num(cx)} {num(cy - r + 16)} V{num(cy - r + 24)}", stroke=INK, stroke_width=3,
                    transform=f"rotate({k * 30} {num(cx)} {num(cy)})")
    out += path(f"M{num(cx)} {num(cy)} L{num(cx)} {num(cy - r + 22)}", stroke=RED, stroke_width=6,
                stroke_linecap="round", transform=f"rotate(50 {num(cx)} {num(cy)})")
    out += path(f"M{num(cx)} {num(cy)} L{num(cx + r * 0.35)} {num(cy)}", stroke=INK, stroke_width=6,
                stroke_linecap="round", transform=f"rotate(-30 {num(cx)} {num(cy)})")
    out += circle(cx, cy, 6, fill=INK)
    return out


def _bolt(doc: Doc, x, y) -> str:
    d = poly_d([(x + 10, y - 80), (x + 50, y - 80), (x + 30, y - 20), (x + 60, y - 20), (x - 5, y + 80),
                (x + 10, y + 5), (x - 18, y + 5)])
    return blob(doc, d, "#ffd43b", sw=6, off=(4, 4), shade=0.25)


# ---- loading ---------------------------------------------------------------------

def chargement(doc: Doc) -> None:
    doc.add(panel(doc, 8, 10, 384, 176, r=40))
    doc.add(label(228, 112, "Chargement...", 46, fill=INK, sw=0))
    # an hourglass
    hg = "M40 40 H96 V48 C96 70 76 80 76 100 C76 120 96 130 96 152 V160 H40 V152 C40 130 60 120 60 100 C60 80 40 70 40 48 Z"
    doc.add(blob(doc, hg, "#bfe6ff", sw=5, off=(3, 3), shade=0.15))
    doc.add(path("M50 60 H86 C82 74 70 80 68 96 C66 80 54 74 50 60 Z", fill="#f5b63d"))
    doc.add(path("M50 150 C56 132 64 128 68 120 C72 128 80 132 86 150 Z", fill="#f5b63d"))
    doc.add(blob(doc, rrect_d(32, 32, 72, 12, 4), "#a8642e", sw=5, off=(1, 2)))
    doc.add(blob(doc, rrect_d(32, 156, 72, 12, 4), "#a8642e", sw=5, off=(1, 2)))


# ---- tutorial tips ----------------------------------------------------------------

def _tip(doc: Doc, colour: str, lines: tuple[str, str]) -> None:
    # A speech card with a tail pointing down at the button below it.
    box = rrect_d(4, 4, 192, 92, 20)
    tail = poly_d([(80, 92), (120, 92), (100, 134)])
    doc.add(path(rrect_d(7, 9, 190, 90, 20), fill=INK, opacity=0.25))
    doc.add(blob(doc, tail, colour, sw=5, off=(0, 0), shade=0))
    doc.add(blob(doc, box, colour, sw=5, off=(-3, -4), shade=0.12))
    doc.add(path("M84 90 H116", stroke=colour, stroke_width=6))
    doc.add(label(100, 44, lines[0], 25, sw=5))
    doc.add(label(100, 76, lines[1], 25, sw=5))


def tuto_repondre(doc: Doc) -> None:
    _tip(doc, GREEN, ("Touchez ici", "pour répondre"))


def tuto_fuir(doc: Doc) -> None:
    _tip(doc, RED, ("Passez une", "question dure"))


# ---- level 1 welcome card -------------------------------------------------------------

def niveau_un(doc: Doc) -> None:
    # Shown inside the game's black level frame, at 0.45.
    doc.add(panel(doc, 10, 10, 580, 500, r=40))
    doc.add(banner(doc, 300, 62, 300, 84, "#e5623d", "Niveau 1", 62))
    doc.add(label(300, 160, "Bienvenue, apprenti historien !", 34, fill=INK, sw=0))
    rows = [(icones.crown_art, "5 couronnes = un niveau", 226),
            (None, "Une erreur coûte un trèfle", 316),
            ("cadeau", "Un niveau gagné = un bonus", 406)]
    for art, words, y in rows:
        if art is icones.crown_art:
            doc.add(g(icones.crown_art(doc), transform=f"translate(54 {y - 36}) scale(1.45)"))
        elif art is None:
            doc.add(g(icones.clover(doc, *icones.CLOVER), transform=f"translate(50 {y - 38}) scale(1.5)"))
        else:
            doc.add(g(_gift(doc), transform=f"translate(52 {y - 40})"))
        doc.add(label(140, y + 12, words, 35, fill=INK, sw=0, anchor="start"))
    # The same words as the game's bubble beside the card.
    doc.add(label(300, 484, "Touchez le cadre pour continuer", 26, fill="#e5623d", sw=0))


def _gift(doc: Doc) -> str:
    # The level's reward, whichever it is (a flee, a hint, a joker or a clover): a wrapped present, 80 x 80.
    out = blob(doc, rrect_d(10, 34, 60, 42, 5), "#3a9ee4", sw=4, off=(2, 2), shade=0.15)
    out += blob(doc, rrect_d(5, 22, 70, 16, 4), light("#3a9ee4", 0.2), sw=4, off=(1, 1.5))
    out += path("M34 22 H46 V76 H34 Z", fill=GOLD, stroke=INK, stroke_width=3)
    out += path("M40 22 C28 6 14 12 22 20 C26 23 34 22 40 22 Z", fill=GOLD, stroke=INK, stroke_width=3)
    out += path("M40 22 C52 6 66 12 58 20 C54 23 46 22 40 22 Z", fill=GOLD, stroke=INK, stroke_width=3)
    return out


# ---- other edition -------------------------------------------------------------------

def ob2_pub(doc: Doc) -> None:
    # The download button is laid by the game over y 185-300 (Android) or 312-425 (iOS), and over
    # x 435-775 on wide screens but x 485-825 at 4:3: that area keeps only a soft glow, and the character
    # stands below it, pointing up at it.
    sky = doc.linear([(0, "#3b2a6b"), (1, "#c0392b")])
    doc.add(path(rrect_d(10, 10, 880, 680, 48), fill=sky, stroke=INK, stroke_width=10))
    clip = doc.clip(path(rrect_d(10, 10, 880, 680, 48)))
    rays = "".join(polygon(sunray(605, 305, 1400, a * 15, a * 15 + 7.5), fill=WHITE, opacity=0.07)
                   for a in range(24))
    glow = doc.radial([(0, "#fff0c0", 0.55), (1, "#fff0c0", 0)])
    doc.add(g(rays, circle(605, 305, 260, fill=glow), _castle(doc), clip_path=clip))
    doc.add(label(450, 100, "L'autre Oribelle", 76, family=TITLE_FONT, weight="normal", fill="#ffd43b", sw=12))
    doc.add(label(450, 156, "Toute l'histoire, de l'Antiquité à nos jours", 34, sw=6))
    doc.add(label(250, 560, "Plus de 600 questions", 40, fill="#ffd43b", sw=8))
    doc.add(label(250, 608, "sur iPhone, iPad et Android", 30, sw=6))
    doc.add(g(perso.pose_figure(doc, "titre", "doigt", scale_=0.95), transform="translate(770 574)"))


def sunray(cx, cy, r, a0, a1):
    """A thin wedge of a sunburst, angles in degrees counter-clockwise from the right."""
    return [(cx, cy)] + [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
                         for a in (a0, a1)]


def _castle(doc: Doc) -> str:
    out = ""
    stone = "#8e7a9e"
    base = 690
    for x, w, h in ((40, 120, 360), (150, 200, 280), (300, 110, 420)):
        d = [(x, base), (x, base - h)]
        for k in range(int(w // 30)):
            d += [(x + k * 30, base - h - 22), (x + k * 30 + 15, base - h - 22), (x + k * 30 + 15, base - h),
                  (x + k * 30 + 30, base - h)]
        d += [(x + w, base - h), (x + w, base)]
        out += blob(doc, poly_d(d), stone, sw=6, off=(8, 6), shade=0.25)
        out += path(rrect_d(x + w / 2 - 14, base - h + 60, 28, 46, 14), fill=INK)
        # a pennant on each tower
        fx, fy = x + w / 2, base - h - 22
        out += inked(f"M{num(fx)} {num(fy)} V{num(fy - 70)}", sw=5)
        out += blob(doc, poly_d([(fx, fy - 70), (fx + 56, fy - 56), (fx, fy - 42)]), "#ffd43b", sw=4, off=(2, 2))
    return out


# ---- share picture --------------------------------------------------------------------

def partage(doc: Doc) -> None:
    # Attached to tweets: the title over a sunburst, and the character in the four eras' clothes.
    doc.add(rect(0, 0, 1024, 512, fill="#ffb84d"))
    for k in range(18):
        doc.add(polygon(sunray(512, 600, 1600, k * 20, k * 20 + 10), fill="#ffd27a"))
    doc.add(rect(0, 420, 1024, 92, fill="#e5623d"))
    doc.add(path("M0 420 H1024", stroke=INK, stroke_width=8))
    doc.add(label(440, 128, "Oribelle", 124, family=TITLE_FONT, weight="normal", fill="#ffd43b", sw=18))
    doc.add(g(_xx_badge(doc), transform="translate(790 92) rotate(10) scale(1.3)"))
    poses = (("antique", "bravo"), ("medieval", "doigt"), ("moderne", "saut"), ("contemporain", "bravo"))
    for i, (theme, pose) in enumerate(poses):
        x = 160 + i * 235
        doc.add(emblemes.emblem(doc, theme, x + 80, 380, 70, angle=(-8, 6, -5, 8)[i]))
        doc.add(g(perso.pose_figure(doc, theme, pose, scale_=0.92), transform=f"translate({x} 318)"))
    doc.add(label(512, 480, "Le quiz d'histoire du XXe siècle", 44, sw=8))


def _xx_badge(doc: Doc) -> str:
    return g(titre.ruban_xx(doc), transform="translate(-90 -40)")
