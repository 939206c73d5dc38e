"""The tutorial's guide pointer: a golden arrow with a white glint that points down at the
control the guide shows (turned over when the guide sits under it)."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path

T = "UI/Tutorial/"


def pointer():
    """A plump downward arrow: a rounded shaft over a wide head, lit from the upper left."""
    s = Svg(128, 128)
    arrow = (Path().M(44, 10).L(84, 10).Q(92, 10, 92, 18).L(92, 58).L(112, 58)
             .Q(120, 58, 114, 65).L(70, 114).Q(64, 121, 58, 114).L(14, 65)
             .Q(8, 58, 16, 58).L(36, 58).L(36, 18).Q(36, 10, 44, 10).Z())
    sh.shaded(s, arrow, pal.GOLD, width=pal.OUTLINE)
    sh.gloss(s, 50, 30, 6, 14, opacity=0.55)
    return s


def build(out):
    out.own("sprites/UI/Tutorial")
    out.svg(T + "Pointer", pointer())
