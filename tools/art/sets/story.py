"""The story panel's pictures ("Story/<picName>" of the story table), 912 x 912, the size the
panel's wooden frame shows them: the dragon guarding the land, the dragon asleep while a young
hero takes up a wooden sword, a tap on a slime, the forest at peace with the diary, the
anomaly's light on the map, the soul reborn, the little spirit following the hero home, and
the dragon awake again at dawn in the mouth of its lair, face to face with the hero.
Each is a small scene in the house style: layered sky and ground, outlined shapes, light from
the upper left, nothing that would need text.
"""
import math

from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path, num

P = "Story/"
W = H = 912

FOREST = "#7CC46A"
FOREST_DARK = "#3F8A4E"
DRAGON = "#D9473F"
HERO_SHIRT = "#4E8FD8"
SKIN = "#F6C9A0"
HAIR = "#8A5A3B"
SLIME = "#74C8E8"
ANOMALY = "#9B4FD0"


def _sky(s, top, bottom):
    s.rect(0, 0, W, H, fill=s.linear([(0, top), (1, bottom)]))


def _hills(s, y, colour, amp=40, phase=0.0, waves=2.0):
    pts = [(x, y - amp * math.sin(phase + waves * math.pi * x / W)) for x in range(-40, W + 80, 80)]
    d = str(sh.smooth(pts, closed=False)) + f"L{num(W + 40)} {num(H + 10)}L-40 {num(H + 10)}Z"
    s.path(d, fill=sh.vertical(s, pal.highlight(colour, 0.15), pal.shadow(colour, 0.2)),
           stroke=pal.outline(colour), width=pal.OUTLINE_SMALL)


def _tree(s, cx, ground, r, colour=FOREST_DARK):
    s.path(sh.round_rect(cx - r * 0.16, ground - r * 0.9, r * 0.32, r * 0.95, r * 0.1),
           fill=sh.shade(s, pal.WOOD), stroke=pal.outline(pal.WOOD), width=pal.OUTLINE_SMALL)
    sh.shaded(s, sh.blob(cx, ground - r * 1.45, r, r * 0.9, n=9), colour, width=pal.OUTLINE_SMALL)


def _cloud(s, cx, cy, w, colour="#FFFFFF"):
    for dx, dy, r in ((-0.3, 0.05, 0.24), (-0.05, -0.1, 0.3), (0.24, 0.0, 0.24)):
        s.ellipse(cx + dx * w, cy + dy * w, r * w, r * w * 0.8, fill=colour,
                  stroke=pal.mix(colour, "#7FA8D0", 0.5), width=pal.OUTLINE_SMALL)


def _sparkle(s, cx, cy, r, colour="#FFF6C8"):
    p = Path().M(cx, cy - r).Q(cx, cy, cx + r, cy).Q(cx, cy, cx, cy + r).Q(cx, cy, cx - r, cy) \
        .Q(cx, cy, cx, cy - r).Z()
    s.path(p, fill=colour, stroke=pal.outline(pal.GOLD), width=3)


