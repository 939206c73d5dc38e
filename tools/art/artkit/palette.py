"""The art direction's colours and the rules that derive shading and outlines from a base.

Every picture takes its colours from here so the game reads as one product: a base tone, a
shadow shifted towards blue/purple, a highlight shifted towards yellow, and an outline that is
a dark tint of the shape's own hue (never pure black).
"""
import colorsys

# Outline widths at the canvas scale (1080 x 1920).
OUTLINE = 6
OUTLINE_SMALL = 4

# UI.
PAPER = "#F3E3C3"
WOOD = "#8A5A3B"
WOOD_SHADOW = "#5B3A29"
GOLD_ACCENT = "#F2C14E"
CONFIRM = "#5DBB63"
DANGER = "#E0524F"
DISABLED = "#9A9A9A"
TEXT_DARK = "#3B2A20"
WHITE = "#FFFFFF"

# Currencies.
GOLD = "#F2C14E"
CRYSTAL = "#6FD3F7"
SKILL_POINT = "#B48CF2"
SOUL = "#7BE0B0"
LEAF = "#8BC34A"

# Skill kinds (icon frames).
PHYSICAL = "#E8743B"
MAGIC = "#7B6CF0"
SOUL_KIND = "#3FC2A5"
PASSIVE = "#F2C14E"

# Outline examples of the art direction.
OUTLINE_WARM = "#3A2431"
OUTLINE_COOL = "#22304A"

_SHADOW_TINT = "#4B3A8C"  # blue-purple
_HIGHLIGHT_TARGET = (1.0, 0.97, 0.78)  # warm light yellow


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) != 6:
        raise ValueError(f"colour '{hex_colour}' is not #RRGGBB")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hex_colour(r, g, b):
    clamp = lambda v: max(0, min(255, round(v * 255)))
    return "#{:02X}{:02X}{:02X}".format(clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    ra, rb = rgb(a), rgb(b)
    return hex_colour(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shadow(c, amount=0.3):
    """The shadow tone: darker and shifted towards blue/purple."""
    darker = hex_colour(*(x * (1 - amount) for x in rgb(c)))
    return mix(darker, _SHADOW_TINT, amount * 0.5)


def highlight(c, amount=0.35):
    """The highlight tone: lighter and shifted towards yellow."""
    r, g, b = rgb(c)
    return hex_colour(*(x + (y - x) * amount for x, y in zip((r, g, b), _HIGHLIGHT_TARGET)))


def outline(c):
    """A dark tint of the colour's own hue for its outline."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    if s < 0.05:  # greys get the cool outline's hue
        h, s = 0.6, 0.3
    return hex_colour(*colorsys.hls_to_rgb(h, 0.17, min(max(s, 0.25), 0.4)))


def lighten(c, amount):
    return mix(c, "#FFFFFF", amount)


def darken(c, amount):
    return mix(c, "#000000", amount)


class Area:
    """The colours of one battle area: sky (top, bottom), far and near layers, ground, accent."""

    def __init__(self, sky_top, sky_bottom, far, near, ground, accent):
        self.sky_top, self.sky_bottom = sky_top, sky_bottom
        self.far, self.near, self.ground, self.accent = far, near, ground, accent


# From the forest's fresh greens to the dragon's lair's reds and blacks.
AREAS = {
    "Forest": Area("#9FE0F2", "#E6F7DA", "#7FC29A", "#4FA35C", "#6DBB4A", "#F6E27A"),
    "Relic": Area("#F5D9A0", "#FBEFD0", "#D9B57A", "#C49A5E", "#E2C288", "#7FC9C2"),
    "Bridge": Area("#8FD0F5", "#D7F1FB", "#7BA7C9", "#5B88B0", "#A4805A", "#4FA9E0"),
    "Village": Area("#FFD3A8", "#FFF0D6", "#C98E6A", "#D0654E", "#9CC46A", "#F29A4A"),
    "Mine": Area("#6B5142", "#9C7A5F", "#7D5C45", "#5E4333", "#8B6A4E", "#F2C14E"),
    "Hill": Area("#A8E3FF", "#EAFAE6", "#9CD68A", "#7CC46A", "#8ED46E", "#FFFFFF"),
    "Planum": Area("#FFE4A0", "#FFF6DA", "#E8C46A", "#D9A94A", "#E6C35C", "#C46A3A"),
    "Oasis": Area("#8FE6F0", "#FFF1C9", "#F0CF8A", "#4CC7B8", "#F2D58E", "#2FB3A8"),
    "Swamp": Area("#A9B97A", "#D9DFA8", "#7E8B4A", "#5F6E38", "#6E7A3E", "#B48CF2"),
    "Island": Area("#8FE3E8", "#E2FAF4", "#4FBFB4", "#2E9E96", "#F0DCA0", "#FF9A7A"),
    "IceCave": Area("#BFE6FA", "#EEF9FF", "#9ACCEB", "#7DB6DE", "#D7EEFA", "#6FD3F7"),
    "DragonCave": Area("#4A1E24", "#8A2E2A", "#5A2628", "#3A1A1E", "#5E3A36", "#FF7A2E"),
}
