"""Ashvale's art kit: palettes, SVG writing and shape helpers shared by every art set.

Import it from a set module in tools/art/sets/ (build.py puts tools/art on the path):

    from artkit import palette as pal, shapes as sh
    from artkit.svg import Svg
"""
