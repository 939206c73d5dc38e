"""Glyphs for the icons: small pictures in the house style (outlined, softly shaded), each drawn
centred on (64, 64) of a 128 x 128 icon and fitting a circle of radius about 40.

Every glyph is a function glyph(s) on an artkit Svg; GLYPHS maps names to them. Icons put a
glyph on a frame (frames.py) or draw it bigger on its own (scaled with a group).
"""
import math

from artkit import palette as pal, shapes as sh
from artkit.svg import Path

W = pal.OUTLINE_SMALL  # detail outline inside an icon
STEEL = "#CBD6E4"
WOOD = "#B07A4F"
LEATHER = "#9A6A45"
RED = "#E0524F"
BLUE = "#4E9BE0"
VIOLET = "#9B7BF0"
TEAL = "#3FC2A5"
GREEN = "#6CC04A"
SKIN = "#F4C28E"
WHITE = "#FFFFFF"
PINK = "#F58FB0"
ORANGE = "#F2913D"


def fill(s, d, base, width=W, **shade):
    sh.shaded(s, d, base, width=width, **shade)


def line(s, pts, colour, width):
    p = Path().M(*pts[0])
    for pt in pts[1:]:
        p.L(*pt)
    s.path(p, stroke=colour, width=width)


def rotated(s, deg, cx=64, cy=64):
    return s.group(transform=f"rotate({deg} {cx} {cy})")


def sparkle(s, x, y, r, colour=WHITE):
    s.path(sh.star(x, y, r, r * 0.3, 4), fill=colour, stroke=pal.outline(pal.GOLD), width=2)


# ---- weapons and armour ----


def sword(s, angle=45, colour=STEEL):
    with rotated(s, angle):
        fill(s, sh.polygon([(54, 26), (64, 8), (74, 26), (74, 76), (54, 76)]), colour, width=pal.OUTLINE)
        s.path(Path().M(64, 18).L(64, 72), stroke=pal.highlight(colour, 0.6), width=4)
        fill(s, sh.capsule(38, 82, 90, 82, 8), pal.GOLD)
        fill(s, sh.round_rect(57, 88, 14, 20, 5), LEATHER)
        s.circle(64, 112, 9, fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD), width=W)


def hammer(s, angle=35):
    with rotated(s, angle):
        fill(s, sh.round_rect(58, 40, 12, 70, 5), WOOD)
        fill(s, sh.round_rect(36, 18, 56, 30, 8), "#A9B4C4")
        s.path(sh.round_rect(40, 22, 48, 7, 3), fill=WHITE, opacity=0.5)


def shield(s, colour=BLUE, emblem=None):
    d = Path().M(64, 18).C(80, 26, 94, 26, 100, 26).C(100, 66, 88, 92, 64, 108) \
        .C(40, 92, 28, 66, 28, 26).C(34, 26, 48, 26, 64, 18).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    d2 = Path().M(64, 30).C(76, 36, 84, 36, 88, 36).C(88, 64, 80, 82, 64, 94) \
        .C(48, 82, 40, 64, 40, 36).C(44, 36, 52, 36, 64, 30).Z()
    s.path(d2, stroke=pal.highlight(colour, 0.5), width=3, opacity=0.8)
    if emblem == "star":
        s.path(sh.star(64, 60, 16, 7), fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD), width=3)
    elif emblem == "plus":
        s.path(sh.polygon([(58, 44), (70, 44), (70, 56), (82, 56), (82, 68), (70, 68), (70, 80), (58, 80),
                           (58, 68), (46, 68), (46, 56), (58, 56)]), fill=WHITE,
               stroke=pal.outline(colour), width=3)
    elif emblem == "bolt":
        bolt_shape(s, 64, 62, 0.7)
    elif emblem == "crack":
        line(s, [(64, 20), (58, 44), (70, 58), (60, 80), (64, 106)], pal.outline(colour), 6)


def armour(s, colour="#A9B4C4"):
    d = Path().M(40, 26).L(52, 22).C(56, 30, 72, 30, 76, 22).L(88, 26).L(100, 44).L(90, 52) \
        .L(88, 100).C(72, 106, 56, 106, 40, 100).L(38, 52).L(28, 44).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    s.path(Path().M(64, 34).L(64, 98), stroke=pal.shadow(colour, 0.3), width=3)
    for y in (58, 76):
        s.path(Path().M(46, y).C(56, y + 4, 72, y + 4, 82, y), stroke=pal.shadow(colour, 0.3), width=3)


def bow(s):
    with rotated(s, 45):
        s.path(Path().M(64, 16).C(100, 34, 100, 94, 64, 112), stroke=pal.outline(WOOD), width=12)
        s.path(Path().M(64, 16).C(100, 34, 100, 94, 64, 112), stroke=WOOD, width=6)
        s.path(Path().M(64, 16).L(64, 112), stroke=WHITE, width=2)


