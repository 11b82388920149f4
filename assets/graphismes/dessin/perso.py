"""The character: one parameterised drawing, dressed per era, posed frame by frame.

Coordinates are those of one 200 x 275 sheet frame. The game shows a frame
centred at 0.85 with its left ~35 px and bottom ~20 px off screen, so the
figure stands on x ~118 with its soles on y 250, and every frame keeps that
registration: the game itself moves and turns the sprite for the jump.
"""

from __future__ import annotations

import math
from dataclasses import dataclass, replace

from .style import (INK, SKIN, SKIN_DARK, WHITE, blob, circle_d, dark, ellipse_d, inked, light, rrect_d,
                    stroke_limb)
from .svg import Doc, circle, ellipse, g, num, path, rect, smooth

X0 = 118          # body axis
FEET = 248        # soles
NECK = 138
SW = 4            # outline width in frame pixels
HEAD_R = 48
UPPER_ARM, FOREARM = 29, 27
THIGH, SHIN = 22, 22


@dataclass(frozen=True)
class Pose:
    look: tuple[float, float] = (0.0, 0.0)    # pupils, -1..1 each way
    open_: float = 1.0                        # eyelids: 1 open, 0 closed
    wide: bool = False                        # eyes wide open in surprise
    happy_eyes: bool = False                  # closed, smiling arcs
    brows: float = 0.0                        # -1 frown, +1 raised
    brow_l: float = 0.0                       # extra lift of one brow (knowing look)
    brow_r: float = 0.0
    smile: float = 0.45                       # -1 frown .. 1 broad smile
    mouth_open: float = 0.0                   # 0..1
    turn: float = 0.0                         # head turned, -1 left .. 1 right
    tilt: float = 0.0                         # head tilt in degrees
    hand_l: tuple[float, float] = (84, 206)   # the hand on the viewer's left
    hand_r: tuple[float, float] = (152, 206)
    bend_l: float = 1.0                       # which side the elbow folds to
    bend_r: float = -1.0
    finger_r: float | None = None             # pointing angle (degrees, 0 = up) of the right hand
    crouch: float = 0.0                       # 0..1, hips lowered with knees out
    tuck: float = 0.0                         # 0..1, feet pulled up in the air
    drop: float = 0.0                         # shoulders dropped, in px
    blush: float = 0.35
    sparkle: bool = False                     # clap marks between the hands


IDLE = Pose()


# ---- geometry helpers -----------------------------------------------------------

def ik(s, h, a, b, bend):
    """Elbow (or knee) of a two-bone limb from s reaching h; bend picks the side."""
    dx, dy = h[0] - s[0], h[1] - s[1]
    d = math.hypot(dx, dy)
    d = max(abs(a - b) + 0.01, min(a + b - 0.01, d))
    ux, uy = (dx / d, dy / d) if d else (0.0, 1.0)
    hx, hy = s[0] + ux * d, s[1] + uy * d
    cos_a = (a * a + d * d - b * b) / (2 * a * d)
    ang = math.acos(max(-1.0, min(1.0, cos_a))) * (1 if bend >= 0 else -1)
    ex = s[0] + a * (ux * math.cos(ang) - uy * math.sin(ang))
    ey = s[1] + a * (ux * math.sin(ang) + uy * math.cos(ang))
    return (ex, ey), (hx, hy)


# ---- costumes ------------------------------------------------------------------------

@dataclass(frozen=True)
class Outfit:
    jacket: str
    sleeve: str
    shirt: str
    trousers: str
    shoes: str
    hair: str = "#6b3f1f"
    style: str = "plain"


OUTFITS = {
    # Belle Epoque: striped blazer, bow tie, straw boater.
    "antique": Outfit(jacket="#2f4f8f", sleeve="#2f4f8f", shirt=WHITE, trousers="#e9dfc4", shoes="#7a4a26",
                      style="antique"),
    # 1920s-1940s: leather flying jacket, scarf, flying helmet with goggles.
    "medieval": Outfit(jacket="#8b5a2b", sleeve="#8b5a2b", shirt="#e8e0cc", trousers="#b59f6b", shoes="#4a2e1a",
                       style="medieval"),
    # 1950s-1960s: red jacket, white T-shirt, jeans, quiff.
    "moderne": Outfit(jacket="#d63a2f", sleeve="#d63a2f", shirt=WHITE, trousers="#3d5fa8", shoes=WHITE,
                      hair="#2b2118", style="moderne"),
    # 1980s-1990s: colour-block tracksuit, cap worn backwards, headphones.
    "contemporain": Outfit(jacket="#2fc4b2", sleeve="#e84393", shirt="#ffd43b", trousers="#6c6f8a", shoes=WHITE,
                           style="contemporain"),
    # The title picture: a green "XX" sweater.
    "titre": Outfit(jacket="#4cb848", sleeve="#4cb848", shirt="#4cb848", trousers="#7a5a3a", shoes="#5a3a22",
                    style="titre"),
}


