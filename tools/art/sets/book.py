"""The book's pictures: the monster entry's frame and its chosen ring, the details sheet, the
diary's page and entries, the achievement's finished stamp, the tips button's icon and the
stand-in for a missing achievement icon."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path
from sets.ui_kit import vgrad

B = "UI/Book/"
INK = pal.TEXT_DARK
PAPER_EDGE = pal.mix(pal.PAPER, pal.WOOD, 0.35)


def entry():
    """A monster's place in the grid: a round wooden frame round a pale, lit well."""
    s = Svg(170, 170)
    s.path(sh.round_rect(4, 4, 162, 162, 34), fill=vgrad(s, pal.WOOD, 0.3, 0.25),
           stroke=pal.outline(pal.WOOD), width=pal.OUTLINE)
    s.path(sh.round_rect(16, 16, 138, 138, 26),
           fill=s.radial([(0, pal.lighten(pal.PAPER, 0.45)), (0.65, pal.PAPER),
                          (1, pal.mix(pal.PAPER, pal.WOOD, 0.3))], cx=0.38, cy=0.34, r=0.8))
    s.ellipse(85, 136, 46, 10, fill=pal.mix(pal.PAPER, pal.WOOD, 0.35), opacity=0.7)
    return s


def entry_selected():
    """The chosen monster: a glowing gold ring with sparkles at the corners."""
    s = Svg(170, 170)
    s.path(sh.round_rect(2, 2, 166, 166, 34), stroke=pal.highlight(pal.GOLD, 0.5), width=10,
           opacity=0.6)
    s.path(sh.round_rect(6, 6, 158, 158, 31), stroke=pal.GOLD, width=7)
    for x, y in ((16, 16), (154, 16), (16, 154), (154, 154)):
        s.path(sh.star(x, y, 11, 4, 4, rotation=0), fill="#FFFFFF")
    return s


def sheet(w, h, ruled=False, clip=False):
    """A parchment sheet with a darker rim and, for the diary, faint ruled lines."""
    s = Svg(w, h)
    s.path(sh.round_rect(6, 10, w - 12, h - 14, 30), fill=pal.mix(pal.PAPER, pal.WOOD, 0.45))
    s.path(sh.round_rect(6, 6, w - 12, h - 14, 30),
           fill=s.radial([(0, pal.lighten(pal.PAPER, 0.35)), (0.7, pal.PAPER),
                          (1, pal.mix(pal.PAPER, pal.WOOD, 0.18))], cx=0.35, cy=0.3, r=0.9),
           stroke=PAPER_EDGE, width=pal.OUTLINE_SMALL)
    s.path(sh.round_rect(22, 22, w - 44, h - 46, 20), stroke=pal.GOLD_ACCENT, width=3, opacity=0.7)
    if ruled:
        for y in range(200, h - 60, 70):
            s.path(Path().M(50, y).L(w - 50, y), stroke=PAPER_EDGE, width=2, opacity=0.45)
    if clip:
        # A brass clip holding the page at its top.
        sh.shaded(s, sh.round_rect(w / 2 - 60, 0, 120, 34, 12), pal.GOLD, width=pal.OUTLINE_SMALL)
        sh.gloss(s, w / 2 - 30, 10, 18, 5, opacity=0.5)
    return s


def diary_entry(selected=False):
    """A diary entry in the list: a paper tab with a ribbon bookmark at its left."""
    w, h = 400, 150
    s = Svg(w, h)
    if selected:
        s.path(sh.round_rect(2, 2, w - 4, h - 4, 24), stroke=pal.highlight(pal.GOLD, 0.5), width=8,
               opacity=0.6)
        s.path(sh.round_rect(5, 5, w - 10, h - 10, 22), stroke=pal.GOLD, width=6)
        return s
    s.path(sh.round_rect(6, 10, w - 12, h - 16, 22), fill=pal.mix(pal.PAPER, pal.WOOD, 0.4))
    s.path(sh.round_rect(6, 6, w - 12, h - 16, 22), fill=vgrad(s, pal.PAPER, 0.3, 0.08),
           stroke=PAPER_EDGE, width=pal.OUTLINE_SMALL)
    ribbon = Path().M(22, 6).L(46, 6).L(46, h - 30).L(34, h - 42).L(22, h - 30).Z()
    sh.shaded(s, ribbon, pal.DANGER, width=3)
    return s


