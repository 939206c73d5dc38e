"""Pictures of the effects kit (tap slashes, level-up sparks and glow, bullet hits and
explosions in four types, the rebirth burst, learn and talent particles) and the looks of the
twelve floating battle texts (colours, outlines, sizes and their pop, rise and fade clips).
"""
import math

from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path

# The four effect types of a bullet's hit (drawn 0..3): fire, frost, poison, arcane.
TYPES = [("#FF8A3D", "#FFE08A"), ("#6FD3F7", "#E8FAFF"), ("#8BD45A", "#EFFFC8"),
         ("#B48CF2", "#F3E8FF")]


def slash(i):
    s = Svg(256, 256)
    a0, a1, r = [(-150, -20, 100), (-60, 80, 96), (160, 300, 104)][i]
    cx, cy = 128, 128

    def pt(a, rr):
        return cx + math.cos(math.radians(a)) * rr, cy + math.sin(math.radians(a)) * rr
    outer = [pt(a0 + (a1 - a0) * t / 8, r) for t in range(9)]
    inner = [pt(a0 + (a1 - a0) * t / 8, r - 34 * math.sin(math.pi * t / 8)) for t in range(8, -1, -1)]
    p = Path().M(*outer[0])
    for x, y in outer[1:] + inner[1:]:
        p.L(x, y)
    p.Z()
    s.path(p, fill=s.linear([(0, "#FFFFFF", 0), (0.5, "#E8FAFF"), (1, "#FFFFFF", 0.2)],
                            x1=0, y1=0, x2=1, y2=1),
           stroke="#6FD3F7", width=4)
    return s


def spark(colour, core, n=4, size=96):
    s = Svg(size, size)
    c = size / 2
    sh.glow(s, c, c, c, colour, 0.6)
    s.path(sh.star(c, c, c * 0.85, c * 0.18, n), fill=core)
    s.circle(c, c, c * 0.14, fill="#FFFFFF")
    return s


def glow_ring(colour, size=256):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c, fill=s.radial([(0, colour, 0), (0.6, colour, 0.15), (0.82, colour, 0.7),
                                     (1, colour, 0)]))
    return s


def hit(colour, core):
    s = Svg(128, 128)
    sh.glow(s, 64, 64, 60, colour, 0.7)
    s.path(sh.rays(64, 64, 16, 60, 8, 22, rotation=10), fill=core, stroke=colour, width=3)
    s.circle(64, 64, 16, fill="#FFFFFF")
    return s


def explosion(colour, core):
    """A cartoon blast: smoke puffs round the rim, a spiky fireball in the type's colour, a
    hot core, and sparks flying out (light from the upper left as everywhere)."""
    s = Svg(192, 192)
    c = 96
    smoke = pal.mix(colour, "#6A6A7A", 0.55)
    puffs = "".join(str(sh.blob(c + math.cos(math.radians(a)) * 54, c + math.sin(math.radians(a)) * 50,
                                22 + 6 * (i % 2), 20 + 6 * (i % 2), n=8))
                    for i, a in enumerate(range(15, 375, 45)))
    s.path(puffs, fill=pal.outline(smoke), stroke=pal.outline(smoke), width=2 * pal.OUTLINE_SMALL)
    s.path(puffs, fill=sh.shade(s, smoke, light=0.35))
    # The fireball: a star with uneven points.
    pts = []
    for i in range(20):
        a = math.radians(-90 + 18 * i)
        r = (70 if i % 2 == 0 else 42) * (1 + 0.12 * ((i * 7) % 3 - 1))
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    s.path(sh.smooth(pts, tension=0.5), fill=sh.shade(s, colour, light=0.55, dark=0.2),
           stroke=pal.outline(colour), width=pal.OUTLINE_SMALL)
    inner = [(c - 6 + (x - c) * 0.55, c - 6 + (y - c) * 0.55) for x, y in pts]
    s.path(sh.smooth(inner, tension=0.5), fill=core)
    s.circle(c - 10, c - 10, 16, fill="#FFFFFF", opacity=0.85)
    for i, a in enumerate(range(-60, 300, 72)):
        x = c + math.cos(math.radians(a)) * 84
        y = c + math.sin(math.radians(a)) * 84
        s.path(sh.star(x, y, 9, 3.5, 4, rotation=a), fill=core, stroke=pal.outline(colour), width=2)
    return s


