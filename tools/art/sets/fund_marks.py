"""The growth fund's claimed mark ("UI/Fund/Check"): a green stamp with a white tick, set over a
claimed row's button."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Path, Svg
from icons import glyphs as g


def check():
    s = Svg(128, 128)
    g.fill(s, sh.blob(64, 64, 48, 48, 12), pal.CONFIRM, width=pal.OUTLINE)
    for colour, width in (("#1F4A24", 20), (pal.WHITE, 11)):
        s.path(Path().M(38, 64).L(56, 82).L(92, 44), stroke=colour, width=width)
    return s


def build(out):
    out.own("sprites/UI/Fund")
    out.svg("UI/Fund/Check", check())
