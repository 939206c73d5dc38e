"""Icon frames on the 128 x 128 grid (8 px margin): a round frame coloured by kind for skills,
a disc for effect types, a medal for achievements; and `big` for frameless pictures
(currencies, items, tabs, buttons)."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg

SIZE = 128


def _inner(s, colour, r, cy=63):
    s.circle(64, cy, r, fill=s.radial([(0, pal.shadow(colour, 0.3)), (1, pal.shadow(colour, 0.62))],
                                      cx=0.4, cy=0.35, r=0.75),
             stroke=pal.shadow(colour, 0.6), width=3)


def glyph_in(s, glyph, scale, dy=0):
    with s.group(transform=f"translate(64 {64 + dy}) scale({scale}) translate(-64 -64)"):
        glyph(s)


def round_frame(glyph, colour, inner=None):
    """A skill icon: a ring of the kind's colour on a darker lip, the glyph on a dark disc."""
    s = Svg(SIZE, SIZE)
    s.circle(64, 67, 56, fill=pal.shadow(colour, 0.5), stroke=pal.outline(colour), width=pal.OUTLINE)
    s.circle(64, 63, 56, fill=sh.shade(s, colour, light=0.5, dark=0.2), stroke=pal.outline(colour),
             width=pal.OUTLINE)
    if inner:
        s.circle(64, 63, 45, fill=s.linear([(0, inner[0]), (1, inner[1])]), stroke=pal.shadow(colour, 0.6),
                 width=3)
    else:
        _inner(s, colour, 45)
    glyph_in(s, glyph, 0.84, -1)
    sh.gloss(s, 36, 30, 12, 6, opacity=0.35)
    return s


def disc(glyph, colour):
    """An effect-type icon: a plain disc of its group's colour, the glyph large on it."""
    s = Svg(SIZE, SIZE)
    s.circle(64, 64, 54, fill=sh.shade(s, pal.lighten(colour, 0.15), light=0.45, dark=0.25),
             stroke=pal.outline(colour), width=pal.OUTLINE)
    glyph_in(s, glyph, 0.86)
    return s


def medal(glyph, colour, inner=None):
    """An achievement: a rounded medal plate of the achievement type's colour with gold studs."""
    s = Svg(SIZE, SIZE)
    s.path(sh.round_rect(8, 12, 112, 108, 30), fill=pal.shadow(colour, 0.5), stroke=pal.outline(colour),
           width=pal.OUTLINE)
    s.path(sh.round_rect(8, 8, 112, 106, 30), fill=sh.shade(s, colour, light=0.45, dark=0.2),
           stroke=pal.outline(colour), width=pal.OUTLINE)
    top, bottom = inner or (pal.lighten(pal.PAPER, 0.3), pal.mix(pal.PAPER, colour, 0.25))
    s.path(sh.round_rect(19, 19, 90, 84, 22), fill=s.linear([(0, top), (1, bottom)]),
           stroke=pal.shadow(colour, 0.35), width=3)
    for x, y in ((18, 18), (110, 18), (18, 104), (110, 104)):
        s.circle(x, y, 5, fill=sh.shade(s, pal.GOLD, light=0.6), stroke=pal.outline(pal.GOLD), width=2)
    glyph_in(s, glyph, 0.76, -3)
    return s


def big(glyph, scale=1.15):
    """A frameless picture filling the grid (within the margin)."""
    s = Svg(SIZE, SIZE)
    glyph_in(s, glyph, scale)
    return s
