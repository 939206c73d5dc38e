"""The tutorial's guide pointers: a golden arrow with a white glint that points down at the
control the guide shows, and the same arrow pointing up for a guide that sits under it (the
pages draw no picture upside down)."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path

T = "UI/Tutorial/"


def pointer(up=False):
    """A plump arrow: a rounded shaft and a wide head, lit from the upper left."""
    s = Svg(128, 128)

    def y(v):
        return 128 - v if up else v

    arrow = (Path().M(44, y(10)).L(84, y(10)).Q(92, y(10), 92, y(18)).L(92, y(58)).L(112, y(58))
             .Q(120, y(58), 114, y(65)).L(70, y(114)).Q(64, y(121), 58, y(114)).L(14, y(65))
             .Q(8, y(58), 16, y(58)).L(36, y(58)).L(36, y(18)).Q(36, y(10), 44, y(10)).Z())
    sh.shaded(s, arrow, pal.GOLD, width=pal.OUTLINE)
    # The glint stays on the shaft, near its upper end either way.
    sh.gloss(s, 50, 76 if up else 30, 6, 14, opacity=0.55)
    return s


def build(out):
    out.own("sprites/UI/Tutorial")
    out.svg(T + "Pointer", pointer())
    out.svg(T + "PointerUp", pointer(up=True))
