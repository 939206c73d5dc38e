"""Shape helpers in the house style: soft rounded forms, a dark outline in the shape's own hue,
a radial shade (highlight upper-left, shadow lower-right) and glossy highlights.

Points are (x, y) in the SVG's pixels, y down. Helpers that draw take the Svg first.
"""
import math

from . import palette as pal
from .svg import Path


def smooth(points, closed=True, tension=1.0):
    """A path through the points with Catmull-Rom curves (closed by default)."""
    n = len(points)
    if n < 3:
        raise ValueError("a smooth path needs at least three points")
    p = Path().M(*points[0])
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        p.C(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    return p.Z() if closed else p


def polygon(points):
    p = Path().M(*points[0])
    for pt in points[1:]:
        p.L(*pt)
    return p.Z()


def ellipse_points(cx, cy, rx, ry, n=12, start=0.0, wobble=None):
    """n points round an ellipse; wobble(i) scales the radius of point i (organic blobs)."""
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        f = wobble(i) if wobble else 1.0
        pts.append((cx + math.cos(a) * rx * f, cy + math.sin(a) * ry * f))
    return pts


def blob(cx, cy, rx, ry, n=10, wobble=None, start=0.0):
    return smooth(ellipse_points(cx, cy, rx, ry, n, start, wobble))


def round_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (Path().M(x + r, y).L(x + w - r, y).A(r, r, 0, 0, 1, x + w, y + r)
            .L(x + w, y + h - r).A(r, r, 0, 0, 1, x + w - r, y + h)
            .L(x + r, y + h).A(r, r, 0, 0, 1, x, y + h - r).L(x, y + r)
            .A(r, r, 0, 0, 1, x + r, y).Z())


def star(cx, cy, outer, inner, n=5, rotation=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rotation) + math.pi * i / n
        r = outer if i % 2 == 0 else inner
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return polygon(pts)


def capsule(x1, y1, x2, y2, r1, r2=None):
    """A limb: a rounded tube from (x1, y1) to (x2, y2), radius r1 at the start, r2 at the end."""
    r2 = r1 if r2 is None else r2
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a), math.cos(a)
    return (Path().M(x1 + nx * r1, y1 + ny * r1).L(x2 + nx * r2, y2 + ny * r2)
            .A(r2, r2, 0, 0, 0, x2 - nx * r2, y2 - ny * r2)
            .L(x1 - nx * r1, y1 - ny * r1).A(r1, r1, 0, 0, 0, x1 + nx * r1, y1 + ny * r1).Z())


def shade(svg, base, light=0.4, dark=0.25, cx=0.36, cy=0.32, r=0.8):
    """The house radial shade: highlight upper-left, base, shadow towards the lower right."""
    return svg.radial([(0, pal.highlight(base, light)), (0.62, base), (1, pal.shadow(base, dark))],
                      cx=cx, cy=cy, r=r)


def vertical(svg, top, bottom):
    return svg.linear([(0, top), (1, bottom)])


def shaded(svg, d, base, width=pal.OUTLINE, outline=None, flat=False, opacity=None, **shade_args):
    """A filled shape with the house shade and an outline in the base's own dark hue."""
    fill = base if flat else shade(svg, base, **shade_args)
    svg.path(d, fill=fill, stroke=outline or pal.outline(base) if width else None,
             width=width or None, opacity=opacity)


def gloss(svg, cx, cy, rx, ry, opacity=0.55, rotation=-30):
    """A soft white highlight (upper-left of a shape)."""
    with svg.group(transform=f"rotate({rotation} {cx:.1f} {cy:.1f})"):
        svg.ellipse(cx, cy, rx, ry, fill="#FFFFFF", opacity=opacity)


def eye(svg, cx, cy, r, iris="#3B2A20", look=(0.15, 0.05), angry=False, width=pal.OUTLINE_SMALL,
        white="#FFFFFF", outline="#3A2431"):
    """A big cartoon eye: white, iris, pupil and a glint; angry adds a lid across the top."""
    svg.circle(cx, cy, r, fill=white, stroke=outline, width=width)
    ix, iy = cx + look[0] * r, cy + look[1] * r
    svg.circle(ix, iy, r * 0.62, fill=shade(svg, iris, light=0.5, dark=0.2))
    svg.circle(ix, iy, r * 0.3, fill="#1E1424")
    svg.circle(ix - r * 0.25, iy - r * 0.28, r * 0.2, fill="#FFFFFF")
    if angry:
        svg.path(Path().M(cx - r * 1.15, cy - r * 0.95).L(cx + r * 1.15, cy - r * 0.35)
                 .L(cx + r * 1.15, cy - r * 1.3).L(cx - r * 1.15, cy - r * 1.3).Z(),
                 fill=outline)


def glow(svg, cx, cy, r, colour, opacity=1.0):
    """A soft round glow that fades out to transparent."""
    svg.circle(cx, cy, r, fill=svg.radial([(0, colour, opacity), (0.45, colour, opacity * 0.5),
                                           (1, colour, 0)]))


def rays(cx, cy, inner, outer, n, width_deg, rotation=0.0):
    """A burst of n pointed rays between two radii (one closed path)."""
    p = Path()
    for i in range(n):
        a = math.radians(rotation + 360 * i / n)
        w = math.radians(width_deg) / 2
        p.M(cx + math.cos(a - w) * inner, cy + math.sin(a - w) * inner)
        p.L(cx + math.cos(a) * outer, cy + math.sin(a) * outer)
        p.L(cx + math.cos(a + w) * inner, cy + math.sin(a + w) * inner).Z()
    return p
