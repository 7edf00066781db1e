#!/usr/bin/env python3
"""Which picture each sprite shows, as a table for review: the mapping's
patterns and of: rows resolved to the art that is drawn, one row a sprite,
or one a subimage where the subimages differ.

    picture_table.py SPRITES_TSV MAPPING_TSV OUT_TSV

Columns: sprite, frame (the subimage, or empty for the whole sprite), look,
art (after of: rows are followed), row (the mapping row that gave it: the
sprite's own name, a pattern, or "-" when none did and a card with the
sprite's word is drawn).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pictures  # noqa: E402
import pipeline  # noqa: E402


def matched_row(mapping, key):
    """The mapping row that gives key its picture: its exact name or its pattern."""
    if key in mapping.exact:
        return key
    for rx, _look, _art, pattern in mapping.patterns:
        if rx.match(key):
            return pattern
    return "-"


def rows(sprites_tsv, mapping_tsv):
    mapping = pictures.Mapping(pipeline.read_tsv(mapping_tsv))
    sprites = {r["name"]: r for r in pipeline.read_tsv(sprites_tsv)}
    for r in sprites.values():
        r.setdefault("label", "")
    for name, row in sprites.items():
        keys = pictures.frame_keys(row, mapping)
        whole = len(set(keys)) == 1
        for k, key in enumerate(keys[:1] if whole else keys):
            try:
                found = pictures.resolve(mapping, sprites, key, sprite=name)
            except ValueError as e:
                found = ("card", f"! {e}", None, None)
            look, art = (found[0], found[1]) if found else ("card", "-")
            yield name, "" if whole else str(k), look, art, matched_row(mapping, key) if found else "-"


def main(argv):
    if len(argv) != 4:
        print("usage: picture_table.py SPRITES_TSV MAPPING_TSV OUT_TSV", file=sys.stderr)
        return 2
    text = "sprite\tframe\tlook\tart\trow\n" + "".join("\t".join(r) + "\n" for r in rows(argv[1], argv[2]))
    tmp = argv[3] + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
