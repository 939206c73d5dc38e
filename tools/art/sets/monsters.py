"""Every monster of the monster table as a rig with Idle, Move, Attack and Dead clips.

Silhouettes tell the kinds apart: a low wide slime, a four-legged wolf, a capped toadstool, a
heavy stone golem, a bony skeleton, a floating ghost, people with their weapons, a winged
harpy. Bosses are 1.6 times their kind's size and carry a mark of rank (a crown of leaves,
horns and a crest, a horned helmet and a cape) and glowing eyes.
"""
from artkit import palette as pal, shapes as sh, motion
from artkit.rig import Creature
from artkit.svg import Svg, Path

from sets._creatures import eyes, humanoid, humanoid_clips, limb, mouth, shadow

INK = pal.OUTLINE_WARM


def blob_dead(c, body="Hips"):
    k = c.clip("Dead", 1.2, False)
    k.scale(body, [(0, 1, 1), (0.15, 0.8, 1.3), (0.45, 1.45, 0.35), (1.2, 1.45, 0.35)])
    k.move(body, [(0, 0, 0), (0.15, 0, 40), (0.45, 0, 0), (1.2, 0, 0)])
    k.sprites("Eyes", [(0, "Dead")])
    k.alpha([(0, 1), (0.7, 1), (1.2, 0)])


def slime(out, key="Slime", green="#7CD957", k=1, top=None, pad=0, iris="#3B2A20", glow=None):
    """top(svg, colour): an added part on the slime's crown, `pad` pixels above it."""
    c = Creature(key, (180, 120), k=k)
    c.info = {"skill": "Melee"}
    shadow(c, 80)
    c.bone("Hips", "", (0, 0))

    def body(s):
        d = sh.smooth([(-86, -8), (-78, -52), (-40, -100), (10, -112), (56, -92), (84, -46),
                       (88, -8), (0, 0)])
        sh.shaded(s, d, green, light=0.5)
        s.ellipse(-10, -40, 40, 22, fill="#FFFFFF", opacity=0.12)
        sh.gloss(s, -42, -78, 20, 9, opacity=0.7)
        s.circle(-14, -94, 5, fill="#FFFFFF", opacity=0.8)
        mouth(s, 40, -34, 12, ink=pal.outline(green))
        if top:
            top(s, green)
    c.part("Body", "Hips", (-96, -122 - pad, 98, 6), (0, 0), body)
    eyes(c, "Body", [(14, -62), (52, -60)], 13, iris=iris, ink=pal.outline(green), look=(0.3, 0.1),
         glow=glow)
    c.anchor("HP", 0, -140 - pad)
    c.anchor("Dizzy", 0, -118 - pad)
    motion.idle(c, eyes="Eyes", squash=0.05)
    k = c.clip("Move", 0.6, True)
    k.scale("Hips", [(0, 1.12, 0.86), (0.15, 0.9, 1.12), (0.3, 1, 1), (0.45, 1.08, 0.9),
                     (0.6, 1.12, 0.86)])
    k.move("Hips", [(0, 0, 0), (0.15, 0, 10), (0.3, 0, 34), (0.45, 0, 6), (0.6, 0, 0)])
    motion.attack(c, lunge=34, lean=14, eyes="Eyes", extra=lambda k, w, s, r, l: k.scale(
        "Hips", [(0, 1, 1), (w, 1.15, 0.85), (s, 0.85, 1.15), (r, 1, 1), (l, 1, 1)]))
    blob_dead(c)
    c.write(out)


def wolf(out, key="Wolf", fur="#9AA3B5", belly="#D7DCE6", dark="#6C7488", iris="#E8B93A",
         ear="#F2A7B5", k=1, back=None, pad=0, glow=None):
    """back(svg, ink): an added part on the wolf's back, up to `pad` pixels above it."""
    c = Creature(key, (230, 160), k=k)
    c.info = {"skill": "Melee"}
    ink = pal.outline(fur)
    shadow(c, 95)
    c.bone("Hips", "", (0, -62))

    def leg(x, colour):
        def draw(s):
            limb(s, x, -66, x + 4, -14, 14, 11, colour)
            sh.shaded(s, sh.blob(x + 8, -9, 14, 9, n=8), colour)
        return draw

    def tail(s):
        d = sh.smooth([(-70, -84), (-104, -110), (-132, -128), (-122, -100), (-96, -74)])
        sh.shaded(s, d, fur)
        s.path(Path().M(-128, -122).Q(-118, -112, -122, -102), stroke=belly, width=5)
    c.part("Tail", "Hips", (-146, -142, -60, -62), (-70, -82), tail)
    c.part("LegBackFar", "Hips", (-62, -84, -6, 4), (-38, -64), leg(-38, dark))
    c.part("LegFrontFar", "Hips", (30, -84, 86, 4), (56, -64), leg(56, dark))

    def body(s):
        d = sh.smooth([(-78, -82), (-40, -106), (30, -110), (78, -96), (86, -62), (50, -42),
                       (-20, -40), (-74, -52)])
        sh.shaded(s, d, fur)
        s.path(Path().M(-40, -50).Q(10, -36, 60, -52), stroke=belly, width=8, opacity=0.9)
        for x in (-30, -6, 18):
            s.path(Path().M(x, -104).L(x + 8, -92).L(x + 16, -106), stroke=dark, width=4)
        if back:
            back(s, ink)
    c.part("Body", "Hips", (-94, -122 - pad, 100, -30), (0, -62), body)
    c.part("LegBackNear", "Hips", (-74, -84, -16, 4), (-52, -64), leg(-52, fur))
    c.part("LegFrontNear", "Hips", (16, -84, 74, 4), (40, -64), leg(40, fur))

    def head(s):
        for x, lean in ((62, -8), (92, 8)):  # ears
            sh.shaded(s, Path().M(x - 14, -126).L(x + lean, -170).L(x + 16, -122).Z(), fur)
            s.path(Path().M(x - 6, -130).L(x + lean * 0.7, -158).L(x + 8, -128).Z(), fill=ear)
        d = sh.smooth([(48, -118), (80, -140), (112, -126), (150, -108), (154, -90), (120, -78),
                       (80, -74), (52, -92)])
        sh.shaded(s, d, fur)
        s.path(sh.smooth([(112, -98), (150, -104), (152, -88), (118, -80)]), fill=belly)
        s.ellipse(152, -104, 9, 7, fill="#3A2431")
        mouth(s, 128, -84, 14, ink=ink, fangs=True)
    c.part("Head", "Hips", (38, -180, 166, -62), (60, -94), head)
    eyes(c, "Head", [(96, -112)], 11, iris=iris, ink=ink, look=(0.35, 0), glow=glow)
    c.anchor("HP", 20, -196)
    c.anchor("Dizzy", 60, -176)
    motion.idle(c, head="Head", eyes="Eyes", extra=lambda k, l: k.rot(
        "Tail", [(0, 0), (l / 2, 12), (l, 0)]))
    motion.step(c, bounce=10, lean=0, length=0.45, swing=(
        ("LegFrontNear", 32, 0), ("LegBackFar", 32, 0), ("LegFrontFar", 32, 1),
        ("LegBackNear", 32, 1), ("Tail", 10, 0)))
    motion.attack(c, limbs=(("Head", 18, -22), ("LegFrontNear", 30, 50), ("LegFrontFar", 30, 50),
                            ("Tail", 20, -10)), lunge=40, lean=8, eyes="Eyes", length=0.6,
                  strike=0.28)
    motion.dead(c, eyes="Eyes", fall=170, lift=50, drop=-26)
    c.write(out)


def mushroom(out, key="Mushroom", cap="#E0524F", stem="#F7E8CF", spot="#FFF4E0", foot="#B07A50",
             iris="#6B3A2A", k=1, crest=None, pad=0, bullet="Bullets/Spore"):
    """crest(svg, cap): an added part over the cap, up to `pad` pixels above it."""
    c = Creature(key, (170, 180), k=k)
    c.info = {"skill": "Bullet", "bullet": bullet}
    shadow(c, 62)
    c.bone("Hips", "", (0, -8))
    for name, x in (("FootBack", -24), ("FootFront", 26)):
        c.part(name, "Hips", (x - 26, -34, x + 26, 6), (x, -20),
               lambda s, x=x: sh.shaded(s, sh.blob(x + 4, -12, 22, 13, n=8), foot))

    def body(s):
        d = sh.smooth([(-40, -110), (40, -110), (50, -60), (40, -18), (0, -10), (-40, -18),
                       (-50, -60)])
        sh.shaded(s, d, stem)
        s.ellipse(28, -52, 8, 5, fill="#F28A8A", opacity=0.6)
        mouth(s, 20, -44, 9, ink=pal.outline(foot), open_=True)
    c.part("Stem", "Hips", (-58, -120, 58, -2), (0, -8), body)
    eyes(c, "Stem", [(0, -74), (30, -74)], 11, iris=iris, ink=pal.outline(foot))

    def cap_draw(s):
        d = sh.smooth([(-92, -100), (-70, -156), (0, -182), (70, -156), (92, -100), (50, -92),
                       (0, -90), (-50, -92)])
        sh.shaded(s, d, cap)
        for x, y, r in ((-46, -134, 13), (4, -160, 15), (48, -128, 11), (-6, -116, 8),
                        (70, -108, 7)):
            s.ellipse(x, y, r, r * 0.8, fill=spot, stroke=pal.outline(cap), width=3)
        sh.gloss(s, -44, -158, 22, 8, opacity=0.5)
        if crest:
            crest(s, cap)
    c.part("Cap", "Stem", (-104 - pad, -194 - pad, 104 + pad, -80), (0, -104), cap_draw)
    c.anchor("HP", 0, -206 - pad)
    c.anchor("Dizzy", 0, -190 - pad)
    c.anchor("Muzzle", 40, -130)
    motion.idle(c, head="Cap", eyes="Eyes")
    motion.step(c, bounce=8, swing=(("FootFront", 25, 0), ("FootBack", 25, 1), ("Cap", 5, 0)))
    motion.attack(c, limbs=(("Cap", 14, -16),), lunge=-6, lean=-8, melee=False, eyes="Eyes",
                  extra=lambda k, w, s, r, l: k.scale("Cap", [(0, 1, 1), (w, 0.9, 1.12),
                                                               (s, 1.15, 0.88), (r, 1, 1),
                                                               (l, 1, 1)]))
    motion.dead(c, eyes="Eyes", fall=95, lift=40)
    c.write(out)