def arrow(s, angle=-45, colour=STEEL):
    with rotated(s, angle):
        s.path(Path().M(64, 100).L(64, 36), stroke=pal.outline(WOOD), width=10)
        s.path(Path().M(64, 100).L(64, 36), stroke=WOOD, width=5)
        fill(s, sh.polygon([(64, 14), (76, 40), (52, 40)]), colour)
        fill(s, sh.polygon([(64, 92), (76, 112), (64, 104), (52, 112)]), RED)


def crossed_swords(s):
    sword(s, 40)
    sword(s, -40)


def staff(s, orb=VIOLET):
    with rotated(s, 30):
        fill(s, sh.round_rect(60, 44, 9, 66, 4), WOOD)
        fill(s, sh.polygon([(52, 44), (76, 44), (72, 36), (56, 36)]), pal.GOLD)
        s.circle(64, 28, 15, fill=sh.shade(s, orb, light=0.6), stroke=pal.outline(orb), width=W)
        sh.gloss(s, 59, 23, 5, 3, opacity=0.8)
    sparkle(s, 96, 30, 9)
    sparkle(s, 30, 52, 6)


# ---- bodies and nature ----


def heart(s, colour=RED, plus=False):
    d = Path().M(64, 104).C(20, 74, 18, 46, 30, 34).C(42, 22, 58, 26, 64, 40) \
        .C(70, 26, 86, 22, 98, 34).C(110, 46, 108, 74, 64, 104).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    sh.gloss(s, 42, 42, 9, 5, opacity=0.6)
    if plus:
        s.path(sh.polygon([(58, 48), (70, 48), (70, 58), (80, 58), (80, 70), (70, 70), (70, 80), (58, 80),
                           (58, 70), (48, 70), (48, 58), (58, 58)]), fill=WHITE, stroke=pal.outline(colour),
               width=3)


def fist(s):
    # A clenched fist seen from the front: four knuckles over a folded thumb and a red cuff.
    fill(s, sh.round_rect(30, 30, 68, 58, 22), SKIN, width=pal.OUTLINE)
    for x in (47, 64, 81):
        s.path(Path().M(x, 32).L(x, 54), stroke=pal.shadow(SKIN, 0.45), width=3.5)
    fill(s, sh.capsule(34, 64, 70, 64, 10), pal.highlight(SKIN, 0.2))
    fill(s, sh.round_rect(38, 86, 52, 22, 7), RED, width=pal.OUTLINE)
    sh.gloss(s, 44, 40, 8, 4, opacity=0.5)


def feather(s, colour="#8FD3F5"):
    with rotated(s, 35):
        d = sh.smooth([(64, 14), (82, 40), (80, 78), (64, 100), (48, 78), (46, 40)])
        fill(s, d, colour, width=pal.OUTLINE)
        s.path(Path().M(64, 20).L(64, 112), stroke=pal.outline(colour), width=4)
        for y in (44, 60, 76):
            s.path(Path().M(64, y).L(76, y - 10), stroke=pal.shadow(colour, 0.3), width=2.5)
            s.path(Path().M(64, y).L(52, y - 10), stroke=pal.shadow(colour, 0.3), width=2.5)


def wing(s, colour=WHITE):
    d = Path().M(36, 90).C(30, 60, 50, 28, 98, 24).C(92, 38, 96, 44, 90, 52).C(96, 58, 90, 66, 82, 70) \
        .C(86, 78, 78, 86, 66, 88).C(56, 94, 44, 94, 36, 90).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    for a, b in (((50, 78), (84, 56)), ((46, 66), (88, 40))):
        s.path(Path().M(*a).L(*b), stroke="#B9C8DA", width=3)
    for x, y in ((26, 52), (20, 70)):
        s.path(Path().M(x, y).L(x - 10, y), stroke=WHITE, width=4, opacity=0.8)


def leaf(s, colour=pal.LEAF):
    with rotated(s, -35):
        d = Path().M(64, 16).C(96, 36, 96, 80, 64, 104).C(32, 80, 32, 36, 64, 16).Z()
        fill(s, d, colour, width=pal.OUTLINE)
        s.path(Path().M(64, 24).L(64, 114), stroke=pal.outline(colour), width=4)
        for y in (46, 64, 82):
            s.path(Path().M(64, y + 6).L(80, y - 6), stroke=pal.shadow(colour, 0.3), width=3)
            s.path(Path().M(64, y + 6).L(48, y - 6), stroke=pal.shadow(colour, 0.3), width=3)