def _dragon(s, cx, cy, k=1.0, asleep=False):
    """A round friendly dragon: body, belly, wings, horns, a tail; eyes open or closed."""
    line = pal.outline(DRAGON)
    wing = pal.mix(DRAGON, "#F2A65A", 0.35)
    for flip in (-1, 1):
        tip = (cx + flip * 250 * k, cy - 170 * k)
        d = sh.polygon([(cx + flip * 40 * k, cy - 40 * k), tip, (cx + flip * 210 * k, cy - 40 * k),
                        (cx + flip * 170 * k, cy + 10 * k)])
        sh.shaded(s, d, wing, outline=line)
    tail = Path().M(cx + 90 * k, cy + 90 * k).Q(cx + 260 * k, cy + 130 * k, cx + 300 * k, cy + 30 * k) \
        .L(cx + 330 * k, cy + 60 * k).L(cx + 290 * k, cy + 70 * k) \
        .Q(cx + 250 * k, cy + 170 * k, cx + 60 * k, cy + 140 * k).Z()
    sh.shaded(s, tail, DRAGON, outline=line)
    sh.shaded(s, sh.blob(cx, cy + 40 * k, 150 * k, 120 * k, n=12), DRAGON, outline=line)
    s.ellipse(cx - 10 * k, cy + 70 * k, 80 * k, 70 * k, fill=sh.shade(s, "#F7D98B"),
              stroke=pal.outline("#F7D98B"), width=pal.OUTLINE_SMALL)
    hx, hy = cx - 70 * k, cy - 90 * k
    for dx in (-40, 40):
        horn = sh.polygon([(hx + dx * k - 14 * k, hy - 60 * k), (hx + dx * k + 8 * k, hy - 130 * k),
                           (hx + dx * k + 20 * k, hy - 56 * k)])
        sh.shaded(s, horn, "#F3E3C3", outline=pal.outline("#C8A877"), width=pal.OUTLINE_SMALL)
    sh.shaded(s, sh.blob(hx, hy, 105 * k, 90 * k, n=12), DRAGON, outline=line)
    s.ellipse(hx - 40 * k, hy + 35 * k, 60 * k, 40 * k, fill=pal.highlight(DRAGON, 0.35),
              stroke=line, width=pal.OUTLINE_SMALL)
    for nx in (-58, -26):
        s.circle(hx + nx * k, hy + 32 * k, 6 * k, fill=line)
    if asleep:
        for ex in (-30, 36):
            s.path(Path().M(hx + ex * k - 18 * k, hy - 12 * k).Q(hx + ex * k, hy + 4 * k,
                                                                hx + ex * k + 18 * k, hy - 12 * k),
                   stroke=line, width=pal.OUTLINE)
    else:
        for ex in (-30, 36):
            sh.eye(s, hx + ex * k, hy - 14 * k, 20 * k, iris="#E8A33B")
    sh.gloss(s, cx - 70 * k, cy - 20 * k, 40 * k, 20 * k, opacity=0.35)


def _hero(s, cx, ground, k=1.0, sword=True):
    """The young hero, small and round, facing right, a wooden sword raised."""
    line = pal.OUTLINE_WARM
    s.ellipse(cx, ground, 70 * k, 14 * k, fill="#000000", opacity=0.18)
    for dx in (-22, 18):
        s.path(sh.round_rect(cx + dx * k - 14 * k, ground - 70 * k, 28 * k, 70 * k, 12 * k),
               fill=sh.shade(s, "#5B3A29"), stroke=line, width=pal.OUTLINE_SMALL)
    sh.shaded(s, sh.round_rect(cx - 55 * k, ground - 170 * k, 110 * k, 110 * k, 40 * k), HERO_SHIRT,
              outline=pal.outline(HERO_SHIRT))
    hy = ground - 240 * k
    sh.shaded(s, sh.blob(cx, hy, 80 * k, 76 * k, n=12), SKIN, outline=line)
    hair = Path().M(cx - 84 * k, hy - 4 * k).Q(cx - 80 * k, hy - 96 * k, cx + 4 * k, hy - 92 * k) \
        .Q(cx + 86 * k, hy - 88 * k, cx + 84 * k, hy - 10 * k).Q(cx + 30 * k, hy - 46 * k,
                                                                 cx - 84 * k, hy - 4 * k).Z()
    sh.shaded(s, hair, HAIR, outline=pal.outline(HAIR), width=pal.OUTLINE_SMALL)
    for ex in (-6, 38):
        sh.eye(s, cx + ex * k, hy + 10 * k, 16 * k, iris="#3B6FB6", look=(0.3, 0.05))
    s.path(Path().M(cx + 6 * k, hy + 44 * k).Q(cx + 20 * k, hy + 56 * k, cx + 34 * k, hy + 44 * k),
           stroke=line, width=pal.OUTLINE_SMALL)
    if sword:
        with s.group(transform=f"rotate(30 {num(cx + 60 * k)} {num(ground - 120 * k)})"):
            s.path(sh.round_rect(cx + 48 * k, ground - 300 * k, 26 * k, 170 * k, 10 * k),
                   fill=sh.shade(s, "#D9A066"), stroke=pal.outline("#D9A066"), width=pal.OUTLINE_SMALL)
            s.path(sh.round_rect(cx + 26 * k, ground - 140 * k, 70 * k, 18 * k, 8 * k),
                   fill=sh.shade(s, pal.WOOD), stroke=pal.outline(pal.WOOD), width=pal.OUTLINE_SMALL)
        s.circle(cx + 60 * k, ground - 120 * k, 20 * k, fill=sh.shade(s, SKIN), stroke=line,
                 width=pal.OUTLINE_SMALL)