def burst():
    s = Svg(384, 384)
    sh.glow(s, 192, 192, 190, "#FFF3B0", 0.8)
    s.path(sh.rays(192, 192, 40, 186, 16, 9), fill="#FFFFFF", opacity=0.85)
    s.path(sh.rays(192, 192, 30, 130, 16, 7, rotation=11.25), fill=pal.GOLD, opacity=0.85)
    s.circle(192, 192, 44, fill="#FFFFFF")
    return s


def leaf(colour):
    s = Svg(64, 64)
    sh.glow(s, 32, 32, 30, colour, 0.5)
    sh.shaded(s, Path().M(12, 48).Q(14, 14, 52, 12).Q(50, 48, 12, 48).Z(), colour, width=3)
    s.path(Path().M(14, 46).Q(30, 32, 48, 16), stroke="#FFFFFF", width=2.5, opacity=0.8)
    return s


def pop_rise_fade(length, rise, pop=1.3, pop_time=0.1, hold=0.55):
    """The floating text's clip: pops from `pop` to 1 in pop_time, rises, fades at the end."""
    return {"name": "Show", "length": length, "loop": False, "curves": [
        {"path": "", "property": "ScaleX", "keys": [[0, pop], [pop_time, 1], [length, 1]]},
        {"path": "", "property": "ScaleY", "keys": [[0, pop], [pop_time, 1], [length, 1]]},
        {"path": "Inner", "property": "PositionY", "keys": [[0, 0], [length, rise]]},
        {"path": "", "property": "ColorA", "keys": [[0, 1], [length * hold, 1], [length, 0]]}]}


def text_styles():
    # size: font pixels at the canvas scale; colours "#RRGGBB"; outline: its colour and width.
    def style(colour, size, outline=None, bold=True, clip=None, burst=None):
        d = {"color": colour, "size": size, "bold": bold,
             "outline": {"color": outline or pal.outline(colour), "width": 4 if size >= 44 else 3},
             "clip": clip or pop_rise_fade(0.9, 90)}
        if burst:
            d["burst"] = burst
        return d
    return {
        "DamageNumber": style("#FFFFFF", 52, outline="#3A2431"),
        "CriticalDamage": style("#FF6A3D", 72, outline="#3A1A1E",
                                clip=pop_rise_fade(1.1, 110, pop=1.6, pop_time=0.12),
                                burst="Effects/Crit/Burst"),
        "RestoreNumber": style(pal.CONFIRM, 52),
        "Miss": style("#C9D4E0", 46, outline=pal.OUTLINE_COOL, clip=pop_rise_fade(0.8, 70)),
        "MissMini": style("#C9D4E0", 34, outline=pal.OUTLINE_COOL, clip=pop_rise_fade(0.6, 50)),
        "Gold": style(pal.GOLD, 44, clip=pop_rise_fade(1.0, 100)),
        "LevelUp": style("#FFE066", 64, clip=pop_rise_fade(1.4, 120, pop=1.5, pop_time=0.15)),
        "Soul": style(pal.SOUL, 48, clip=pop_rise_fade(1.4, 100)),
        "AtkCrtMini": style("#FF8A3D", 44, clip=pop_rise_fade(0.7, 70, pop=1.5)),
        "AtkMini": style("#FFD9B0", 34, clip=pop_rise_fade(0.6, 60)),
        "MagCrtMini": style("#B48CF2", 44, clip=pop_rise_fade(0.7, 70, pop=1.5)),
        "MagMini": style("#D9CCFF", 34, clip=pop_rise_fade(0.6, 60)),
    }


CLEAR = "#FFFFFF00"
PPU = 568.42  # the battle art's pixels per unit (1080 / 1.9)