def treant(out, key="Treant", bark="#8A5A3B", leaf="#4FA35C", moss="#7CC46A", flower="#FF7AA8",
           glow="#FFE066", crown_draw=None, trunk_extra=None, hand=None):
    """crown_draw(svg) replaces the leafy crown (it keeps the crown's box and a mark of rank);
    trunk_extra(svg, ink) adds to the trunk; hand(svg, x, y) replaces the leafy branch ends."""
    c = Creature(key, (320, 390))
    c.info = {"skill": "Melee", "boss": "true"}
    ink = pal.outline(bark)
    shadow(c, 140)
    c.bone("Hips", "", (0, -70))

    def root_leg(x):
        def draw(s):
            d = sh.smooth([(x - 26, -90), (x + 26, -90), (x + 30, -30), (x + 52, -6), (x, -2),
                           (x - 48, -6), (x - 30, -30)])
            sh.shaded(s, d, pal.shadow(bark, 0.15))
        return draw
    c.part("LegBack", "Hips", (-110, -100, 10, 8), (-50, -80), root_leg(-50))

    def branch(x, tip):
        def draw(s):
            limb(s, x, -250, x + tip[0] * 0.5, -190, 26, 20, bark)
            limb(s, x + tip[0] * 0.5, -190, x + tip[0], tip[1], 20, 16, bark)
            if hand:
                hand(s, x + tip[0], tip[1])
                return
            sh.shaded(s, sh.blob(x + tip[0], tip[1] + 10, 44, 38, n=9,
                                 wobble=lambda i: 1 + 0.12 * ((i * 7) % 3 - 1)), leaf)
            sh.gloss(s, x + tip[0] - 14, tip[1] - 4, 14, 6, opacity=0.4)
        return draw
    c.part("ArmBack", "Hips", (-200, -280, -60, -80), (-90, -250), branch(-90, (-50, -130)))
    c.part("LegFront", "Hips", (-10, -100, 120, 8), (50, -80), root_leg(50))

    def trunk(s):
        d = sh.smooth([(-86, -300), (0, -318), (86, -300), (104, -200), (96, -90), (60, -56),
                       (-60, -56), (-96, -90), (-104, -200)])
        sh.shaded(s, d, bark)
        for x, y0, y1 in ((-60, -280, -120), (-20, -300, -200), (66, -270, -150), (30, -150, -80)):
            s.path(Path().M(x, y0).Q(x + 12, (y0 + y1) / 2, x - 4, y1), stroke=ink, width=4,
                   opacity=0.7)
        s.path(sh.blob(-50, -140, 28, 14, n=8), fill=moss, stroke=pal.outline(moss), width=3)
        # a carved mouth
        s.path(Path().M(10, -150).Q(44, -128, 78, -150).Q(44, -140, 10, -150).Z(), fill="#2A1712",
               stroke=ink, width=4)
        if trunk_extra:
            trunk_extra(s, ink)
    c.part("Body", "Hips", (-114, -330, 114, -44), (0, -70), trunk)
    eyes(c, "Body", [(20, -208), (70, -204)], 16, ink=ink, glow=glow)

    def crown(s):
        if crown_draw:
            crown_draw(s)
            return
        d = sh.smooth([(-130, -300), (-140, -370), (-80, -430), (0, -448), (86, -430),
                       (140, -372), (130, -302), (60, -290), (-60, -290)])
        sh.shaded(s, d, leaf)
        for x, y in ((-90, -380), (-20, -420), (60, -400), (100, -336), (-110, -324)):
            sh.shaded(s, sh.blob(x, y, 26, 20, n=7), moss, width=pal.OUTLINE_SMALL)
        # the mark of rank: a crown of golden leaves with flowers
        for i, x in enumerate((-54, -18, 18, 54)):
            h = 40 if i in (1, 2) else 30
            sh.shaded(s, Path().M(x - 16, -436).Q(x, -436 - h * 1.6, x + 16, -436).Z(), pal.GOLD,
                      width=pal.OUTLINE_SMALL)
        s.path(sh.round_rect(-72, -446, 144, 18, 8), fill=sh.shade(s, pal.GOLD),
               stroke=pal.outline(pal.GOLD), width=pal.OUTLINE_SMALL)
        for x in (-40, 0, 40):
            s.circle(x, -437, 6, fill=flower, stroke=pal.outline(flower), width=2.5)
    c.part("Crown", "Body", (-156, -510, 156, -280), (0, -300), crown)
    c.part("ArmFront", "Hips", (40, -280, 220, -60), (90, -250), branch(90, (60, -120)))
    c.anchor("HP", 0, -530)
    c.anchor("Dizzy", 0, -500)
    motion.idle(c, head="Crown", eyes="Eyes", length=1.4, squash=0.03,
                extra=lambda k, l: (k.rot("ArmFront", [(0, 0), (l / 2, 5), (l, 0)]),
                                    k.rot("ArmBack", [(0, 0), (l / 2, -5), (l, 0)])))
    motion.step(c, bounce=6, lean=-2, length=0.8, swing=(("LegFront", 12, 0), ("LegBack", 12, 1),
                                                          ("ArmFront", 10, 1), ("ArmBack", 10, 0)))
    motion.attack(c, limbs=(("ArmFront", 110, -30), ("ArmBack", -60, 30)), lunge=24, lean=8,
                  eyes="Eyes", length=0.9, strike=0.45)
    motion.dead(c, eyes="Eyes", fall=80, lift=30, drop=-60, length=1.4)
    c.write(out)


def stone_giant(out, key, size, k, rock, glow, boss=False, plate="#5FA8B8", horn="#F3E3C3",
                crest="#E0524F", shoulder=None, body_extra=None, head_extra=None, horns=True):
    """Golem and Guardian: heavy stone bodies; the guardian adds armour, horns and a crest.
    Added parts draw in the scaled space: shoulder(svg, x, k) on each arm's shoulder,
    body_extra(svg, k) over the chest, head_extra(svg, k) over the head."""
    c = Creature(key, size)
    c.info = {"skill": "Melee"}
    if boss:
        c.info["boss"] = "true"
    ink = pal.outline(rock)
    dark = pal.shadow(rock, 0.2)
    plate_colour = plate
    shadow(c, 100 * k)
    c.bone("Hips", "", (0, -70 * k))

    def leg(x):
        def draw(s):
            s_ = sh.round_rect(x - 26 * k, -90 * k, 52 * k, 74 * k, 14 * k)
            sh.shaded(s, s_, dark)
            sh.shaded(s, sh.round_rect(x - 32 * k, -30 * k, 66 * k, 30 * k, 12 * k), rock)
        return draw

    def arm(x, fist_dx):
        def draw(s):
            sh.shaded(s, sh.blob(x, -190 * k, 36 * k, 32 * k, n=8), rock)
            limb(s, x, -180 * k, x + fist_dx * 0.4, -120 * k, 24 * k, 22 * k, dark)
            sh.shaded(s, sh.blob(x + fist_dx * 0.5, -96 * k, 40 * k, 36 * k, n=8,
                                 wobble=lambda i: 1 + 0.06 * ((i * 5) % 3 - 1)), rock)
            if shoulder:
                shoulder(s, x, k)
            if boss:
                s.path(sh.round_rect(x - 30 * k, -214 * k, 60 * k, 24 * k, 10 * k),
                       fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD),
                       width=pal.OUTLINE_SMALL)
        return draw
    top = (-280 if shoulder else -232) * k  # room for what stands on the shoulders
    c.part("ArmBack", "Hips", (-190 * k, top, -30 * k, -50 * k), (-100 * k, -190 * k),
           arm(-100 * k, -10 * k))
    c.part("LegBack", "Hips", (-90 * k, -100 * k, 10 * k, 6 * k), (-40 * k, -80 * k), leg(-40 * k))
    c.part("LegFront", "Hips", (-10 * k, -100 * k, 90 * k, 6 * k), (40 * k, -80 * k), leg(40 * k))

    def body(s):
        d = sh.smooth([(-90 * k, -220 * k), (0, -236 * k), (90 * k, -220 * k), (104 * k, -150 * k),
                       (70 * k, -80 * k), (-70 * k, -80 * k), (-104 * k, -150 * k)])
        sh.shaded(s, d, rock)
        s.path(Path().M(-60 * k, -200 * k).L(-30 * k, -170 * k).L(-50 * k, -130 * k), stroke=ink,
               width=4, opacity=0.6)
        s.path(Path().M(70 * k, -120 * k).L(40 * k, -100 * k), stroke=ink, width=4, opacity=0.6)
        if boss:
            plate = sh.smooth([(-70 * k, -206 * k), (70 * k, -206 * k), (60 * k, -130 * k),
                               (0, -104 * k), (-60 * k, -130 * k)])
            sh.shaded(s, plate, plate_colour)
            s.path(Path().M(-50 * k, -196 * k).L(50 * k, -196 * k), stroke=pal.GOLD, width=7)
        sh.glow(s, 0, -160 * k, 40 * k, glow, 0.8)
        s.path(Path().M(-14 * k, -176 * k).L(0, -146 * k).L(14 * k, -176 * k).M(0, -186 * k)
               .L(0, -140 * k), stroke="#FFFFFF", width=5)
        s.path(Path().M(-14 * k, -176 * k).L(0, -146 * k).L(14 * k, -176 * k).M(0, -186 * k)
               .L(0, -140 * k), stroke=glow, width=3)
        if body_extra:
            body_extra(s, k)
    c.part("Body", "Hips", (-114 * k, -246 * k, 114 * k, -70 * k), (0, -70 * k), body)

    def head(s):
        if boss and horns:  # horns and a crest: the guardian's rank
            for sx in (-1, 1):
                sh.shaded(s, Path().M(sx * 30 * k, -280 * k).Q(sx * 80 * k, -300 * k, sx * 76 * k,
                                                                 -356 * k)
                          .Q(sx * 56 * k, -310 * k, sx * 18 * k, -300 * k).Z(), horn)
            sh.shaded(s, sh.smooth([(-14 * k, -300 * k), (0, -372 * k), (14 * k, -300 * k)],
                                   closed=True), crest)
        sh.shaded(s, sh.round_rect(-44 * k, -304 * k, 92 * k, 76 * k, 20 * k), rock)
        if boss:
            s.path(sh.round_rect(-48 * k, -308 * k, 100 * k, 22 * k, 9 * k),
                   fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD),
                   width=pal.OUTLINE_SMALL)
        if head_extra:
            head_extra(s, k)
    c.part("Head", "Body", (-96 * k, -384 * k, 100 * k, -220 * k), (0, -232 * k), head)
    eyes(c, "Head", [(-4 * k, -262 * k), (30 * k, -262 * k)], 10 * k, ink=ink, glow=glow)
    c.part("ArmFront", "Hips", (30 * k, top, 190 * k, -50 * k), (100 * k, -190 * k),
           arm(100 * k, 10 * k))
    c.anchor("HP", 0, (-400 if boss else -330) * k)
    c.anchor("Dizzy", 0, (-376 if boss else -310) * k)
    motion.idle(c, head="Head", eyes="Eyes", length=1.3, squash=0.03)
    motion.step(c, bounce=5, lean=-2, length=0.8, swing=(("LegFront", 16, 0), ("LegBack", 16, 1),
                                                          ("ArmFront", 14, 1), ("ArmBack", 14, 0)))
    motion.attack(c, limbs=(("ArmFront", 130, -10), ("ArmBack", -20, 10)), lunge=20, lean=10,
                  eyes="Eyes", length=0.9, strike=0.42)
    motion.dead(c, eyes="Eyes", fall=75, lift=25, drop=-50, length=1.4)
    c.write(out)


