"""The title page: its background (a bright valley at dawn, calm where the buttons sit) and the
logo of each served language ("UI/Title/Logo_<Sc, Tc, Jp, En, Kr>"; Russian shows the English
one). The lettering is paths: the letter outlines come from title/lettering.py, set along a
gentle arch, with the house outline, a light rim, a gold face and a gloss, so no text is
rendered inside a sprite.
"""
import math

from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path, num
from title.lettering import GLYPHS

T = "UI/Title/"

LOGO_W, LOGO_H = 960, 540
INK = pal.OUTLINE_WARM

# Logo by language suffix: the face whose letters it uses, the main word, and whether a ribbon
# under it carries the Latin name.
LOGOS = {
    "Sc": ("SC", "灰谷", True),
    "Tc": ("TC", "灰谷", True),
    "Jp": ("JP", "アッシュ\nヴェイル", True),
    "Kr": ("KR", "애시베일", True),
    "En": ("SC", "ASHVALE", False),
}


def _word_paths(face, word, cx, cy, width, height, arch=0.0, spacing=40):
    """The letters of a word as path data, centred on (cx, cy), fitted into width x height;
    arch bends the line upwards in the middle (pixels at the ends) and turns each letter to
    follow it. Font units: 1000 per em, y up, letters centred on their middle height."""
    letters = [GLYPHS[(face, ch)] for ch in word]
    total = sum(adv for adv, _ in letters) + spacing * (len(letters) - 1)
    # Height of the letters' ink (font units) to centre them.
    ys = [c[i] for _, cmds in letters for c in cmds for i in range(2, len(c), 2)]
    lo, hi = min(ys), max(ys)
    scale = min(width / total, height / (hi - lo))
    mid = (lo + hi) / 2
    paths = []
    x = -total / 2
    for adv, cmds in letters:
        centre = x + adv / 2
        t = centre / (total / 2) if total else 0  # -1 .. 1 along the word
        lift = arch * (1 - t * t)
        angle = math.atan2(2 * arch * t / (total / 2 * scale), 1) if arch else 0.0
        ca, sa = math.cos(-angle), math.sin(-angle)
        ox, oy = cx + centre * scale, cy - lift + arch * 0.5

        def pt(fx, fy):
            lx, ly = (fx - adv / 2) * scale, -(fy - mid) * scale
            return ox + lx * ca - ly * sa, oy + lx * sa + ly * ca

        p = Path()
        for c in cmds:
            if c[0] == "Z":
                p.Z()
            elif c[0] == "M":
                p.M(*pt(c[1], c[2]))
            elif c[0] == "L":
                p.L(*pt(c[1], c[2]))
            else:
                a, b, e = pt(c[1], c[2]), pt(c[3], c[4]), pt(c[5], c[6])
                p.C(a[0], a[1], b[0], b[1], e[0], e[1])
        paths.append(str(p))
        x += adv + spacing
    return "".join(paths)


def _lettering(s, d, face_colour, outline, rim="#FFF7DC", shadow_dy=10, weight=1.0):
    """The sticker treatment: drop shadow, thick outline, light rim, gradient face, gloss."""
    s.path(d, fill=outline, stroke=outline, width=30 * weight, opacity=0.45,
           transform=f"translate(4 {shadow_dy})")
    s.path(d, fill=outline, stroke=outline, width=26 * weight)
    s.path(d, fill=rim, stroke=rim, width=10 * weight)
    s.path(d, fill=s.linear([(0, pal.highlight(face_colour, 0.75)), (0.45, face_colour),
                             (1, pal.shadow(pal.mix(face_colour, "#E0612F", 0.5), 0.2))]))
    s.path(d, fill=s.linear([(0, "#FFFFFF", 0.7), (0.42, "#FFFFFF", 0.25), (0.48, "#FFFFFF", 0),
                             (1, "#FFFFFF", 0)]))


def _sparkle(s, cx, cy, r, colour="#FFF6C8"):
    p = Path().M(cx, cy - r).Q(cx, cy, cx + r, cy).Q(cx, cy, cx, cy + r).Q(cx, cy, cx - r, cy) \
        .Q(cx, cy, cx, cy - r).Z()
    s.path(p, fill=colour, stroke=pal.outline(pal.GOLD), width=3)