def _slime(s, cx, ground, r, colour=SLIME, hurt=False):
    s.ellipse(cx, ground, r * 1.05, r * 0.18, fill="#000000", opacity=0.18)
    d = Path().M(cx - r, ground).Q(cx - r * 1.05, ground - r * 1.2, cx, ground - r * 1.25) \
        .Q(cx + r * 1.05, ground - r * 1.2, cx + r, ground).Z()
    sh.shaded(s, d, colour)
    sh.gloss(s, cx - r * 0.45, ground - r * 0.85, r * 0.22, r * 0.12)
    for ex in (-0.3, 0.3):
        if hurt:
            x, y, e = cx + ex * r * 1.2, ground - r * 0.6, r * 0.14
            s.path(Path().M(x - e, y - e).L(x + e, y + e).M(x + e, y - e).L(x - e, y + e),
                   stroke=pal.outline(colour), width=pal.OUTLINE_SMALL)
        else:
            sh.eye(s, cx + ex * r, ground - r * 0.6, r * 0.16, look=(-0.1, 0.1))


def intro():
    """Long ago: the dragon on its mountain watches over the green land."""
    s = Svg(W, H)
    _sky(s, "#7EC8F2", "#FDE8B8")
    s.circle(170, 170, 90, fill=s.radial([(0, "#FFF6C8"), (0.6, "#FFE28A"), (1, "#FFE28A", 0)]))
    _cloud(s, 690, 150, 220)
    _cloud(s, 300, 300, 160)
    mountain = sh.polygon([(250, 700), (470, 330), (520, 360), (560, 320), (800, 700)])
    sh.shaded(s, mountain, "#B49A86", outline=pal.outline("#B49A86"))
    snow = sh.polygon([(420, 410), (470, 330), (520, 360), (560, 320), (610, 400), (560, 380),
                       (520, 410), (470, 390)])
    s.path(snow, fill="#FFFFFF", stroke=pal.outline("#B8C8E0"), width=pal.OUTLINE_SMALL)
    _dragon(s, 520, 340, k=0.72)
    _hills(s, 660, FOREST, amp=30, phase=0.4)
    for x, r in ((90, 62), (200, 48), (730, 58), (850, 70)):
        _tree(s, x, 700 + (x % 3) * 10, r)
    _hills(s, 790, pal.highlight(FOREST, 0.15), amp=22, phase=1.7, waves=1.5)
    for x, y in ((120, 90), (800, 320), (390, 230)):
        _sparkle(s, x, y, 14)
    return s


def intro2():
    """Now: night, the dragon asleep far away, slimes about, the young hero with his sword."""
    s = Svg(W, H)
    _sky(s, "#23305E", "#6C5B9E")
    s.circle(720, 150, 70, fill=sh.shade(s, "#FFF1C2", light=0.3), stroke=pal.outline("#E8D08A"),
             width=pal.OUTLINE_SMALL)
    for i, (x, y) in enumerate(((90, 90), (260, 180), (420, 70), (560, 240), (860, 300), (150, 330))):
        _sparkle(s, x, y, 10 + (i % 3) * 4, colour="#FFF6C8")
    far = sh.polygon([(420, 560), (620, 330), (840, 560)])
    sh.shaded(s, far, "#5E557E", outline=pal.outline("#5E557E"))
    _dragon(s, 640, 350, k=0.42, asleep=True)
    for i, (dx, dy) in enumerate(((0, 0), (34, -40), (74, -86))):
        z = 16 + 6 * i
        zx, zy = 740 + dx, 250 + dy
        s.path(Path().M(zx, zy).L(zx + z, zy).L(zx, zy + z).L(zx + z, zy + z),
               stroke="#FFFFFF", width=5, opacity=0.85)
    _hills(s, 600, "#3F6E5A", amp=26, phase=2.1)
    _hills(s, 700, "#4F8A5E", amp=18, phase=0.6, waves=1.4)
    _slime(s, 560, 740, 62, colour="#8AD06E")
    _slime(s, 730, 760, 48, colour="#E88AC0")
    _hero(s, 280, 840, k=1.05)
    return s