def ghost(out, key="Ghost", sheet="#E9E4FF", hue="#8C7CE0", blush="#C8A8F0", inside="#4A3A7A",
          k=1, crest=None, pad=0, hand=None, glow=None, bullet="Bullets/Wisp"):
    """crest(svg, ink): an added part on the ghost's head, up to `pad` pixels above it;
    hand(svg, ink): something held in the front hand (drawn over it)."""
    c = Creature(key, (170, 200), k=k)
    c.info = {"skill": "Bullet", "bullet": bullet}
    ink = pal.outline(hue)
    shadow(c, 46, 9)
    c.bone("Hips", "", (0, -110))

    def arm(x):
        return lambda s: sh.shaded(s, sh.blob(x, -100, 16, 22, n=8), sheet, outline=ink)
    c.part("ArmBack", "Hips", (-88, -130, -48, -70), (-66, -112), arm(-66))

    def body(s):
        d = sh.smooth([(-58, -120), (-50, -176), (0, -200), (52, -178), (62, -120), (58, -60),
                       (40, -40), (24, -60), (6, -36), (-14, -58), (-34, -34), (-52, -56)])
        sh.shaded(s, d, sheet, outline=ink, light=0.6)
        s.ellipse(34, -122, 10, 6, fill=blush, opacity=0.8)
        s.path(sh.blob(30, -106, 10, 12, n=8), fill=inside, stroke=ink, width=3)
        if crest:
            crest(s, ink)
    c.part("Body", "Hips", (-72 - pad, -210 - pad, 76 + pad, -24), (0, -110), body)
    eyes(c, "Body", [(10, -148), (44, -146)], 12, iris=inside, ink=ink, glow=glow)

    def front(s):
        arm(68)(s)
        if hand:
            hand(s, ink)
    c.part("ArmFront", "Hips", (46, -130, 92, -70) if not hand else (30, -140, 146, -10),
           (66, -112), front)
    c.anchor("HP", 0, -226 - pad)
    c.anchor("Dizzy", 0, -206 - pad)
    c.anchor("Muzzle", 70, -120)
    motion.idle(c, eyes="Eyes", length=1.6, squash=0.03, extra=lambda k, l: k.move(
        "Hips", [(0, 0, 0), (l / 2, 0, 14), (l, 0, 0)]))
    motion.step(c, bounce=8, lean=-10, length=0.8, swing=(("ArmFront", 20, 0), ("ArmBack", 20, 1)))
    motion.attack(c, limbs=(("ArmFront", -30, 60), ("ArmBack", -30, 60)), lunge=-8, lean=-10,
                  melee=False, eyes="Eyes")
    motion.dead(c, eyes="Eyes", fall=20, lift=80, drop=60)
    c.write(out)


