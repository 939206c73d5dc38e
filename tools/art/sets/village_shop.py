"""The village shop's banner: five interiors (the weapon smithy, the armourer, the jeweller, the
scroll library and the spirit grove), each with its keeper behind the counter on the left, and
the chat bubble the keeper speaks in.

An interior is 1056 x 280, the banner's size over the shop window. The keeper's head sits near
(250, 108); the bubble (520 x 150, its tail on the left) is placed right of it by the game, so
the middle of the upper wall stays calm and the busy props stand at the far right or beneath.
"""
import math

from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path

W, H = 1056, 280
COUNTER_TOP = 214
KEEPER_X = 250
SKIN = "#FFD5B0"


# ---- shared pieces ----

def frame(s):
    """The banner's wooden rim, so the picture sits in the shop window like a sign."""
    s.path(sh.round_rect(3, 3, W - 6, H - 6, 22), stroke=pal.WOOD_SHADOW, width=6)
    s.path(sh.round_rect(8, 8, W - 16, H - 16, 18), stroke=pal.highlight(pal.WOOD, 0.3), width=2,
           opacity=0.6)


def wall(s, top, bottom, base):
    s.path(sh.round_rect(0, 0, W, H, 24), fill=sh.vertical(s, top, bottom))
    # A soft light from the upper left over the whole room.
    s.path(sh.round_rect(0, 0, W, H, 24),
           fill=s.radial([(0, "#FFF6D8", 0.45), (1, "#FFF6D8", 0)], cx=0.12, cy=0.05, r=0.9))
    s.rect(0, COUNTER_TOP - 26, W, 8, fill=pal.shadow(base, 0.2), opacity=0.35)


def counter(s, wood=pal.WOOD):
    top = Path().M(0, COUNTER_TOP).L(W, COUNTER_TOP).L(W, COUNTER_TOP + 18).L(0, COUNTER_TOP + 18).Z()
    front = Path().M(0, COUNTER_TOP + 18).L(W, COUNTER_TOP + 18).L(W, H - 18).Q(W, H, W - 24, H) \
        .L(24, H).Q(0, H, 0, H - 18).Z()
    s.path(front, fill=sh.vertical(s, pal.shadow(wood, 0.1), pal.shadow(wood, 0.35)))
    for x in range(60, W, 150):
        s.path(Path().M(x, COUNTER_TOP + 26).L(x, H - 8), stroke=pal.shadow(wood, 0.45), width=3,
               opacity=0.6)
    s.path(top, fill=sh.vertical(s, pal.highlight(wood, 0.35), wood), stroke=pal.outline(wood),
           width=pal.OUTLINE_SMALL)


