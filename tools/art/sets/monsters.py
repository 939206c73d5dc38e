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
    c.part("ArmBack", "Hips", (-190 * k, -232 * k, -30 * k, -50 * k), (-100 * k, -190 * k),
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
    c.part("ArmFront", "Hips", (30 * k, -232 * k, 190 * k, -50 * k), (100 * k, -190 * k),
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
    c.part("ArmFront", "Hips", (46, -130, 92, -70) if not hand else (30, -140, 130, -10),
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
    bullets(out)