# ---- the figure -------------------------------------------------------------------------

class Figure:
    def __init__(self, doc: Doc, outfit: Outfit, pose: Pose):
        self.doc, self.o, self.p = doc, outfit, pose
        self.dy = pose.crouch * 16                          # the body sinks into the crouch
        self.neck = (X0, NECK + self.dy)
        self.head_c = (X0, 88 + self.dy)
        sh_y = 152 + self.dy + pose.drop
        self.sh_l, self.sh_r = (X0 - 27, sh_y), (X0 + 27, sh_y)
        self.hip_l, self.hip_r = (X0 - 14, 206 + self.dy), (X0 + 14, 206 + self.dy)
        lift = pose.tuck * 26
        spread = 16 + pose.crouch * 12
        self.foot_l, self.foot_r = (X0 - spread, FEET - 8 - lift), (X0 + spread, FEET - 8 - lift)

    # body parts -------------------------------------------------------------
    def legs(self) -> str:
        o, p = self.o, self.p
        out = ""
        for hip, foot, side in ((self.hip_l, self.foot_l, -1), (self.hip_r, self.foot_r, 1)):
            knee, ankle = ik(hip, foot, THIGH, SHIN, -side if (p.crouch or p.tuck) else -side * 0.0001)
            if p.tuck:
                # knees come up in front when the legs are tucked
                knee = (hip[0] + side * (8 + 6 * p.tuck), hip[1] + 14 - 4 * p.tuck)
            out += stroke_limb([hip, knee, ankle], 19, o.trousers, sw=SW)
            if o.style == "moderne":
                out += stroke_limb([(ankle[0], ankle[1] - 5), ankle], 21, light(o.trousers, 0.35), sw=SW * 0.6)
            if o.style == "medieval":
                out += stroke_limb([(ankle[0], ankle[1] - 14), (ankle[0], ankle[1] - 1)], 19, o.shoes, sw=SW)
            out += self.shoe(ankle, side)
        return out

    def shoe(self, at, side) -> str:
        o = self.o
        x, y = at[0] + side * 5, at[1] + 6
        d = ellipse_d(x, y, 16, 8.5)
        out = blob(self.doc, d, o.shoes, sw=SW, off=(2, 2), shade=0.25)
        if o.style == "contemporain":
            out += path(f"M{num(x - 12)} {num(y + 3)} H{num(x + 12)}", stroke="#e84393", stroke_width=3)
            out += path(f"M{num(x - 6)} {num(y - 5)} l6 4 l6 -4", fill="none", stroke="#3a9ee4", stroke_width=2.5)
        if o.style == "moderne":
            out += path(f"M{num(x - 14)} {num(y + 3)} H{num(x + 14)}", stroke=INK, stroke_width=2.5)
        return out

    def torso(self) -> str:
        o, dy = self.o, self.dy
        y0 = NECK + dy
        sh = self.sh_l[1]
        pts = [(X0 - 15, y0 - 2), (X0 + 15, y0 - 2), (X0 + 30, sh), (X0 + 29, 186 + dy), (X0 + 31, 212 + dy),
               (X0, 217 + dy), (X0 - 31, 212 + dy), (X0 - 29, 186 + dy), (X0 - 30, sh)]
        d = smooth(pts, k=0.35)
        clip = self.doc.clip(path(d))
        inner = []
        st = o.style
        if st == "antique":
            for k in range(-4, 5):
                inner.append(rect(X0 + k * 10 - 2.5, y0 - 10, 5, 100, fill="#f1e6c8", opacity=0.85))
            inner.append(path(f"M{X0 - 12} {y0} L{X0} {y0 + 40} L{X0 + 12} {y0} Z", fill=o.shirt,
                              stroke=INK, stroke_width=2.5))
            inner.append(circle(X0, y0 + 48, 2.5, fill="#f0c040", stroke=INK, stroke_width=1.5))
            inner.append(circle(X0, y0 + 62, 2.5, fill="#f0c040", stroke=INK, stroke_width=1.5))
            # watch chain
            inner.append(path(f"M{X0 + 2} {y0 + 62} Q{X0 + 14} {y0 + 72} {X0 + 24} {y0 + 60}", fill="none",
                              stroke="#f0c040", stroke_width=2.5))
        elif st == "medieval":
            inner.append(path(f"M{X0} {y0} V{y0 + 80}", stroke=INK, stroke_width=2.5))
            inner.append(rect(X0 - 40, 196 + dy, 80, 9, fill=dark(o.jacket, 0.35)))
            inner.append(rect(X0 - 6, 195 + dy, 12, 11, fill="#c8a040", stroke=INK, stroke_width=2))
            inner.append(path(f"M{X0 - 26} {y0 + 30} h14 M{X0 + 12} {y0 + 30} h14", stroke=INK, stroke_width=2.5))
        elif st == "moderne":
            inner.append(path(f"M{X0 - 14} {y0 - 4} L{X0 + 14} {y0 - 4} L{X0 + 10} {y0 + 90} L{X0 - 10} {y0 + 90} Z",
                              fill=o.shirt, stroke=INK, stroke_width=2.5))
            inner.append(path(f"M{X0 - 14} {y0} L{X0 - 6} {y0 + 22} L{X0 - 20} {y0 + 12} Z", fill=dark(o.jacket, 0.2),
                              stroke=INK, stroke_width=2.5))
            inner.append(path(f"M{X0 + 14} {y0} L{X0 + 6} {y0 + 22} L{X0 + 20} {y0 + 12} Z", fill=dark(o.jacket, 0.2),
                              stroke=INK, stroke_width=2.5))
            inner.append(rect(X0 - 40, 200 + dy, 80, 20, fill=o.trousers))
            inner.append(rect(X0 - 40, 198 + dy, 80, 6, fill="#7a4a26"))
        elif st == "contemporain":
            inner.append(rect(X0 - 40, y0 + 22, 80, 18, fill="#8c5bd6"))
            inner.append(rect(X0 - 40, y0 + 40, 80, 10, fill=o.shirt))
            inner.append(path(f"M{X0} {y0} V{y0 + 90}", stroke=INK, stroke_width=2.5))
            inner.append(rect(X0 - 40, 203 + dy, 80, 14, fill="#e84393"))
        elif st == "titre":
            inner.append(rect(X0 - 40, 203 + dy, 80, 14, fill=dark(o.jacket, 0.2)))
            inner.append(text_xx(X0, 188 + dy))
        body = blob(self.doc, d, o.jacket, sw=0, off=(4, 3), shade=0.18)
        return (body + g(*inner, clip_path=clip)
                + path(d, fill="none", stroke=INK, stroke_width=SW, stroke_linejoin="round"))

    def collar(self) -> str:
        o, y0 = self.o, NECK + self.dy
        st = o.style
        if st == "antique":
            bow = (f"M{X0} {y0 + 3} L{X0 - 13} {y0 - 5} L{X0 - 13} {y0 + 11} Z "
                   f"M{X0} {y0 + 3} L{X0 + 13} {y0 - 5} L{X0 + 13} {y0 + 11} Z")
            return (blob(self.doc, bow, "#d8342c", sw=2.5, off=(1, 1)) +
                    blob(self.doc, circle_d(X0, y0 + 3, 4), "#b82a22", sw=2.5, off=(1, 1)))
        if st == "medieval":
            scarf = (f"M{X0 - 20} {y0 - 4} Q{X0} {y0 + 14} {X0 + 20} {y0 - 4} L{X0 + 22} {y0 + 6} "
                     f"Q{X0} {y0 + 24} {X0 - 22} {y0 + 6} Z")
            tail = f"M{X0 + 8} {y0 + 12} L{X0 + 26} {y0 + 44} L{X0 + 16} {y0 + 48} L{X0 + 2} {y0 + 16} Z"
            return (blob(self.doc, tail, "#f5f0e6", sw=2.5, off=(1.5, 1.5)) +
                    blob(self.doc, scarf, "#f5f0e6", sw=2.5, off=(1.5, 1.5)))
        if st == "moderne":
            return ""
        if st == "contemporain":
            # headphones resting round the neck
            return (inked(f"M{X0 - 22} {y0 + 2} Q{X0} {y0 + 22} {X0 + 22} {y0 + 2}", sw=9) +
                    path(f"M{X0 - 22} {y0 + 2} Q{X0} {y0 + 22} {X0 + 22} {y0 + 2}", fill="none",
                         stroke="#555a66", stroke_width=4) +
                    blob(self.doc, ellipse_d(X0 - 22, y0 + 2, 8, 10), "#e84393", sw=2.5, off=(1, 1)) +
                    blob(self.doc, ellipse_d(X0 + 22, y0 + 2, 8, 10), "#e84393", sw=2.5, off=(1, 1)))
        if st == "titre":
            return blob(self.doc, f"M{X0 - 16} {y0 - 4} Q{X0} {y0 + 10} {X0 + 16} {y0 - 4} L{X0 + 17} {y0 + 3} "
                                  f"Q{X0} {y0 + 17} {X0 - 17} {y0 + 3} Z", dark(o.jacket, 0.15), sw=2.5, off=(1, 1))
        return ""

    def arm(self, sh, hand, bend, finger=None) -> str:
        o = self.o
        elbow, wrist = ik(sh, hand, UPPER_ARM, FOREARM, bend)
        out = stroke_limb([sh, elbow, wrist], 15, o.sleeve, sw=SW)
        if o.style == "contemporain":
            out += stroke_limb([elbow, wrist], 15, o.jacket, sw=SW * 0.0001)
            out += path(f"M{num(elbow[0])} {num(elbow[1])}", stroke=INK)
        # cuff
        ux, uy = wrist[0] - elbow[0], wrist[1] - elbow[1]
        L = math.hypot(ux, uy) or 1
        ux, uy = ux / L, uy / L
        cuff_c = (wrist[0] - ux * 3, wrist[1] - uy * 3)
        if o.style in ("antique", "moderne"):
            cuff = o.shirt if o.style == "antique" else o.jacket
            out += stroke_limb([(cuff_c[0] - ux * 2, cuff_c[1] - uy * 2), cuff_c], 16, cuff, sw=SW * 0.6)
        hx, hy = wrist[0] + ux * 6, wrist[1] + uy * 6
        out += self.hand(hx, hy, finger)
        return out

    def hand(self, x, y, finger=None) -> str:
        out = ""
        if finger is not None:
            a = math.radians(finger)
            fx, fy = x + math.sin(a) * 24, y - math.cos(a) * 24
            out += stroke_limb([(x, y), (fx, fy)], 8, SKIN, sw=SW * 0.8)
        out += blob(self.doc, circle_d(x, y, 9.5), SKIN, sw=SW, off=(1.5, 1.5), shade=0.18)
        if finger is not None:
            # the other fingers curled: a crease on the fist
            out += path(f"M{num(x - 4)} {num(y + 1)} q4 3 8 0", fill="none", stroke=INK, stroke_width=2,
                        stroke_linecap="round")
        return out

    def head(self, neck: bool = True) -> str:
        p, o = self.p, self.o
        cx, cy = self.head_c
        t = p.turn
        fx = cx + 11 * t                     # the face slides towards the turn
        parts = []
        if neck:
            parts.append(blob(self.doc, rrect_d(cx - 10, cy + 36, 20, 22, 6), SKIN_DARK, sw=SW, off=(0, 0), shade=0))
        # ears slide towards the back of the head as it turns; the one on the turn's side tucks behind
        for side in (-1, 1):
            ex = cx + side * (HEAD_R - 3) - side * abs(t) * (9 if side * t > 0 else 3)
            parts.append(blob(self.doc, ellipse_d(ex, cy + 6, 9, 12), SKIN, sw=SW, off=(1, 1), shade=0.15))
            parts.append(path(f"M{num(ex - side * 2)} {num(cy + 1)} q{num(side * 4)} 5 0 10", fill="none",
                              stroke=SKIN_DARK, stroke_width=2.5, stroke_linecap="round"))
        head_d = ellipse_d(cx, cy, HEAD_R, HEAD_R * 0.98)
        parts.append(blob(self.doc, head_d, SKIN, sw=SW, off=(5, 4), shade=0.12))
        parts.append(self.hair_back(cx + 4 * t, cy))
        # the face stays inside the head outline when it turns to one side
        face = []
        if p.blush:
            for side in (-1, 1):
                face.append(ellipse(fx + side * 27, cy + 20, 8, 5, fill="#ff8a8a", opacity=p.blush))
        face.append(self.eyes(fx, cy))
        face.append(self.brows(fx, cy))
        face.append(ellipse(fx + 2 * t, cy + 12, 6, 4.5, fill=SKIN_DARK))
        face.append(self.mouth(fx, cy))
        inner = ellipse_d(cx, cy, HEAD_R - SW / 2, HEAD_R * 0.98 - SW / 2)
        parts.append(g(*face, clip_path=self.doc.clip(path(inner))))
        parts.append(self.hat(cx + 4 * t, cy))
        return g(*parts, transform=f"rotate({num(p.tilt)} {num(self.neck[0])} {num(self.neck[1])})")

    def eyes(self, fx, cy) -> str:
        p = self.p
        out = []
        rx, ry = (13, 16.5) if p.wide else (11, 13.5)
        for side in (-1, 1):
            ex, ey = fx + side * 18, cy - 2
            if p.happy_eyes:
                out.append(path(f"M{num(ex - 10)} {num(ey + 4)} Q{num(ex)} {num(ey - 10)} {num(ex + 10)} {num(ey + 4)}",
                                fill="none", stroke=INK, stroke_width=4.5, stroke_linecap="round"))
                continue
            eye_d = ellipse_d(ex, ey, rx, ry)
            clip = self.doc.clip(path(eye_d))
            inner = []
            px = ex + p.look[0] * (rx - 6)
            py = ey + p.look[1] * (ry - 7) + 1
            pr = 5.5 if p.wide else 6.5
            inner.append(circle(px, py, pr, fill="#2a1a12"))
            inner.append(circle(px - 2, py - 2.5, 2, fill=WHITE))
            if p.open_ < 1:
                lid_y = ey - ry + 2 * ry * (1 - p.open_)
                inner.append(rect(ex - rx - 2, ey - ry - 4, 2 * rx + 4, lid_y - (ey - ry) + 4, fill=SKIN))
                inner.append(path(f"M{num(ex - rx - 2)} {num(lid_y)} H{num(ex + rx + 2)}", stroke=INK,
                                  stroke_width=3))
            out.append(path(eye_d, fill=WHITE))
            out.append(g(*inner, clip_path=clip))
            out.append(path(eye_d, fill="none", stroke=INK, stroke_width=3))
            if p.open_ <= 0.05:
                out.append(path(f"M{num(ex - rx)} {num(ey + 2)} Q{num(ex)} {num(ey + 7)} {num(ex + rx)} {num(ey + 2)}",
                                fill="none", stroke=INK, stroke_width=3.5, stroke_linecap="round"))
        return "".join(out)

    def brows(self, fx, cy) -> str:
        p = self.p
        out = []
        for side, extra in ((-1, p.brow_l), (1, p.brow_r)):
            lift = p.brows * 5 + extra * 7 + (4 if p.wide else 0)
            bx, by = fx + side * 18, cy - 22 - lift
            inner_drop = -p.brows * 5 if p.brows < 0 else 0
            x1, y1 = bx - side * 8, by + inner_drop       # inner end
            x2, y2 = bx + side * 8, by - 1 - (extra * 2)  # outer end
            out.append(path(f"M{num(x1)} {num(y1)} Q{num(bx)} {num(by - 4)} {num(x2)} {num(y2)}", fill="none",
                            stroke=self.o.hair if self.o.style != "moderne" else INK, stroke_width=4.5,
                            stroke_linecap="round"))
        return "".join(out)

    def mouth(self, fx, cy) -> str:
        p = self.p
        mx, my = fx + 1, cy + 25
        w = 13 + 4 * max(0.0, p.smile)
        if p.mouth_open > 0:
            h = 6 + 12 * p.mouth_open
            if p.smile >= 0:
                d = (f"M{num(mx - w)} {num(my - 2)} Q{num(mx)} {num(my + 2)} {num(mx + w)} {num(my - 2)} "
                     f"Q{num(mx + w * 0.7)} {num(my + h + 4)} {num(mx)} {num(my + h + 4)} "
                     f"Q{num(mx - w * 0.7)} {num(my + h + 4)} {num(mx - w)} {num(my - 2)} Z")
            else:
                d = ellipse_d(mx, my + 2, w * 0.55, h * 0.5)
            clip = self.doc.clip(path(d))
            return (path(d, fill="#7a1f1f") +
                    g(ellipse(mx, my + h + 6, w * 0.6, h * 0.5, fill="#ff7f7f"),
                      rect(mx - w, my - 6, 2 * w, 5.5, fill=WHITE) if p.smile >= 0 else "", clip_path=clip) +
                    path(d, fill="none", stroke=INK, stroke_width=3.2, stroke_linejoin="round"))
        c = p.smile * 11
        d = f"M{num(mx - w)} {num(my - c * 0.3)} Q{num(mx)} {num(my + c)} {num(mx + w)} {num(my - c * 0.3)}"
        return path(d, fill="none", stroke=INK, stroke_width=3.8, stroke_linecap="round")

    def hair_back(self, cx, cy) -> str:
        o = self.o
        st = o.style
        if st in ("antique", "medieval", "contemporain"):
            # mostly under the hat: a fringe and sideburns
            d = (f"M{num(cx - 46)} {num(cy - 2)} Q{num(cx - 40)} {num(cy - 38)} {num(cx)} {num(cy - 40)} "
                 f"Q{num(cx + 40)} {num(cy - 38)} {num(cx + 46)} {num(cy - 2)} L{num(cx + 40)} {num(cy - 14)} "
                 f"Q{num(cx + 20)} {num(cy - 30)} {num(cx)} {num(cy - 26)} Q{num(cx - 24)} {num(cy - 30)} "
                 f"{num(cx - 40)} {num(cy - 14)} Z")
            return blob(self.doc, d, o.hair, sw=SW * 0.8, off=(2, 2), shade=0.2)
        if st == "moderne":
            # a greased quiff
            d = (f"M{num(cx - 47)} {num(cy + 2)} C{num(cx - 52)} {num(cy - 40)} {num(cx - 30)} {num(cy - 60)} "
                 f"{num(cx + 4)} {num(cy - 62)} C{num(cx + 30)} {num(cy - 76)} {num(cx + 62)} {num(cy - 58)} "
                 f"{num(cx + 50)} {num(cy - 36)} C{num(cx + 54)} {num(cy - 20)} {num(cx + 50)} {num(cy - 4)} "
                 f"{num(cx + 46)} {num(cy + 4)} Q{num(cx + 36)} {num(cy - 24)} {num(cx + 6)} {num(cy - 30)} "
                 f"Q{num(cx - 30)} {num(cy - 28)} {num(cx - 40)} {num(cy - 2)} Z")
            out = blob(self.doc, d, o.hair, sw=SW, off=(3, 3), shade=0.25)
            out += path(f"M{num(cx - 10)} {num(cy - 52)} Q{num(cx + 20)} {num(cy - 66)} {num(cx + 42)} {num(cy - 52)}",
                        fill="none", stroke=light(o.hair, 0.45), stroke_width=3, stroke_linecap="round")
            return out
        # titre: a tousled mop
        pts = [(cx - 47, cy + 2), (cx - 50, cy - 30), (cx - 34, cy - 52), (cx - 10, cy - 60), (cx + 14, cy - 62),
               (cx + 38, cy - 50), (cx + 50, cy - 28), (cx + 47, cy + 2), (cx + 38, cy - 18), (cx + 24, cy - 26),
               (cx + 10, cy - 20), (cx - 6, cy - 28), (cx - 22, cy - 22), (cx - 38, cy - 16)]
        return blob(self.doc, smooth(pts, k=0.6), o.hair, sw=SW, off=(3, 3), shade=0.22)

    def hat(self, cx, cy) -> str:
        st = self.o.style
        doc = self.doc
        if st == "antique":
            # straw boater, a little tilted
            brim = ellipse_d(cx + 2, cy - 36, 58, 11)
            crown = rrect_d(cx - 34, cy - 68, 72, 34, 8)
            out = blob(doc, brim, "#f1cf6b", sw=SW, off=(3, 3), shade=0.22)
            out += blob(doc, crown, "#f1cf6b", sw=SW, off=(4, 3), shade=0.18)
            out += path(rrect_d(cx - 34, cy - 48, 72, 11, 2), fill="#d8342c", stroke=INK, stroke_width=3)
            out += path(f"M{num(cx - 28)} {num(cy - 60)} h12 M{num(cx - 6)} {num(cy - 62)} h14", stroke="#c9a24a",
                        stroke_width=2.5, stroke_linecap="round")
            return g(out, transform=f"rotate(-6 {num(cx)} {num(cy - 40)})")
        if st == "medieval":
            cap = (f"M{num(cx - 50)} {num(cy + 18)} C{num(cx - 56)} {num(cy - 44)} {num(cx - 28)} {num(cy - 56)} "
                   f"{num(cx)} {num(cy - 56)} C{num(cx + 28)} {num(cy - 56)} {num(cx + 56)} {num(cy - 44)} "
                   f"{num(cx + 50)} {num(cy + 18)} L{num(cx + 40)} {num(cy + 20)} Q{num(cx + 40)} {num(cy - 20)} "
                   f"{num(cx)} {num(cy - 24)} Q{num(cx - 40)} {num(cy - 20)} {num(cx - 40)} {num(cy + 20)} Z")
            out = blob(doc, cap, "#7a4a22", sw=SW, off=(4, 3), shade=0.22)
            out += inked(f"M{num(cx)} {num(cy - 56)} V{num(cy - 24)}", sw=2.5, opacity=0.6)
            out += path(f"M{num(cx - 47)} {num(cy - 30)} Q{num(cx)} {num(cy - 48)} {num(cx + 47)} {num(cy - 30)}",
                        fill="none", stroke=INK, stroke_width=9)
            out += path(f"M{num(cx - 47)} {num(cy - 30)} Q{num(cx)} {num(cy - 48)} {num(cx + 47)} {num(cy - 30)}",
                        fill="none", stroke="#6b4a2a", stroke_width=4)
            for side in (-1, 1):
                out += blob(doc, circle_d(cx + side * 17, cy - 40, 13), "#c8a040", sw=SW, off=(1, 1), shade=0.2)
                out += blob(doc, circle_d(cx + side * 17, cy - 40, 8.5), "#9fd8ff", sw=2.5, off=(-2, -2), shade=0.25)
                out += path(f"M{num(cx + side * 17 - 4)} {num(cy - 43)} l3 -3", stroke=WHITE, stroke_width=2.5,
                            stroke_linecap="round")
            return out
        if st == "contemporain":
            # baseball cap worn backwards: the peak sticks out at the back-right
            cap = (f"M{num(cx - 47)} {num(cy - 12)} C{num(cx - 50)} {num(cy - 52)} {num(cx - 20)} {num(cy - 60)} "
                   f"{num(cx)} {num(cy - 60)} C{num(cx + 26)} {num(cy - 60)} {num(cx + 50)} {num(cy - 50)} "
                   f"{num(cx + 47)} {num(cy - 12)} Q{num(cx)} {num(cy - 26)} {num(cx - 47)} {num(cy - 12)} Z")
            peak = (f"M{num(cx + 30)} {num(cy - 44)} Q{num(cx + 60)} {num(cy - 50)} {num(cx + 64)} {num(cy - 34)} "
                    f"Q{num(cx + 52)} {num(cy - 26)} {num(cx + 38)} {num(cy - 24)} Z")
            out = blob(doc, peak, "#3a62c8", sw=SW, off=(2, 2), shade=0.25)
            out += blob(doc, cap, "#e8483b", sw=SW, off=(4, 3), shade=0.2)
            out += path(f"M{num(cx - 20)} {num(cy - 30)} Q{num(cx)} {num(cy - 36)} {num(cx + 20)} {num(cy - 30)}",
                        fill="none", stroke="#3a62c8", stroke_width=5, stroke_linecap="round")
            out += circle(cx, cy - 60, 4.5, fill="#3a62c8", stroke=INK, stroke_width=2.5)
            return out
        return ""

    def draw(self) -> str:
        p = self.p
        arm_l = self.arm(self.sh_l, p.hand_l, p.bend_l)
        arm_r = self.arm(self.sh_r, p.hand_r, p.bend_r, p.finger_r)
        out = [self.legs(), self.torso(), self.head(), self.collar(), arm_l, arm_r]
        if p.sparkle:
            mx = (p.hand_l[0] + p.hand_r[0]) / 2
            my = (p.hand_l[1] + p.hand_r[1]) / 2 - 4
            for a in (-60, -20, 20, 60):
                r = math.radians(a - 90)
                out.append(path(f"M{num(mx + 16 * math.cos(r))} {num(my + 16 * math.sin(r))} "
                                f"L{num(mx + 26 * math.cos(r))} {num(my + 26 * math.sin(r))}",
                                stroke="#ffd43b", stroke_width=4, stroke_linecap="round"))
        return "".join(out)