def _sword(s, angle, cx, cy, length=440):
    """A cartoon sword on the line through (cx, cy) at angle (degrees), point up."""
    steel = "#D8E4F0"
    with s.group(transform=f"rotate({num(angle)} {num(cx)} {num(cy)})"):
        top, guard = cy - length * 0.55, cy + length * 0.22
        blade = Path().M(cx, top).L(cx + 26, top + 60).L(cx + 26, guard).L(cx - 26, guard) \
            .L(cx - 26, top + 60).Z()
        s.path(blade, fill=s.linear([(0, pal.highlight(steel, 0.6)), (0.5, steel),
                                     (1, pal.shadow(steel, 0.3))], x1=0, y1=0, x2=1, y2=0),
               stroke=pal.OUTLINE_COOL, width=pal.OUTLINE)
        s.path(Path().M(cx, top + 30).L(cx, guard - 14), stroke="#FFFFFF", width=6, opacity=0.8)
        s.path(sh.round_rect(cx - 90, guard - 6, 180, 34, 17), fill=sh.shade(s, pal.GOLD, light=0.6),
               stroke=pal.outline(pal.GOLD), width=pal.OUTLINE)
        s.path(sh.round_rect(cx - 17, guard + 26, 34, 110, 12), fill=sh.shade(s, pal.WOOD),
               stroke=pal.outline(pal.WOOD), width=pal.OUTLINE)
        s.circle(cx, guard + 150, 26, fill=sh.shade(s, "#E0524F", light=0.6),
                 stroke=pal.outline("#E0524F"), width=pal.OUTLINE)


def logo(face, word, ribbon):
    s = Svg(LOGO_W, LOGO_H)
    cx = LOGO_W / 2
    word_cy = 215 if ribbon else 255
    s.ellipse(cx, word_cy + 30, 470, 262,
              fill=s.radial([(0, "#FFF1C2", 0.8), (0.5, "#FFF1C2", 0.45), (1, "#FFF1C2", 0)]))
    _sword(s, -38, cx, word_cy + 10)
    _sword(s, 38, cx, word_cy + 10)
    latin = face == "SC" and word.isascii()
    lines = word.split("\n")
    if latin:
        d = _word_paths(face, word, cx, word_cy, 860, 200, arch=26, spacing=30)
    elif len(lines) == 2:  # a long word set in two arched lines
        d = (_word_paths(face, lines[0], cx, word_cy - 92, 640, 150, arch=14, spacing=10)
             + _word_paths(face, lines[1], cx, word_cy + 78, 700, 150, arch=14, spacing=10))
    else:
        d = _word_paths(face, word, cx, word_cy, min(820, 250 * len(word) + 60), 230,
                        arch=26 if len(word) > 2 else 10, spacing=60)
    _lettering(s, d, pal.GOLD, INK)
    if ribbon:
        red = "#D9473F"
        line = pal.outline(red)
        y = 388
        for flip in (1, -1):
            tail = [(cx - flip * 330, y + 14), (cx - flip * 250, y + 14), (cx - flip * 250, y + 104),
                    (cx - flip * 330, y + 104), (cx - flip * 296, y + 59)]
            s.path(sh.polygon(tail), fill=pal.shadow(red, 0.3), stroke=line, width=pal.OUTLINE)
        s.path(sh.round_rect(cx - 270, y, 540, 92, 20),
               fill=s.linear([(0, pal.highlight(red, 0.35)), (0.55, red), (1, pal.shadow(red, 0.25))]),
               stroke=line, width=pal.OUTLINE)
        sub = _word_paths("SC", "ASHVALE", cx, y + 46, 420, 58, spacing=60)
        s.path(sub, fill=line, stroke=line, width=12)
        s.path(sub, fill=s.linear([(0, "#FFFFFF"), (1, "#FFE9C4")]))
    for x, y, r in ((120, 120, 26), (842, 96, 20), (808, 330, 16), (160, 352, 14), (700, 58, 12)):
        _sparkle(s, x, y, r)
    return s


# Background ---------------------------------------------------------------------------------

BG_W, BG_H = 1080, 1920


def _hills(points, base_y):
    """A smooth ridge through points, closed down to base_y."""
    p = sh.smooth(points, closed=False)
    return str(p) + f"L{num(points[-1][0])} {num(base_y)}L{num(points[0][0])} {num(base_y)}Z"