def click():
    """A tap on a slime: the finger, the burst, the slime's surprise."""
    s = Svg(W, H)
    _sky(s, "#9ED8F5", "#E8F5D0")
    _hills(s, 560, FOREST, amp=24, phase=0.9)
    for x, r in ((110, 60), (800, 66)):
        _tree(s, x, 600, r)
    _hills(s, 700, pal.highlight(FOREST, 0.2), amp=14, phase=2.0, waves=1.2)
    _slime(s, 440, 760, 150, hurt=True)
    burst = sh.star(470, 430, 170, 90, n=10)
    s.path(burst, fill=s.radial([(0, "#FFFFFF"), (0.5, "#FFE28A"), (1, "#F2A65A")]),
           stroke=pal.outline("#F2A65A"), width=pal.OUTLINE)
    sh.glow(s, 470, 430, 90, "#FFFFFF", opacity=0.9)
    # The finger comes in from the upper right, pointing at the burst.
    with s.group(transform="rotate(-35 620 260)"):
        finger = sh.round_rect(560, 120, 110, 300, 55)
        sh.shaded(s, finger, SKIN, outline=pal.OUTLINE_WARM)
        s.path(sh.round_rect(580, 140, 70, 80, 30), fill="#FFF1E4", stroke=pal.outline(SKIN),
               width=pal.OUTLINE_SMALL)
        sh.shaded(s, sh.round_rect(530, 330, 170, 200, 70), SKIN, outline=pal.OUTLINE_WARM)
    for a in range(0, 360, 60):
        x, y = 470 + 230 * math.cos(math.radians(a + 15)), 430 + 200 * math.sin(math.radians(a + 15))
        _sparkle(s, x, y, 18)
    return s


def forest():
    """Peace in the forest: sunlight through the trees and the open diary on a stump."""
    s = Svg(W, H)
    _sky(s, "#BDE6F7", "#FFF2C8")
    s.path(sh.rays(180, 120, 60, 760, 9, 8, rotation=20), fill="#FFF6C8", opacity=0.45)
    s.circle(180, 120, 80, fill=sh.shade(s, "#FFE28A", light=0.5), stroke=pal.outline(pal.GOLD),
             width=pal.OUTLINE_SMALL)
    _hills(s, 520, FOREST_DARK, amp=22, phase=1.1)
    for x, r in ((60, 90), (250, 70), (660, 80), (860, 96)):
        _tree(s, x, 600, r, colour=pal.mix(FOREST_DARK, FOREST, (x % 5) / 5))
    _hills(s, 640, FOREST, amp=18, phase=0.3, waves=1.3)
    stump = sh.round_rect(340, 640, 240, 150, 30)
    sh.shaded(s, stump, pal.WOOD)
    s.ellipse(460, 650, 120, 36, fill=sh.shade(s, "#D9A066"), stroke=pal.outline(pal.WOOD),
              width=pal.OUTLINE_SMALL)
    for flip in (-1, 1):
        page = sh.polygon([(460, 610), (460 + flip * 150, 590), (460 + flip * 160, 660),
                           (460, 676)])
        s.path(page, fill=sh.shade(s, pal.PAPER), stroke=pal.outline(pal.PAPER), width=pal.OUTLINE_SMALL)
        for i in range(3):
            y = 616 + i * 16
            s.path(Path().M(460 + flip * 24, y + 4).L(460 + flip * 130, y - 6),
                   stroke=pal.shadow(pal.PAPER, 0.4), width=4)
    s.path(Path().M(560, 560).L(600, 660), stroke=pal.outline("#E0524F"), width=10)
    s.path(Path().M(560, 560).L(600, 660), stroke="#F7D98B", width=5)
    for x, y, c in ((200, 760, "#FFFFFF"), (720, 780, "#F7A8C8"), (780, 720, "#FFE28A")):
        sh.shaded(s, sh.star(x, y, 22, 10, n=5), c, width=pal.OUTLINE_SMALL)
    for x, y in ((420, 420), (520, 360), (620, 460)):
        _sparkle(s, x, y, 12)
    return s