def done():
    """Every tier claimed: a green stamp with a tick, tilted as if pressed by hand."""
    s = Svg(200, 120)
    with s.group(transform="rotate(-12 100 60)"):
        s.path(sh.round_rect(18, 22, 164, 76, 20), fill=pal.lighten(pal.CONFIRM, 0.55), opacity=0.85,
               stroke=pal.outline(pal.CONFIRM), width=pal.OUTLINE)
        s.path(sh.round_rect(30, 33, 140, 54, 14), stroke=pal.CONFIRM, width=3)
        s.path(Path().M(68, 60).L(90, 80).L(134, 40), stroke=pal.outline(pal.CONFIRM), width=14)
        s.path(Path().M(68, 60).L(90, 80).L(134, 40), stroke=pal.CONFIRM, width=8)
    return s


def tips():
    """The tips button: an open book with a gold question mark over it."""
    s = Svg(128, 128)
    left = Path().M(64, 46).Q(40, 34, 14, 40).L(14, 104).Q(40, 98, 64, 110).Z()
    right = Path().M(64, 46).Q(88, 34, 114, 40).L(114, 104).Q(88, 98, 64, 110).Z()
    sh.shaded(s, left, pal.PAPER, width=pal.OUTLINE_SMALL, outline=pal.outline(pal.WOOD))
    sh.shaded(s, right, pal.PAPER, width=pal.OUTLINE_SMALL, outline=pal.outline(pal.WOOD))
    for y in (62, 76, 90):
        s.path(Path().M(24, y).Q(42, y - 4, 56, y + 2), stroke=PAPER_EDGE, width=3)
        s.path(Path().M(72, y + 2).Q(86, y - 4, 104, y), stroke=PAPER_EDGE, width=3)
    s.circle(64, 30, 24, fill=sh.shade(s, pal.GOLD, light=0.55, dark=0.25),
             stroke=pal.outline(pal.GOLD), width=pal.OUTLINE_SMALL)
    q = Path().M(55, 25).Q(55, 14, 64, 14).Q(74, 14, 74, 23).Q(74, 29, 66, 32).L(64, 35)
    s.path(q, stroke="#FFFFFF", width=6)
    s.circle(64, 43, 3.5, fill="#FFFFFF")
    return s


def no_icon():
    """A missing achievement icon: a plain trophy in grey."""
    s = Svg(128, 128)
    cup = Path().M(34, 24).L(94, 24).Q(94, 78, 64, 84).Q(34, 78, 34, 24).Z()
    sh.shaded(s, cup, pal.DISABLED)
    s.path(Path().M(34, 34).Q(14, 36, 20, 54).Q(24, 64, 40, 66), stroke=pal.outline(pal.DISABLED), width=6)
    s.path(Path().M(94, 34).Q(114, 36, 108, 54).Q(104, 64, 88, 66), stroke=pal.outline(pal.DISABLED), width=6)
    sh.shaded(s, sh.round_rect(56, 82, 16, 16, 4), pal.DISABLED, width=pal.OUTLINE_SMALL)
    sh.shaded(s, sh.round_rect(38, 96, 52, 16, 6), pal.DISABLED)
    sh.gloss(s, 50, 40, 7, 12, opacity=0.45)
    return s


def build(out):
    out.own("sprites/UI/Book")
    out.svg(B + "Entry", entry())
    out.svg(B + "EntrySelected", entry_selected())
    out.svg(B + "Details", sheet(740, 1000))
    out.svg(B + "DiaryPage", sheet(700, 1300, ruled=True, clip=True))
    out.svg(B + "DiaryEntry", diary_entry())
    out.svg(B + "DiarySelected", diary_entry(selected=True))
    out.svg(B + "Done", done())
    out.svg(B + "Tips", tips())
    out.svg(B + "NoIcon", no_icon())