def _union(s, d, fill, outline, width=pal.OUTLINE):
    """Overlapping shapes drawn as one: the outline goes round their union only (each part's
    stroke at twice the width under all the fills)."""
    s.path(d, fill=outline, stroke=outline, width=2 * width)
    s.path(d, fill=fill)


def _cloud(s, cx, cy, w):
    puffs = [(-0.34, 0.1, 0.26), (-0.1, -0.12, 0.32), (0.2, -0.05, 0.28), (0.38, 0.12, 0.2)]
    d = "".join(str(sh.blob(cx + dx * w, cy + dy * w, r * w, r * w * 0.85, n=10)) for dx, dy, r in puffs)
    d += str(sh.round_rect(cx - w * 0.5, cy, w, w * 0.22, w * 0.11))
    _union(s, d, "#FFFFFF", "#9FC4E4", pal.OUTLINE_SMALL)
    s.path(d, fill=s.linear([(0, "#FFFFFF", 0), (0.55, "#FFFFFF", 0), (1, "#CFE2F5", 0.9)]))


def _tree(cx, ground, r):
    trunk = sh.round_rect(cx - r * 0.16, ground - r * 0.9, r * 0.32, r * 0.95, r * 0.1)
    crown = sh.blob(cx, ground - r * 1.45, r, r * 0.9, n=9,
                    wobble=lambda i: 1 + 0.08 * ((i * 7) % 3 - 1))
    return str(trunk), str(crown)


def _castle(s, x, ground):
    """A small castle on the far hill: three towers with red cone roofs and a keep."""
    wall = "#E8DCC8"
    roof = "#D9473F"
    line = pal.outline(pal.mix(wall, "#7A6A8A", 0.4))
    s.path(sh.round_rect(x - 120, ground - 120, 240, 120, 8), fill=sh.shade(s, wall, light=0.3),
           stroke=line, width=pal.OUTLINE_SMALL)
    for i in range(7):
        s.rect(x - 118 + i * 36, ground - 136, 22, 20, fill=wall, stroke=line, width=3)
    s.path(sh.round_rect(x - 28, ground - 70, 56, 70, 26), fill="#6A4A3A", stroke=line, width=3)
    for tx, th, tw in ((x - 130, 190, 56), (x + 130, 190, 56), (x, 250, 70)):
        s.path(sh.round_rect(tx - tw / 2, ground - th, tw, th, 6), fill=sh.shade(s, wall, light=0.3),
               stroke=line, width=pal.OUTLINE_SMALL)
        s.path(sh.polygon([(tx - tw / 2 - 14, ground - th + 4), (tx, ground - th - tw * 1.3),
                           (tx + tw / 2 + 14, ground - th + 4)]),
               fill=sh.shade(s, roof, light=0.45), stroke=pal.outline(roof), width=pal.OUTLINE_SMALL)
        s.path(sh.round_rect(tx - 9, ground - th + 34, 18, 28, 9), fill="#FFD36B", stroke=line, width=3)
        s.path(Path().M(tx, ground - th - tw * 1.3).L(tx, ground - th - tw * 1.3 - 40), stroke=line, width=4)
        s.path(sh.polygon([(tx, ground - th - tw * 1.3 - 40), (tx + 34, ground - th - tw * 1.3 - 30),
                           (tx, ground - th - tw * 1.3 - 20)]), fill=pal.GOLD, stroke=line, width=3)