def sprout(s):
    fill(s, sh.round_rect(40, 84, 48, 24, 8), "#C98A5A")
    s.path(Path().M(64, 86).C(62, 70, 66, 60, 64, 48), stroke=pal.outline(GREEN), width=9)
    s.path(Path().M(64, 86).C(62, 70, 66, 60, 64, 48), stroke=GREEN, width=4)
    fill(s, Path().M(64, 52).C(56, 30, 36, 28, 26, 34).C(34, 52, 50, 58, 64, 52).Z(), GREEN)
    fill(s, Path().M(64, 48).C(72, 26, 92, 22, 104, 28).C(96, 48, 80, 54, 64, 48).Z(), GREEN)


def paw(s, colour="#C48A5A"):
    fill(s, sh.blob(64, 78, 24, 20, 8), colour, width=pal.OUTLINE)
    for x, y in ((36, 50), (54, 36), (74, 36), (92, 50)):
        fill(s, sh.blob(x, y, 10, 12, 8), colour)


def rock(s, colour="#A59A8C"):
    d = sh.polygon([(30, 84), (38, 48), (60, 30), (88, 38), (100, 70), (88, 98), (48, 102)])
    fill(s, d, colour, width=pal.OUTLINE)
    line(s, [(60, 30), (62, 60), (100, 70)], pal.shadow(colour, 0.3), 3)
    line(s, [(62, 60), (48, 102)], pal.shadow(colour, 0.3), 3)


def helmet(s, colour="#A9B4C4"):
    d = Path().M(30, 84).C(28, 46, 44, 28, 64, 28).C(84, 28, 100, 46, 98, 84).L(80, 84).L(78, 64) \
        .L(50, 64).L(48, 84).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    fill(s, Path().M(32, 50).C(16, 44, 12, 30, 16, 18).C(24, 32, 34, 36, 40, 38).Z(), "#F3E3C3")
    fill(s, Path().M(96, 50).C(112, 44, 116, 30, 112, 18).C(104, 32, 94, 36, 88, 38).Z(), "#F3E3C3")
    s.path(Path().M(64, 30).L(64, 62), stroke=pal.shadow(colour, 0.3), width=4)


def ghost(s, colour="#E6ECFF"):
    d = Path().M(34, 100).L(34, 56).C(34, 30, 48, 20, 64, 20).C(80, 20, 94, 30, 94, 56).L(94, 100) \
        .L(84, 92).L(74, 102).L(64, 92).L(54, 102).L(44, 92).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    s.ellipse(52, 54, 6, 8, fill="#3A2431")
    s.ellipse(76, 54, 6, 8, fill="#3A2431")
    s.ellipse(64, 74, 6, 5, fill="#3A2431")


def skull(s):
    fill(s, sh.blob(64, 54, 34, 30, 10), "#F1EBDD", width=pal.OUTLINE)
    fill(s, sh.round_rect(46, 72, 36, 26, 8), "#F1EBDD")
    s.circle(51, 56, 9, fill="#3A2431")
    s.circle(77, 56, 9, fill="#3A2431")
    s.path(sh.polygon([(64, 66), (69, 76), (59, 76)]), fill="#3A2431")
    for x in (56, 64, 72):
        s.path(Path().M(x, 84).L(x, 96), stroke="#3A2431", width=3)


def flame(s, colour=pal.SOUL, eyes=False):
    d = Path().M(64, 108).C(38, 106, 28, 84, 34, 64).C(38, 50, 48, 44, 50, 26).C(60, 38, 64, 44, 66, 52) \
        .C(72, 40, 76, 32, 76, 18).C(94, 36, 102, 62, 96, 82).C(92, 98, 80, 108, 64, 108).Z()
    fill(s, d, colour, width=pal.OUTLINE, light=0.55)
    inner = Path().M(64, 100).C(50, 98, 46, 86, 50, 76).C(54, 68, 60, 64, 62, 54).C(70, 64, 80, 72, 78, 86) \
        .C(76, 96, 70, 100, 64, 100).Z()
    s.path(inner, fill=pal.highlight(colour, 0.7))
    if eyes:
        s.ellipse(57, 82, 4, 6, fill="#22304A")
        s.ellipse(71, 82, 4, 6, fill="#22304A")


def orb(s, colour, x=64, y=64, r=26, tail=True):
    if tail:
        s.path(Path().M(x - r * 0.7, y - r * 0.7).Q(x - r * 2.2, y - r * 0.4, x - r * 2.6, y + r * 0.9)
               .Q(x - r * 1.2, y + r * 0.2, x + r * 0.1, y + r).Z(), fill=pal.lighten(colour, 0.35), opacity=0.85)
    s.circle(x, y, r, fill=sh.shade(s, colour, light=0.65, dark=0.25), stroke=pal.outline(colour), width=W)
    sh.gloss(s, x - r * 0.35, y - r * 0.4, r * 0.32, r * 0.2, opacity=0.8)


