"""The UI kit: the frames, buttons, switches, bars and badges every window and page draws with.

Most pieces are nine-slice sprites: their corners keep their pixel size and their middles
stretch, so the middle rows and columns of each picture are drawn uniform. The insets each
piece is cut at live with the C++ kit (src/foundation/shell/ui_kit.cpp, `UiKit::Sprites()`),
and a test checks every sprite has the size listed there.
"""
from artkit import palette as pal, shapes as sh
from artkit.svg import Svg, Path

K = "UI/Kit/"


def vgrad(s, colour, light=0.35, dark=0.3):
    """The kit's face gradient: highlight at the top, the base, shadow at the bottom."""
    return s.linear([(0, pal.highlight(colour, light)), (0.55, colour), (1, pal.shadow(colour, dark))])


def panel():
    """Wooden frame round a parchment sheet, with gold studs in the corners."""
    s = Svg(192, 192)
    s.path(sh.round_rect(3, 3, 186, 186, 40), fill=vgrad(s, pal.WOOD, 0.3, 0.25),
           stroke=pal.outline(pal.WOOD), width=pal.OUTLINE)
    s.path(sh.round_rect(12, 12, 168, 168, 32), stroke=pal.highlight(pal.WOOD, 0.35), width=3,
           opacity=0.7)
    s.path(sh.round_rect(26, 26, 140, 140, 22),
           fill=s.linear([(0, pal.lighten(pal.PAPER, 0.35)), (0.3, pal.PAPER),
                          (1, pal.mix(pal.PAPER, pal.WOOD, 0.12))]),
           stroke=pal.WOOD_SHADOW, width=pal.OUTLINE_SMALL)
    for x, y in ((19, 19), (173, 19), (19, 173), (173, 173)):
        s.circle(x, y, 6.5, fill=sh.shade(s, pal.GOLD_ACCENT, light=0.6), stroke=pal.outline(pal.GOLD),
                 width=2.5)
    return s


def card():
    """A paper card inside pages (list rows, sections)."""
    s = Svg(96, 96)
    s.path(sh.round_rect(3, 6, 90, 87, 22), fill=pal.mix(pal.PAPER, pal.WOOD, 0.35))
    s.path(sh.round_rect(3, 3, 90, 86, 22),
           fill=s.linear([(0, pal.lighten(pal.PAPER, 0.5)), (1, pal.lighten(pal.PAPER, 0.15))]),
           stroke=pal.mix(pal.PAPER, pal.WOOD, 0.55), width=pal.OUTLINE_SMALL)
    return s


def ribbon():
    """The title ribbon across the top of a window: a red band with folded tails."""
    s = Svg(400, 120)
    red = "#D9473F"
    tail = pal.shadow(red, 0.3)
    line = pal.outline(red)
    for flip in (False, True):
        pts = [(4, 36), (70, 36), (70, 112), (4, 112), (28, 74)]
        if flip:
            pts = [(400 - x, y) for x, y in pts]
        s.path(sh.polygon(pts), fill=tail, stroke=line, width=pal.OUTLINE)
        fold = [(44, 96), (70, 96), (70, 112)] if not flip else [(356, 96), (330, 96), (330, 112)]
        s.path(sh.polygon(fold), fill=pal.shadow(red, 0.55), stroke=line, width=3)
    s.path(sh.round_rect(40, 8, 320, 90, 16), fill=vgrad(s, red, 0.35, 0.25), stroke=line,
           width=pal.OUTLINE)
    s.path(Path().M(52, 20).L(348, 20), stroke=pal.highlight(pal.GOLD_ACCENT, 0.3), width=3, opacity=0.8)
    s.path(Path().M(52, 86).L(348, 86), stroke=pal.shadow(red, 0.4), width=3, opacity=0.8)
    return s


BUTTONS = {"Green": pal.CONFIRM, "Red": pal.DANGER, "Wood": "#B07A4F", "Gold": pal.GOLD_ACCENT,
           "Blue": "#4E9BE0"}


def button(colour, pressed=False):
    """A chunky key: a face over a darker lip; pressed, the face sits down on the lip."""
    s = Svg(150, 140)
    line = pal.outline(colour)
    drop = 8 if pressed else 0
    s.path(sh.round_rect(3, 16, 144, 121, 36), fill=pal.shadow(colour, 0.45), stroke=line,
           width=pal.OUTLINE)
    s.path(sh.round_rect(3, 3 + drop, 144, 122 - drop, 36),
           fill=vgrad(s, pal.darken(colour, 0.08) if pressed else colour, 0.4, 0.12),
           stroke=line, width=pal.OUTLINE)
    s.path(sh.round_rect(20, 14 + drop, 110, 30, 15), fill="#FFFFFF", opacity=0.3 if pressed else 0.4)
    return s