def keeper(s, outfit, hair, hat=None, beard=None, extra=None, skin=SKIN, hair_style="round"):
    """A big-headed shopkeeper leaning on the counter: torso, arms on the counter, head."""
    x, head_y, r = KEEPER_X, 108, 56
    # Torso behind the counter.
    torso = sh.smooth([(x - 70, COUNTER_TOP + 4), (x - 64, 190), (x - 40, 166), (x, 160),
                       (x + 40, 166), (x + 64, 190), (x + 70, COUNTER_TOP + 4)])
    sh.shaded(s, torso, outfit)
    if extra:
        extra(s, x)
    # Hair behind the head.
    if hair_style == "long":
        sh.shaded(s, sh.smooth([(x - r - 6, head_y - 10), (x - r * 0.6, head_y - r - 4),
                                (x + r * 0.6, head_y - r - 4), (x + r + 6, head_y - 10),
                                (x + r + 12, head_y + 60), (x + 30, head_y + 74),
                                (x - 30, head_y + 74), (x - r - 12, head_y + 60)]), hair)
    # Head.
    s.circle(x, head_y, r, fill=sh.shade(s, skin), stroke=pal.outline(skin), width=pal.OUTLINE)
    s.ellipse(x - 30, head_y + 20, 11, 7, fill="#FF9A8A", opacity=0.5)
    s.ellipse(x + 30, head_y + 20, 11, 7, fill="#FF9A8A", opacity=0.5)
    sh.eye(s, x - 20, head_y + 2, 12, look=(0.35, 0.05))
    sh.eye(s, x + 20, head_y + 2, 12, look=(0.35, 0.05))
    if beard:
        # A beard round the jaw that leaves the mouth showing.
        sh.shaded(s, sh.smooth([(x - r + 6, head_y + 20), (x - 26, head_y + 42), (x, head_y + 46),
                                (x + 26, head_y + 42), (x + r - 6, head_y + 20),
                                (x + r - 12, head_y + 52), (x + 18, head_y + 80), (x - 18, head_y + 80),
                                (x - r + 12, head_y + 52)]), beard, width=pal.OUTLINE_SMALL)
        s.path(Path().M(x - 12, head_y + 30).Q(x, head_y + 40, x + 12, head_y + 30),
               stroke="#7A3A2A", width=4)
    else:
        s.path(Path().M(x - 14, head_y + 28).Q(x, head_y + 40, x + 14, head_y + 28),
               stroke="#7A3A2A", width=4)
    # Hair on top.
    if hair_style in ("round", "long"):
        sh.shaded(s, sh.smooth([(x - r - 2, head_y - 2), (x - r * 0.8, head_y - r * 0.8),
                                (x, head_y - r - 10), (x + r * 0.8, head_y - r * 0.8),
                                (x + r + 2, head_y - 2), (x + r * 0.6, head_y - r * 0.42),
                                (x, head_y - r * 0.55), (x - r * 0.6, head_y - r * 0.42)]), hair)
        sh.gloss(s, x - 22, head_y - r * 0.78, 16, 5, opacity=0.45)
    elif hair_style == "tuft":
        for dx in (-30, 30):
            sh.shaded(s, sh.blob(x + dx * 1.6, head_y - 8, 16, 22, n=8), hair,
                      width=pal.OUTLINE_SMALL)
    if hat:
        hat(s, x, head_y, r)
    # Hands on the counter.
    for dx in (-56, 56):
        sh.shaded(s, sh.blob(x + dx, COUNTER_TOP + 4, 20, 15, n=8), skin, width=pal.OUTLINE_SMALL)


def shelf(s, x, y, w, wood=pal.WOOD):
    s.path(sh.round_rect(x, y, w, 14, 4), fill=sh.vertical(s, pal.highlight(wood, 0.25), wood),
           stroke=pal.outline(wood), width=pal.OUTLINE_SMALL)


def window(s, x, y, w, h, sky_top, sky_bottom, frame_colour=pal.WOOD):
    s.path(sh.round_rect(x, y, w, h, w / 2), fill=sh.vertical(s, sky_top, sky_bottom),
           stroke=pal.outline(frame_colour), width=pal.OUTLINE)
    s.path(Path().M(x + w / 2, y + 4).L(x + w / 2, y + h - 4), stroke=frame_colour, width=6)
    s.path(Path().M(x + 4, y + h * 0.55).L(x + w - 4, y + h * 0.55), stroke=frame_colour, width=6)
    sh.gloss(s, x + w * 0.28, y + h * 0.3, w * 0.12, h * 0.08, opacity=0.5)


# ---- props ----

def sword(s, x, y, length, angle, blade="#DCE6F0", grip="#7A4A2E"):
    with s.group(transform=f"translate({x} {y}) rotate({angle})"):
        blade_d = Path().M(-7, 0).L(-7, -length).L(0, -length - 16).L(7, -length).L(7, 0).Z()
        sh.shaded(s, blade_d, blade, width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)
        s.path(Path().M(0, -6).L(0, -length + 4), stroke="#FFFFFF", width=2.5, opacity=0.8)
        s.path(sh.round_rect(-22, -2, 44, 10, 4), fill=pal.GOLD, stroke=pal.outline(pal.GOLD),
               width=pal.OUTLINE_SMALL)
        s.path(sh.round_rect(-5, 8, 10, 28, 3), fill=grip, stroke=pal.outline(grip), width=3)
        s.circle(0, 40, 7, fill=pal.GOLD, stroke=pal.outline(pal.GOLD), width=3)


def axe(s, x, y, angle):
    with s.group(transform=f"translate({x} {y}) rotate({angle})"):
        s.path(sh.round_rect(-5, -90, 10, 110, 4), fill="#8A5A3B", stroke=pal.outline("#8A5A3B"),
               width=3)
        head = Path().M(4, -86).Q(44, -100, 46, -62).Q(40, -48, 4, -54).Z()
        sh.shaded(s, head, "#C9D4E0", width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)


