"""The hero: a big-headed young swordsman with a cape, six clips, and his two bullets."""
from artkit import palette as pal, shapes as sh, motion
from artkit.rig import Creature
from artkit.svg import Svg, Path

from sets._creatures import humanoid

SKIN = "#FFD5B0"
HAIR = "#E0823A"
TUNIC = "#3E8EDE"
CAPE = "#E0524F"
STEEL = "#DCE6F0"


def sword(s):
    with s.group(transform="rotate(48 35 -55)"):
        _sword(s)


def _sword(s):
    # Held in the front hand (34, -55), the blade tilted forward, away from the face.
    blade = Path().M(30, -72).L(30, -168).L(35, -182).L(40, -168).L(40, -72).Z()
    sh.shaded(s, blade, STEEL, width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)
    s.path(Path().M(35, -80).L(35, -166), stroke="#FFFFFF", width=2.5, opacity=0.8)
    s.path(sh.round_rect(18, -76, 34, 9, 4), fill=pal.GOLD, stroke=pal.outline(pal.GOLD),
           width=pal.OUTLINE_SMALL)
    s.path(sh.round_rect(31, -68, 8, 22, 3), fill="#7A4A2E", stroke=pal.outline("#7A4A2E"),
           width=3)
    s.circle(35, -44, 5.5, fill=pal.GOLD, stroke=pal.outline(pal.GOLD), width=3)


def cape(s):
    d = sh.smooth([(-28, -110), (10, -112), (16, -80), (6, -40), (-20, -26), (-52, -30),
                   (-50, -70)])
    sh.shaded(s, d, CAPE)


def hair_back(s, k, hy, hr):
    sh.shaded(s, sh.blob(-8, hy + 4, hr * 1.02, hr * 0.98, n=10), HAIR)


def hair_front(s, k, hy, hr):
    # A fringe swept to the front, three spikes on top.
    d = sh.smooth([(-hr * 1.02, hy + 6), (-hr * 0.9, hy - hr * 0.7), (-hr * 0.2, hy - hr * 1.12),
                   (hr * 0.5, hy - hr * 1.0), (hr * 1.0, hy - hr * 0.45), (hr * 0.95, hy - hr * 0.1),
                   (hr * 0.5, hy - hr * 0.42), (hr * 0.05, hy - hr * 0.32),
                   (-hr * 0.45, hy - hr * 0.15), (-hr * 0.75, hy + hr * 0.25)])
    sh.shaded(s, d, HAIR)
    for x, y, a in ((-20, hy - hr * 1.05, -25), (10, hy - hr * 1.12, 0), (36, hy - hr * 0.98, 25)):
        with s.group(transform=f"rotate({a} {x} {y + 10})"):
            sh.shaded(s, Path().M(x - 10, y + 10).Q(x, y - 22, x + 12, y + 8).Z(), HAIR,
                      width=pal.OUTLINE_SMALL)
    sh.gloss(s, -hr * 0.35, hy - hr * 0.62, hr * 0.28, hr * 0.09, opacity=0.45)


def body_extra(s, k):
    # A collar and a cross strap.
    s.path(Path().M(-22, -110).Q(0, -96, 22, -110), stroke="#FFFFFF", width=6)
    s.path(Path().M(-30, -100).L(28, -58), stroke="#7A4A2E", width=7)


def cast_glow(x, y):
    """The spell gathering in front of the hero: a soft glow, a ring of sparks and a bright
    orb (neutral white-violet, since both magic shots use the same clip)."""
    def draw(s):
        sh.glow(s, x, y, 44, pal.MAGIC, 0.9)
        s.path(sh.rays(x, y, 24, 40, 8, 14, rotation=22.5), fill="#F3E8FF",
               stroke=pal.outline(pal.MAGIC), width=2)
        s.circle(x, y, 16, fill=sh.shade(s, "#E6E0FF", light=0.7, dark=0.1),
                 stroke=pal.outline(pal.MAGIC), width=3)
        s.circle(x - 5, y - 6, 5, fill="#FFFFFF")
    return draw


