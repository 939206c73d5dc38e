"""The game's table content."""


def build():
    return {}
