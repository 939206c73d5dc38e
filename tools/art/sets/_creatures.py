"""Shared pieces of the creature sets: eyes with their variants, shadows, humanoid bodies."""
import math

from artkit import palette as pal, shapes as sh, motion
from artkit.svg import Path

INK_WARM = pal.OUTLINE_WARM


def shadow(c, rx, ry=None):
    ry = ry or rx * 0.22
    c.part("Shadow", "", (-rx - 2, -ry - 2, rx + 2, ry + 2), (0, 0),
           lambda s: s.ellipse(0, 0, rx, ry, fill="#1E1430", opacity=0.28))


def eyes(c, parent, spots, r, iris="#3B2A20", ink=INK_WARM, look=(0.25, 0.05), white="#FFFFFF",
         glow=None):
    """The "Eyes" part with its Blink, Angry and Dead variants. spots: eye centres."""
    pad = r * 1.6
    xs = [x for x, _ in spots]
    ys = [y for _, y in spots]
    box = (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)
    joint = (sum(xs) / len(xs), sum(ys) / len(ys))

    def open_eyes(angry):
        def draw(s):
            for x, y in spots:
                if glow:
                    sh.glow(s, x, y, r * 1.5, glow, 0.8)
                    s.circle(x, y, r * 0.8, fill=sh.shade(s, glow, light=0.7, dark=0.1),
                             stroke=ink, width=pal.OUTLINE_SMALL)
                    s.circle(x - r * 0.25, y - r * 0.25, r * 0.25, fill="#FFFFFF")
                    if angry:
                        s.path(Path().M(x - r * 1.2, y - r * 1.1).L(x + r * 1.2, y - r * 0.4)
                               .L(x + r * 1.2, y - r * 1.5).L(x - r * 1.2, y - r * 1.5).Z(),
                               fill=ink)
                else:
                    sh.eye(s, x, y, r, iris=iris, look=look, angry=angry, outline=ink,
                           white=white)
        return draw

    def blink(s):
        for x, y in spots:
            s.path(Path().M(x - r * 0.9, y).Q(x, y + r * 0.6, x + r * 0.9, y), stroke=ink,
                   width=pal.OUTLINE_SMALL + 1)

    def dead(s):
        for x, y in spots:
            d = r * 0.6
            s.path(Path().M(x - d, y - d).L(x + d, y + d).M(x + d, y - d).L(x - d, y + d),
                   stroke=ink, width=pal.OUTLINE_SMALL + 1)

    c.part("Eyes", parent, box, joint, open_eyes(False))
    c.variant("Eyes", "Blink", blink)
    c.variant("Eyes", "Angry", open_eyes(True))
    c.variant("Eyes", "Dead", dead)


def limb(s, x1, y1, x2, y2, r1, r2, colour, width=pal.OUTLINE):
    sh.shaded(s, sh.capsule(x1, y1, x2, y2, r1, r2), colour, width=width)


def mouth(s, x, y, w, ink=INK_WARM, open_=False, fangs=False):
    if open_:
        s.path(Path().M(x - w, y).Q(x, y + w * 1.3, x + w, y).Z(), fill="#7A2E3A", stroke=ink,
               width=3)
    else:
        s.path(Path().M(x - w, y).Q(x, y + w * 0.7, x + w, y), stroke=ink, width=3.5)
    if fangs:
        for fx in (x - w * 0.5, x + w * 0.5):
            s.path(Path().M(fx - 3, y + 1).L(fx, y + 8).L(fx + 3, y + 1).Z(), fill="#FFFFFF",
                   stroke=ink, width=2)