def bullet(colour, core, tail):
    """A flying magic shot heading right: a glowing core with a tapering tail."""
    s = Svg(120, 64)
    with s.group(transform="translate(84 32)"):
        s.path(Path().M(-80, 0).C(-50, -24, -16, -22, 0, -18).L(0, 18).C(-16, 22, -50, 24, -80, 0).Z(),
               fill=s.linear([(0, tail, 0), (1, tail, 0.85)], x1=0, y1=0, x2=1, y2=0))
        sh.glow(s, 0, 0, 32, colour, 0.95)
        s.circle(0, 0, 15, fill=sh.shade(s, core, light=0.7, dark=0.1), stroke=pal.outline(colour),
                 width=pal.OUTLINE_SMALL)
        s.circle(-5, -5, 4.5, fill="#FFFFFF")
    return s


def build(out):
    c = Creature("Hero", (150, 236))
    c.info = {"skill": "Melee,Melee,Bullet,Bullet"}
    st = dict(skin=SKIN, cloth=TUNIC, pants="#5B4A8A", boots="#7A4A2E", belt="#7A4A2E",
              iris="#3B6FD0", hair_back=hair_back, head_extra=hair_front, body_extra=body_extra,
              glove="#F3E3C3",
              back_extra=dict(box=(-60, -118, 24, -18), joint=(0, -108), draw=cape),
              weapon=dict(box=(14, -150, 150, -30), draw=sword))
    humanoid(c, st)
    # Drawn over the whole hero (the last part), in front of the raised sword hand; shown by
    # the spell clip only.
    c.part("Cast", "Hips", (36, -146, 136, -46), (86, -96), cast_glow(86, -96), active=False)
    build_clips(c)
    c.write(out)
    out.svg("Bullets/HeroBall1", bullet(pal.MAGIC, "#D8D2FF", "#9C8CFF"))
    out.svg("Bullets/HeroBall2", bullet(pal.SOUL_KIND, "#C8FFEA", "#5FE0C0"))


def build_clips(c):
    motion.idle(c, head="Head", eyes="Eyes")
    motion.step(c, swing=(("LegFront", 28, 0), ("LegBack", 28, 1), ("ArmFront", 18, 1),
                          ("ArmBack", 22, 0), ("Back", 6, 0)))
    motion.dead(c, eyes="Eyes")
    # A quick forward slash.
    motion.attack(c, "MeleeAttack1", limbs=(("ArmFront", 150, -25), ("ArmBack", -30, 25),
                                            ("Back", 10, -12)),
                  eyes="Eyes", length=0.6, strike=0.26, lunge=20)
    # A heavy leaping overhead blow.
    k = motion.attack(c, "MeleeAttack2", limbs=(("ArmFront", 200, -40), ("ArmBack", 40, 30),
                                                 ("Back", 20, -20)),
                      eyes="Eyes", length=0.85, strike=0.45, lunge=28, lean=14,
                      extra=lambda k, w, s, r, l: k.scale("Hips", [(0, 1, 1), (w, 1.08, 0.9),
                                                                    (s, 0.96, 1.06), (r, 1, 1),
                                                                    (l, 1, 1)]))
    # Casting: the sword hand comes up in front with the blade upright, the spell gathers
    # before it, swells as the shot leaves and fades.
    k = c.clip("MagicBallAttack", 0.6, False)
    k.rot("ArmFront", [(0, 0), (0.12, 100), (0.22, 75), (0.45, 75), (0.6, 0)])
    k.rot("ArmBack", [(0, 0), (0.15, 40), (0.45, 40), (0.6, 0)])
    k.rot("Hips", [(0, 0), (0.12, 6), (0.22, -6), (0.45, -3), (0.6, 0)])
    k.active("Cast", [(0, 0), (0.08, 1), (0.46, 0)])
    k.scale("Cast", [(0.08, 0.3, 0.3), (0.2, 1.25, 1.25), (0.3, 1, 1), (0.46, 0.7, 0.7)])
    k.sprites("Eyes", [(0, "Angry"), (0.5, None)])
    k.event(0.58, motion.END)