def exception():
    """The anomaly: a purple swirl of light glowing on the parchment map."""
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.radial([(0, "#6C4A9E"), (1, "#231A3A")]))
    sheet = sh.polygon([(90, 170), (820, 120), (850, 760), (110, 800)])
    sh.shaded(s, sheet, pal.PAPER, outline=pal.outline(pal.PAPER))
    road = Path().M(160, 700).Q(300, 520, 420, 600).Q(560, 700, 620, 460).Q(680, 300, 780, 240)
    s.path(road, stroke=pal.shadow(pal.PAPER, 0.45), width=10, opacity=0.8)
    for x, y, r in ((210, 300, 60), (700, 620, 70), (300, 520, 40)):
        sh.shaded(s, sh.blob(x, y, r, r * 0.7, n=8), FOREST, width=pal.OUTLINE_SMALL)
    sh.glow(s, 500, 440, 300, ANOMALY, opacity=0.85)
    for i in range(4):
        r = 190 - i * 40
        arc = Path().M(500 + r, 440).A(r, r * 0.8, 0, 1, 1, 500 - r * 0.4, 440 - r * 0.7)
        s.path(arc, stroke=pal.mix(ANOMALY, "#FFFFFF", 0.2 + i * 0.2), width=14 - i * 2)
    s.circle(500, 440, 46, fill=s.radial([(0, "#FFFFFF"), (0.6, "#E8C8FF"), (1, ANOMALY)]),
             stroke=pal.outline(ANOMALY), width=pal.OUTLINE_SMALL)
    for a in range(0, 360, 45):
        x, y = 500 + 300 * math.cos(math.radians(a)), 440 + 250 * math.sin(math.radians(a))
        _sparkle(s, x, y, 14, colour="#F0DCFF")
    return s


def reborn():
    """The soul reborn: a teal flame rising in rays of light over the hero's fading shape."""
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.radial([(0, "#3F7E86"), (1, "#1A2436")], cy=0.4))
    s.path(sh.rays(456, 420, 120, 640, 16, 7), fill="#B8F5DC", opacity=0.35)
    sh.glow(s, 456, 420, 320, pal.SOUL, opacity=0.8)
    flame = Path().M(456, 180).Q(560, 320, 560, 440).Q(560, 580, 456, 600) \
        .Q(352, 580, 352, 440).Q(352, 330, 420, 260).Q(430, 340, 470, 360).Q(430, 280, 456, 180).Z()
    sh.shaded(s, flame, pal.SOUL, light=0.6)
    inner = sh.blob(456, 480, 60, 80, n=10)
    s.path(inner, fill="#FFFFFF", opacity=0.8)
    for ex in (-24, 24):
        sh.eye(s, 456 + ex, 470, 14, iris="#2F8A78")
    with s.group(opacity=0.4):
        _hero(s, 456, 860, k=0.9, sword=False)
    for i in range(8):
        a = math.radians(i * 45 + 20)
        _sparkle(s, 456 + 330 * math.cos(a), 420 + 300 * math.sin(a), 12 + (i % 3) * 4,
                 colour="#D8FFF0")
    return s


