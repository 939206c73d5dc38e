"""The flying ad sprite ("UI/AdSprite/Sprite"): a round little spirit on two white wings,
hugging a gold-trimmed treasure chest, so a player sees at once that it carries a reward; and
the box of its window ("UI/AdSprite/Box"), the same chest open with a glow."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Path, Svg
from icons import glyphs as g

CHEST = "#C9783F"
CHEST_LID = "#B0643A"
TRIM = pal.GOLD_ACCENT


def chest(s, x, y, w, h, open_lid=False):
    lid_h = h * 0.42
    if open_lid:
        sh.glow(s, x + w / 2, y, w * 0.7, "#FFE89A", opacity=0.9)
        g.fill(s, sh.round_rect(x + 4, y - lid_h - 10, w - 8, lid_h, 10), CHEST_LID, width=pal.OUTLINE)
        for cx, cy in ((x + w * 0.3, y - 8), (x + w * 0.55, y - 16), (x + w * 0.72, y - 4)):
            s.circle(cx, cy, 12, fill=pal.GOLD, stroke="#7A5A1A", width=pal.OUTLINE_SMALL)
    else:
        g.fill(s, sh.round_rect(x, y - lid_h, w, lid_h + 6, 12), CHEST_LID, width=pal.OUTLINE)
    g.fill(s, sh.round_rect(x, y, w, h - lid_h, 8), CHEST, width=pal.OUTLINE)
    # The gold bands and the lock.
    for bx in (x + w * 0.18, x + w * 0.82 - 10):
        s.rect(bx, y + 3, 10, h - lid_h - 6, fill=TRIM)
    g.fill(s, sh.round_rect(x + w / 2 - 13, y - 8, 26, 28, 6), TRIM, width=pal.OUTLINE_SMALL)
    s.circle(x + w / 2, y + 4, 4, fill="#5B3A29")


def sprite():
    s = Svg(256, 256)
    # Wings behind the body, light from the upper left.
    with s.group(transform="translate(40 34) scale(1.05) translate(-10 0)"):
        g.wing(s)
    with s.group(transform="translate(216 34) scale(-1.05 1.05) translate(-10 0)"):
        g.wing(s)
    body = sh.blob(128, 112, 62, 56, 12, wobble=lambda i: 1 + 0.04 * ((i * 5) % 3))
    sh.shaded(s, body, g.TEAL, width=pal.OUTLINE)
    sh.gloss(s, 100, 80, 18, 10, opacity=0.7)
    # Big friendly eyes and a smile.
    for ex in (106, 150):
        s.ellipse(ex, 104, 11, 15, fill="#22304A")
        s.circle(ex - 3, 98, 4, fill=pal.WHITE)
    s.path(Path().M(116, 128).Q(128, 138, 140, 128), stroke="#22304A", width=5)
    for cx in (92, 164):
        s.ellipse(cx, 124, 9, 5, fill=g.PINK, opacity=0.7)
    chest(s, 82, 170, 92, 66)
    # The little arms round the chest.
    for cx in (80, 176):
        s.circle(cx, 176, 13, fill=g.TEAL, stroke="#1E5E52", width=pal.OUTLINE_SMALL)
    g.sparkle(s, 206, 176, 12)
    g.sparkle(s, 44, 150, 9)
    return s


def box():
    s = Svg(256, 256)
    chest(s, 48, 140, 160, 96, open_lid=True)
    g.sparkle(s, 200, 80, 14)
    g.sparkle(s, 60, 70, 10)
    return s


def build(out):
    out.own("sprites/UI/AdSprite")
    out.svg("UI/AdSprite/Sprite", sprite())
    out.svg("UI/AdSprite/Box", box())