def fireball(s):
    orb(s, ORANGE, 72, 58, 28)
    s.circle(72, 58, 12, fill="#FFE38A")


def missiles(s):
    for x, y, r in ((46, 86, 14), (70, 64, 16), (90, 36, 14)):
        orb(s, VIOLET, x, y, r)


def slash(s):
    sword(s, 45)
    s.path(Path().M(24, 40).C(40, 92, 84, 108, 108, 96), stroke=pal.outline(BLUE), width=12)
    s.path(Path().M(24, 40).C(40, 92, 84, 108, 108, 96), stroke="#BFE8FF", width=6)


def heavy_blow(s):
    s.path(sh.star(84, 84, 26, 12, 7), fill=sh.shade(s, "#FFD54A"), stroke=pal.outline(ORANGE), width=W)
    hammer(s, -35)


# ---- signs and things ----


def star_burst(s, colour="#FFC83D"):
    s.path(sh.star(64, 64, 44, 20, 8), fill=sh.shade(s, colour, light=0.6), stroke=pal.outline(ORANGE),
           width=pal.OUTLINE)
    s.path(sh.star(64, 64, 18, 8, 4), fill=WHITE)


def target(s):
    for r, c in ((40, RED), (28, WHITE), (16, RED)):
        s.circle(64, 64, r, fill=sh.shade(s, c, light=0.3, dark=0.15), stroke=pal.outline(RED), width=W)
    s.circle(64, 64, 6, fill="#3A2431")


def eye(s):
    d = Path().M(20, 64).C(40, 34, 88, 34, 108, 64).C(88, 94, 40, 94, 20, 64).Z()
    fill(s, d, WHITE, width=pal.OUTLINE)
    s.circle(64, 64, 18, fill=sh.shade(s, BLUE), stroke="#22304A", width=W)
    s.circle(64, 64, 8, fill="#1E1424")
    s.circle(58, 58, 4, fill=WHITE)


def hourglass(s):
    fill(s, sh.round_rect(36, 18, 56, 12, 5), WOOD)
    fill(s, sh.round_rect(36, 98, 56, 12, 5), WOOD)
    d = Path().M(42, 30).L(86, 30).C(86, 50, 70, 58, 70, 64).C(70, 70, 86, 78, 86, 98).L(42, 98) \
        .C(42, 78, 58, 70, 58, 64).C(58, 58, 42, 50, 42, 30).Z()
    s.path(d, fill="#DDF3FF", stroke="#22304A", width=W, opacity=0.95)
    s.path(sh.polygon([(50, 94), (78, 94), (64, 78)]), fill=pal.GOLD)
    s.path(sh.polygon([(52, 40), (76, 40), (64, 54)]), fill=pal.GOLD)


def clock(s):
    s.circle(64, 64, 40, fill=sh.shade(s, "#FFF6E2"), stroke=pal.outline(WOOD), width=pal.OUTLINE)
    for i in range(12):
        a = math.pi * 2 * i / 12
        s.circle(64 + math.cos(a) * 31, 64 + math.sin(a) * 31, 2.5, fill=pal.outline(WOOD))
    line(s, [(64, 64), (64, 38)], "#3B2A20", 5)
    line(s, [(64, 64), (82, 72)], "#3B2A20", 5)
    s.circle(64, 64, 5, fill=RED)


def book(s, colour="#5B7FD1"):
    fill(s, sh.round_rect(26, 30, 76, 72, 8), colour, width=pal.OUTLINE)
    s.path(sh.round_rect(34, 36, 60, 58, 4), fill="#FFF6E2")
    s.path(Path().M(64, 36).L(64, 94), stroke=pal.shadow(colour, 0.2), width=4)
    for y in (48, 60, 72):
        s.path(Path().M(40, y).L(58, y), stroke="#C9B89A", width=3)
        s.path(Path().M(70, y).L(88, y), stroke="#C9B89A", width=3)


def scroll_paper(s, mark=None):
    fill(s, sh.round_rect(30, 30, 68, 68, 6), "#F3E3C3", width=pal.OUTLINE)
    fill(s, sh.capsule(26, 30, 102, 30, 8), "#D9B98A")
    fill(s, sh.capsule(26, 98, 102, 98, 8), "#D9B98A")
    if mark == "map":
        line(s, [(40, 82), (54, 56), (70, 70), (88, 44)], RED, 4)
        s.path(Path().M(84, 40).L(92, 48).M(92, 40).L(84, 48), stroke=RED, width=4)
    else:
        for y in (50, 62, 74):
            s.path(Path().M(42, y).L(86, y), stroke="#B79B72", width=3)


