"""Every picture of the game: its path in the resources, its natural size, its drawing.

This table is the one place that fixes the sizes; the build, the inventory
file and the contact sheet all read it.
"""

from __future__ import annotations

from dataclasses import dataclass
from typing import Callable

from .svg import Doc

THEMES = ("antique", "medieval", "moderne", "contemporain")

# Title slices: the right edges of the home menu's layout set each slice's
# width at quarter scale; 8 px more lets neighbours overlap a little.
TITLE_WIDTHS = (176, 112, 140, 192, 208, 300, 260, 108, 160, 160)
TITLE_HEIGHT = 280

# The "XXe siècle" badge: a ribbon drawn off-centre on a larger canvas (see titre.py).
BADGE_SIZE = (240, 180)

# Character sheets: one row of 200 x 275 frames, numbered from 1 at the left.
FRAME_W, FRAME_H = 200, 275
SHEETS = {"anim_yeux": 9, "anim_bravo": 5, "anim_non": 8, "anim_doigt": 4, "anim_saut": 7}


@dataclass(frozen=True)
class Picture:
    path: str                  # relative to the resources folder
    w: int
    h: int
    draw: Callable[[Doc], None]
    bleed: str = ""            # edges the drawing may run into ("l", "t", "r", "b")
    frames: int = 0            # sheet frames in one row, 0 for a single picture

    def svg(self) -> str:
        doc = Doc(self.w, self.h)
        self.draw(doc)
        return doc.text()


def _pictures() -> list[Picture]:
    from . import boutons, decors, ecrans, icones, perso, titre

    P = Picture
    out = [
        P("Graphismes/ecran_accueil.png", 1500, 720, decors.accueil, bleed="ltrb"),
        P("Graphismes/fb.png", 80, 80, icones.facebook),
        P("Graphismes/mail.png", 80, 80, icones.mail),
        P("Graphismes/ob2.png", 80, 80, icones.ob2),
        P("Graphismes/OB2 pub.png", 900, 700, ecrans.ob2_pub),
        P("Graphismes/fleche.png", 60, 40, icones.fleche),
        P("Graphismes/bouton telecharger.png", 300, 100, boutons.telecharger_android),
        P("Graphismes/bouton telecharger ios.png", 300, 100, boutons.telecharger_ios),
        P("Graphismes/bastiol_titre.png", 360, 480, perso.titre),
    ]
    for i, w in enumerate(TITLE_WIDTHS, start=1):
        out.append(P(f"Graphismes/titre/{i}.png", w, TITLE_HEIGHT, titre.tranche(i)))
    out += [
        P("Graphismes/titre XX.png", *BADGE_SIZE, titre.badge_xx),
        P("Graphismes/bouton_jouer.png", 340, 110, boutons.jouer),
        P("Graphismes/bouton_continuer.png", 340, 100, boutons.continuer),
        P("Graphismes/bouton_relancer.png", 340, 100, boutons.relancer),
        P("Graphismes/bouton antique.png", 300, 100, boutons.theme("antique")),
        P("Graphismes/bouton medieval.png", 300, 100, boutons.theme("medieval")),
        P("Graphismes/bouton classique.png", 300, 100, boutons.theme("moderne")),
        P("Graphismes/bouton moderne.png", 300, 100, boutons.theme("contemporain")),
        P("Graphismes/tete_cont.png", 100, 100, perso.tete_contente),
        P("Graphismes/fenetre mode1.png", 420, 480, ecrans.fenetre_challenge),
        P("Graphismes/fenetre mode2.png", 420, 480, ecrans.fenetre_blitz),
        P("Graphismes/bouton changer.png", 240, 64, boutons.changer),
        P("Graphismes/loading.png", 400, 200, ecrans.chargement),
        P("Graphismes/croix.png", 56, 48, icones.trefle),
        P("Graphismes/couronne.png", 54, 48, icones.couronne),
        P("Graphismes/couronne_enorme.png", 360, 320, icones.couronne),
        P("Graphismes/check.png", 54, 48, icones.check_vert),
        P("Graphismes/checkred.png", 54, 48, icones.check_rouge),
        P("Graphismes/check_enorme.png", 180, 160, icones.check_vert),
        P("Graphismes/checkred_enorme.png", 180, 160, icones.check_rouge),
        P("Graphismes/bouton menu.png", 120, 120, icones.menu),
        P("Graphismes/bouton repondre.png", 160, 100, boutons.repondre),
        P("Graphismes/bouton fuir.png", 160, 100, boutons.fuir),
        P("Graphismes/bouton joker.png", 160, 160, icones.joker),
        P("Graphismes/bouton indice.png", 80, 80, icones.indice),
        P("Graphismes/nombre.png", 18, 18, icones.nombre),
        P("Graphismes/tuto repondre.png", 200, 140, ecrans.tuto_repondre),
        P("Graphismes/tuto fuir.png", 200, 140, ecrans.tuto_fuir),
        P("Graphismes/vie.png", 160, 160, icones.vie),
        P("Graphismes/bulle.png", 60, 40, icones.bulle, bleed="r"),  # open where it meets its frame
        P("Graphismes/niveau 1.png", 600, 520, ecrans.niveau_un),
        P("Graphismes/twitter.png", 80, 80, icones.twitter),
        P("Graphismes/mailauto.png", 80, 80, icones.mailauto),
    ]
    for theme in THEMES:
        out.append(P(f"Graphismes/{theme}/decor.png", 1500, 720, decors.decor(theme), bleed="ltrb"))
        for sheet, frames in SHEETS.items():
            out.append(P(f"Graphismes/{theme}/{sheet}.png", FRAME_W * frames, FRAME_H,
                         perso.planche(theme, sheet, frames), frames=frames))
    out.append(P("moyenage.png", 1024, 512, ecrans.partage, bleed="ltrb"))
    return out


_CACHE: list[Picture] | None = None


def pictures() -> list[Picture]:
    global _CACHE
    if _CACHE is None:
        _CACHE = _pictures()
    return _CACHE


def by_path(p: str) -> Picture:
    for pic in pictures():
        if pic.path == p:
            return pic
    raise KeyError(p)
