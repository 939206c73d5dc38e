"""The crystal shop's pictures: "UI/-- Unsorts/Shop_Suipian_<n>" for the crystal packs (a pile
that grows with the pack) and the ad item ("Ad"), "UI/-- Unsorts/Shop_<subkey>" for the
exchanges, and the gacha-VIP and ad-skip cards' icons, on paper discs so they read on a card."""
from artkit import palette as pal
from icons import frames as fr, glyphs as g

# (dx, dy, scale) of each gem in a pile, back to front.
PILES = {
    "1": [(0, 0, 0.95)],
    "2": [(-16, 6, 0.7), (16, 6, 0.7), (0, -10, 0.8)],
    "3": [(-22, 12, 0.6), (22, 12, 0.6), (-10, -6, 0.65), (14, -8, 0.65), (0, 16, 0.7)],
    "4": [(-28, 16, 0.55), (28, 16, 0.55), (-18, -12, 0.55), (18, -12, 0.55), (0, -22, 0.6),
          (-8, 10, 0.65), (12, 6, 0.65), (0, 22, 0.7)],
}


def pile(gems, colour=pal.CRYSTAL):
    def draw(s):
        for dx, dy, scale in gems:
            with s.group(transform=f"translate({64 + dx} {64 + dy}) scale({scale}) translate(-64 -64)"):
                g.gem(s, colour)
    return draw


def with_badge(main, badge):
    def draw(s):
        main(s)
        with s.group(transform="translate(92 92) scale(0.42) translate(-64 -64)"):
            badge(s)
    return draw


def build(out):
    out.own("sprites/UI/-- Unsorts")
    for name, gems in PILES.items():
        out.svg(f"UI/-- Unsorts/Shop_Suipian_{name}", fr.disc(pile(gems), pal.PAPER))
    out.svg("UI/-- Unsorts/Shop_Suipian_Ad", fr.disc(with_badge(pile(PILES["1"]), g.play_ad), pal.PAPER))
    out.svg("UI/-- Unsorts/Shop_Gold_1", fr.disc(g.coin_stack, pal.PAPER))
    out.svg("UI/-- Unsorts/Shop_Leaf_1", fr.disc(g.leaves_stack, pal.PAPER))
    out.svg("UI/-- Unsorts/Shop_GachaVip", fr.disc(with_badge(g.spirit, g.crown), pal.PAPER))
    out.svg("UI/-- Unsorts/Shop_AdSkip", fr.disc(with_badge(g.play_ad, g.check), pal.PAPER))