def gem(s, colour=pal.CRYSTAL):
    d = sh.polygon([(40, 40), (88, 40), (104, 58), (64, 106), (24, 58)])
    fill(s, d, colour, width=pal.OUTLINE, light=0.6)
    line(s, [(24, 58), (104, 58)], pal.highlight(colour, 0.6), 3)
    line(s, [(52, 40), (44, 58), (64, 106), (84, 58), (76, 40)], pal.shadow(colour, 0.15), 3)
    s.path(sh.polygon([(44, 44), (58, 44), (50, 56)]), fill=WHITE, opacity=0.7)


def coin(s, colour=pal.GOLD):
    s.circle(66, 67, 40, fill=pal.shadow(colour, 0.3), stroke=pal.outline(colour), width=pal.OUTLINE)
    s.circle(63, 63, 34, fill=sh.shade(s, colour, light=0.55, dark=0.2))
    s.circle(63, 63, 24, stroke=pal.shadow(colour, 0.2), width=4)
    s.path(sh.star(63, 63, 14, 6, 4), fill=pal.highlight(colour, 0.6))
    sh.gloss(s, 48, 46, 9, 5, opacity=0.7)


def skill_star(s, colour=pal.SKILL_POINT):
    s.circle(64, 64, 40, fill=sh.shade(s, colour, light=0.5), stroke=pal.outline(colour), width=pal.OUTLINE)
    s.path(sh.star(64, 66, 26, 11), fill=sh.shade(s, "#FFF3B0"), stroke=pal.outline(colour), width=W)
    sh.gloss(s, 48, 44, 9, 5, opacity=0.6)


def crown(s):
    d = sh.polygon([(24, 88), (28, 40), (46, 62), (64, 30), (82, 62), (100, 40), (104, 88)])
    fill(s, d, pal.GOLD, width=pal.OUTLINE)
    fill(s, sh.round_rect(24, 84, 80, 16, 5), pal.shadow(pal.GOLD, 0.1))
    for x, c in ((44, RED), (64, BLUE), (84, RED)):
        s.circle(x, 92, 5, fill=c)
    for x, y in ((28, 40), (64, 30), (100, 40)):
        s.circle(x, y, 6, fill=pal.highlight(pal.GOLD, 0.5), stroke=pal.outline(pal.GOLD), width=3)


def up_arrow(s, colour=GREEN):
    d = sh.polygon([(64, 16), (102, 58), (80, 58), (80, 108), (48, 108), (48, 58), (26, 58)])
    fill(s, d, colour, width=pal.OUTLINE, light=0.5)
    sparkle(s, 98, 92, 10, "#FFF3B0")


def kettlebell(s):
    s.path(Path().M(44, 50).C(44, 18, 84, 18, 84, 50), stroke=pal.outline("#6E7786"), width=16)
    s.path(Path().M(44, 50).C(44, 18, 84, 18, 84, 50), stroke="#8C96A6", width=8)
    fill(s, sh.blob(64, 78, 34, 30, 10), "#7D8796", width=pal.OUTLINE)
    s.path(sh.round_rect(56, 68, 16, 18, 5), fill=pal.GOLD)


def potion(s, colour=GREEN):
    fill(s, sh.round_rect(54, 16, 20, 24, 5), "#C98A5A")
    d = Path().M(52, 38).L(76, 38).L(76, 54).C(96, 60, 104, 76, 96, 92).C(90, 106, 38, 106, 32, 92) \
        .C(24, 76, 32, 60, 52, 54).Z()
    fill(s, d, "#E8F4FF", width=pal.OUTLINE)
    s.path(Path().M(32, 80).C(50, 72, 78, 88, 96, 78).C(100, 94, 88, 102, 64, 102).C(40, 102, 30, 94, 32, 80).Z(),
           fill=sh.shade(s, colour, light=0.5))
    for x, y, r in ((52, 88, 4), (72, 82, 3), (62, 94, 2.5)):
        s.circle(x, y, r, fill=WHITE, opacity=0.8)


def bomb(s):
    s.circle(60, 72, 34, fill=sh.shade(s, "#4A4E5E", light=0.4), stroke="#22304A", width=pal.OUTLINE)
    fill(s, sh.round_rect(66, 30, 20, 14, 4), "#8C96A6")
    s.path(Path().M(78, 32).C(84, 20, 94, 20, 98, 26), stroke=WOOD, width=5)
    s.path(sh.star(100, 24, 12, 5, 6), fill="#FFD54A", stroke=pal.outline(ORANGE), width=3)
    sh.gloss(s, 46, 58, 9, 5, opacity=0.5)


