"""The login calendar's claimed mark: a green check on a round stamp, laid over a claimed day."""
from artkit import palette as pal
from icons import frames as fr, glyphs as g


def build(out):
    out.own("sprites/UI/Login")
    out.svg("UI/Login/Got", fr.disc(g.check, pal.lighten(pal.CONFIRM, 0.35)))