def anvil(s, x, y):
    body = Path().M(x - 70, y - 40).L(x + 50, y - 40).Q(x + 86, y - 38, x + 90, y - 26) \
        .L(x + 40, y - 22).L(x + 28, y).L(x - 40, y).L(x - 50, y - 22).L(x - 70, y - 26).Z()
    sh.shaded(s, body, "#6E7A8A", outline=pal.OUTLINE_COOL)
    sh.gloss(s, x - 30, y - 34, 24, 4, opacity=0.5, rotation=0)


def forge(s, x):
    # A stone hearth at the far right with its fire.
    hearth = sh.round_rect(x, 70, 150, COUNTER_TOP - 70, 30)
    sh.shaded(s, hearth, "#9C8478")
    for row, yy in enumerate(range(86, COUNTER_TOP - 20, 34)):
        for xx in range(x + 10 + (row % 2) * 20, x + 140, 40):
            s.path(sh.round_rect(xx, yy, 32, 24, 7), fill=pal.lighten("#9C8478", 0.12),
                   stroke=pal.outline("#9C8478"), width=2, opacity=0.8)
    mouth = sh.round_rect(x + 28, 120, 94, COUNTER_TOP - 126, 40)
    s.path(mouth, fill="#3A2431")
    sh.glow(s, x + 75, COUNTER_TOP - 30, 70, "#FF9A2E", 0.8)
    flame = sh.smooth([(x + 44, COUNTER_TOP - 10), (x + 56, COUNTER_TOP - 56), (x + 70, COUNTER_TOP - 40),
                       (x + 78, COUNTER_TOP - 78), (x + 92, COUNTER_TOP - 44), (x + 104, COUNTER_TOP - 58),
                       (x + 108, COUNTER_TOP - 10)])
    sh.shaded(s, flame, "#FF8A2E", width=pal.OUTLINE_SMALL, outline="#7A2A1A", light=0.7)
    s.path(sh.smooth([(x + 64, COUNTER_TOP - 10), (x + 72, COUNTER_TOP - 38), (x + 80, COUNTER_TOP - 28),
                      (x + 90, COUNTER_TOP - 10)]), fill="#FFE27A")


def shield(s, x, y, size, base, emblem):
    d = Path().M(x - size, y - size).Q(x, y - size * 1.2, x + size, y - size) \
        .L(x + size * 0.9, y + size * 0.2).Q(x + size * 0.5, y + size * 1.0, x, y + size * 1.3) \
        .Q(x - size * 0.5, y + size * 1.0, x - size * 0.9, y + size * 0.2).Z()
    sh.shaded(s, d, base)
    inner = Path().M(x - size * 0.7, y - size * 0.75).Q(x, y - size * 0.9, x + size * 0.7, y - size * 0.75) \
        .L(x + size * 0.62, y + size * 0.15).Q(x + size * 0.35, y + size * 0.75, x, y + size * 1.0) \
        .Q(x - size * 0.35, y + size * 0.75, x - size * 0.62, y + size * 0.15).Z()
    s.path(inner, stroke=pal.GOLD, width=4)
    s.path(sh.star(x, y, size * 0.42, size * 0.18), fill=emblem, stroke=pal.outline(emblem), width=3)


def armour_stand(s, x):
    s.path(sh.round_rect(x - 6, 120, 12, COUNTER_TOP - 120, 4), fill=pal.WOOD_SHADOW)
    plate = sh.smooth([(x - 58, 110), (x - 30, 92), (x, 98), (x + 30, 92), (x + 58, 110),
                       (x + 48, 170), (x, 196), (x - 48, 170)])
    sh.shaded(s, plate, "#C9D4E0", outline=pal.OUTLINE_COOL)
    s.path(Path().M(x, 104).L(x, 186), stroke=pal.shadow("#C9D4E0", 0.3), width=4)
    helm = sh.smooth([(x - 34, 82), (x - 36, 48), (x, 28), (x + 36, 48), (x + 34, 82), (x, 88)])
    sh.shaded(s, helm, "#C9D4E0", outline=pal.OUTLINE_COOL)
    s.path(sh.round_rect(x - 24, 56, 48, 10, 4), fill="#22304A")
    s.path(Path().M(x, 28).Q(x + 24, 6, x + 40, 18), stroke=pal.DANGER, width=10)


