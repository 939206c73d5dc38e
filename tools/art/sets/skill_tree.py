"""The skill tree's marks over its node icons: the padlock of a locked node, the gold ring
round a learned node, the glow behind the selected one, and a level badge plate."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg


def lock():
    s = Svg(64, 64)
    steel = "#C9B27A"
    s.path(sh.round_rect(17, 8, 30, 34, 15), stroke=pal.outline(steel), width=12)
    s.path(sh.round_rect(17, 8, 30, 34, 15), stroke=steel, width=6)
    s.path(sh.round_rect(10, 28, 44, 30, 7), fill=sh.shade(s, pal.GOLD, light=0.5, dark=0.3),
           stroke=pal.outline(pal.GOLD), width=pal.OUTLINE_SMALL)
    s.circle(32, 40, 4.5, fill=pal.TEXT_DARK)
    s.rect(30, 41, 4, 9, rx=2, fill=pal.TEXT_DARK)
    sh.gloss(s, 20, 33, 6, 2.5, opacity=0.6)
    return s


def ring():
    s = Svg(160, 160)
    s.circle(80, 80, 72, stroke=pal.outline(pal.GOLD), width=14)
    s.circle(80, 80, 72, stroke=s.linear([(0, pal.highlight(pal.GOLD, 0.6)), (1, pal.shadow(pal.GOLD, 0.25))]),
             width=8)
    return s


def glow():
    s = Svg(200, 200)
    s.circle(100, 100, 98, fill=s.radial([(0, "#FFF4C2", 0.95), (0.5, pal.GOLD, 0.7), (1, pal.GOLD, 0)]))
    return s


def badge():
    s = Svg(72, 44)
    s.path(sh.round_rect(2, 2, 68, 40, 20), fill="#3A2431", stroke=pal.GOLD, width=3)
    return s


def build(out):
    out.own("sprites/UI/SkillTree")
    out.svg("UI/SkillTree/Lock", lock())
    out.svg("UI/SkillTree/Ring", ring())
    out.svg("UI/SkillTree/Glow", glow())
    out.svg("UI/SkillTree/Badge", badge())