def close_button(pressed=False):
    s = Svg(104, 104)
    red = pal.darken(pal.DANGER, 0.12) if pressed else pal.DANGER
    line = pal.outline(pal.DANGER)
    s.circle(52, 55, 46, fill=pal.shadow(pal.DANGER, 0.45), stroke=line, width=pal.OUTLINE)
    cy = 54 if pressed else 50
    s.circle(52, cy, 44, fill=sh.shade(s, red, light=0.45, dark=0.2), stroke=line, width=pal.OUTLINE)
    cross = (((36, cy - 16), (68, cy + 16)), ((68, cy - 16), (36, cy + 16)))
    # Both outlines first, so the white strokes join cleanly in the middle.
    for colour, w in ((line, 21), ("#FFFFFF", 11)):
        for a, b in cross:
            s.path(Path().M(*a).L(*b), stroke=colour, width=w)
    sh.gloss(s, 36, cy - 24, 12, 6, opacity=0.45)
    return s


def toggle(on):
    """A switch: a track (green on, grey off) and a round knob at its end."""
    s = Svg(150, 80)
    base = pal.CONFIRM if on else pal.DISABLED
    s.path(sh.round_rect(4, 10, 142, 60, 30), fill=s.linear([(0, pal.shadow(base, 0.35)), (1, base)]),
           stroke=pal.outline(base), width=pal.OUTLINE)
    x = 110 if on else 40
    s.circle(x, 42, 33, fill=pal.shadow(pal.PAPER, 0.3))
    s.circle(x, 38, 32, fill=sh.shade(s, pal.lighten(pal.PAPER, 0.5), light=0.5, dark=0.2),
             stroke=pal.outline(pal.WOOD), width=pal.OUTLINE_SMALL)
    return s


def slider_track():
    s = Svg(120, 40)
    s.path(sh.round_rect(3, 7, 114, 26, 13), fill=s.linear([(0, pal.darken(pal.WOOD_SHADOW, 0.25)),
                                                            (1, pal.WOOD_SHADOW)]),
           stroke=pal.outline(pal.WOOD), width=pal.OUTLINE_SMALL)
    return s


def slider_fill():
    s = Svg(120, 40)
    s.path(sh.round_rect(5, 9, 110, 22, 11), fill=vgrad(s, pal.GOLD_ACCENT, 0.45, 0.25))
    s.path(sh.round_rect(14, 12, 92, 5, 2.5), fill="#FFFFFF", opacity=0.5)
    return s


def slider_knob():
    s = Svg(76, 76)
    s.circle(38, 41, 33, fill=pal.shadow(pal.WOOD, 0.4))
    s.circle(38, 37, 32, fill=sh.shade(s, pal.GOLD_ACCENT, light=0.55, dark=0.25),
             stroke=pal.outline(pal.GOLD), width=pal.OUTLINE)
    s.circle(38, 37, 15, fill=pal.shadow(pal.GOLD_ACCENT, 0.15), stroke=pal.highlight(pal.GOLD_ACCENT, 0.5),
             width=3)
    return s


def scroll_track():
    s = Svg(28, 120)
    s.path(sh.round_rect(5, 4, 18, 112, 9), fill=pal.mix(pal.PAPER, pal.WOOD, 0.4), opacity=0.8)
    return s


def scroll_handle():
    s = Svg(28, 120)
    s.path(sh.round_rect(3, 3, 22, 114, 11), fill=s.linear([(0, pal.highlight(pal.WOOD, 0.3)),
                                                            (1, pal.WOOD)], x2=1, y2=0),
           stroke=pal.outline(pal.WOOD), width=pal.OUTLINE_SMALL)
    return s


BARS = {"Green": pal.CONFIRM, "Gold": pal.GOLD, "Blue": pal.CRYSTAL, "Purple": pal.SKILL_POINT,
        "Red": pal.DANGER, "Soul": pal.SOUL}


def progress_back():
    s = Svg(160, 48)
    s.path(sh.round_rect(3, 3, 154, 42, 21), fill=s.linear([(0, "#2A1A22"), (1, "#4A3040")]),
           stroke=pal.OUTLINE_WARM, width=pal.OUTLINE_SMALL)
    return s


def progress_fill(colour):
    s = Svg(160, 48)
    s.path(sh.round_rect(7, 7, 146, 34, 17), fill=vgrad(s, colour, 0.45, 0.3))
    s.path(sh.round_rect(16, 11, 128, 8, 4), fill="#FFFFFF", opacity=0.45)
    return s


def dim():
    """The dimmed background behind windows: darker towards the edges."""
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, fill=s.radial([(0, "#0A0810", 0.6), (1, "#0A0810", 0.85)], r=0.72))
    return s


