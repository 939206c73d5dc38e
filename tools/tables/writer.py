"""Writes rows (dicts by column name) as the game's TSV tables."""
import os

from schema import TABLES


def quote(cell):
    cell = str(cell)
    if "\t" in cell or "\n" in cell or "\r" in cell or cell.startswith('"'):
        return '"' + cell.replace('"', '""') + '"'
    return cell


def cell_text(value):
    if isinstance(value, bool):
        return "TRUE" if value else "FALSE"
    if isinstance(value, (list, tuple)):
        return ",".join(str(v) for v in value)
    if value is None:
        return ""
    if isinstance(value, float):
        text = repr(value)
        return text[:-2] if text.endswith(".0") else text
    return str(value)


def write_table(folder, name, rows):
    columns = TABLES[name]
    lines = ["\t".join(columns)]
    for row in rows:
        unknown = set(row) - set(columns)
        if unknown:
            raise ValueError(f"{name}: unknown columns {sorted(unknown)}")
        lines.append("\t".join(quote(cell_text(row.get(c))) for c in columns))
    with open(os.path.join(folder, name + ".tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
