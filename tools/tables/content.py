"""The game's table content, gathered from the topic modules."""
import items
import progress
import skills
import world


def build():
    tables = {}
    for module in (world, skills, items, progress):
        tables.update(module.build())
    return tables
