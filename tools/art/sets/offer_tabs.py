"""The offers' tab pictures: the money tree in its pot of soil with coins hanging and falling
(480 x 480, the tree tab's centrepiece), the two VIP cards' emblems, the three daily packs and
the limited pack (icons on paper discs, like the crystal shop's)."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg
from icons import frames as fr, glyphs as g
from sets.offers import with_badge

TREE = 480


def money_tree():
    s = Svg(TREE, TREE)
    # A soft warm halo behind the tree, light from the upper left.
    s.circle(240, 220, 210, fill=s.radial([(0, "#FFF3C4", 0.9), (1, "#FFF3C4", 0)], cx=0.4, cy=0.35, r=0.6))
    # The mound it grows from.
    s.ellipse(240, 420, 170, 40, fill=sh.shade(s, "#8BC34A"), stroke=pal.outline("#8BC34A"), width=pal.OUTLINE)
    with s.group(transform="translate(240 230) scale(3.4) translate(-64 -64)"):
        g.tree(s)
    # Coins on their way down, and two on the grass.
    for x, y, k in ((112, 300, 0.34), (360, 250, 0.3), (150, 400, 0.38), (330, 404, 0.38)):
        with s.group(transform=f"translate({x} {y}) scale({k}) translate(-64 -64)"):
            g.coin(s)
    for x, y, r in ((90, 170, 10), (392, 150, 8), (300, 70, 7)):
        g.sparkle(s, x, y, r)
    return s


def build(out):
    out.own("sprites/UI/Offers")
    out.svg("UI/Offers/MoneyTree", money_tree())
    out.svg("UI/Offers/VipLeft", fr.disc(with_badge(g.coin_stack, g.crown), pal.PAPER))
    out.svg("UI/Offers/VipRight", fr.disc(with_badge(g.shield, g.crown), pal.GOLD))
    out.svg("UI/Offers/DailyPack_1", fr.disc(with_badge(g.gift, g.coin), pal.PAPER))
    out.svg("UI/Offers/DailyPack_2", fr.disc(with_badge(g.gift, g.gem), pal.PAPER))
    out.svg("UI/Offers/DailyPack_3", fr.disc(with_badge(g.gift, g.spirit), pal.PAPER))
    out.svg("UI/Offers/LimitPack", fr.disc(with_badge(g.gift, g.hourglass), pal.PAPER))