def gem(s, x, y, r, colour):
    d = sh.polygon([(x, y - r), (x + r * 0.9, y - r * 0.3), (x + r * 0.6, y + r * 0.8),
                    (x - r * 0.6, y + r * 0.8), (x - r * 0.9, y - r * 0.3)])
    sh.shaded(s, d, colour, width=pal.OUTLINE_SMALL, light=0.6)
    s.path(Path().M(x - r * 0.9, y - r * 0.3).L(x + r * 0.9, y - r * 0.3), stroke="#FFFFFF",
           width=2, opacity=0.6)
    sh.gloss(s, x - r * 0.3, y - r * 0.45, r * 0.25, r * 0.1, opacity=0.8)


def ring_prop(s, x, y, colour):
    s.circle(x, y, 16, stroke=pal.outline(pal.GOLD), width=10)
    s.circle(x, y, 16, stroke=pal.GOLD, width=6)
    gem(s, x, y - 20, 10, colour)


def necklace(s, x, y):
    s.path(Path().M(x - 50, y - 50).Q(x, y + 40, x + 50, y - 50), stroke=pal.outline(pal.GOLD), width=8)
    s.path(Path().M(x - 50, y - 50).Q(x, y + 40, x + 50, y - 50), stroke=pal.GOLD, width=4)
    gem(s, x, y + 2, 16, "#E0524F")


def scroll_roll(s, x, y, length, paper="#F3E3C3", tie=pal.DANGER, angle=0):
    with s.group(transform=f"translate({x} {y}) rotate({angle})"):
        s.path(sh.round_rect(-length / 2, -13, length, 26, 12), fill=sh.shade(s, paper),
               stroke=pal.outline("#C9A36A"), width=pal.OUTLINE_SMALL)
        s.ellipse(length / 2, 0, 7, 13, fill="#C9A36A", stroke=pal.outline("#C9A36A"), width=3)
        s.path(Path().M(-4, -13).L(-4, 13), stroke=tie, width=6)


def candle(s, x, y):
    sh.glow(s, x, y - 48, 46, "#FFD36A", 0.6)
    s.path(sh.round_rect(x - 10, y - 40, 20, 40, 5), fill=sh.shade(s, "#FFF3DA"),
           stroke=pal.outline("#E8C48A"), width=3)
    sh.shaded(s, sh.smooth([(x, y - 70), (x + 8, y - 52), (x, y - 42), (x - 8, y - 52)]), "#FFB03A",
              width=2, outline="#7A3A1A")


def wisp(s, x, y, r, colour):
    sh.glow(s, x, y, r * 2.6, colour, 0.7)
    s.circle(x, y, r, fill=sh.shade(s, pal.lighten(colour, 0.4), light=0.7, dark=0.05),
             stroke=pal.outline(colour), width=3)
    s.circle(x - r * 0.3, y - r * 0.2, r * 0.18, fill="#2A3A3A")
    s.circle(x + r * 0.3, y - r * 0.2, r * 0.18, fill="#2A3A3A")


def tree(s, x, trunk, leaves, height):
    s.path(Path().M(x - 18, COUNTER_TOP).Q(x - 10, COUNTER_TOP - height * 0.5, x - 12, COUNTER_TOP - height)
           .L(x + 12, COUNTER_TOP - height).Q(x + 10, COUNTER_TOP - height * 0.5, x + 18, COUNTER_TOP).Z(),
           fill=sh.vertical(s, pal.highlight(trunk, 0.2), trunk), stroke=pal.outline(trunk), width=4)
    for dx, dy, r in ((-44, -height - 4, 48), (40, -height, 52), (0, -height - 36, 58)):
        sh.shaded(s, sh.blob(x + dx, COUNTER_TOP + dy, r, r * 0.85, n=9,
                             wobble=lambda i: 1 + 0.06 * math.sin(i * 2.3)), leaves)


def mushroom(s, x, y, cap):
    s.path(sh.round_rect(x - 7, y - 22, 14, 22, 5), fill="#FFF3DA", stroke=pal.outline("#E8C48A"), width=3)
    sh.shaded(s, Path().M(x - 24, y - 18).Q(x, y - 54, x + 24, y - 18).Z(), cap, width=pal.OUTLINE_SMALL)
    s.circle(x - 8, y - 30, 4, fill="#FFFFFF")
    s.circle(x + 8, y - 26, 3, fill="#FFFFFF")


# ---- the five interiors ----

