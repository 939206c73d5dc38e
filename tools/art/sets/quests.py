"""The quest label's picture: the quest scroll with a gold seal."""
from artkit import palette as pal, shapes as sh
from icons import frames as fr, glyphs as g


def quest_scroll(s):
    g.scroll_paper(s)
    s.circle(94, 92, 22, fill=sh.shade(s, pal.GOLD, light=0.55, dark=0.25), stroke=pal.outline(pal.GOLD),
             width=pal.OUTLINE_SMALL)
    s.path(sh.capsule(94, 80, 94, 94, 5), fill="#FFFFFF")
    s.circle(94, 104, 4.5, fill="#FFFFFF")


def build(out):
    out.own("sprites/UI/QuestIcon")
    out.svg("UI/QuestIcon/Quest", fr.big(quest_scroll))
