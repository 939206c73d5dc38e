"""The mail's pictures: the battle page's mail button (a sealed envelope), and the list's marks
for a new mail (sealed, a red seal) and an opened one (the flap up, the letter showing)."""
from artkit import palette as pal, shapes as sh
from icons import frames as fr, glyphs as g

ENVELOPE = "#F7EBD0"
SEAL = "#E0524F"


def _body(s):
    g.fill(s, sh.round_rect(14, 40, 100, 68, 10), ENVELOPE, width=pal.OUTLINE)
    # The folds meeting under the flap.
    s.path(sh.polygon([(18, 104), (64, 70), (110, 104)]), stroke=pal.outline(ENVELOPE),
           width=pal.OUTLINE_SMALL)


def sealed(s):
    _body(s)
    flap = sh.polygon([(16, 44), (64, 80), (112, 44), (100, 40), (28, 40)])
    g.fill(s, flap, pal.shadow(ENVELOPE, 0.08), width=pal.OUTLINE_SMALL)
    s.circle(64, 78, 12, fill=sh.shade(s, SEAL, light=0.5), stroke=pal.outline(SEAL),
             width=pal.OUTLINE_SMALL)
    sh.gloss(s, 30, 50, 10, 4, opacity=0.5)


def opened(s):
    # The flap folded back above the body, the letter between them.
    flap = sh.polygon([(16, 44), (64, 14), (112, 44)])
    g.fill(s, flap, pal.shadow(ENVELOPE, 0.12), width=pal.OUTLINE_SMALL)
    g.fill(s, sh.round_rect(28, 26, 72, 56, 6), "#FFFFFF", width=pal.OUTLINE_SMALL)
    for y in (40, 52, 64):
        s.path(sh.capsule(40, y, 88, y, 2.5), fill=pal.mix(pal.TEXT_DARK, "#FFFFFF", 0.55))
    _body(s)


def build(out):
    out.own("sprites/UI/Mail")
    out.svg("UI/Mail/New", fr.disc(sealed, pal.GOLD_ACCENT))
    out.svg("UI/Mail/Opened", fr.disc(opened, pal.PAPER))
    out.svg("UI/ButtonIcon/Mail", fr.big(sealed, 1.0))