def weapon():
    s = Svg(W, H)
    wall(s, "#C98E6A", "#9C6A50", "#9C6A50")
    window(s, 40, 40, 110, 140, "#FFD3A8", "#FFF0D6")
    # The sword rack at the right, beside the forge.
    s.path(sh.round_rect(716, 28, 160, 16, 5), fill=pal.WOOD_SHADOW)
    for i, a in enumerate((-8, 0, 8)):
        sword(s, 752 + i * 44, 180, 118, a)
    forge(s, 890)
    counter(s)
    keeper(s, "#8A5A3B", "#6E3A22", beard="#8A4A2A",
           hat=lambda s, x, y, r: sh.shaded(
               s, Path().M(x - r - 2, y - 14).Q(x, y - r - 36, x + r + 2, y - 14).Q(x, y - 30, x - r - 2, y - 14).Z(),
               pal.DANGER),
           extra=lambda s, x: s.path(sh.round_rect(x - 40, 178, 80, 40, 10), fill="#5B3A29", opacity=0.9))
    anvil(s, 520, COUNTER_TOP + 2)
    axe(s, 640, COUNTER_TOP, 22)
    frame(s)
    return s


def armor():
    s = Svg(W, H)
    wall(s, "#9FB3C8", "#6F86A0", "#6F86A0")
    # Stone blocks.
    for row, y in enumerate(range(14, COUNTER_TOP - 30, 46)):
        for x in range((row % 2) * 60, W, 120):
            s.path(sh.round_rect(x + 4, y, 112, 40, 8), stroke=pal.shadow("#6F86A0", 0.2), width=3,
                   opacity=0.35)
    shield(s, 70, 96, 44, "#3E8EDE", pal.GOLD)
    shield(s, 790, 92, 40, pal.DANGER, "#FFFFFF")
    shield(s, 880, 150, 34, pal.CONFIRM, pal.GOLD)
    armour_stand(s, 980)
    counter(s, "#7A5A48")
    keeper(s, "#4F6C8C", "#B5B5C0", hair_style="tuft",
           hat=lambda s, x, y, r: (
               sh.shaded(s, Path().M(x - r - 4, y - 6).Q(x - r, y - r - 16, x, y - r - 18)
                         .Q(x + r, y - r - 16, x + r + 4, y - 6).Z(), "#C9D4E0", outline=pal.OUTLINE_COOL),
               s.path(Path().M(x - r, y - 10).L(x + r, y - 10), stroke="#8A9AB0", width=5)),
           beard="#C9C9D0")
    shield(s, 560, COUNTER_TOP - 6, 30, "#C9D4E0", pal.DANGER)
    frame(s)
    return s


def accessory():
    s = Svg(W, H)
    wall(s, "#8E6AB8", "#5E4288", "#5E4288")
    # Velvet drapes and a lamp's glow.
    for x in (0, W - 120):
        s.path(Path().M(x, 0).L(x + 120, 0).Q(x + 70, 110, x + 100, COUNTER_TOP - 20).L(x + 20, COUNTER_TOP - 20)
               .Q(x + 50, 110, x, 0).Z(), fill=sh.vertical(s, "#C0485A", "#8A2E44"), opacity=0.9)
    sh.glow(s, 560, 0, 220, "#FFE9A8", 0.45)
    # The display case at the right with rings and a necklace.
    case = sh.round_rect(744, 96, 180, 110, 14)
    s.path(case, fill="#2A1E3A", stroke=pal.GOLD, width=5)
    s.path(case, fill="#FFFFFF", opacity=0.12)
    ring_prop(s, 780, 172, pal.CRYSTAL)
    necklace(s, 844, 150)
    ring_prop(s, 900, 172, pal.CONFIRM)
    counter(s, "#6A3E5A")
    keeper(s, "#7B4CC0", "#F3F3F3",
           extra=lambda s, x: s.path(Path().M(x - 26, 170).L(x, 204).L(x + 26, 170), stroke=pal.GOLD,
                                    width=5),
           hat=lambda s, x, y, r: (s.circle(x + 20, y + 2, 18, stroke=pal.GOLD, width=5),
                                   s.path(Path().M(x + 36, y + 10).Q(x + 52, y + 40, x + 44, y + 70),
                                          stroke=pal.GOLD, width=3)))
    for x, c in ((470, "#6FD3F7"), (520, pal.DANGER), (565, pal.CONFIRM), (610, pal.GOLD)):
        gem(s, x, COUNTER_TOP - 12, 16, c)
    frame(s)
    return s


