"""A small SVG writer whose output is byte-for-byte deterministic.

Only what our SVG loader renders is offered: paths and basic shapes, fills, strokes, groups
with transforms and opacity, linear and radial gradients. No text, filters, masks or clips.
Numbers are written with at most one decimal so files stay small and diff well.
"""


def num(x, digits=1):
    """A number as SVG text: rounded to `digits` decimals, no trailing zeros, no "-0"."""
    v = round(float(x), digits)
    if v == 0:
        return "0"
    text = f"{v:.{digits}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def _attrs(pairs, digits=1):
    out = []
    for key, value in pairs:
        if value is None:
            continue
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            value = num(value, digits)
        out.append(f' {key.replace("_", "-")}="{value}"')
    return "".join(out)


def _geometry(pairs, user_space):
    # The loader reads plain numbers as pixels even in box units: fractions go as percentages.
    if user_space:
        return pairs + [("gradientUnits", "userSpaceOnUse")]
    return [(k, num(v * 100) + "%") for k, v in pairs]


class Path:
    """Path data builder: p = Path().M(0, 0).L(10, 0).C(...).Z(); str(p) is the "d" text."""

    def __init__(self):
        self._parts = []

    def _add(self, cmd, *xs):
        self._parts.append(cmd + " ".join(num(x) for x in xs))
        return self

    def M(self, x, y):
        return self._add("M", x, y)

    def L(self, x, y):
        return self._add("L", x, y)

    def Q(self, x1, y1, x, y):
        return self._add("Q", x1, y1, x, y)

    def C(self, x1, y1, x2, y2, x, y):
        return self._add("C", x1, y1, x2, y2, x, y)

    def A(self, rx, ry, rotation, large, sweep, x, y):
        return self._add("A", rx, ry, rotation, 1 if large else 0, 1 if sweep else 0, x, y)

    def Z(self):
        self._parts.append("Z")
        return self

    def __str__(self):
        return "".join(self._parts)


class Svg:
    """One SVG document of a fixed pixel size; elements are appended in drawing order."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._defs = []
        self._gradients = {}
        self._body = []
        self._depth = 0
        # Stroke widths are multiplied by this: a picture drawn under a scaling group sets it
        # to the inverse scale so outlines keep their canvas width.
        self.stroke_scale = 1

    # Gradients are shared within a file: the same stops and geometry give the same id.
    def _gradient(self, tag, geometry, stops):
        stop_text = "".join(
            f'<stop offset="{num(o, 2)}" stop-color="{c}"'
            + (f' stop-opacity="{num(a, 2)}"' if a is not None and a < 1 else "")
            + "/>"
            for o, c, a in ((s + (None,))[:3] for s in stops))
        key = (tag, _attrs(geometry), stop_text)
        if key not in self._gradients:
            gid = f"g{len(self._gradients)}"
            self._gradients[key] = gid
            self._defs.append(f'<{tag} id="{gid}"{key[1]}>{stop_text}</{tag}>')
        return f"url(#{self._gradients[key]})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
        """Linear gradient; stops are (offset, colour) or (offset, colour, opacity).

        Coordinates are fractions of the shape's box unless user_space is set."""
        geo = _geometry([("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)], user_space)
        return self._gradient("linearGradient", geo, stops)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user_space=False):
        geo = _geometry([("cx", cx), ("cy", cy), ("r", r)], user_space)
        return self._gradient("radialGradient", geo, stops)

    def _w(self, width):
        return width * self.stroke_scale if width is not None and self.stroke_scale != 1 else width

    def element(self, tag, **attrs):
        self._body.append("  " * self._depth + f"<{tag}{_attrs(attrs.items())}/>")

    def path(self, d, fill="none", stroke=None, width=None, opacity=None, **more):
        self.element("path", d=str(d), fill=fill, stroke=stroke,
                     stroke_width=self._w(width) if stroke else None,
                     stroke_linejoin="round" if stroke else None,
                     stroke_linecap="round" if stroke else None, opacity=opacity, **more)

    def circle(self, cx, cy, r, fill="none", stroke=None, width=None, opacity=None):
        self.element("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                     stroke_width=self._w(width) if stroke else None, opacity=opacity)

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, width=None, opacity=None):
        self.element("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                     stroke_width=self._w(width) if stroke else None, opacity=opacity)

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=None, width=None, opacity=None):
        self.element("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill,
                     stroke=stroke, stroke_width=self._w(width) if stroke else None, opacity=opacity)

    class _Group:
        def __init__(self, svg):
            self.svg = svg

        def __enter__(self):
            return self.svg

        def __exit__(self, *exc):
            self.svg._depth -= 1
            self.svg._body.append("  " * self.svg._depth + "</g>")
            return False

    def group(self, transform=None, opacity=None):
        """with svg.group(transform="translate(10 0) rotate(20)"): ... nests elements."""
        self._body.append("  " * self._depth + f"<g{_attrs([('transform', transform), ('opacity', opacity)])}>")
        self._depth += 1
        return Svg._Group(self)

    def text(self):
        if self._depth:
            raise RuntimeError("an SVG group was left open")
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="0 0 {num(self.width)} {num(self.height)}">')
        parts = [head]
        if self._defs:
            parts.append("<defs>" + "".join(self._defs) + "</defs>")
        parts.extend(self._body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"