def harpy(out, key="Harpy", feather="#9C6CD0", skin="#FFD9C2", hair="#5B3A8A", plume="#FF9A7A",
          talon_colour="#E8B93A", iris="#B0305A", k=1, boss=False, crest=None, pad=0, glow=None):
    """crest(svg, ink): an added part on the head (a beak, a crown), up to `pad` pixels above."""
    c = Creature(key, (230, 240), k=k)
    c.info = {"skill": "Melee"}
    if boss:
        c.info["boss"] = "true"
    ink = pal.outline(feather)
    shadow(c, 50, 10)
    c.bone("Hips", "", (0, -130))

    def wing(x, sx):
        def draw(s):
            d = sh.smooth([(x, -160), (x + sx * 60, -210), (x + sx * 120, -220), (x + sx * 110, -180),
                           (x + sx * 126, -160), (x + sx * 96, -138), (x + sx * 100, -116),
                           (x + sx * 50, -126)])
            sh.shaded(s, d, feather)
            for i in range(3):
                y = -186 + i * 22
                s.path(Path().M(x + sx * 30, y + 10).Q(x + sx * 70, y, x + sx * 104, y + 4),
                       stroke=ink, width=3, opacity=0.6)
        return draw
    c.part("WingBack", "Hips", (-150, -232, -6, -104), (-14, -160), wing(-14, -1))

    def talon(x):
        def draw(s):
            limb(s, x, -108, x + 6, -62, 9, 7, talon_colour, width=pal.OUTLINE_SMALL)
            for dx in (-8, 4, 14):
                s.path(Path().M(x + 6, -60).L(x + 6 + dx, -46), stroke=pal.outline(talon_colour),
                       width=5)
        return draw
    c.part("LegBack", "Hips", (-30, -116, 24, -40), (-8, -108), talon(-8))
    c.part("LegFront", "Hips", (0, -116, 50, -40), (20, -108), talon(20))

    def body(s):
        d = sh.smooth([(-30, -170), (30, -172), (42, -130), (24, -100), (-24, -100), (-42, -130)])
        sh.shaded(s, d, feather)
        s.path(Path().M(-20, -124).Q(0, -110, 24, -124), stroke=pal.highlight(feather, 0.6), width=6)
    c.part("Body", "Hips", (-52, -182, 52, -90), (0, -130), body)

    def head(s):
        sh.shaded(s, sh.blob(-6, -212, 50, 46, n=10), hair)
        sh.shaded(s, sh.blob(4, -206, 40, 38, n=10), skin)
        d = sh.smooth([(-46, -210), (-30, -250), (20, -258), (54, -236), (30, -232), (-10, -226)])
        sh.shaded(s, d, hair)
        for x, a in ((-30, -30), (-12, -12)):  # a plume
            sh.shaded(s, sh.blob(x, -266, 9, 22, n=8), plume, width=pal.OUTLINE_SMALL)
        mouth(s, 24, -186, 8, ink=ink)
        if crest:
            crest(s, ink)
    c.part("Head", "Body", (-66, -300 - pad, 66 + pad // 2, -160), (0, -170), head)
    eyes(c, "Head", [(8, -210), (34, -210)], 9, iris=iris, ink=ink, glow=glow)
    c.part("WingFront", "Hips", (6, -232, 150, -104), (14, -160), wing(14, 1))
    c.anchor("HP", 0, -316 - pad)
    c.anchor("Dizzy", 0, -294 - pad)

    def flap(k, l, deg=26):
        k.rot("WingFront", [(0, 0), (l / 2, -deg), (l, 0)])
        k.rot("WingBack", [(0, 0), (l / 2, deg), (l, 0)])
    motion.idle(c, head="Head", eyes="Eyes", length=0.8, extra=lambda k, l: (
        flap(k, l), k.move("Hips", [(0, 0, 0), (l / 2, 0, 12), (l, 0, 0)])))
    motion.step(c, bounce=14, lean=-12, length=0.4, extra=lambda k, l: flap(k, l, 34),
                swing=(("LegFront", 10, 0), ("LegBack", 10, 1)))
    motion.attack(c, limbs=(("LegFront", -40, 70), ("LegBack", -40, 70), ("WingFront", -40, 20),
                            ("WingBack", 40, -20)), lunge=36, lean=-14, eyes="Eyes", length=0.7,
                  extra=lambda k, w, s, r, l: None)
    motion.dead(c, eyes="Eyes", fall=100, lift=30, drop=-100)
    c.write(out)


def dagger(s):
    with s.group(transform="rotate(70 35 -55)"):
        sh.shaded(s, Path().M(30, -66).L(35, -118).L(40, -66).Z(), "#DCE6F0",
                  width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)
        s.path(sh.round_rect(22, -68, 26, 8, 4), fill="#7A4A2E", stroke=INK, width=3)


def bandana(colour, mask=True):
    def draw(s, k, hy, hr):
        sh.shaded(s, Path().M(-hr * 1.02, hy - hr * 0.1).Q(0, hy - hr * 1.5, hr * 1.02,
                                                            hy - hr * 0.1)
                  .Q(0, hy - hr * 0.45, -hr * 1.02, hy - hr * 0.1).Z(), colour)
        sh.shaded(s, sh.blob(-hr * 1.1, hy - hr * 0.3, hr * 0.22, hr * 0.14, n=6), colour,
                  width=pal.OUTLINE_SMALL)
        if mask:
            s.path(Path().M(-hr * 0.2, hy + hr * 0.35).Q(hr * 0.4, hy + hr * 0.25, hr * 0.95,
                                                          hy + hr * 0.3)
                   .Q(hr * 0.9, hy + hr * 0.85, hr * 0.3, hy + hr * 0.9).Z(), fill="#5B3A29",
                   stroke=INK, width=pal.OUTLINE_SMALL)
    return draw


def bow(s):
    wood = "#A0703E"
    # Gripped at its middle in the front hand (34, -55); short enough to stay above the
    # ground the archer stands on.
    s.path(Path().M(40, -116).Q(84, -55, 40, 4), stroke=pal.outline(wood), width=11)
    s.path(Path().M(40, -116).Q(84, -55, 40, 4), stroke=wood, width=6)
    s.path(Path().M(40, -116).L(40, 4), stroke="#F3E3C3", width=2.5)


def hood(colour):
    def draw(s, k, hy, hr):
        d = sh.smooth([(-hr * 1.1, hy + hr * 0.3), (-hr * 0.95, hy - hr * 0.8), (0, hy - hr * 1.2),
                       (hr * 0.9, hy - hr * 0.75), (hr * 1.05, hy - hr * 0.15),
                       (hr * 0.4, hy - hr * 0.4), (-hr * 0.3, hy - hr * 0.2)])
        sh.shaded(s, d, colour)
    return draw


def quiver(s):
    sh.shaded(s, sh.round_rect(-44, -124, 22, 70, 8), "#8A5A3B")
    for x in (-40, -33, -26):
        s.path(Path().M(x, -124).L(x - 4, -146), stroke="#F3E3C3", width=4)


CHIEF_K = 1.55


def axe(s):
    k = CHIEF_K
    with s.group(transform=f"rotate(40 {34 * k} {-55 * k})"):
        s.path(sh.round_rect(30 * k, -150 * k, 9 * k, 120 * k, 4 * k), fill="#7A4A2E",
               stroke=INK, width=pal.OUTLINE_SMALL)
        blade = sh.smooth([(38 * k, -146 * k), (80 * k, -170 * k), (92 * k, -130 * k),
                           (80 * k, -92 * k), (38 * k, -112 * k)])
        sh.shaded(s, blade, "#C9D4E0", outline=pal.OUTLINE_COOL)
        s.path(Path().M(78 * k, -164 * k).Q(90 * k, -130 * k, 78 * k, -98 * k), stroke="#FFFFFF",
               width=4, opacity=0.8)


def helmet(s, k, hy, hr, metal="#8C96A8", horn="#F3E3C3", beard="#6B3A22"):
    for sx in (-1, 1):
        sh.shaded(s, Path().M(sx * hr * 0.6, hy - hr * 0.6).Q(sx * hr * 1.5, hy - hr * 0.9,
                                                              sx * hr * 1.4, hy - hr * 1.8)
                  .Q(sx * hr * 1.1, hy - hr * 1.0, sx * hr * 0.3, hy - hr * 0.8).Z(), horn)
    sh.shaded(s, Path().M(-hr * 1.05, hy - hr * 0.05).Q(0, hy - hr * 1.6, hr * 1.05, hy - hr * 0.05)
              .Z(), metal)
    s.path(sh.round_rect(-hr * 1.08, hy - hr * 0.22, hr * 2.16, hr * 0.26, hr * 0.1),
           fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD), width=pal.OUTLINE_SMALL)
    s.path(Path().M(-hr * 0.1, hy + hr * 0.55).Q(hr * 0.4, hy + hr * 1.1, hr * 0.9, hy + hr * 0.5),
           fill=beard, stroke=INK, width=pal.OUTLINE_SMALL)  # a beard


def cape(colour):
    def draw(s):
        k = CHIEF_K
        d = sh.smooth([(-30 * k, -112 * k), (14 * k, -114 * k), (20 * k, -70 * k), (4 * k, -24 * k),
                       (-30 * k, -14 * k), (-62 * k, -26 * k), (-56 * k, -80 * k)])
        sh.shaded(s, d, colour)
    return draw


# Skeleton: bones, a skull with red sparks in the sockets and a rusty blade.
BONE = "#EFE9D8"


def skull(s, k, hy, hr):
    s.path(sh.blob(hr * 0.3, hy + hr * 0.1, hr * 0.55, hr * 0.42, n=8), fill="#3A2431",
           opacity=0.85)
    s.path(Path().M(hr * 0.1, hy + hr * 0.62).L(hr * 0.7, hy + hr * 0.62), stroke=INK, width=3)
    for x in (0.2, 0.35, 0.5):
        s.path(Path().M(hr * x, hy + hr * 0.55).L(hr * x, hy + hr * 0.7), stroke=INK, width=2.5)


def ribs(s, k, bone=BONE):
    for y in (-100, -88, -76):
        s.path(Path().M(-26, y).Q(0, y + 8, 26, y), stroke=pal.outline(bone), width=4)
    s.path(Path().M(0, -110).L(0, -50), stroke=pal.outline(bone), width=4)


def rusty(s):
    with s.group(transform="rotate(50 35 -55)"):
        sh.shaded(s, Path().M(30, -70).L(31, -150).L(38, -162).L(42, -150).L(41, -70).Z(),
                  "#B89A7A", width=pal.OUTLINE_SMALL)
        s.path(sh.round_rect(20, -74, 30, 8, 4), fill="#6B5A4A", stroke=INK, width=3)


def person(out, key, kind, **over):
    """A person of one of the four humanoid kinds, its look overridden by `over` (the humanoid's
    colours and hooks; "bullet" for shooters, "k" for another size, "limbs" for another attack)."""
    base = dict(
        Bandit=dict(skin="#F0C09A", cloth="#8A5A3B", pants="#4A4A5E", boots="#3B2A20",
                    belt="#3B2A20", iris="#3B2A20", head_extra=bandana("#E0524F"),
                    sleeve="#D9C29A", weapon=dict(box=(8, -110, 120, -30), draw=dagger)),
        Archer=dict(skin="#F5CDA8", cloth="#6AAE4F", pants="#6B4A3A", boots="#5B3A29",
                    belt="#8A5A3B", iris="#2E7A3A", head_extra=hood("#4F8A3C"),
                    back_extra=dict(box=(-56, -154, -12, -48), joint=(-30, -100), draw=quiver),
                    weapon=dict(box=(20, -126, 100, 14), draw=bow)),
        BanditChief=dict(k=CHIEF_K, skin="#E8B48A", cloth="#6B4A3A", pants="#3B3A4E",
                         boots="#2E2018", belt=pal.GOLD, iris="#3B2A20", head_extra=helmet,
                         sleeve="#8A5A3B", eye_glow="#FF7A2E",
                         back_extra=dict(box=(-75 * CHIEF_K, -124 * CHIEF_K, 30 * CHIEF_K,
                                              -6 * CHIEF_K), joint=(0, -108 * CHIEF_K),
                                         draw=cape("#C0392B")),
                         weapon=dict(box=(10 * CHIEF_K, -190 * CHIEF_K, 170 * CHIEF_K,
                                          -20 * CHIEF_K), draw=axe)),
        Skeleton=dict(skin=BONE, cloth="#D9D2BE", pants=BONE, boots="#BDB49C", iris="#3B2A20",
                      head_extra=skull, body_extra=ribs, eye_glow="#FF5A3A",
                      weapon=dict(box=(10, -140, 150, -30), draw=rusty)),
    )[kind]
    st = dict(base, **over)
    bullet = st.pop("bullet", "Bullets/Arrow")
    limbs = st.pop("limbs", None)
    k = st.get("k", 1)
    c = Creature(key, (round(150 * k), round(236 * k)) if kind == "BanditChief" else (150, 230))
    if kind == "Archer":
        c.info = {"skill": "Bullet", "bullet": bullet}
    else:
        c.info = {"skill": "Melee"}
    if kind == "BanditChief":
        c.info["boss"] = "true"
    humanoid(c, st)
    length = {"Bandit": 0.6, "Archer": 0.7, "BanditChief": 0.85, "Skeleton": 0.7}[kind]
    humanoid_clips(c, melee=kind != "Archer", length=length, shoot=limbs)
    c.write(out)


def people(out):
    person(out, "Bandit", "Bandit")
    person(out, "Archer", "Archer")
    # Bandit chief: the bandit's boss, bigger, with a horned helmet, a cape and a war axe.
    person(out, "BanditChief", "BanditChief")
    person(out, "Skeleton", "Skeleton")


# ---------------------------------------------------------------- the later areas' variants
# Each is its base's drawing with its own colours, size and, where cheap, an added part, so it
# keeps the base's rig bones and clips.


def pebbles(s, colour):
    for x, y, r in ((-30, -112, 14), (2, -122, 17), (34, -106, 12), (58, -84, 9)):
        sh.shaded(s, sh.blob(x, y, r, r * 0.8, n=7), "#8C8276", width=pal.OUTLINE_SMALL)


def sand_ripples(s, colour):
    for y, w in ((-70, 60), (-50, 70)):
        s.path(Path().M(-w, y).Q(-w / 2, y - 8, 0, y).Q(w / 2, y + 8, w, y),
               stroke=pal.shadow(colour, 0.25), width=4, opacity=0.8)
    # a little desert flower on the crown
    for i in range(5):
        with s.group(transform=f"rotate({i * 72} 6 -118)"):
            s.ellipse(6, -128, 6, 9, fill="#FF7AA8", stroke=pal.outline("#FF7AA8"), width=2.5)
    s.circle(6, -118, 5, fill=pal.GOLD, stroke=pal.outline(pal.GOLD), width=2.5)


def bog_bubbles(s, colour):
    sh.shaded(s, sh.blob(-34, -100, 34, 14, n=9, wobble=lambda i: 1 + 0.15 * ((i * 5) % 3 - 1)),
              "#6E7A3E", width=pal.OUTLINE_SMALL)
    for x, y, r in ((20, -122, 10), (44, -112, 7), (-6, -128, 6)):
        s.circle(x, y, r, fill=pal.highlight(colour, 0.5), stroke=pal.outline(colour),
                 width=pal.OUTLINE_SMALL, opacity=0.9)
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#FFFFFF", opacity=0.8)


def sea_shell(s, colour):
    with s.group(transform="rotate(-15 24 -114)"):
        d = Path().M(0, -104).Q(24, -150, 48, -104).Q(24, -96, 0, -104).Z()
        sh.shaded(s, d, "#FFB59A", width=pal.OUTLINE_SMALL)
        for x in (12, 24, 36):
            s.path(Path().M(24, -100).L(x, -132), stroke=pal.outline("#FFB59A"), width=2.5)
    s.path(sh.star(-40, -104, 16, 7, 5), fill=sh.shade(s, "#F2C14E"), stroke=pal.outline("#F2C14E"),
           width=pal.OUTLINE_SMALL)


def embers(s, colour):
    sh.glow(s, 0, -60, 70, "#FFD54A", 0.45)
    for x, y, r in ((-40, -120, 8), (-6, -134, 10), (30, -124, 7), (58, -102, 6)):
        s.path(Path().M(x, y - r * 1.8).Q(x + r, y, x, y + r).Q(x - r, y, x, y - r * 1.8).Z(),
               fill=sh.shade(s, "#FFD54A", light=0.6), stroke=pal.outline("#FF7A2E"), width=2.5)


def wind_swirls(s, ink):
    for x, y in ((-50, -118), (10, -124)):
        s.path(Path().M(x, y).Q(x + 20, y - 18, x + 40, y - 6).Q(x + 46, y + 6, x + 34, y + 6),
               stroke="#5FC8E8", width=5)


def ice_crystals(s, ink):
    for x, h, lean in ((-44, 34, -6), (-14, 46, 0), (16, 38, 6), (44, 26, 10)):
        d = Path().M(x - 10, -100).L(x + lean, -100 - h).L(x + 10, -100).Z()
        sh.shaded(s, d, "#BFEFFF", width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)


def scar(s, ink):
    s.path(Path().M(-12, -96).L(20, -76).M(-4, -90).L(2, -98).M(8, -82).L(14, -90),
           stroke="#E0524F", width=4, opacity=0.9)


def thorns(s, cap):
    ink = pal.outline(cap)
    for x, y, dx, dy in ((-92, -104, -22, 2), (-78, -146, -20, -16), (-40, -174, -8, -24),
                         (10, -184, 4, -26), (56, -168, 16, -20), (86, -130, 22, -10),
                         (94, -102, 22, 4)):
        d = Path().M(x - 7, y).L(x + dx, y + dy).L(x + 7, y).Z()
        sh.shaded(s, d, "#F3E3C3", width=3, outline=ink)


def drips(s, cap):
    for x, y, r in ((-60, -94, 8), (-8, -90, 10), (44, -92, 7)):
        s.path(Path().M(x - r, y).Q(x, y + r * 3.2, x + r, y).Z(), fill=sh.shade(s, "#B8F05A"),
               stroke=pal.outline("#8BC34A"), width=3)
    sh.glow(s, 0, -140, 60, "#B8F05A", 0.25)


def pot_hat(s, ink):
    metal = "#8C96A8"
    with s.group(transform="rotate(-14 0 -206)"):
        sh.shaded(s, sh.round_rect(-38, -232, 76, 34, 10), metal, outline=pal.OUTLINE_COOL)
        s.path(sh.round_rect(-46, -206, 92, 12, 6), fill=sh.shade(s, metal),
               stroke=pal.OUTLINE_COOL, width=pal.OUTLINE_SMALL)
        s.path(Path().M(38, -224).L(70, -232), stroke=pal.OUTLINE_COOL, width=10)
        s.path(Path().M(38, -224).L(70, -232), stroke="#5B3A29", width=5)


def lantern(s, ink):
    sh.glow(s, 96, -62, 46, "#FFE066", 0.8)
    s.path(Path().M(70, -106).L(96, -92), stroke=pal.outline("#8A5A3B"), width=5)
    s.path(sh.round_rect(82, -92, 28, 10, 4), fill="#5B3A29", stroke=INK, width=3)
    sh.shaded(s, sh.round_rect(80, -82, 32, 38, 8), "#FFE9A0", width=pal.OUTLINE_SMALL,
              outline=pal.outline("#C8963A"))
    s.path(sh.blob(96, -62, 6, 10, n=7), fill="#FF9A3A")
    s.path(sh.round_rect(82, -46, 28, 10, 4), fill="#5B3A29", stroke=INK, width=3)


def sand_veil(s, ink):
    for y, x0, x1 in ((-172, -64, 40), (-90, -70, 70), (-60, -60, 66)):
        s.path(Path().M(x0, y).Q((x0 + x1) / 2, y - 20, x1, y), stroke="#D9A94A", width=5,
               opacity=0.85)
    for x, y in ((-70, -130), (74, -104), (-58, -70)):
        s.circle(x, y, 4, fill="#E8C46A", stroke=pal.outline("#D9A94A"), width=2)


def icicle_crown(s, ink):
    for x, h in ((-36, 26), (-14, 40), (8, 48), (30, 38), (50, 24)):
        sh.shaded(s, Path().M(x - 9, -194).L(x, -194 - h).L(x + 9, -194).Z(), "#DFF6FF",
                  width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)


def beak(s, ink):
    d = Path().M(26, -200).L(60, -190).L(28, -178).Z()
    sh.shaded(s, d, "#F2A93B", width=pal.OUTLINE_SMALL)


def bolt_plume(s, ink):
    d = Path().M(-40, -246).L(-20, -280).L(-26, -262).L(-6, -270).L(-30, -230).L(-24, -248).Z()
    sh.shaded(s, d, "#FFE066", width=pal.OUTLINE_SMALL)


def queen_crown(s, ink):
    y = -246
    d = Path().M(-30, y).L(-34, y - 30).L(-16, y - 14).L(0, y - 40).L(16, y - 14).L(34, y - 30) \
        .L(30, y).Z()
    sh.shaded(s, d, pal.GOLD, width=pal.OUTLINE_SMALL)
    for x, yy, col in ((0, y - 10, "#E0524F"), (-20, y - 6, "#6FD3F7"), (20, y - 6, "#6FD3F7")):
        s.circle(x, yy, 4.5, fill=col, stroke=pal.outline(col), width=2)


def crystal_shoulder(s, x, k):
    for dx, h, lean, col in ((-22, 44, -10, "#C8A8F0"), (0, 60, 0, "#9EE6FF"), (20, 40, 12, "#C8A8F0")):
        bx = x + dx * k
        d = Path().M(bx - 10 * k, -206 * k).L(bx + lean * k, -(206 + h) * k).L(bx + 10 * k, -206 * k).Z()
        sh.shaded(s, d, col, width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)
        s.path(Path().M(bx, -208 * k).L(bx + lean * k * 0.7, -(206 + h * 0.8) * k), stroke="#FFFFFF",
               width=2.5, opacity=0.7)


def ice_shoulder(s, x, k):
    for dx, h, lean in ((-18, 36, -14), (4, 50, 2), (24, 30, 14)):
        bx = x + dx * k
        d = Path().M(bx - 9 * k, -206 * k).L(bx + lean * k, -(206 + h) * k).L(bx + 9 * k, -206 * k).Z()
        sh.shaded(s, d, "#E6F8FF", width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)


def ice_cap(s, k):
    for x, h in ((-30, 30), (-6, 44), (18, 34), (38, 22)):
        d = Path().M((x - 9) * k, -300 * k).L(x * k, -(300 + h) * k).L((x + 9) * k, -300 * k).Z()
        sh.shaded(s, d, "#E6F8FF", width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)


def lava_cracks(s, k):
    for pts in (((-80, -200), (-50, -176), (-66, -140), (-40, -110)),
                ((60, -210), (40, -180), (70, -150)), ((30, -120), (0, -96), (-30, -106))):
        d = Path().M(pts[0][0] * k, pts[0][1] * k)
        for x, y in pts[1:]:
            d.L(x * k, y * k)
        s.path(d, stroke="#FF7A2E", width=8, opacity=0.9)
        s.path(d, stroke="#FFD54A", width=3)


def lava_shoulder(s, x, k):
    s.path(Path().M(x - 20 * k, -204 * k).L(x, -186 * k).L(x + 18 * k, -200 * k), stroke="#FF7A2E",
           width=7)
    s.path(Path().M(x - 20 * k, -204 * k).L(x, -186 * k).L(x + 18 * k, -200 * k), stroke="#FFD54A",
           width=3)


def miner_lamp(s, k):
    sh.glow(s, 2 * k, -290 * k, 40 * k, "#FFE066", 0.7)
    s.circle(2 * k, -290 * k, 11 * k, fill=sh.shade(s, "#FFF3B0", light=0.7), stroke=pal.outline(pal.GOLD),
             width=pal.OUTLINE_SMALL)


def nemes(s, k):
    """The sphinx's striped headdress over the shoulders, the rank's gold band on top."""
    gold, blue = "#F2C14E", "#2E6FB0"
    for sx in (-1, 1):
        d = sh.smooth([(sx * 40 * k, -300 * k), (sx * 66 * k, -270 * k), (sx * 70 * k, -222 * k),
                       (sx * 46 * k, -214 * k), (sx * 42 * k, -260 * k)])
        sh.shaded(s, d, gold)
        for y in (-282, -262, -242):
            s.path(Path().M(sx * 46 * k, y * k).L(sx * 68 * k, (y + 6) * k), stroke=blue, width=5)
    d = sh.smooth([(-48 * k, -290 * k), (0, -332 * k), (52 * k, -290 * k), (0, -300 * k)])
    sh.shaded(s, d, gold)
    for x in (-24, 0, 24):
        s.path(Path().M(x * k, -318 * k).L(x * k * 1.2, -298 * k), stroke=blue, width=5)
    # the cobra on the brow
    sh.shaded(s, sh.blob(2 * k, -326 * k, 8 * k, 12 * k, n=7), "#E0524F", width=pal.OUTLINE_SMALL)


def turban(colour):
    def draw(s, k, hy, hr):
        d = sh.smooth([(-hr * 1.05, hy - hr * 0.15), (-hr * 0.9, hy - hr * 0.95), (0, hy - hr * 1.3),
                       (hr * 0.95, hy - hr * 0.9), (hr * 1.05, hy - hr * 0.2), (0, hy - hr * 0.42)])
        sh.shaded(s, d, colour)
        for f in (0.55, 0.85):
            s.path(Path().M(-hr * 0.95, hy - hr * f * 0.9).Q(0, hy - hr * (f + 0.3), hr * 0.95,
                                                              hy - hr * f * 0.9),
                   stroke=pal.shadow(colour, 0.3), width=4)
        s.path(Path().M(-hr * 0.2, hy + hr * 0.35).Q(hr * 0.4, hy + hr * 0.25, hr * 0.95, hy + hr * 0.3)
               .Q(hr * 0.9, hy + hr * 0.85, hr * 0.3, hy + hr * 0.9).Z(), fill=colour,
               stroke=pal.outline(colour), width=pal.OUTLINE_SMALL)  # the face veil
        s.circle(0, hy - hr * 0.75, hr * 0.14, fill=sh.shade(s, "#6FD3F7"), stroke=pal.outline("#6FD3F7"),
                 width=3)
    return draw


def scarf(colour):
    def draw(s, k, hy, hr):
        hood(colour)(s, k, hy, hr)
        sh.shaded(s, sh.blob(-hr * 1.05, hy + hr * 0.1, hr * 0.3, hr * 0.18, n=6), colour,
                  width=pal.OUTLINE_SMALL)
    return draw


def dotted_bandana(colour):
    def draw(s, k, hy, hr):
        bandana(colour, mask=False)(s, k, hy, hr)
        for x in (-0.6, -0.1, 0.45):
            s.circle(hr * x, hy - hr * 0.62, hr * 0.07, fill="#FFFFFF")
    return draw


def cult_hood(colour):
    def draw(s, k, hy, hr):
        d = sh.smooth([(-hr * 1.15, hy + hr * 0.55), (-hr * 1.05, hy - hr * 0.8), (-hr * 0.1, hy - hr * 1.45),
                       (hr * 0.95, hy - hr * 0.85), (hr * 1.1, hy - hr * 0.1), (hr * 0.5, hy - hr * 0.5),
                       (-hr * 0.4, hy - hr * 0.2), (-hr * 0.7, hy + hr * 0.6)])
        sh.shaded(s, d, colour)
        s.path(Path().M(-hr * 0.2, hy - hr * 1.25).Q(hr * 0.5, hy - hr * 1.0, hr * 0.95, hy - hr * 0.5),
               stroke=pal.GOLD, width=4)
        s.path(Path().M(-hr * 0.1, hy + hr * 0.35).Q(hr * 0.45, hy + hr * 0.28, hr * 0.95, hy + hr * 0.32)
               .Q(hr * 0.9, hy + hr * 0.85, hr * 0.3, hy + hr * 0.9).Z(), fill="#2E2018",
               stroke=INK, width=pal.OUTLINE_SMALL)
    return draw


def sash(colour):
    def draw(s, k):
        s.path(Path().M(-30 * k, -108 * k).L(34 * k, -58 * k), stroke=pal.outline(colour), width=14 * k)
        s.path(Path().M(-30 * k, -108 * k).L(34 * k, -58 * k), stroke=colour, width=8 * k)
    return draw


def stripes(colour):
    def draw(s, k):
        for y in (-100, -86, -72):
            s.path(Path().M(-34 * k, y * k).Q(0, (y + 4) * k, 34 * k, y * k), stroke=colour, width=6)
    return draw


def wraps(s, k, hy, hr):
    ink = pal.outline("#C8B890")
    for f, tilt in ((-0.55, 0.12), (-0.2, -0.1), (0.45, 0.1), (0.72, -0.06)):
        s.path(Path().M(-hr * 0.95, hy + hr * f).L(hr * 0.95, hy + hr * (f + tilt)), stroke=ink, width=3,
               opacity=0.7)
    s.path(Path().M(-hr * 0.9, hy - hr * 0.6).Q(-hr * 1.4, hy - hr * 0.2, -hr * 1.3, hy + hr * 0.4),
           stroke="#E6DCC0", width=7)  # a loose end


def body_wraps(s, k):
    ink = pal.outline("#C8B890")
    for y, tilt in ((-104, 8), (-90, -6), (-76, 8), (-60, -4), (-48, 6)):
        s.path(Path().M(-36, y).L(36, y + tilt), stroke=ink, width=3, opacity=0.7)


def moss_skull(s, k, hy, hr):
    skull(s, k, hy, hr)
    d = sh.smooth([(-hr * 0.95, hy - hr * 0.35), (-hr * 0.7, hy - hr * 0.95), (0, hy - hr * 1.08),
                   (hr * 0.7, hy - hr * 0.9), (hr * 0.9, hy - hr * 0.5), (hr * 0.3, hy - hr * 0.62),
                   (-hr * 0.3, hy - hr * 0.5)])
    sh.shaded(s, d, "#7CB24A", width=pal.OUTLINE_SMALL)
    for x in (-0.6, 0.1, 0.6):
        s.path(Path().M(hr * x, hy - hr * 0.5).Q(hr * (x + 0.05), hy - hr * 0.2, hr * x, hy),
               stroke="#7CB24A", width=5)


def rag_skull(s, k, hy, hr):
    skull(s, k, hy, hr)
    for x in (-0.7, -0.3, 0.1):  # a few strands of hair
        s.path(Path().M(hr * x, hy - hr * 0.85).Q(hr * (x - 0.3), hy - hr * 0.5, hr * (x - 0.15), hy - hr * 0.1),
               stroke="#4A4060", width=5)


def rags(s, k):
    for x in (-30, -10, 12, 30):
        s.path(Path().M(x - 6, -42).L(x, -30).L(x + 6, -42), fill="#5A4E72", stroke=pal.outline("#5A4E72"),
               width=3)


def scimitar(s):
    with s.group(transform="rotate(60 35 -55)"):
        blade = Path().M(32, -62).Q(20, -110, 46, -150).Q(40, -108, 42, -62).Z()
        sh.shaded(s, blade, "#DCE6F0", width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)
        s.path(sh.round_rect(22, -66, 30, 8, 4), fill=pal.GOLD, stroke=pal.outline(pal.GOLD), width=3)


def cutlass(k=1.0, angle=60):
    def draw(s):
        with s.group(transform=f"rotate({angle} {34 * k} {-55 * k})"):
            blade = Path().M(31 * k, -64 * k).L(28 * k, -140 * k).Q(40 * k, -156 * k, 44 * k, -140 * k) \
                .L(41 * k, -64 * k).Z()
            sh.shaded(s, blade, "#DCE6F0", width=pal.OUTLINE_SMALL, outline=pal.OUTLINE_COOL)
            s.path(Path().M(22 * k, -66 * k).Q(36 * k, -50 * k, 48 * k, -66 * k), stroke=pal.GOLD, width=5)
            s.path(sh.round_rect(22 * k, -70 * k, 28 * k, 8 * k, 4 * k), fill=pal.GOLD,
                   stroke=pal.outline(pal.GOLD), width=3)
    return draw


def wavy_dagger(s):
    with s.group(transform="rotate(70 35 -55)"):
        blade = Path().M(30, -66).Q(26, -80, 34, -92).Q(40, -104, 35, -124).Q(44, -104, 40, -90) \
            .Q(44, -78, 40, -66).Z()
        sh.shaded(s, blade, "#FF9A3A", width=pal.OUTLINE_SMALL)
        s.path(sh.round_rect(22, -68, 26, 8, 4), fill="#3A2431", stroke=INK, width=3)


def pistol(s):
    """Held pointing down at rest: the raised arm of the attack brings it level with the target."""
    wood, metal = "#8A5A3B", "#8C96A8"
    s.path(sh.round_rect(30, -48, 10, 40, 4), fill=sh.shade(s, metal), stroke=pal.OUTLINE_COOL,
           width=pal.OUTLINE_SMALL)
    s.path(sh.round_rect(27, -14, 16, 8, 3), fill=pal.GOLD, stroke=pal.outline(pal.GOLD), width=3)
    s.path(sh.round_rect(27, -62, 16, 20, 6), fill=sh.shade(s, wood), stroke=INK, width=pal.OUTLINE_SMALL)


def tricorn(s, k, hy, hr):
    black = "#2E2A3A"
    d = Path().M(-hr * 1.25, hy - hr * 0.35).Q(-hr * 0.9, hy - hr * 1.7, 0, hy - hr * 1.55) \
        .Q(hr * 0.9, hy - hr * 1.7, hr * 1.25, hy - hr * 0.35).Q(0, hy - hr * 0.75, -hr * 1.25, hy - hr * 0.35).Z()
    sh.shaded(s, d, black)
    s.path(Path().M(-hr * 1.15, hy - hr * 0.42).Q(0, hy - hr * 0.85, hr * 1.15, hy - hr * 0.42), stroke=pal.GOLD,
           width=5)
    # a skull badge, the captain's rank
    s.circle(0, hy - hr * 1.1, hr * 0.2, fill="#FFFFFF", stroke=INK, width=3)
    s.path(Path().M(-hr * 0.28, hy - hr * 0.8).L(hr * 0.28, hy - hr * 0.98).M(-hr * 0.28, hy - hr * 0.98)
           .L(hr * 0.28, hy - hr * 0.8), stroke="#FFFFFF", width=4)
    s.path(Path().M(-hr * 0.1, hy + hr * 0.55).Q(hr * 0.4, hy + hr * 1.2, hr * 0.9, hy + hr * 0.5),
           fill="#2E2018", stroke=INK, width=pal.OUTLINE_SMALL)  # a black beard


def war_helm(s, k, hy, hr):
    helmet(s, k, hy, hr, metal="#C9A040", horn="#8A2430", beard="#3B2A20")
    d = sh.smooth([(-hr * 0.1, hy - hr * 1.2), (-hr * 0.5, hy - hr * 1.9), (-hr * 1.1, hy - hr * 1.95),
                   (-hr * 0.5, hy - hr * 1.55), (-hr * 0.3, hy - hr * 1.15)])
    sh.shaded(s, d, "#E0524F", width=pal.OUTLINE_SMALL)  # a plume


def hay_hat(s):
    """The scarecrow's crown: a wide patched hat with a gold band, straw sticking out."""
    straw, hat = "#F2D27A", "#7A5A3B"
    for x0, x1 in ((-120, -150), (-90, -126), (100, 140), (126, 152), (-40, -60), (40, 66)):
        s.path(Path().M(x0, -300).L(x1, -280), stroke=pal.outline(straw), width=9)
        s.path(Path().M(x0, -300).L(x1, -280), stroke=straw, width=5)
    brim = sh.smooth([(-150, -310), (-60, -336), (60, -338), (150, -312), (80, -296), (-80, -296)])
    sh.shaded(s, brim, hat)
    cone = sh.smooth([(-76, -326), (-50, -410), (10, -470), (40, -440), (56, -380), (74, -328)])
    sh.shaded(s, cone, hat)
    sh.shaded(s, sh.round_rect(-12, -420, 34, 30, 6), "#C0392B", width=pal.OUTLINE_SMALL)
    s.path(Path().M(-6, -414).L(16, -396).M(16, -414).L(-6, -396), stroke="#F3E3C3", width=3)
    s.path(sh.round_rect(-74, -352, 150, 22, 8), fill=sh.shade(s, pal.GOLD), stroke=pal.outline(pal.GOLD),
           width=pal.OUTLINE_SMALL)
    for x in (-40, 0, 40):
        s.circle(x, -341, 6, fill="#E0524F", stroke=pal.outline("#E0524F"), width=2.5)


def stitches(s, ink):
    s.path(sh.round_rect(-70, -170, 40, 36, 6), fill="#C0392B", stroke=pal.outline("#C0392B"), width=3)
    s.path(Path().M(-64, -164).L(-36, -140).M(-36, -164).L(-64, -140), stroke="#F3E3C3", width=3)
    for x in (20, 34, 48, 62):
        s.path(Path().M(x, -150).L(x + 4, -136), stroke="#F3E3C3", width=3)


def straw_hand(s, x, y):
    for dx, dy in ((-30, 20), (-14, 34), (6, 38), (24, 26), (34, 6)):
        s.path(Path().M(x, y).L(x + dx, y + dy), stroke=pal.outline("#F2D27A"), width=10)
        s.path(Path().M(x, y).L(x + dx, y + dy), stroke="#F2D27A", width=5)


def bog_crown(s):
    """A drooping crown of dark leaves and moss, toadstools and the rank's gold leaves."""
    leaf, moss = "#5E7A3A", "#9CC46A"
    d = sh.smooth([(-130, -300), (-140, -370), (-80, -430), (0, -448), (86, -430),
                   (140, -372), (130, -302), (60, -290), (-60, -290)])
    sh.shaded(s, d, leaf)
    for x, y0 in ((-120, -320), (-70, -300), (96, -312), (124, -330)):
        s.path(Path().M(x, y0).Q(x + 6, y0 + 40, x - 4, y0 + 70), stroke="#7CB24A", width=6)
    for x, y in ((-90, -380), (60, -400), (100, -336)):
        sh.shaded(s, sh.blob(x, y, 26, 20, n=7), moss, width=pal.OUTLINE_SMALL)
    for x, y in ((-30, -420), (30, -416)):
        sh.shaded(s, Path().M(x - 20, y).Q(x, y - 34, x + 20, y).Z(), "#9B59B6", width=pal.OUTLINE_SMALL)
        s.path(sh.round_rect(x - 6, y, 12, 16, 4), fill="#F3E3C3", stroke=INK, width=3)
    for i, x in enumerate((-54, -18, 18, 54)):
        h = 40 if i in (1, 2) else 30
        sh.shaded(s, Path().M(x - 16, -436).Q(x, -436 - h * 1.6, x + 16, -436).Z(), pal.GOLD,
                  width=pal.OUTLINE_SMALL)
    s.path(sh.round_rect(-72, -446, 144, 18, 8), fill=sh.shade(s, pal.GOLD),
           stroke=pal.outline(pal.GOLD), width=pal.OUTLINE_SMALL)


def bog_trunk(s, ink):
    for x, y, r in ((40, -280, 20), (-70, -240, 16), (70, -110, 14)):
        sh.shaded(s, sh.blob(x, y, r * 1.4, r * 0.8, n=8), "#9CC46A", width=3)
    for x in (-80, -30, 60):
        s.path(Path().M(x, -300).Q(x + 10, -260, x - 2, -220), stroke="#6E9A3A", width=5)


def bog_hand(s, x, y):
    sh.shaded(s, sh.blob(x, y + 10, 40, 34, n=9, wobble=lambda i: 1 + 0.15 * ((i * 7) % 3 - 1)), "#5E7A3A")
    for dx in (-20, 4, 24):
        s.path(Path().M(x + dx, y + 30).Q(x + dx + 6, y + 56, x + dx - 2, y + 76), stroke="#7CB24A", width=5)


def elder_dragon(out):
    """The last boss: a side-view dragon facing right on four legs, wings raised, a horned head
    on a long neck whose jaw opens for the bite."""
    c = Creature("ElderDragon", (440, 400))
    c.info = {"skill": "Melee", "boss": "true"}
    scale, belly, wing, horn = "#D9443A", "#F2C14E", "#8A2E4A", "#F3E3C3"
    ink = pal.outline(scale)
    dark = pal.shadow(scale, 0.25)
    shadow(c, 180)
    c.bone("Hips", "", (0, -130))

    def tail(s):
        d = sh.smooth([(-90, -190), (-150, -150), (-190, -90), (-206, -40), (-186, -50),
                       (-170, -100), (-130, -140), (-80, -150)])
        sh.shaded(s, d, scale)
        spade = Path().M(-196, -52).L(-226, -20).L(-192, -24).L(-178, -4).L(-182, -46).Z()
        sh.shaded(s, spade, dark, width=pal.OUTLINE_SMALL)
        for x, y in ((-118, -168), (-154, -132), (-180, -90)):
            s.path(Path().M(x - 8, y).L(x - 4, y - 16).L(x + 8, y - 4), fill=horn, stroke=ink,
                   width=3)
    c.part("Tail", "Hips", (-232, -206, -60, 2), (-90, -170), tail)

    def wing_draw(colour, bone_colour):
        def draw(s):
            # the arm of the wing up and back, the membrane scalloped between its fingers
            tips = [(-10, -396), (-90, -382), (-150, -330)]
            d = (Path().M(-60, -246).L(40, -240).L(30, -300).L(-10, -396).Q(-30, -350, -90, -382)
                 .Q(-96, -336, -150, -330).Q(-70, -290, -60, -246).Z())
            sh.shaded(s, d, colour)
            for x, y in tips:
                s.path(Path().M(30, -300).L(x, y), stroke=pal.outline(bone_colour), width=9)
                s.path(Path().M(30, -300).L(x, y), stroke=bone_colour, width=4)
            s.path(Path().M(40, -240).L(30, -300), stroke=pal.outline(bone_colour), width=12)
            s.path(Path().M(40, -240).L(30, -300), stroke=bone_colour, width=6)
            s.path(Path().M(-10, -396).L(-4, -410).L(-18, -398), fill=horn, stroke=ink, width=3)
        return draw
    c.part("WingBack", "Hips", (-170, -420, 60, -226), (30, -244),
           wing_draw(pal.shadow(wing, 0.2), pal.shadow(scale, 0.3)))

    def leg(x, colour):
        def draw(s):
            limb(s, x + 2, -92, x + 8, -22, 21, 16, colour)
            sh.shaded(s, sh.blob(x - 2, -116, 40, 46, n=9), colour)
            sh.shaded(s, sh.blob(x + 14, -12, 30, 13, n=8), colour)
            for dx in (26, 38, 48):
                s.path(Path().M(x + dx - 6, -8).L(x + dx + 4, 0).L(x + dx - 2, -14).Z(), fill=horn,
                       stroke=ink, width=2.5)
        return draw
    c.part("LegBackFar", "Hips", (-110, -170, 10, 6), (-56, -120), leg(-56, dark))
    c.part("LegFrontFar", "Hips", (36, -170, 156, 6), (92, -120), leg(92, dark))

    def body(s):
        d = sh.smooth([(-130, -180), (-80, -246), (20, -262), (110, -236), (146, -180),
                       (120, -116), (40, -92), (-60, -96), (-126, -128)])
        sh.shaded(s, d, scale)
        plates = sh.smooth([(-70, -108), (20, -100), (104, -128), (132, -176), (104, -160),
                            (30, -128), (-60, -126)])
        sh.shaded(s, plates, belly, width=pal.OUTLINE_SMALL)
        for x in (-30, 10, 50, 86):
            s.path(Path().M(x, -124 + abs(x) * 0.05).L(x + 6, -104 - x * 0.12), stroke=pal.outline(belly),
                   width=3, opacity=0.7)
        for x, y in ((-90, -236), (-40, -258), (10, -266), (60, -254)):  # the spines
            sh.shaded(s, Path().M(x - 14, y + 8).L(x - 2, y - 22).L(x + 14, y + 6).Z(), horn,
                      width=pal.OUTLINE_SMALL)
        sh.gloss(s, -40, -222, 36, 12, opacity=0.35)
    c.part("Body", "Hips", (-146, -300, 160, -80), (0, -130), body)
    c.part("LegBackNear", "Hips", (-124, -170, -4, 6), (-70, -120), leg(-70, scale))
    c.part("LegFrontNear", "Hips", (22, -170, 142, 6), (78, -120), leg(78, scale))
    c.part("WingFront", "Hips", (-160, -420, 70, -220), (40, -240), wing_draw(wing, scale))

    c.bone("Neck", "Hips", (100, -210))

    def jaw(s):
        d = sh.smooth([(150, -276), (196, -274), (222, -266), (212, -250), (176, -248), (146, -256)])
        sh.shaded(s, d, scale)
        s.path(Path().M(156, -262).Q(190, -258, 214, -262), fill="none", stroke="#7A2E3A", width=5)
        for x in (174, 192, 208):
            s.path(Path().M(x - 4, -270).L(x, -282).L(x + 4, -270).Z(), fill="#FFFFFF", stroke=ink, width=2)
    c.part("Jaw", "Neck", (136, -292, 234, -238), (152, -268), jaw)

    def head(s):
        neck = sh.smooth([(70, -240), (100, -300), (140, -330), (168, -310), (142, -280), (124, -230),
                          (110, -196)])
        sh.shaded(s, neck, scale)
        s.path(Path().M(108, -232).Q(116, -268, 146, -298), stroke=belly, width=12, opacity=0.9)
        # two horns swept back: the mark of its age
        sh.shaded(s, Path().M(128, -334).Q(100, -352, 70, -396).Q(112, -368, 152, -340).Z(), horn)
        sh.shaded(s, Path().M(150, -342).Q(128, -358, 116, -388).Q(142, -366, 164, -346).Z(), horn,
                  width=pal.OUTLINE_SMALL)
        d = sh.smooth([(124, -330), (160, -352), (198, -340), (226, -318), (230, -296), (200, -284),
                       (150, -286), (126, -300)])
        sh.shaded(s, d, scale)
        s.path(Path().M(160, -296).L(226, -300), stroke=ink, width=4)
        s.ellipse(220, -318, 5, 3.5, fill="#3A2431")
        for x in (140, 160, 180):  # the brow ridge
            sh.shaded(s, Path().M(x - 10, -336).L(x + 4, -360).L(x + 12, -336).Z(), horn, width=3)
        for x in (200, 214):
            s.path(Path().M(x - 4, -298).L(x, -288).L(x + 4, -298).Z(), fill="#FFFFFF", stroke=ink, width=2)
    c.part("Head", "Neck", (56, -396, 244, -186), (110, -210), head)
    eyes(c, "Head", [(178, -322)], 12, ink=ink, glow="#FFD54A")
    c.anchor("HP", 0, -430)
    c.anchor("Dizzy", 160, -400)

    def flap(k, l, deg):
        k.rot("WingFront", [(0, 0), (l / 2, -deg), (l, 0)])
        k.rot("WingBack", [(0, 0), (l / 2, -deg * 0.7), (l, 0)])
    motion.idle(c, eyes="Eyes", length=1.4, squash=0.03, extra=lambda k, l: (
        flap(k, l, 8), k.rot("Tail", [(0, 0), (l / 2, 6), (l, 0)]),
        k.rot("Neck", [(0, 0), (l / 2, 4), (l, 0)])))
    motion.step(c, bounce=6, lean=-2, length=0.8, extra=lambda k, l: (
        flap(k, l / 2, 14), k.rot("Neck", [(0, -3), (l / 2, 3), (l, -3)])),
        swing=(("LegFrontNear", 18, 0), ("LegBackFar", 18, 0), ("LegFrontFar", 18, 1),
               ("LegBackNear", 18, 1), ("Tail", 8, 0)))
    # The bite: the neck rears up with the jaw open, then strikes down and forward.
    motion.attack(c, limbs=(("Neck", 22, -26), ("Jaw", -28, -10), ("WingFront", -20, 10),
                            ("WingBack", -14, 8), ("Tail", 10, -8)),
                  lunge=30, lean=4, eyes="Eyes", length=0.9, strike=0.45)
    motion.dead(c, eyes="Eyes", fall=40, lift=30, drop=-40, length=1.4)
    c.write(out)


def later_monsters(out):
    # Village: the abandoned village's dead and its scarecrow.
    person(out, "Ghoul", "Skeleton", skin="#A9C29A", cloth="#6E6288", pants="#7D9A72", boots="#4A4060",
           eye_glow="#B6FF5A", head_extra=rag_skull, body_extra=rags)
    harpy(out, "CarrionCrow", feather="#4A4E6A", skin="#CFC6DA", hair="#2A2C40", plume="#3A3E58",
          talon_colour="#F2A93B", iris="#E0524F", crest=beak)
    ghost(out, "Poltergeist", sheet="#DDF5E6", hue="#3F9A6A", blush="#FFB5A0", inside="#2E5A48",
          crest=pot_hat, pad=40, glow="#9CFF6A")
    treant(out, "ScarecrowLord", bark="#C9A466", leaf="#F2D27A", moss="#C0392B", glow="#FF9A3A",
           crown_draw=hay_hat, trunk_extra=stitches, hand=straw_hand)
    # Mine: stone, crystal and the miners' lamps.
    slime(out, "RockSlime", "#9AA3B8", k=1.1, top=pebbles, pad=26)
    stone_giant(out, "CrystalGolem", (230, 270), 1.0, "#8C86C0", "#E07AF0", shoulder=crystal_shoulder)
    ghost(out, "LampGhost", sheet="#FFF1C4", hue="#C8963A", blush="#FFB08A", inside="#7A4A2E",
          hand=lantern)
    stone_giant(out, "DeepTitan", (340, 430), 1.3, "#8A94A6", "#F2C14E", boss=True, plate="#C07A4A",
                horn="#5E4333", crest=pal.GOLD, head_extra=miner_lamp)
    # Hill: the wind's creatures.
    wolf(out, "WindWolf", fur="#DCE8F2", belly="#FFFFFF", dark="#9CB0C8", iris="#3FA9D0", back=wind_swirls,
         pad=30)
    harpy(out, "StormHarpy", feather="#5A7FC0", skin="#FFE3CF", hair="#E8F0FF", plume="#FFE066",
          iris="#2E5FA0", crest=bolt_plume, pad=20)
    mushroom(out, "ThornCap", cap="#C77A2E", stem="#F0E2C0", spot="#F3E3C3", foot="#8A5A3B",
             crest=thorns, pad=24)
    harpy(out, "HarpyQueen", feather="#D05A9A", skin="#FFD9C2", hair="#7A2A6A", plume=pal.GOLD,
          iris="#6B2A5A", k=1.6, boss=True, crest=queen_crown, pad=40, glow="#FFD54A")
    # Planum: the plateau's nomads and its warlord.
    person(out, "Nomad", "Bandit", skin="#C98E62", cloth="#2FA0A8", pants="#E8D2A8", boots="#6B4A3A",
           belt="#8A2430", sleeve="#F3E3C3", head_extra=turban("#F3E3C3"),
           weapon=dict(box=(-10, -130, 140, -20), draw=scimitar))
    person(out, "NomadArcher", "Archer", skin="#C98E62", cloth="#3F7FB0", pants="#E8D2A8", boots="#6B4A3A",
           belt="#8A2430", iris="#3B2A20", head_extra=scarf("#C0392B"))
    wolf(out, "DireWolf", fur="#6E5E5E", belly="#A89A90", dark="#4A3E3E", ear="#C98E8E", k=1.15,
         back=scar, glow="#FF5A3A")
    person(out, "Warlord", "BanditChief", skin="#D9A27A", cloth="#8A2430", pants="#3B2A20",
           sleeve="#C0392B", head_extra=war_helm, eye_glow="#FF3A3A",
           back_extra=dict(box=(-75 * CHIEF_K, -124 * CHIEF_K, 30 * CHIEF_K, -6 * CHIEF_K),
                           joint=(0, -108 * CHIEF_K), draw=cape("#6A3A9A")))
    # Oasis: sand and the desert's tombs.
    slime(out, "SandSlime", "#F0A85A", top=sand_ripples, pad=22)
    person(out, "Mummy", "Skeleton", skin="#E6DCC0", cloth="#E6DCC0", pants="#D9CCA8", boots="#BFAF88",
           eye_glow="#4FF0E0", head_extra=wraps, body_extra=body_wraps)
    ghost(out, "SandWraith", sheet="#F6DCA8", hue="#C8862E", blush="#F2A93B", inside="#6B3A2A",
          crest=sand_veil, pad=6, glow="#FF9A3A")
    stone_giant(out, "SphinxGuardian", (340, 430), 1.3, "#E2B45C", "#4FF0E0", boss=True, plate="#2E6FB0",
                horns=False, head_extra=nemes)
    # Swamp: bog and poison.
    slime(out, "BogSlime", "#5FB89A", top=bog_bubbles, pad=20, iris="#5F6E38")
    mushroom(out, "PoisonCap", cap="#9B59B6", stem="#E6F2C8", spot="#B8F05A", foot="#6E7A3E",
             iris="#5F6E38", crest=drips)
    person(out, "BogGhoul", "Skeleton", skin="#A3B07A", cloth="#7A5A3A", pants="#8E9A66", boots="#5B3A29",
           eye_glow="#E8FF5A", head_extra=moss_skull, body_extra=lambda s, k: ribs(s, k, "#A3B07A"))
    treant(out, "BogTreant", bark="#6B5238", leaf="#5E7A3A", moss="#9CC46A", flower="#B48CF2",
           glow="#D8FF6A", crown_draw=bog_crown, trunk_extra=bog_trunk, hand=bog_hand)
    # Island: the pirates and the sea.
    person(out, "Pirate", "Bandit", skin="#E8B48A", cloth="#F3EEE4", pants="#2E5FA0", boots="#3B2A20",
           belt="#5B3A29", sleeve="#F3EEE4", head_extra=dotted_bandana("#E0524F"),
           body_extra=stripes("#2E5FA0"), weapon=dict(box=(-10, -140, 150, -20), draw=cutlass()))
    person(out, "PirateGunner", "Archer", skin="#F0C09A", cloth="#2E5FA0", pants="#F3EEE4",
           boots="#3B2A20", belt="#8A5A3B", iris="#3B2A20", head_extra=dotted_bandana("#F2C14E"),
           back_extra=None, weapon=dict(box=(16, -70, 54, 0), draw=pistol), bullet="Bullets/Shot",
           limbs=(("ArmFront", 70, 95), ("ArmBack", 60, 90)))
    slime(out, "SeaSlime", "#5A9CF0", top=sea_shell, pad=34)
    person(out, "PirateCaptain", "BanditChief", skin="#E8B48A", cloth="#B03030", pants="#24304A",
           sleeve="#B03030", boots="#2E2018", head_extra=tricorn, eye_glow="#FFD54A",
           back_extra=dict(box=(-75 * CHIEF_K, -124 * CHIEF_K, 30 * CHIEF_K, -6 * CHIEF_K),
                           joint=(0, -108 * CHIEF_K), draw=cape("#24406A")),
           weapon=dict(box=(-10 * CHIEF_K, -190 * CHIEF_K, 170 * CHIEF_K, -20 * CHIEF_K),
                       draw=cutlass(CHIEF_K, 40)))
    # Ice cave: frost.
    wolf(out, "FrostWolf", fur="#B4D4F0", belly="#F3FAFF", dark="#7FA2C8", iris="#3FA9D0", ear="#E6F8FF",
         back=ice_crystals, pad=44)
    stone_giant(out, "IceGolem", (230, 270), 1.0, "#86B8E0", "#FFFFFF", shoulder=ice_shoulder,
                head_extra=ice_cap)
    ghost(out, "FrostWraith", sheet="#B8C6FF", hue="#4A5FB0", blush="#E6F8FF", inside="#22304A",
          crest=icicle_crown, pad=44, glow="#6FD3F7")
    stone_giant(out, "FrostGiant", (340, 430), 1.3, "#A8C4E0", "#6FD3F7", boss=True, plate="#F3FAFF",
                horn="#DDF2FF", crest="#6FD3F7", shoulder=ice_shoulder)
    # Dragon's lair: fire.
    slime(out, "EmberSlime", "#FF8A3A", top=embers, pad=30, glow="#FFE066")
    stone_giant(out, "LavaGolem", (230, 270), 1.0, "#5E4A4A", "#FF7A2E", shoulder=lava_shoulder,
                body_extra=lava_cracks)
    person(out, "DragonCultist", "Bandit", skin="#E8B48A", cloth="#4A3A6A", pants="#2E2A3A", boots="#2E2018",
           belt=pal.GOLD, sleeve="#4A3A6A", head_extra=cult_hood("#4A3A6A"), eye_glow="#FF9A3A",
           body_extra=sash("#FF7A2E"), weapon=dict(box=(8, -110, 120, -30), draw=wavy_dagger))
    elder_dragon(out)


def bullets(out):
    arrow = Svg(120, 30)
    arrow.path(Path().M(10, 15).L(96, 15), stroke=pal.outline("#A0703E"), width=8)
    arrow.path(Path().M(10, 15).L(96, 15), stroke="#C8905A", width=4)
    sh.shaded(arrow, Path().M(92, 5).L(116, 15).L(92, 25).Z(), "#DCE6F0", width=3,
              outline=pal.OUTLINE_COOL)
    for dy in (-1, 1):
        arrow.path(Path().M(6, 15).L(24, 15).L(16, 15 + dy * 10).L(2, 15 + dy * 10).Z(),
                   fill="#F3E3C3", stroke=INK, width=2.5)
    out.svg("Bullets/Arrow", arrow)
    spore = Svg(64, 64)
    sh.glow(spore, 32, 32, 30, "#C7F06A", 0.8)
    for x, y, r in ((26, 28, 10), (40, 36, 8), (30, 42, 6)):
        spore.circle(x, y, r, fill=sh.shade(spore, "#B8E05A"), stroke=pal.outline("#8BC34A"),
                     width=3)
    out.svg("Bullets/Spore", spore)
    wisp = Svg(96, 64)
    wisp.path(Path().M(8, 32).C(30, 10, 50, 14, 64, 18).L(64, 46).C(50, 50, 30, 54, 8, 32).Z(),
              fill=wisp.linear([(0, "#B48CF2", 0), (1, "#B48CF2", 0.8)], x1=0, y1=0, x2=1, y2=0))
    sh.glow(wisp, 64, 32, 30, "#D9C8FF", 0.9)
    wisp.circle(64, 32, 12, fill=sh.shade(wisp, "#F0E8FF"), stroke=pal.outline("#8C7CE0"), width=3)
    out.svg("Bullets/Wisp", wisp)
    shot = Svg(48, 48)  # the pirates' pistol ball, with its spark
    sh.glow(shot, 24, 24, 22, "#FFD54A", 0.7)
    shot.circle(24, 24, 10, fill=sh.shade(shot, "#5A5E6E"), stroke=pal.OUTLINE_COOL, width=3)
    out.svg("Bullets/Shot", shot)


def build(out):
    out.own("art/rigs")
    out.own("sprites/Creatures")
    out.own("sprites/Bullets")
    slime(out)
    wolf(out)
    mushroom(out)
    treant(out)
    stone_giant(out, "Golem", (230, 270), 1.0, "#A89A8A", "#6FD3F7")
    ghost(out)
    stone_giant(out, "Guardian", (340, 430), 1.3, "#D9B57A", "#6FF7E0", boss=True)
    people(out)
    harpy(out)
    later_monsters(out)
    bullets(out)
