"""Small battle pictures: the coin, the stun mark and the hit-point bar."""
import math

from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path


def coin():
    s = Svg(64, 64)
    edge = pal.shadow(pal.GOLD, 0.3)
    s.circle(32, 33, 27, fill=edge, stroke=pal.outline(pal.GOLD), width=pal.OUTLINE_SMALL)
    s.circle(30.5, 31, 22, fill=sh.shade(s, pal.GOLD, light=0.55, dark=0.25))
    s.circle(30.5, 31, 15, fill="none", stroke=pal.shadow(pal.GOLD, 0.2), width=3)
    s.path(sh.star(30.5, 31.5, 9, 4, 4, rotation=-90), fill=pal.highlight(pal.GOLD, 0.6))
    sh.gloss(s, 22, 20, 6, 3.5, opacity=0.7)
    return s


def stun_mark():
    """Three stars and a ring circling over a stunned character's head."""
    s = Svg(120, 60)
    ring = "#FFE58A"
    s.ellipse(60, 34, 46, 14, stroke=pal.outline(ring), width=7)
    s.ellipse(60, 34, 46, 14, stroke=ring, width=3.5)
    for i, (x, y, r) in enumerate(((22, 36, 12), (60, 46, 13), (98, 32, 12))):
        s.path(sh.star(x, y, r, r * 0.45, 5, rotation=-90 + i * 15), fill=sh.shade(s, pal.GOLD),
               stroke=pal.outline(pal.GOLD), width=3)
    return s


def hp_back():
    s = Svg(120, 18)
    s.path(sh.round_rect(2, 2, 116, 14, 7), fill="#3A2431", stroke="#2A1722", width=3)
    return s


def hp_fill(colour):
    """The bar's fill, drawn from its left edge (scaled horizontally by the view)."""
    s = Svg(112, 10)
    s.path(sh.round_rect(0, 0, 112, 10, 5), fill=s.linear([(0, pal.highlight(colour, 0.4)),
                                                           (0.55, colour),
                                                           (1, pal.shadow(colour, 0.3))]))
    s.path(sh.round_rect(4, 1.5, 104, 2.5, 1.2), fill="#FFFFFF", opacity=0.45)
    return s


def build(out):
    out.svg("Battle/Coin", coin())
    out.svg("Battle/StunMark", stun_mark())
    out.svg("Battle/HpBar/Back", hp_back())
    out.svg("Battle/HpBar/Enemy", hp_fill("#E0524F"))
    out.svg("Battle/HpBar/Hero", hp_fill("#5DBB63"))
