"""The game's table content, gathered from the topic modules."""
import skills
import world


def build():
    tables = {}
    for module in (world, skills):
        tables.update(module.build())
    return tables