def humanoid(c, st):
    """A big-headed person facing right. st: dict of colours and sizes; optional draw hooks
    "weapon" (draws the weapon held in the front hand, joint at the hand), "head_extra",
    "body_extra", "back_extra" (cape, quiver)."""
    k = st.get("k", 1.0)  # overall scale
    hip_y = -52 * k
    shoulder_y = -96 * k
    head_r = st.get("head_r", 56) * k
    head_y = -100 * k - head_r * 0.95
    neck = (0, -104 * k)
    skin, cloth, pants, boots = st["skin"], st["cloth"], st["pants"], st["boots"]

    shadow(c, 52 * k)
    c.bone("Hips", "", (0, hip_y))
    if st.get("back_extra"):
        bx = st["back_extra"]
        c.part("Back", "Hips", bx["box"], bx["joint"], bx["draw"])

    def leg(x):
        def draw(s):
            limb(s, x, hip_y + 4 * k, x + 2 * k, -14 * k, 13 * k, 12 * k, pants)
            sh.shaded(s, sh.blob(x + 6 * k, -9 * k, 17 * k, 11 * k, n=8), boots)
        return draw

    def arm(x, front):
        hx = x + (4 if front else -4) * k

        def draw(s):
            limb(s, x, shoulder_y, hx, -58 * k, 11 * k, 10 * k, st.get("sleeve", cloth))
            sh.shaded(s, sh.blob(hx, -54 * k, 11 * k, 11 * k, n=8), st.get("glove", skin))
        return draw

    c.part("ArmBack", "Hips", (-62 * k, -112 * k, -6 * k, -36 * k), (-30 * k, shoulder_y),
           arm(-30 * k, False))
    c.part("LegBack", "Hips", (-34 * k, -64 * k, 20 * k, 6 * k), (-13 * k, hip_y), leg(-13 * k))
    c.part("LegFront", "Hips", (-8 * k, -64 * k, 44 * k, 6 * k), (15 * k, hip_y), leg(15 * k))

    def body(s):
        top, bot = -112 * k, -40 * k
        d = sh.smooth([(0, top), (30 * k, top + 6 * k), (40 * k, -70 * k), (36 * k, bot),
                       (0, bot + 4 * k), (-36 * k, bot), (-40 * k, -70 * k), (-30 * k, top + 6 * k)])
        sh.shaded(s, d, cloth)
        if st.get("belt"):
            s.path(sh.round_rect(-37 * k, -62 * k, 74 * k, 12 * k, 5 * k), fill=st["belt"],
                   stroke=pal.outline(st["belt"]), width=pal.OUTLINE_SMALL)
            s.path(sh.round_rect(-6 * k, -64 * k, 14 * k, 16 * k, 3 * k), fill=pal.GOLD,
                   stroke=pal.outline(pal.GOLD), width=3)
        if st.get("body_extra"):
            st["body_extra"](s, k)

    c.part("Body", "Hips", (-48 * k, -120 * k, 48 * k, -30 * k), (0, hip_y), body)

    def head(s):
        if st.get("hair_back"):
            st["hair_back"](s, k, head_y, head_r)
        sh.shaded(s, sh.blob(0, head_y, head_r, head_r * 0.94, n=12), skin)
        # cheeks and ear
        s.ellipse(head_r * 0.52, head_y + head_r * 0.38, head_r * 0.16, head_r * 0.1,
                  fill="#F28A8A", opacity=0.55)
        if st.get("head_extra"):
            st["head_extra"](s, k, head_y, head_r)
        mouth(s, head_r * 0.42, head_y + head_r * 0.5, head_r * 0.12, open_=st.get("grin", False))

    c.part("Head", "Hips", (-head_r - 30 * k, head_y - head_r - 50 * k, head_r + 30 * k, neck[1] + 8 * k),
           neck, head)
    eye_y = head_y + head_r * 0.12
    eyes(c, "Head", [(head_r * 0.02, eye_y), (head_r * 0.5, eye_y)], head_r * 0.2,
         iris=st.get("iris", "#4A6FD0"), look=(0.3, 0.05), glow=st.get("eye_glow"))
    c.part("ArmFront", "Hips", (6 * k, -112 * k, 62 * k, -36 * k), (30 * k, shoulder_y),
           arm(30 * k, True))
    if st.get("weapon"):
        w = st["weapon"]
        c.part("Weapon", "ArmFront", w["box"], (34 * k, -55 * k), w["draw"])
    c.anchor("HP", 0, head_y - head_r - 26 * k)
    c.anchor("Dizzy", 0, head_y - head_r - 4 * k)
    c.anchor("Muzzle", 60 * k, -70 * k)
    return head_y, head_r


def humanoid_clips(c, melee=True, length=0.7, shoot=None):
    """shoot: the shooter's (part, wind-up, strike) turns, when its weapon is not a bow."""
    motion.idle(c, head="Head", eyes="Eyes")
    motion.step(c, swing=(("LegFront", 28, 0), ("LegBack", 28, 1), ("ArmFront", 22, 1),
                          ("ArmBack", 22, 0)))
    if melee:
        motion.attack(c, limbs=(("ArmFront", 150, -20), ("ArmBack", -30, 20)), eyes="Eyes",
                      length=length)
    else:
        # The bow arm comes up level with the target; the bow turns against it and stays
        # upright, as a bow is drawn.
        motion.attack(c, limbs=shoot or (("ArmFront", 70, 95), ("ArmBack", 60, 90), ("Weapon", -70, -95)),
                      lunge=-10, lean=-6, melee=False, eyes="Eyes", length=length)
    motion.dead(c, eyes="Eyes")