def picture_look(name, variants, hold, grow, start_color=None, prewarm=0):
    """One picture per type, held, grown from grow[0] to grow[1] and faded out."""
    look = {"name": name, "variants": [[v] for v in variants], "fps": 30, "hold": hold,
            "bodyStartScale": grow[0], "bodyEndScale": grow[1], "bodyEndColor": CLEAR,
            "pixelsPerUnit": PPU}
    if start_color:
        look["bodyStartColor"] = start_color
    if prewarm:
        look["prewarm"] = prewarm
    return look


def particle_burst(sprite, count, lifetime, speed, gravity, scale, angles=None):
    """Particles thrown from the point, fading out and shrinking over their life."""
    look = {"particleCount": count, "particleSprite": sprite, "lifetime": lifetime,
            "speedMin": speed[0], "speedMax": speed[1], "gravity": gravity,
            "endColor": CLEAR, "startScale": scale[0], "endScale": scale[1],
            "pixelsPerUnit": PPU}
    if angles:
        look["angleMin"], look["angleMax"] = angles
    return look


def effect_looks():
    """The effects kit's looks over the pictures above (EffectDef::FromJson reads them): the
    tap slashes, the bullet hits ("Box") and explosions by type, the level-up sparks and glow
    ("Consume"), rebirth, learning and talent bursts. Speeds and gravity are world units at
    the battle's pixels per unit; the caller's scale (the stage scale) multiplies them."""
    types = range(len(TYPES))
    return [
        picture_look("Slash", [f"Effects/Slash/{i}" for i in range(3)], 0.18, (0.8, 1.15),
                     prewarm=3),
        picture_look("Box", [f"Effects/Hit/{i}" for i in types], 0.22, (0.6, 1.2), prewarm=2),
        picture_look("Explosion", [f"Effects/Explosion/{i}" for i in types], 0.35, (0.5, 1.5),
                     prewarm=2),
        {"name": "Sparks", **particle_burst("Effects/LevelUp/Spark", 14, 0.9, (0.25, 0.55), 0.45,
                                   (0.9, 0.3), angles=(20, 160))},
        picture_look("Consume", ["Effects/LevelUp/Glow"], 0.7, (0.4, 1.6),
                     start_color="#FFFFFFE0"),
        {**picture_look("Rebirth", ["Effects/Rebirth/Burst"], 1.0, (0.3, 2.2)),
         **particle_burst("Effects/Talent/Particle", 18, 1.1, (0.3, 0.7), 0, (1, 0.4))},
        {"name": "Learn", **particle_burst("Effects/Learn/Particle", 12, 0.7, (0.15, 0.4), -0.2,
                                  (1, 0.5), angles=(45, 135))},
        {"name": "Talent", **particle_burst("Effects/Talent/Particle", 12, 0.8, (0.2, 0.45), 0.3,
                                   (1, 0.3))},
    ]


def build(out):
    out.own("sprites/Effects")
    for i in range(3):
        out.svg(f"Effects/Slash/{i}", slash(i))
    out.svg("Effects/LevelUp/Spark", spark(pal.GOLD, "#FFF3B0"))
    out.svg("Effects/LevelUp/Glow", glow_ring("#FFE066"))
    for i, (colour, core) in enumerate(TYPES):
        out.svg(f"Effects/Hit/{i}", hit(colour, core))
        out.svg(f"Effects/Explosion/{i}", explosion(colour, core))
    out.svg("Effects/Rebirth/Burst", burst())
    out.svg("Effects/Learn/Particle", spark(pal.MAGIC, "#E8E0FF", n=4, size=64))
    out.svg("Effects/Talent/Particle", leaf(pal.SOUL_KIND))
    crit = Svg(160, 160)
    crit.path(sh.rays(80, 80, 30, 78, 10, 18), fill="#FFB04A", stroke="#C0392B", width=3)
    out.svg("Effects/Crit/Burst", crit)
    out.json("art/bubble_text", {
        # Each style's text sits at child "Inner" of the bubble; the clip pops the bubble,
        # raises the text and fades it (colour curves act on the whole bubble).
        "styles": text_styles()})
    out.json("art/effects", {"looks": effect_looks()})