def spirit():
    """A little spirit floats after the hero on the way home at dusk."""
    s = Svg(W, H)
    _sky(s, "#F2A65A", "#FDE0B8")
    s.circle(700, 520, 120, fill=sh.shade(s, "#FFD36B", light=0.5), opacity=0.9)
    _hills(s, 600, "#C27B5A", amp=30, phase=0.5)
    for x in (140, 260):
        roof = sh.polygon([(x - 70, 560), (x, 480), (x + 70, 560)])
        sh.shaded(s, roof, "#D9473F", width=pal.OUTLINE_SMALL)
        sh.shaded(s, sh.round_rect(x - 56, 556, 112, 80, 8), "#F3E3C3", width=pal.OUTLINE_SMALL)
    _hills(s, 720, "#8FBF5E", amp=16, phase=2.3, waves=1.2)
    _hero(s, 360, 860, k=1.0, sword=False)
    sh.glow(s, 640, 420, 150, "#B8F5FF", opacity=0.7)
    body = sh.blob(640, 430, 80, 90, n=12)
    sh.shaded(s, body, pal.CRYSTAL, light=0.6)
    tail = Path().M(590, 490).Q(560, 580, 620, 620).Q(610, 560, 660, 510).Z()
    sh.shaded(s, tail, pal.CRYSTAL, light=0.6, width=pal.OUTLINE_SMALL)
    for ex in (-26, 22):
        sh.eye(s, 640 + ex, 420, 18, iris="#2F6FB6", look=(-0.35, 0.1))
    s.ellipse(640, 462, 14, 8, fill="#F7A8C8")
    sh.gloss(s, 610, 380, 24, 12)
    for x, y in ((520, 320), (760, 340), (720, 520), (560, 560)):
        _sparkle(s, x, y, 14)
    return s


def ending():
    """The end of the journey: at the mouth of its lair the dragon is awake again, at dawn,
    and bows its head to the small hero standing before it."""
    s = Svg(W, H)
    _sky(s, "#F7B26A", "#FFE8B8")
    s.circle(456, 560, 190, fill=s.radial([(0, "#FFF6C8"), (0.55, "#FFD36B"), (1, "#FFD36B", 0)]))
    s.path(sh.rays(456, 560, 200, 700, 12, 7, rotation=8), fill="#FFF6C8", opacity=0.35)
    _cloud(s, 180, 170, 200, colour="#FFF1DC")
    _cloud(s, 740, 250, 170, colour="#FFF1DC")
    _hills(s, 640, pal.mix(FOREST, "#F2A65A", 0.35), amp=26, phase=1.3)
    # The lair's mouth: dark rock on both sides and across the top, the land seen through it.
    rock = "#6E4A44"
    for pts in ([(0, 0), (250, 0), (190, 180), (150, 420), (170, 700), (120, H), (0, H)],
                [(W, 0), (640, 0), (720, 200), (760, 430), (740, 700), (800, H), (W, H)]):
        sh.shaded(s, sh.smooth(pts, closed=True), rock, outline=pal.outline(rock))
    sh.shaded(s, sh.blob(456, -40, 360, 130, n=10), rock, outline=pal.outline(rock))
    for x, y, r in ((120, 300, 14), (800, 520, 12), (160, 620, 10), (770, 260, 10)):
        sh.glow(s, x, y, r * 3, "#F2A65A", opacity=0.6)
        s.circle(x, y, r, fill="#FFD36B", stroke=pal.outline("#F2A65A"), width=3)
    s.path(sh.round_rect(-20, 760, W + 40, 200, 40), fill=sh.vertical(s, "#9C6B5A", "#6E4A44"),
           stroke=pal.outline(rock), width=pal.OUTLINE_SMALL)
    _dragon(s, 560, 480, k=0.9)
    _hero(s, 230, 860, k=0.85)
    for x, y in ((330, 250), (600, 170), (420, 700), (680, 720)):
        _sparkle(s, x, y, 14)
    return s


def build(out):
    out.own("sprites/Story")
    for name, picture in (("story_intro", intro), ("story_intro2", intro2), ("story_click", click),
                          ("story_forest", forest), ("story_exception", exception),
                          ("story_reborn", reborn), ("story_spirit", spirit),
                          ("story_ending", ending)):
        out.svg(P + name, picture())