def text_xx(x, y) -> str:
    from .svg import text
    return text(x, y, "XX", 30, family="Leckerli One", weight="normal", fill="#ffd43b", stroke=INK,
                stroke_width=4, stroke_linejoin="round", paint_order="stroke")


# ---- the sequences of each sheet ------------------------------------------------------------

HAPPY = replace(IDLE, smile=1.0, mouth_open=0.6, happy_eyes=True, blush=0.55)
CROSS = replace(IDLE, smile=-0.7, brows=-1.0, blush=0.0)
HIPS = dict(hand_l=(92, 196), hand_r=(144, 196), bend_l=1, bend_r=-1)


def _hips(p: Pose) -> Pose:
    # Fists on the hips, elbows out: the grumpy stance of the head shake.
    return replace(p, hand_l=(96, 194), hand_r=(140, 194), bend_l=1, bend_r=-1)


SHEET_POSES: dict[str, list[Pose]] = {
    "anim_yeux": [
        replace(IDLE, wide=True, brows=0.8),           # 1 eyes wide open
        IDLE,                                          # 2 idle, looking at the player
        replace(IDLE, look=(1, 0)),                    # 3 looking right, towards the question
        replace(IDLE, look=(-1, 0)),                   # 4 looking left
        replace(IDLE, look=(0, -1), brows=0.4),        # 5 looking up
        replace(IDLE, open_=0.75),                     # 6 lids a quarter down
        replace(IDLE, open_=0.5),                      # 7 half
        replace(IDLE, open_=0.25),                     # 8 three quarters
        replace(IDLE, open_=0.0),                      # 9 closed
    ],
    "anim_bravo": [
        IDLE,                                                                            # 1 idle
        replace(IDLE, smile=0.9, mouth_open=0.3, hand_l=(90, 184), hand_r=(146, 184),
                bend_l=1, bend_r=-1),                                                    # 2 smile, arms rising
        replace(HAPPY, hand_l=(92, 160), hand_r=(144, 160), bend_l=1, bend_r=-1),        # 3 hands apart
        replace(HAPPY, hand_l=(104, 158), hand_r=(132, 158), bend_l=1, bend_r=-1),       # 4 closing
        replace(HAPPY, hand_l=(112, 157), hand_r=(124, 157), bend_l=1, bend_r=-1,
                sparkle=True),                                                           # 5 clap
    ],
    "anim_non": [
        IDLE,                                                                            # 1 idle
        replace(IDLE, smile=0.1),                                                        # 2 smile fading
        replace(IDLE, smile=-0.4, brows=-0.6, blush=0.2),                                # 3 frown
        replace(CROSS, drop=4, hand_l=(86, 206), hand_r=(144, 198)),                     # 4 shoulders drop
        _hips(replace(CROSS, drop=3)),                                                   # 5 ready to shake
        _hips(replace(CROSS, drop=3, turn=-1, tilt=-7)),                                 # 6 head to one side
        _hips(replace(CROSS, drop=3)),                                                   # 7 centred
        _hips(replace(CROSS, drop=3, turn=1, tilt=7)),                                   # 8 the other side
    ],
    "anim_doigt": [
        IDLE,                                                                            # 1 idle
        replace(IDLE, hand_r=(166, 170), bend_r=1, look=(0.5, -0.3)),                    # 2 arm starts up
        replace(IDLE, hand_r=(172, 132), bend_r=1, look=(0.7, -0.6), brow_r=0.6),        # 3 arm raised
        replace(IDLE, hand_r=(174, 114), bend_r=1, finger_r=12, look=(0.8, -0.8), brow_r=1.0,
                brows=-0.2, smile=0.6, tilt=-4),                                         # 4 finger up, knowing
    ],
    "anim_saut": [
        IDLE,                                                                            # 1 standing
        replace(IDLE, crouch=0.5, smile=0.7, hand_l=(84, 214), hand_r=(152, 214)),       # 2 crouch
        replace(IDLE, crouch=1.0, smile=0.8, hand_l=(80, 222), hand_r=(156, 222),
                brows=0.3),                                                              # 3 deeper
        replace(IDLE, crouch=0.3, smile=0.9, mouth_open=0.4, hand_l=(66, 164), hand_r=(170, 164),
                bend_l=1, bend_r=-1),                                                    # 4 push-off
        replace(HAPPY, hand_l=(58, 128), hand_r=(178, 128), bend_l=-1, bend_r=1),        # 5 arms up
        replace(HAPPY, tuck=0.8, hand_l=(54, 92), hand_r=(182, 92), bend_l=-1, bend_r=1),  # 6 airborne
        replace(HAPPY, tuck=0.45, hand_l=(58, 58), hand_r=(178, 58), bend_l=-1, bend_r=1,
                mouth_open=1.0),                                                         # 7 apex
    ],
}


