"""The village's item icons and the equipment details pane: the icon frame, the selection
frame, the lock, new, equipped, not-made and upgrading marks, the level-up burst, the slot
row behind each effect and the frame of the linked spirit."""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path
from sets.ui_kit import vgrad

V = "UI/VillageItem/"
METAL = "#A9B4C2"


def frame():
    """The square an item icon sits in: wood round a warm paper well, a thin gold rim."""
    s = Svg(160, 160)
    s.path(sh.round_rect(4, 4, 152, 152, 30), fill=vgrad(s, pal.WOOD, 0.3, 0.25),
           stroke=pal.outline(pal.WOOD), width=pal.OUTLINE)
    s.path(sh.round_rect(14, 14, 132, 132, 22), stroke=pal.GOLD_ACCENT, width=3, opacity=0.8)
    s.path(sh.round_rect(18, 18, 124, 124, 18),
           fill=s.radial([(0, pal.lighten(pal.PAPER, 0.3)), (0.7, pal.PAPER),
                          (1, pal.mix(pal.PAPER, pal.WOOD, 0.25))], cx=0.4, cy=0.35, r=0.75))
    return s


def selected():
    """The chosen icon: a glowing gold ring round the frame."""
    s = Svg(160, 160)
    s.path(sh.round_rect(3, 3, 154, 154, 30), stroke=pal.highlight(pal.GOLD, 0.5), width=10,
           opacity=0.55)
    s.path(sh.round_rect(6, 6, 148, 148, 28), stroke=pal.GOLD, width=6)
    for x, y in ((14, 14), (146, 14), (14, 146), (146, 146)):
        s.path(sh.star(x, y, 10, 4, 4, rotation=0), fill="#FFFFFF")
    return s


def lock():
    """A padlock: a steel shackle over a golden body with a keyhole."""
    s = Svg(72, 72)
    s.path(Path().M(22, 34).L(22, 24).A(14, 14, 0, 0, 1, 50, 24).L(50, 34), stroke=pal.outline(METAL),
           width=12)
    s.path(Path().M(22, 34).L(22, 24).A(14, 14, 0, 0, 1, 50, 24).L(50, 34), stroke=METAL, width=6)
    sh.shaded(s, sh.round_rect(12, 32, 48, 34, 9), pal.GOLD, width=pal.OUTLINE_SMALL)
    s.circle(36, 45, 5, fill=pal.outline(pal.GOLD))
    s.path(Path().M(36, 47).L(36, 56), stroke=pal.outline(pal.GOLD), width=4)
    sh.gloss(s, 22, 38, 6, 3, opacity=0.5)
    return s


def new_mark():
    """Something new: a red disc with a white star."""
    s = Svg(44, 44)
    s.circle(22, 22, 18, fill=sh.shade(s, pal.DANGER, light=0.45), stroke="#FFFFFF", width=pal.OUTLINE_SMALL)
    s.path(sh.star(22, 23, 10, 4.5), fill="#FFFFFF")
    return s


def equipped():
    """Worn by the hero: a green disc with a white tick."""
    s = Svg(52, 52)
    s.circle(26, 26, 21, fill=sh.shade(s, pal.CONFIRM, light=0.45), stroke=pal.outline(pal.CONFIRM),
             width=pal.OUTLINE_SMALL)
    s.path(Path().M(15, 27).L(23, 35).L(38, 18), stroke="#FFFFFF", width=6)
    return s


def hammer(s, x, y, size, head=METAL):
    """A smith's hammer leaning right, its head top-left of (x, y)."""
    k = size / 56
    s.path(sh.capsule(x + 20 * k, y + 20 * k, x + 46 * k, y + 46 * k, 4 * k),
           fill=vgrad(s, pal.WOOD), stroke=pal.outline(pal.WOOD), width=3)
    with s.group(transform=f"rotate(45 {x + 20 * k:.1f} {y + 20 * k:.1f})"):
        sh.shaded(s, sh.round_rect(x + 6 * k, y + 12 * k, 28 * k, 16 * k, 4 * k), head, width=3)


def not_made():
    """Not made yet: the smith's hammer over a small anvil."""
    s = Svg(56, 56)
    sh.shaded(s, Path().M(8, 36).L(48, 36).L(42, 44).L(36, 44).L(38, 52).L(18, 52).L(20, 44)
              .L(14, 44).Z(), "#6E7683", width=3)
    hammer(s, 4, -2, 48)
    return s


def upgrading():
    """An upgrade running: a golden hammer with a spark."""
    s = Svg(40, 40)
    s.circle(20, 20, 18, fill=sh.shade(s, pal.WOOD_SHADOW, light=0.3), stroke=pal.GOLD, width=3)
    hammer(s, 4, 2, 30, head=pal.GOLD)
    s.path(sh.star(30, 11, 6, 2.5, 4, rotation=0), fill="#FFFFFF")
    return s


def level_up():
    """The level-up burst over an icon: warm rays, a glow and sparkles."""
    s = Svg(160, 160)
    sh.glow(s, 80, 80, 76, pal.GOLD, opacity=0.7)
    s.path(sh.rays(80, 80, 30, 78, 12, 9), fill=pal.highlight(pal.GOLD, 0.5), opacity=0.7)
    for x, y, r in ((34, 40, 9), (124, 34, 7), (130, 118, 10), (40, 126, 7), (80, 18, 6)):
        s.path(sh.star(x, y, r, r * 0.35, 4, rotation=0), fill="#FFFFFF")
    return s


def slot_row():
    """The strip behind one effect slot of the details."""
    s = Svg(560, 72)
    s.path(sh.round_rect(2, 4, 556, 66, 18), fill=pal.mix(pal.PAPER, pal.WOOD, 0.3))
    s.path(sh.round_rect(2, 2, 556, 64, 18), fill=s.linear([(0, pal.lighten(pal.PAPER, 0.25)),
                                                             (1, pal.mix(pal.PAPER, pal.WOOD, 0.1))]),
           stroke=pal.mix(pal.PAPER, pal.WOOD, 0.45), width=2)
    return s


def spirit_panel():
    """The linked spirit's frame: an arch in the soul's teal round a pale well."""
    s = Svg(120, 150)
    arch = Path().M(6, 144).L(6, 60).A(54, 54, 0, 0, 1, 114, 60).L(114, 144).Z()
    s.path(arch, fill=vgrad(s, pal.SOUL_KIND, 0.35, 0.3), stroke=pal.outline(pal.SOUL_KIND),
           width=pal.OUTLINE_SMALL)
    s.path(Path().M(16, 136).L(16, 62).A(44, 44, 0, 0, 1, 104, 62).L(104, 136).Z(),
           fill=s.radial([(0, "#FFFFFF"), (1, pal.lighten(pal.SOUL, 0.4))], cx=0.5, cy=0.45, r=0.7))
    s.path(sh.star(60, 14, 8, 3.5, 4, rotation=0), fill=pal.GOLD)
    return s


def build(out):
    out.own("sprites/UI/VillageItem")
    out.svg(V + "Frame", frame())
    out.svg(V + "Selected", selected())
    out.svg(V + "Lock", lock())
    out.svg(V + "New", new_mark())
    out.svg(V + "Equipped", equipped())
    out.svg(V + "NotMade", not_made())
    out.svg(V + "Upgrading", upgrading())
    out.svg(V + "LevelUp", level_up())
    out.svg(V + "SlotRow", slot_row())
    out.svg(V + "SpiritPanel", spirit_panel())
