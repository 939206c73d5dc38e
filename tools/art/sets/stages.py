"""A background per battle area (layered sky, far, near, ground; calmer than the characters),
sized for the stage host's fitting rule, and the map page's picture with the twelve areas.

The stage host puts the ground edge at 0.245 of the background's height below its centre, so
the ground line is drawn at 74.5 % of the height from the top.
"""
import math
import random

from artkit import palette as pal, shapes as sh
from artkit.rig import PPU
from artkit.svg import Svg, Path
from icons import glyphs

W, H = 1080, 1080
GROUND = round(H * 0.745)
AREA_ORDER = ["Forest", "Relic", "Bridge", "Village", "Mine", "Hill", "Planum", "Oasis", "Swamp",
              "Island", "IceCave", "DragonCave"]


def ridge(s, rnd, y, amp, colour, n=7, outline=True, top=None):
    """A soft silhouette across the width (hills, dunes, far forest) filled down to the ground."""
    pts = [(-40, y)]
    for i in range(n + 1):
        x = -40 + (W + 80) * i / n
        pts.append((x, y - amp * (0.5 + 0.5 * rnd.random())))
    pts.append((W + 40, y))
    p = Path().M(-40, GROUND + 20)
    p.L(*pts[0])
    for i in range(1, len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        p.Q(x0, y0, (x0 + x1) / 2, (y0 + y1) / 2)
    p.L(W + 40, y).L(W + 40, GROUND + 20).Z()
    fill = s.linear([(0, top or pal.highlight(colour, 0.15)), (1, colour)])
    s.path(p, fill=fill, stroke=pal.mix(colour, pal.outline(colour), 0.5) if outline else None,
           width=4 if outline else None)


def sky(s, a):
    s.rect(0, 0, W, H, fill=s.linear([(0, a.sky_top), (1, a.sky_bottom)]))


def sun(s, x, y, r, colour="#FFF3B0"):
    sh.glow(s, x, y, r * 2.2, colour, 0.6)
    s.circle(x, y, r, fill=colour)


def cloud(s, x, y, k=1.0, colour="#FFFFFF", opacity=0.9):
    d = sh.smooth([(x - 70 * k, y), (x - 50 * k, y - 28 * k), (x - 10 * k, y - 44 * k),
                   (x + 34 * k, y - 34 * k), (x + 70 * k, y - 6 * k), (x + 40 * k, y + 12 * k),
                   (x - 40 * k, y + 12 * k)])
    s.path(d, fill=colour, opacity=opacity)


def ground(s, a, detail=None):
    g = a.ground
    s.rect(-10, GROUND, W + 20, H - GROUND + 10,
           fill=s.linear([(0, g), (1, pal.shadow(g, 0.3))]))
    s.path(Path().M(-10, GROUND).L(W + 10, GROUND), stroke=pal.highlight(g, 0.45), width=10)
    s.path(Path().M(-10, GROUND + 7).L(W + 10, GROUND + 7), stroke=pal.outline(g), width=4,
           opacity=0.5)
    if detail:
        detail(s)


def tree(s, x, base, h, leaf, trunk="#7A4A2E", round_=True):
    s.path(sh.round_rect(x - h * 0.06, base - h * 0.5, h * 0.12, h * 0.5, h * 0.03), fill=trunk,
           stroke=pal.outline(trunk), width=4)
    if round_:
        sh.shaded(s, sh.blob(x, base - h * 0.68, h * 0.32, h * 0.3, n=9,
                             wobble=lambda i: 1 + 0.08 * ((i * 5) % 3 - 1)), leaf, width=5)
    else:  # a pine
        for i, w in enumerate((0.36, 0.28, 0.2)):
            y = base - h * (0.35 + i * 0.22)
            sh.shaded(s, Path().M(x - h * w, y).L(x, y - h * 0.34).L(x + h * w, y).Z(), leaf,
                      width=5)


def tufts(s, rnd, colour, n=14, y0=GROUND + 30):
    for i in range(n):
        x = 40 + (W - 80) * i / (n - 1) + rnd.uniform(-20, 20)
        y = y0 + rnd.uniform(0, H - y0 - 40)
        s.path(Path().M(x - 12, y).Q(x - 10, y - 16, x - 4, y - 20).M(x, y).Q(x + 2, y - 20, x + 6, y - 26)
               .M(x + 10, y).Q(x + 12, y - 14, x + 18, y - 18), stroke=colour, width=4)


def stones(s, rnd, colour, n=8):
    for i in range(n):
        x = rnd.uniform(40, W - 40)
        y = rnd.uniform(GROUND + 40, H - 30)
        r = rnd.uniform(10, 22)
        sh.shaded(s, sh.blob(x, y, r * 1.4, r, n=7), colour, width=4)


# ---- one painter per area -------------------------------------------------------------------

def forest(s, a, rnd):
    sun(s, 860, 170, 60)
    cloud(s, 240, 190, 1.2)
    cloud(s, 700, 300, 0.8)
    ridge(s, rnd, 640, 160, a.far, top=pal.highlight(a.far, 0.3))
    for i, x in enumerate(range(-20, W + 80, 150)):
        tree(s, x + rnd.uniform(-20, 20), GROUND - 20, rnd.uniform(300, 380), a.near, round_=i % 2 == 0)
    ground(s, a, lambda s: (tufts(s, rnd, pal.shadow(a.ground, 0.25)),
                            [s.circle(rnd.uniform(30, W - 30), rnd.uniform(GROUND + 40, H - 30), 7,
                                      fill=a.accent, stroke=pal.outline(a.accent), width=2.5)
                             for _ in range(9)]))


def relic(s, a, rnd):
    sun(s, 200, 180, 70, "#FFF0C0")
    for x, h in ((260, 300), (640, 380), (900, 240)):  # far pyramids
        s.path(Path().M(x - h * 0.8, GROUND - 40).L(x, GROUND - 40 - h).L(x + h * 0.8, GROUND - 40).Z(),
               fill=s.linear([(0, pal.highlight(a.far, 0.2)), (1, a.far)], x1=0, y1=0, x2=1, y2=0),
               stroke=pal.mix(a.far, pal.outline(a.far), 0.4), width=4)
    for x, h, broken in ((120, 330, False), (420, 250, True), (760, 360, False), (1000, 200, True)):
        top = GROUND - h
        sh.shaded(s, sh.round_rect(x - 36, top, 72, h, 6), a.near, width=5)
        for dx in (-16, 0, 16):
            s.path(Path().M(x + dx, top + 20).L(x + dx, GROUND - 10), stroke=pal.shadow(a.near, 0.2),
                   width=4)
        if not broken:
            sh.shaded(s, sh.round_rect(x - 52, top - 24, 104, 28, 6), a.near, width=5)
        else:
            s.path(Path().M(x - 36, top).L(x - 10, top - 22).L(x + 12, top - 6).L(x + 36, top - 28)
                   .L(x + 36, top).Z(), fill=a.near, stroke=pal.outline(a.near), width=4)
    s.circle(640, 420, 26, fill=a.accent, opacity=0.6)
    ground(s, a, lambda s: stones(s, rnd, pal.shadow(a.ground, 0.1)))


def bridge(s, a, rnd):
    cloud(s, 200, 160, 1.3)
    cloud(s, 820, 240)
    # Far hills and the river below them, seen through the gorge; the cliffs hide its sides.
    ridge(s, rnd, 660, 150, a.far, outline=False)
    s.rect(-10, 640, W + 20, H - 630, fill=s.linear([(0, pal.highlight(a.accent, 0.35)),
                                                     (0.25, a.accent), (1, pal.shadow(a.accent, 0.3))]))
    s.path(Path().M(-10, 640).L(W + 10, 640), stroke="#FFFFFF", width=6, opacity=0.7)
    for y, x0, x1 in ((680, 330, 520), (700, 560, 760), (740, 300, 470), (770, 600, 790),
                      (830, 380, 620)):
        s.path(Path().M(x0, y).Q((x0 + x1) / 2, y - 8, x1, y), stroke="#FFFFFF", width=4, opacity=0.55)
    for x0, x1 in ((-40, 300), (780, 1120)):  # cliffs either side
        s.path(Path().M(x0, H).L(x0, 380).Q((x0 + x1) / 2, 330, x1, 420).L(x1 - 40, H).Z(),
               fill=s.linear([(0, pal.highlight(a.near, 0.15)), (1, pal.shadow(a.near, 0.25))]),
               stroke=pal.outline(a.near), width=5)
    s.rect(-10, GROUND, W + 20, 40, fill=a.ground, stroke=pal.outline(a.ground), width=5)
    for x in range(0, W, 60):
        s.path(Path().M(x, GROUND + 2).L(x, GROUND + 38), stroke=pal.outline(a.ground), width=3)
    for x in (60, 360, 720, 1020):
        s.path(sh.round_rect(x - 10, GROUND - 110, 20, 120, 6), fill=pal.shadow(a.ground, 0.1),
               stroke=pal.outline(a.ground), width=4)
    s.path(Path().M(60, GROUND - 100).Q(210, GROUND - 40, 360, GROUND - 100)
           .Q(540, GROUND - 40, 720, GROUND - 100).Q(870, GROUND - 40, 1020, GROUND - 100),
           stroke="#C8A06A", width=7)
    s.path(Path().M(-10, GROUND).L(W + 10, GROUND), stroke=pal.highlight(a.ground, 0.45), width=8)


def village(s, a, rnd):
    sun(s, 880, 160, 60)
    ridge(s, rnd, 600, 120, a.far, outline=False)
    for x, w, h in ((150, 200, 190), (480, 240, 230), (820, 210, 200)):
        base = GROUND - 10
        sh.shaded(s, sh.round_rect(x - w / 2, base - h, w, h, 10), "#F3E3C3", width=5)
        s.path(Path().M(x - w / 2 - 30, base - h + 6).L(x, base - h - 110).L(x + w / 2 + 30, base - h + 6).Z(),
               fill=sh.shade(s, a.near), stroke=pal.outline(a.near), width=5)
        s.path(sh.round_rect(x - 24, base - 80, 48, 80, 20), fill="#8A5A3B", stroke=pal.outline("#8A5A3B"),
               width=4)
        s.path(sh.round_rect(x + w / 4 - 18, base - h + 40, 36, 36, 6), fill="#FFE08A",
               stroke=pal.outline("#8A5A3B"), width=4)
    ground(s, a, lambda s: (s.path(Path().M(-10, GROUND + 90).Q(540, GROUND + 40, W + 10, GROUND + 110)
                                   .L(W + 10, GROUND + 170).Q(540, GROUND + 110, -10, GROUND + 160).Z(),
                                   fill="#D9B98A", opacity=0.8), tufts(s, rnd, pal.shadow(a.ground, 0.25))))


def mine(s, a, rnd):
    s.rect(0, 0, W, H, fill=s.radial([(0, a.sky_bottom), (1, a.sky_top)], cx=0.5, cy=0.55, r=0.7))
    ridge(s, rnd, 360, 200, a.far, n=9)
    s.rect(-10, -10, W + 20, 140, fill=pal.shadow(a.far, 0.3))
    for x in (140, 540, 940):  # timber frames with lanterns
        for dx in (-120, 120):
            s.path(sh.round_rect(x + dx - 14, 200, 28, GROUND - 200, 4), fill="#8A5A3B",
                   stroke=pal.outline("#8A5A3B"), width=4)
        s.path(sh.round_rect(x - 150, 180, 300, 34, 6), fill="#9C6A45", stroke=pal.outline("#8A5A3B"), width=4)
        sh.glow(s, x, 280, 70, a.accent, 0.6)
        s.path(sh.round_rect(x - 14, 256, 28, 40, 8), fill="#FFE08A", stroke="#5B3A29", width=4)
    for x, y in ((300, 460), (760, 520), (620, 380)):
        s.path(sh.star(x, y, 16, 7, 4), fill="#6FD3F7", stroke=pal.OUTLINE_COOL, width=3)
    ground(s, a, lambda s: [s.path(Path().M(-10, GROUND + y).L(W + 10, GROUND + y), stroke="#B0B8C8",
                                   width=6) for y in (60, 100)] + [
        s.path(Path().M(x, GROUND + 50).L(x, GROUND + 110), stroke="#7A4A2E", width=10)
        for x in range(20, W, 90)])


def hill(s, a, rnd):
    sun(s, 180, 150, 55)
    for x, y, k in ((380, 160, 1.2), (780, 220, 1.0), (980, 120, 0.7)):
        cloud(s, x, y, k)
    ridge(s, rnd, 560, 220, a.far, n=4, top=pal.highlight(a.far, 0.35))
    ridge(s, rnd, 720, 160, a.near, n=5)
    x, y = 800, 470  # a windmill
    s.path(Path().M(x - 30, y + 150).L(x - 16, y).L(x + 16, y).L(x + 30, y + 150).Z(), fill="#F3E3C3",
           stroke=pal.outline("#F3E3C3"), width=4)
    for ang in (20, 110, 200, 290):
        with s.group(transform=f"rotate({ang} {x} {y})"):
            s.path(sh.round_rect(x - 8, y - 120, 16, 120, 6), fill="#FFFFFF", stroke="#5B3A29", width=3)
    s.circle(x, y, 10, fill="#8A5A3B")
    ground(s, a, lambda s: tufts(s, rnd, pal.shadow(a.ground, 0.2)))


def planum(s, a, rnd):
    sun(s, 540, 260, 90, "#FFF3B0")
    for x, w, h in ((160, 300, 220), (620, 380, 300), (980, 260, 180)):  # mesas
        s.path(Path().M(x - w / 2, GROUND - 30).L(x - w / 2 + 40, GROUND - 30 - h).L(x + w / 2 - 40, GROUND - 30 - h)
               .L(x + w / 2, GROUND - 30).Z(), fill=s.linear([(0, a.near), (1, pal.shadow(a.near, 0.2))]),
               stroke=pal.outline(a.near), width=4)
        s.path(Path().M(x - w / 2 + 30, GROUND - h).L(x + w / 2 - 30, GROUND - h), stroke=a.accent,
               width=5, opacity=0.6)
    ridge(s, rnd, GROUND - 10, 60, a.far, n=8, outline=False)
    ground(s, a, lambda s: tufts(s, rnd, pal.shadow(a.ground, 0.25), n=18))


def oasis(s, a, rnd):
    sun(s, 860, 180, 70, "#FFF3B0")
    ridge(s, rnd, 650, 170, a.far, n=4, outline=False, top=pal.highlight(a.far, 0.3))
    s.path(sh.blob(540, GROUND - 20, 300, 46, n=10), fill=s.linear([(0, a.accent), (1, pal.shadow(a.accent, 0.3))]),
           stroke=pal.outline(a.accent), width=5)
    for x, lean in ((220, 10), (320, -8), (800, 12), (900, -6)):
        base = GROUND - 20
        s.path(Path().M(x, base).Q(x + lean * 2, base - 160, x + lean * 4, base - 300), stroke="#9C6A45",
               width=18)
        s.path(Path().M(x, base).Q(x + lean * 2, base - 160, x + lean * 4, base - 300), stroke="#C08A5A",
               width=10)
        tx, ty = x + lean * 4, base - 300
        for ang in (-160, -120, -60, -20, 20):
            r = math.radians(ang)
            sh.shaded(s, Path().M(tx, ty).Q(tx + math.cos(r) * 70, ty + math.sin(r) * 70 - 30,
                                            tx + math.cos(r) * 130, ty + math.sin(r) * 130 + 20)
                      .Q(tx + math.cos(r) * 60, ty + math.sin(r) * 60, tx, ty).Z(), a.near, width=4)
    ground(s, a, lambda s: stones(s, rnd, pal.shadow(a.ground, 0.1), n=5))


def swamp(s, a, rnd):
    ridge(s, rnd, 600, 120, a.far, outline=False)
    for x in (80, 330, 620, 930):
        h = rnd.uniform(380, 460)
        base = GROUND - 10
        s.path(Path().M(x - 30, base).Q(x - 10, base - h * 0.6, x - 40, base - h).L(x + 10, base - h)
               .Q(x + 20, base - h * 0.5, x + 40, base).Z(), fill="#5B4A3A", stroke=pal.outline("#5B4A3A"), width=4)
        sh.shaded(s, sh.blob(x - 10, base - h - 20, 120, 60, n=8), a.near, width=5)
        for dx in (-70, 0, 60):
            s.path(Path().M(x + dx, base - h + 20).Q(x + dx + 6, base - h + 90, x + dx - 4, base - h + 150),
                   stroke=pal.highlight(a.near, 0.2), width=6)
    for y in (500, 620):
        s.rect(-10, y, W + 20, 60, fill="#FFFFFF", opacity=0.15)
    ground(s, a, lambda s: [s.path(sh.blob(x, GROUND + 110, 110, 22, n=8), fill="#4E6B3A",
                                   stroke=pal.outline("#4E6B3A"), width=4) for x in (200, 700)] + [
        s.circle(rnd.uniform(60, W - 60), rnd.uniform(GROUND + 60, H - 40), 8, fill=a.accent,
                 opacity=0.7) for _ in range(6)])


def island(s, a, rnd):
    sun(s, 220, 190, 60)
    cloud(s, 720, 170, 1.2)
    s.rect(-10, 560, W + 20, GROUND - 560 + 10, fill=s.linear([(0, a.far), (1, a.near)]))
    for y in (600, 660, 720):
        s.path(Path().M(0, y).Q(135, y - 14, 270, y).Q(405, y + 14, 540, y).Q(675, y - 14, 810, y)
               .Q(945, y + 14, 1080, y), stroke="#FFFFFF", width=4, opacity=0.5)
    s.path(sh.blob(860, 560, 130, 40, n=8), fill="#7CC46A", stroke=pal.outline("#7CC46A"), width=4)
    for x in (140, 960):
        base = GROUND - 5
        s.path(Path().M(x, base).Q(x + 30, base - 160, x + 50, base - 290), stroke="#C08A5A", width=14)
        for ang in (-150, -100, -50, 0):
            r = math.radians(ang)
            tx, ty = x + 50, base - 290
            sh.shaded(s, Path().M(tx, ty).Q(tx + math.cos(r) * 80, ty + math.sin(r) * 60 - 30,
                                            tx + math.cos(r) * 140, ty + math.sin(r) * 120 + 30)
                      .Q(tx + math.cos(r) * 60, ty + math.sin(r) * 60, tx, ty).Z(), "#4FBF6A", width=4)
    ground(s, a, lambda s: [sh.shaded(s, sh.star(rnd.uniform(80, W - 80), rnd.uniform(GROUND + 60, H - 50),
                                                 14, 6, 5), a.accent, width=3) for _ in range(4)])


def ice_cave(s, a, rnd):
    s.rect(0, 0, W, H, fill=s.radial([(0, a.sky_bottom), (1, a.sky_top)], cx=0.5, cy=0.6, r=0.7))
    ridge(s, rnd, 560, 240, a.far, n=6, top=pal.highlight(a.far, 0.4))
    ridge(s, rnd, 720, 140, a.near, n=5)
    p = Path().M(-10, -10)
    for i in range(13):  # icicles along the roof
        x = i * 90
        p.L(x + 20, 40).L(x + 45, 140 + (i % 3) * 50).L(x + 70, 40)
    p.L(W + 10, -10).Z()
    sh.shaded(s, p, "#E8F6FF", width=5, outline=pal.OUTLINE_COOL)
    for x, y, h in ((160, GROUND - 10, 120), (880, GROUND - 10, 160), (560, GROUND - 10, 80)):
        for dx, k in ((-26, 0.7), (0, 1), (26, 0.6)):
            s.path(Path().M(x + dx - 16, y).L(x + dx, y - h * k).L(x + dx + 16, y).Z(),
                   fill=sh.shade(s, a.accent, light=0.6), stroke=pal.OUTLINE_COOL, width=4)
    ground(s, a, lambda s: [s.path(Path().M(x, GROUND + 60).L(x + 80, GROUND + 60), stroke="#FFFFFF",
                                   width=4, opacity=0.6) for x in range(40, W, 240)])


def dragon_cave(s, a, rnd):
    s.rect(0, 0, W, H, fill=s.radial([(0, a.sky_bottom), (1, a.sky_top)], cx=0.5, cy=0.7, r=0.75))
    sh.glow(s, 540, GROUND, 520, a.accent, 0.35)
    ridge(s, rnd, 600, 260, a.far, n=7)
    p = Path().M(-10, -10)
    for i in range(9):
        x = i * 130
        p.L(x + 20, 60).L(x + 65, 200 + (i % 2) * 90).L(x + 110, 60)
    p.L(W + 10, -10).Z()
    sh.shaded(s, p, a.near, width=5)
    for x, y in ((200, 560), (840, 600)):  # lava falls
        s.path(sh.round_rect(x - 20, y - 200, 40, GROUND - y + 200, 18),
               fill=s.linear([(0, "#FFD060"), (1, a.accent)]), opacity=0.9)
    ground(s, a, lambda s: ([s.path(sh.blob(x, GROUND + 120, 90, 16, n=8), fill=a.accent, opacity=0.8)
                             for x in (240, 760)],
                            stones(s, rnd, pal.shadow(a.ground, 0.05), n=6),
                            [s.path(Path().M(x - 30, GROUND + 70).Q(x, GROUND + 40, x + 30, GROUND + 70),
                                    stroke="#F3E3C3", width=8) for x in (520, 960)]))


PAINTERS = {"Forest": forest, "Relic": relic, "Bridge": bridge, "Village": village, "Mine": mine,
            "Hill": hill, "Planum": planum, "Oasis": oasis, "Swamp": swamp, "Island": island,
            "IceCave": ice_cave, "DragonCave": dragon_cave}


def background(key):
    a = pal.AREAS[key]
    s = Svg(W, H)
    sky(s, a)
    PAINTERS[key](s, a, random.Random(f"stage-{key}"))
    # A soft veil keeps the background calmer than the characters.
    s.rect(0, 0, W, GROUND, fill="#FFFFFF", opacity=0.08)
    return s


# ---- the map page's picture ---------------------------------------------------------------

MAP_W, MAP_H = 1080, 2400
MAP_SPOTS = {  # picture pixels, from the bottom (the start) winding up to the dragon's lair
    "Forest": (300, 2180), "Relic": (760, 2000), "Bridge": (420, 1800), "Village": (780, 1610),
    "Mine": (300, 1420), "Hill": (720, 1230), "Planum": (330, 1040), "Oasis": (760, 860),
    "Swamp": (320, 680), "Island": (770, 500), "IceCave": (340, 320), "DragonCave": (700, 150),
}


# A landmark beside each area's spot, so the map reads as places (drawn with the icon glyphs).
MAP_LANDMARKS = {
    "Forest": lambda s: glyphs.tree(s), "Relic": lambda s: glyphs.rune(s),
    "Bridge": lambda s: glyphs.shield(s), "Village": lambda s: glyphs.house(s),
    "Mine": lambda s: glyphs.hammer(s), "Hill": lambda s: glyphs.flag(s),
    "Planum": lambda s: glyphs.sun(s), "Oasis": lambda s: glyphs.drop(s),
    "Swamp": lambda s: glyphs.potion(s), "Island": lambda s: glyphs.leaf(s, "#3FC2A5"),
    "IceCave": lambda s: glyphs.gem(s), "DragonCave": lambda s: glyphs.flame(s, "#F2613D", eyes=True),
}


def map_picture():
    s = Svg(MAP_W, MAP_H)
    s.rect(0, 0, MAP_W, MAP_H, fill=s.linear([(0, "#6A3A3A"), (0.3, "#CFEAF7"), (0.6, "#F2DFA0"),
                                              (1, "#9FD88A")]))
    rnd = random.Random("map")
    keys = list(MAP_SPOTS)
    # Each area's land under its spot.
    for key in keys:
        x, y = MAP_SPOTS[key]
        a = pal.AREAS[key]
        sh.shaded(s, sh.blob(x, y + 20, 250, 110, n=10, wobble=lambda i: 1 + 0.1 * ((i * 7) % 3 - 1)),
                  a.ground, width=6)
        sh.shaded(s, sh.blob(x - 20, y + 6, 170, 70, n=9), a.near, width=5)
    # The winding road with dashes.
    p = Path().M(*MAP_SPOTS[keys[0]])
    for k0, k1 in zip(keys, keys[1:]):
        (x0, y0), (x1, y1) = MAP_SPOTS[k0], MAP_SPOTS[k1]
        p.C(x0, (y0 + y1) / 2, x1, (y0 + y1) / 2, x1, y1)
    s.path(p, stroke="#8A5A3B", width=26)
    s.path(p, stroke="#F3E3C3", width=14)
    s.path(p, stroke="#8A5A3B", width=5, stroke_dasharray="16 18")
    for key in keys:
        x, y = MAP_SPOTS[key]
        a = pal.AREAS[key]
        s.circle(x, y, 46, fill=sh.shade(s, a.accent), stroke=pal.outline(a.accent), width=6)
        s.circle(x, y, 30, fill=sh.shade(s, a.sky_top), stroke=pal.outline(a.accent), width=4)
        sh.gloss(s, x - 14, y - 16, 10, 5)
    for key in keys:
        x, y = MAP_SPOTS[key]
        lx = x - 170 if x < MAP_W / 2 else x + 165
        with s.group(transform=f"translate({lx - 62:.1f} {y - 92:.1f}) scale(0.97)"):
            MAP_LANDMARKS[key](s)
    for _ in range(14):
        cloud(s, rnd.uniform(0, MAP_W), rnd.uniform(0, MAP_H), rnd.uniform(0.6, 1.1), opacity=0.55)
    return s


def build(out):
    out.own("sprites/Stages")
    out.own("sprites/Map")
    areas = {}
    for key in AREA_ORDER:
        out.svg(f"Stages/{key}", background(key))
        areas[key] = {"sprite": f"Stages/{key}"}
    out.json("art/stages", {
        "pixelsPerUnit": PPU, "size": [W, H], "groundLine": round(GROUND / H, 4), "areas": areas})
    out.svg("Map/World", map_picture())
    centre = (MAP_W / 2, MAP_H / 2)
    out.json("art/map", {
        "sprite": "Map/World", "size": [MAP_W, MAP_H],
        # Each area's spot in the picture (pixels from the top left) and the picture's local
        # position (from its centre, y up) that brings the spot to the view's centre.
        "areas": {k: {"spot": [x, y], "centre": [centre[0] - x, y - centre[1]]}
                  for k, (x, y) in MAP_SPOTS.items()}})