def drop(s, colour=BLUE):
    d = Path().M(64, 16).C(80, 42, 96, 60, 96, 78).C(96, 96, 82, 108, 64, 108).C(46, 108, 32, 96, 32, 78) \
        .C(32, 60, 48, 42, 64, 16).Z()
    fill(s, d, colour, width=pal.OUTLINE, light=0.6)
    sh.gloss(s, 50, 74, 7, 12, opacity=0.6, rotation=20)


def needle(s):
    target(s)
    with rotated(s, 45):
        s.path(Path().M(64, 8).L(64, 60), stroke="#22304A", width=9)
        s.path(Path().M(64, 8).L(64, 60), stroke=STEEL, width=4)


def spikes(s, colour="#A9B4C4"):
    for x in (30, 52, 76, 98):
        fill(s, sh.polygon([(x - 12, 100), (x, 30 if x in (52, 76) else 48), (x + 12, 100)]), colour)
    fill(s, sh.round_rect(18, 96, 92, 14, 5), WOOD)


def claw(s):
    for i, x in enumerate((40, 62, 84)):
        d = Path().M(x - 10, 98).C(x - 12, 66, x - 4, 40, x + 14, 22).C(x + 6, 46, x + 4, 70, x + 10, 98).Z()
        fill(s, d, "#F1EBDD")


def sun(s):
    s.path(sh.rays(64, 64, 30, 50, 12, 14), fill="#FFE07A", stroke=pal.outline(ORANGE), width=3)
    s.circle(64, 64, 26, fill=sh.shade(s, "#FFD54A", light=0.6), stroke=pal.outline(ORANGE), width=W)


def homing(s):
    s.path(Path().M(26, 98).C(30, 50, 70, 30, 96, 40), stroke=pal.outline(VIOLET), width=14)
    s.path(Path().M(26, 98).C(30, 50, 70, 30, 96, 40), stroke="#CBB8FF", width=7)
    fill(s, sh.polygon([(86, 24), (110, 44), (84, 56)]), VIOLET)
    orb(s, VIOLET, 34, 94, 12, tail=False)


def null_mark(s):
    s.circle(64, 64, 36, stroke="#22304A", width=14)
    s.circle(64, 64, 36, stroke="#B0B6C2", width=8)
    line(s, [(40, 88), (88, 40)], "#22304A", 14)
    line(s, [(40, 88), (88, 40)], "#B0B6C2", 8)


def double(s):
    for dx, c in ((-12, "#FFB26B"), (12, ORANGE)):
        d = sh.polygon([(46 + dx, 28), (78 + dx, 64), (46 + dx, 100), (40 + dx, 88), (62 + dx, 64), (40 + dx, 40)])
        fill(s, d, c)


def auto_click(s):
    # A hand pointer with circling arrows.
    s.path(Path().M(30, 64).C(30, 36, 56, 22, 80, 30), stroke=pal.outline(GREEN), width=12)
    s.path(Path().M(30, 64).C(30, 36, 56, 22, 80, 30), stroke=GREEN, width=6)
    fill(s, sh.polygon([(74, 18), (92, 32), (72, 42)]), GREEN)
    d = Path().M(56, 104).L(50, 70).C(48, 62, 58, 60, 60, 68).L(62, 50).C(62, 42, 72, 42, 72, 50).L(72, 60) \
        .C(74, 54, 84, 54, 84, 62).C(86, 58, 96, 58, 96, 66).L(94, 88).C(92, 98, 86, 104, 80, 104).Z()
    fill(s, d, WHITE, width=pal.OUTLINE)


def bolt_shape(s, x, y, k=1.0, colour="#FFD54A"):
    pts = [(8, -40), (-18, 6), (0, 6), (-8, 40), (20, -8), (2, -8), (12, -40)]
    fill(s, sh.polygon([(x + px * k, y + py * k) for px, py in pts]), colour)


def bolt(s):
    bolt_shape(s, 64, 64, 1.1)


def pouch(s):
    d = Path().M(44, 44).C(20, 60, 22, 104, 64, 106).C(106, 104, 108, 60, 84, 44).Z()
    fill(s, d, "#B98552", width=pal.OUTLINE)
    fill(s, sh.polygon([(42, 26), (86, 26), (78, 44), (50, 44)]), "#B98552")
    fill(s, sh.round_rect(44, 40, 40, 10, 4), RED)
    s.circle(64, 76, 14, fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD), width=3)