def scroll():
    s = Svg(W, H)
    wall(s, "#B99A72", "#8A6C4C", "#8A6C4C")
    # Shelves of scrolls at both ends.
    for x0, x1 in ((20, 150), (720, 1036)):
        for y in (70, 130, 190):
            shelf(s, x0, y, x1 - x0, "#6E4A30")
            for i, x in enumerate(range(x0 + 30, x1 - 20, 52)):
                colour = ("#F3E3C3", "#E8D6A8", "#F6EAD0")[i % 3]
                tie = (pal.DANGER, "#3E8EDE", pal.CONFIRM)[(i + y // 60) % 3]
                scroll_roll(s, x, y - 14, 40, colour, tie, angle=-8 + (i % 3) * 8)
    counter(s, "#7A5238")
    keeper(s, "#4E8A5A", "#9A9A9A", beard="#E8E8E8",
           hat=lambda s, x, y, r: (
               s.circle(x - 20, y + 2, 17, stroke="#5B3A29", width=4),
               s.circle(x + 20, y + 2, 17, stroke="#5B3A29", width=4),
               sh.shaded(s, Path().M(x - r - 16, y - 18).Q(x - 10, y - r - 10, x + 18, y - r - 46)
                         .Q(x + 20, y - r - 10, x + r + 16, y - 18).Q(x, y - 28, x - r - 16, y - 18).Z(),
                         "#3E6ED0")))
    scroll_roll(s, 520, COUNTER_TOP - 10, 140, angle=0)
    candle(s, 640, COUNTER_TOP)
    frame(s)
    return s


def spirit():
    s = Svg(W, H)
    wall(s, "#8FE3C8", "#3E9E88", "#3E9E88")
    # A grove rather than a room: trees, a path of light and wisps.
    tree(s, 70, "#7A5A3A", "#4FA35C", 150)
    tree(s, 930, "#7A5A3A", "#3E8E5C", 170)
    tree(s, 1030, "#6A4A30", "#4FA35C", 130)
    for x, y, r, c in ((160, 60, 10, pal.SOUL), (800, 70, 12, "#B48CF2"), (870, 170, 9, pal.CRYSTAL),
                       (980, 40, 8, pal.SOUL)):
        wisp(s, x, y, r, c)
    counter(s, "#6A7A48")
    keeper(s, "#3FC2A5", "#6DBB4A", hair_style="long", skin="#FFE2C8",
           hat=lambda s, x, y, r: [sh.shaded(s, sh.blob(x + dx, y - r + 4, 20, 12, n=7, start=a), "#8BC34A",
                                              width=pal.OUTLINE_SMALL)
                                    for dx, a in ((-30, 0.3), (0, 0.0), (30, -0.3))])
    mushroom(s, 520, COUNTER_TOP + 2, pal.DANGER)
    mushroom(s, 560, COUNTER_TOP + 2, "#B48CF2")
    wisp(s, 640, COUNTER_TOP - 30, 16, pal.SOUL)
    frame(s)
    return s


def bubble():
    """The chat bubble: paper with a wooden outline, its tail pointing left at the keeper."""
    s = Svg(520, 150)
    body = Path().M(58, 8).L(496, 8).Q(512, 8, 512, 24).L(512, 126).Q(512, 142, 496, 142) \
        .L(58, 142).Q(42, 142, 42, 126).L(42, 96).L(8, 84).L(42, 62).L(42, 24).Q(42, 8, 58, 8).Z()
    s.path(body, fill=sh.vertical(s, "#FFFBF0", pal.PAPER), stroke=pal.WOOD_SHADOW, width=pal.OUTLINE_SMALL)
    sh.gloss(s, 110, 24, 50, 5, opacity=0.6, rotation=0)
    return s


def build(out):
    out.own("sprites/UI/Village/Shop")
    out.svg("UI/Village/Shop/Weapon", weapon())
    out.svg("UI/Village/Shop/Armor", armor())
    out.svg("UI/Village/Shop/Accessory", accessory())
    out.svg("UI/Village/Shop/Scroll", scroll())
    out.svg("UI/Village/Shop/Spirit", spirit())
    out.svg("UI/Village/Shop/Bubble", bubble())