def toast():
    s = Svg(96, 96)
    s.path(sh.round_rect(3, 3, 90, 90, 40), fill="#2A1E18", opacity=0.88)
    s.path(sh.round_rect(3, 3, 90, 90, 40), stroke=pal.GOLD_ACCENT, width=3, opacity=0.8)
    return s


def wood_bar():
    """The top and bottom bars: a wooden plank with grain along it."""
    s = Svg(128, 128)
    s.rect(0, 0, 128, 128, fill=s.linear([(0, pal.highlight(pal.WOOD, 0.25)), (0.5, pal.WOOD),
                                          (1, pal.shadow(pal.WOOD, 0.25))]))
    for y, o in ((30, 0.25), (58, 0.18), (90, 0.22)):
        s.path(Path().M(0, y).L(128, y), stroke=pal.WOOD_SHADOW, width=3, opacity=o)
    s.path(Path().M(0, 5).L(128, 5), stroke=pal.highlight(pal.WOOD, 0.5), width=4, opacity=0.7)
    s.path(Path().M(0, 125).L(128, 125), stroke=pal.outline(pal.WOOD), width=6)
    s.path(Path().M(0, 3).L(128, 3), stroke=pal.outline(pal.WOOD), width=6)
    return s


def tab(selected):
    """A tab of the bottom bar; the selected one is raised parchment with a gold rim."""
    s = Svg(180, 170)
    if selected:
        s.path(sh.round_rect(4, 4, 172, 162, 36), fill=vgrad(s, pal.PAPER, 0.5, 0.12),
               stroke=pal.outline(pal.GOLD), width=pal.OUTLINE)
        s.path(sh.round_rect(12, 12, 156, 146, 28), stroke=pal.GOLD_ACCENT, width=4)
    else:
        s.path(sh.round_rect(8, 14, 164, 148, 32), fill=vgrad(s, "#7A4E33", 0.15, 0.25),
               stroke=pal.outline(pal.WOOD), width=pal.OUTLINE)
    return s


def slot():
    """The square slot an item or a skill icon sits in."""
    s = Svg(136, 136)
    s.path(sh.round_rect(3, 3, 130, 130, 26), fill=vgrad(s, pal.WOOD, 0.3, 0.2),
           stroke=pal.outline(pal.WOOD), width=pal.OUTLINE)
    s.path(sh.round_rect(13, 13, 110, 110, 18), fill=s.linear([(0, pal.mix(pal.PAPER, pal.WOOD, 0.3)),
                                                                (1, pal.PAPER)]))
    return s


def badge_dot():
    s = Svg(48, 48)
    s.circle(24, 24, 19, fill=sh.shade(s, pal.DANGER, light=0.45), stroke="#FFFFFF", width=pal.OUTLINE_SMALL)
    s.path(Path().M(24, 13).L(24, 26), stroke="#FFFFFF", width=6)
    s.circle(24, 34, 3.5, fill="#FFFFFF")
    return s


def badge_pill():
    s = Svg(64, 48)
    s.path(sh.round_rect(3, 3, 58, 42, 21), fill=vgrad(s, pal.DANGER, 0.4, 0.2), stroke="#FFFFFF",
           width=pal.OUTLINE_SMALL)
    return s


def build(out):
    out.own("sprites/UI/Kit")
    out.svg(K + "Panel", panel())
    out.svg(K + "Card", card())
    out.svg(K + "Ribbon", ribbon())
    for name, colour in BUTTONS.items():
        out.svg(K + f"Button/{name}", button(colour))
        out.svg(K + f"Button/{name}_Pressed", button(colour, pressed=True))
    out.svg(K + "Button/Disabled", button(pal.DISABLED))
    out.svg(K + "Button/Close", close_button())
    out.svg(K + "Button/Close_Pressed", close_button(pressed=True))
    out.svg(K + "Toggle/On", toggle(True))
    out.svg(K + "Toggle/Off", toggle(False))
    out.svg(K + "Slider/Track", slider_track())
    out.svg(K + "Slider/Fill", slider_fill())
    out.svg(K + "Slider/Knob", slider_knob())
    out.svg(K + "Scrollbar/Track", scroll_track())
    out.svg(K + "Scrollbar/Handle", scroll_handle())
    out.svg(K + "Progress/Back", progress_back())
    for name, colour in BARS.items():
        out.svg(K + f"Progress/{name}", progress_fill(colour))
    out.svg(K + "Dim", dim())
    out.svg(K + "Toast", toast())
    out.svg(K + "Bar", wood_bar())
    out.svg(K + "Tab/Normal", tab(False))
    out.svg(K + "Tab/Selected", tab(True))
    out.svg(K + "Slot", slot())
    out.svg(K + "Badge/Dot", badge_dot())
    out.svg(K + "Badge/Pill", badge_pill())