def anvil(s):
    d = Path().M(22, 44).L(96, 44).C(104, 44, 108, 50, 106, 56).L(80, 62).L(78, 80).L(90, 96).L(38, 96) \
        .L(50, 80).L(48, 62).C(34, 60, 24, 54, 22, 44).Z()
    fill(s, d, "#7D8796", width=pal.OUTLINE)
    hammer_small = sh.round_rect(70, 14, 30, 16, 4)
    fill(s, hammer_small, "#A9B4C4")
    fill(s, sh.capsule(84, 30, 74, 46, 4), WOOD)


def moon(s):
    d = Path().M(76, 20).C(40, 22, 26, 62, 42, 88).C(56, 110, 92, 110, 106, 88).C(80, 94, 54, 72, 60, 46) \
        .C(62, 34, 68, 26, 76, 20).Z()
    fill(s, d, "#FFE07A", width=pal.OUTLINE)
    sparkle(s, 86, 40, 9, "#FFF6D0")
    sparkle(s, 102, 62, 6, "#FFF6D0")


def gift(s):
    fill(s, sh.round_rect(28, 54, 72, 50, 6), RED, width=pal.OUTLINE)
    fill(s, sh.round_rect(22, 42, 84, 18, 5), pal.shadow(RED, 0.05))
    s.path(sh.round_rect(56, 42, 16, 62, 2), fill=pal.GOLD)
    fill(s, Path().M(64, 42).C(44, 20, 30, 30, 40, 42).Z(), pal.GOLD)
    fill(s, Path().M(64, 42).C(84, 20, 98, 30, 88, 42).Z(), pal.GOLD)


def calendar(s):
    fill(s, sh.round_rect(24, 28, 80, 76, 10), "#FFF6E2", width=pal.OUTLINE)
    fill(s, sh.round_rect(24, 28, 80, 22, 8), RED)
    for x in (42, 86):
        fill(s, sh.round_rect(x - 4, 18, 8, 18, 4), "#7D8796")
    s.path(sh.polygon([(48, 76), (58, 86), (82, 60)]), stroke=GREEN, width=8)


def gear(s, colour="#A9B4C4"):
    teeth = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 44 if i % 2 == 0 else 34
        teeth.append((64 + math.cos(a) * r, 64 + math.sin(a) * r))
    fill(s, sh.polygon(teeth), colour, width=pal.OUTLINE)
    s.circle(64, 64, 14, fill="#5B6577", stroke=pal.outline(colour), width=W)


def tree(s):
    fill(s, sh.round_rect(56, 66, 16, 40, 5), WOOD)
    fill(s, sh.blob(64, 50, 40, 32, 10, wobble=lambda i: 1 + 0.08 * (i % 2)), GREEN, width=pal.OUTLINE)
    for x, y in ((46, 48), (74, 38), (82, 60), (56, 64)):
        s.circle(x, y, 7, fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD), width=2.5)


def plus(s, colour=GREEN):
    s.path(sh.polygon([(52, 20), (76, 20), (76, 52), (108, 52), (108, 76), (76, 76), (76, 108), (52, 108),
                       (52, 76), (20, 76), (20, 52), (52, 52)]), fill=sh.shade(s, colour, light=0.5),
           stroke=pal.outline(colour), width=pal.OUTLINE)


def flag(s, colour=RED):
    fill(s, sh.round_rect(32, 18, 9, 92, 4), WOOD)
    d = Path().M(40, 22).C(60, 14, 72, 32, 98, 24).L(92, 46).L(100, 68).C(74, 76, 62, 58, 40, 66).Z()
    fill(s, d, colour, width=pal.OUTLINE)
    fill(s, sh.blob(36, 108, 22, 8, 8), GREEN)


def hero_bust(s):
    fill(s, Path().M(24, 108).C(26, 82, 40, 72, 64, 72).C(88, 72, 102, 82, 104, 108).Z(), BLUE, width=pal.OUTLINE)
    fill(s, sh.blob(64, 48, 26, 26, 10), SKIN, width=pal.OUTLINE)
    fill(s, Path().M(36, 44).C(36, 18, 92, 16, 92, 44).C(80, 36, 60, 30, 36, 44).Z(), "#8A5A3B")
    s.circle(55, 52, 4, fill="#3B2A20")
    s.circle(73, 52, 4, fill="#3B2A20")


def skill_tree(s):
    for a, b in (((64, 96), (64, 60)), ((64, 60), (36, 34)), ((64, 60), (92, 34))):
        s.path(Path().M(*a).L(*b), stroke="#3A2431", width=10)
        s.path(Path().M(*a).L(*b), stroke=pal.GOLD, width=5)
    for x, y, c in ((64, 96, RED), (64, 60, VIOLET), (36, 34, TEAL), (92, 34, BLUE)):
        s.circle(x, y, 14, fill=sh.shade(s, c, light=0.55), stroke=pal.outline(c), width=W)


