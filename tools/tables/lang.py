"""Texts in the six served languages and how each table family names their columns."""
from schema import SUFFIXES, UI_TEXT_LANG

ORDER = ["sc", "tc", "jp", "en", "kr", "ru"]


def L(sc, tc, jp, en, kr, ru):
    return {"sc": sc, "tc": tc, "jp": jp, "en": en, "kr": kr, "ru": ru}


def run(stem, text):
    """Columns stem+Sc .. stem+Ru of a camel-case language run."""
    return {stem + s: text[s.lower()] for s in SUFFIXES if s.lower() in text}


def bare(text):
    """Bare lower-case suffix columns (sc, tc, jp, en, kr, ru)."""
    return {k: v for k, v in text.items()}


def ui(text):
    return {UI_TEXT_LANG[k]: v for k, v in text.items()}


def fmt(template, **values):
    """Fills a per-language template with per-language (or plain) values."""
    out = {}
    for lang in ORDER:
        args = {k: (v[lang] if isinstance(v, dict) else v) for k, v in values.items()}
        out[lang] = template[lang].format(**args)
    return out


ROMAN = ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