def figure(doc: Doc, theme: str, pose: Pose) -> str:
    return Figure(doc, OUTFITS[theme], pose).draw()


def planche(theme: str, sheet: str, frames: int):
    poses = SHEET_POSES[sheet]
    assert len(poses) == frames, (sheet, len(poses), frames)

    def draw(doc: Doc) -> None:
        for k, pose in enumerate(poses):
            clip = doc.clip(rect(k * 200, 0, 200, 275))
            doc.add(g(g(figure(doc, theme, pose), transform=f"translate({k * 200} 0)"), clip_path=clip))
    return draw


def pose_figure(doc: Doc, theme: str, name: str, scale_: float = 1.0) -> str:
    """A posed figure centred on its frame, for promotional pictures."""
    pose = {"bravo": SHEET_POSES["anim_bravo"][2], "saut": SHEET_POSES["anim_saut"][6],
            "doigt": SHEET_POSES["anim_doigt"][3]}[name]
    return g(figure(doc, theme, pose), transform=f"scale({num(scale_)}) translate(-118 -150)")


def titre(doc: Doc) -> None:
    # Home menu: the character waves, standing whole. The bottom 40 px are under the screen edge and the
    # 34 px above them stay empty: the version label sits there, wherever the screen's left edge falls.
    pose = replace(IDLE, smile=0.9, mouth_open=0.5, hand_r=(166, 96), bend_r=1, hand_l=(84, 190), blush=0.5,
                   look=(0.4, 0), brows=0.3)
    shadow = path(ellipse_d(X0, FEET + 4, 46, 7), fill=INK, opacity=0.18)
    doc.add(g(shadow, figure(doc, "titre", pose), _book(doc, 84, 190), transform="translate(-12 10) scale(1.52)"))


def _book(doc: Doc, x: float, y: float) -> str:
    # A big history book held against the hip, the hand over its spine.
    cover = rrect_d(x - 30, y - 28, 40, 52, 4)
    out = blob(doc, rrect_d(x - 27, y - 25, 40, 52, 4), "#fff4d8", sw=SW, off=(0, 0), shade=0)
    out += blob(doc, cover, "#c0392b", sw=SW, off=(2, 2), shade=0.2)
    out += path(rrect_d(x - 24, y - 20, 28, 14, 2), fill="#ffd43b", stroke=INK, stroke_width=2)
    out += blob(doc, circle_d(x, y, 9.5), SKIN, sw=SW, off=(1.5, 1.5), shade=0.18)
    return out


def tete_contente(doc: Doc) -> None:
    # One happy head beside each theme button.
    f = Figure(doc, OUTFITS["titre"], replace(HAPPY, mouth_open=0.7))
    doc.add(g(f.head(neck=False), transform=f"translate(50 56) scale(0.8) translate({-X0} -88)"))
