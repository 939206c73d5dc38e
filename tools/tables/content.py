"""The game's table content, gathered from the topic modules."""
import items
import pay
import progress
import ui_text
import skills
import world


def build():
    tables = {}
    for module in (world, skills, items, progress, pay, ui_text):
        tables.update(module.build())
    return tables