def background():
    s = Svg(BG_W, BG_H)
    # Sky: deep blue at the top through a warm dawn at the horizon.
    s.rect(0, 0, BG_W, 1240, fill=s.linear([(0, "#3F8FE0"), (0.45, "#8FCBF2"), (0.8, "#FFE2B8"),
                                            (1, "#FFC98F")]))
    sh.glow(s, 430, 900, 360, "#FFF4C4", 0.9)
    s.circle(430, 900, 96, fill=sh.shade(s, "#FFE58A", light=0.7, dark=0.08), stroke="#F5B94C",
             width=pal.OUTLINE)
    for cx, cy, w in ((230, 300, 330), (820, 520, 260), (420, 690, 200)):
        _cloud(s, cx, cy, w)
    # Far mountains with snow caps.
    far = "#8E9BD6"
    ridge = [(-20, 1000), (120, 860), (250, 940), (400, 790), (560, 920), (700, 830), (860, 960),
             (980, 880), (1100, 960)]
    s.path(_hills(ridge, 1260), fill=s.linear([(0, pal.highlight(far, 0.3)), (1, pal.mix(far, "#FFD9B0", 0.4))]),
           stroke=pal.outline(far), width=pal.OUTLINE_SMALL)
    for px, py in ((120, 860), (400, 790), (700, 830)):
        s.path(sh.smooth([(px - 48, py + 50), (px, py + 4), (px + 48, py + 50), (px + 18, py + 40),
                          (px, py + 58), (px - 20, py + 40)]), fill="#F6F8FF", stroke=pal.outline(far), width=3)
    # Mid hills: the castle's hill on the right, a greener one on the left.
    mid = "#7FC06A"
    s.path(_hills([(-20, 1130), (180, 1060), (380, 1110), (560, 1150), (760, 1040), (920, 990),
                   (1100, 1030)], 1400),
           fill=s.linear([(0, pal.highlight(mid, 0.35)), (1, pal.shadow(mid, 0.15))]),
           stroke=pal.outline(mid), width=pal.OUTLINE_SMALL)
    _castle(s, 880, 1010)
    trunks, crowns = "", ""
    for cx, g, r in ((80, 1110, 58), (190, 1075, 64), (300, 1100, 52), (640, 1120, 50)):
        t, c = _tree(cx, g, r)
        trunks += t
        crowns += c
    s.path(trunks, fill=pal.WOOD, stroke=pal.outline(pal.WOOD), width=pal.OUTLINE_SMALL)
    _union(s, crowns, sh.shade(s, "#4FA85A", light=0.45), pal.outline("#4FA85A"), pal.OUTLINE_SMALL)
    # The meadow the buttons stand on: wide and calm, with a path winding up to the castle.
    near = "#8CCB5E"
    s.path(_hills([(-20, 1290), (260, 1230), (560, 1260), (840, 1210), (1100, 1250)], BG_H + 10),
           fill=s.linear([(0, pal.highlight(near, 0.3)), (0.35, near), (1, pal.shadow(near, 0.2))]),
           stroke=pal.outline(near), width=pal.OUTLINE)
    road = "#F0D59A"
    s.path(sh.smooth([(470, 1960), (400, 1720), (560, 1480), (700, 1300), (780, 1180), (800, 1150),
                      (820, 1175), (760, 1300), (660, 1480), (560, 1720), (660, 1960)]),
           fill=s.linear([(0, pal.highlight(road, 0.3)), (1, pal.shadow(road, 0.15))]),
           stroke=pal.outline(road), width=pal.OUTLINE_SMALL)
    # Corner bushes and flowers frame the buttons without crowding them.
    bush = "#5DAA4F"
    d = "".join(str(sh.blob(x, y, r, r * 0.8, n=9)) for x, y, r in
                ((40, 1800, 150), (170, 1870, 120), (1040, 1780, 160), (910, 1880, 120),
                 (60, 1420, 70), (1030, 1400, 80)))
    _union(s, d, sh.shade(s, bush, light=0.4), pal.outline(bush))
    for x, y, c in ((120, 1700, "#FF8FA3"), (230, 1790, "#FFD36B"), (960, 1690, "#FFFFFF"),
                    (860, 1800, "#FF8FA3"), (300, 1540, "#FFFFFF"), (800, 1560, "#FFD36B"),
                    (160, 1330, "#FF8FA3"), (920, 1330, "#FFFFFF")):
        petals = "".join(str(sh.blob(x + 12 * math.cos(a), y + 12 * math.sin(a), 10, 10, n=6))
                         for a in (k * math.tau / 5 - math.pi / 2 for k in range(5)))
        s.path(petals, fill=c, stroke=pal.outline(c if c != "#FFFFFF" else "#B8C8E8"), width=3)
        s.circle(x, y, 7, fill="#F2A93B", stroke=pal.outline("#F2A93B"), width=2.5)
    # Motes of light drifting over the valley.
    for x, y, r in ((140, 560, 10), (320, 980, 8), (560, 620, 12), (980, 720, 9), (620, 1040, 7),
                    (880, 240, 11), (60, 900, 8)):
        sh.glow(s, x, y, r * 3, "#FFF6C8", 0.9)
    return s


def build(out):
    out.own("sprites/UI/Title")
    out.svg(T + "Background", background())
    for suffix, (face, word, ribbon) in LOGOS.items():
        out.svg(T + f"Logo_{suffix}", logo(face, word, ribbon))