def house(s):
    fill(s, sh.round_rect(32, 56, 64, 50, 4), "#F3D9A8", width=pal.OUTLINE)
    fill(s, sh.polygon([(20, 62), (64, 22), (108, 62)]), RED, width=pal.OUTLINE)
    fill(s, sh.round_rect(56, 76, 18, 30, 4), WOOD)
    fill(s, sh.round_rect(80, 28, 12, 20, 2), "#A59A8C")


def map_pin(s):
    scroll_paper(s, "map")


def battle_tab(s):
    crossed_swords(s)


def coin_stack(s):
    for i, y in enumerate((92, 80, 68)):
        s.ellipse(64, y, 32, 11, fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD), width=W)
    coin(s)


def rune(s, colour=TEAL):
    pts = [(64 + math.cos(math.pi / 3 * i + math.pi / 6) * 40, 64 + math.sin(math.pi / 3 * i + math.pi / 6) * 40)
           for i in range(6)]
    fill(s, sh.polygon(pts), "#8C96A6", width=pal.OUTLINE)
    line(s, [(52, 40), (52, 88)], colour, 7)
    line(s, [(52, 54), (78, 40)], colour, 7)
    line(s, [(52, 70), (78, 88)], colour, 7)


def ring(s):
    s.circle(64, 74, 28, stroke=pal.outline(pal.GOLD), width=16)
    s.circle(64, 74, 28, stroke=pal.GOLD, width=9)
    gem_pts = sh.polygon([(52, 30), (76, 30), (84, 40), (64, 58), (44, 40)])
    fill(s, gem_pts, RED)


def pendant(s):
    s.path(Path().M(34, 22).C(40, 52, 88, 52, 94, 22), stroke=pal.GOLD, width=5)
    fill(s, sh.polygon([(64, 48), (86, 72), (64, 106), (42, 72)]), TEAL, width=pal.OUTLINE)
    s.circle(64, 48, 7, fill=pal.GOLD, stroke=pal.outline(pal.GOLD), width=3)


def play_ad(s):
    fill(s, sh.round_rect(20, 30, 88, 68, 14), BLUE, width=pal.OUTLINE)
    s.path(sh.polygon([(54, 46), (82, 64), (54, 82)]), fill=WHITE)


def two_spirits(s):
    spirit_body(s, 46, 70, 22, TEAL)
    spirit_body(s, 82, 62, 22, PINK)


def spirit_body(s, x, y, r, colour):
    d = sh.blob(x, y, r, r * 0.9, 10, wobble=lambda i: 1 + 0.06 * ((i * 7) % 3))
    fill(s, d, colour, width=W)
    s.ellipse(x - r * 0.3, y - r * 0.05, r * 0.12, r * 0.18, fill="#22304A")
    s.ellipse(x + r * 0.3, y - r * 0.05, r * 0.12, r * 0.18, fill="#22304A")
    sh.gloss(s, x - r * 0.45, y - r * 0.5, r * 0.25, r * 0.15, opacity=0.7)


def trinity(s):
    for x, y, c in ((40, 78, TEAL), (88, 78, PINK), (64, 44, pal.GOLD)):
        spirit_body(s, x, y, 20, c)


def spirit(s):
    spirit_body(s, 64, 66, 34, TEAL)


def leaves_stack(s):
    with s.group(transform="translate(-12 8)"):
        leaf(s, "#6FA83A")
    with s.group(transform="translate(12 -6)"):
        leaf(s)


def check(s):
    s.path(sh.polygon([(28, 64), (52, 88), (100, 36)]), stroke="#22304A", width=20)
    s.path(sh.polygon([(28, 64), (52, 88), (100, 36)]), stroke=GREEN, width=11)


def arrow_right(s, colour=GREEN):
    d = sh.polygon([(24, 50), (64, 50), (64, 26), (104, 64), (64, 102), (64, 78), (24, 78)])
    fill(s, d, colour, width=pal.OUTLINE, light=0.5)


def new_burst(s):
    s.path(sh.star(64, 64, 46, 34, 12), fill=sh.shade(s, RED, light=0.45), stroke=pal.outline(RED),
           width=pal.OUTLINE)
    s.path(sh.star(64, 64, 20, 8, 5), fill="#FFF3B0", stroke=pal.outline(pal.GOLD), width=3)


def bag_clock(s):
    pouch(s)
    with s.group(transform="translate(86 86) scale(0.38) translate(-64 -64)"):
        clock(s)


GLYPHS = {name: fn for name, fn in globals().items()
          if callable(fn) and not name.startswith("_") and fn.__module__ == __name__
          and name not in ("fill", "line", "rotated", "sparkle", "orb", "bolt_shape", "spirit_body")}
