#!/usr/bin/env python3
"""After the asset build: every row of the sound table has a clip and every
sprite a picture or a card of exactly its box, and every sprite that has a
box shows a picture or is a word card by design (a row of the picture
table says which).

    coverage_test.py TABLES_DIR ASSETS_DIR
"""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "assets"))
import pictures  # noqa: E402
import pipeline  # noqa: E402
import pngread  # noqa: E402

TABLES, ASSETS = (sys.argv[1:3] + [None, None])[:2]
MAPPING = os.path.join(os.path.dirname(os.path.dirname(HERE)), "content", "pictures.tsv")


class WholeTables(unittest.TestCase):
    def setUp(self):
        for path in (os.path.join(TABLES, "sounds.tsv"), os.path.join(ASSETS, "pictures")):
            if not os.path.exists(path):
                self.fail(f"{path} is missing: run assets/build on the build folder first")

    def test_every_sound_has_a_clip(self):
        rows = pipeline.read_tsv(os.path.join(TABLES, "sounds.tsv"))
        self.assertGreater(len(rows), 0)
        missing = []
        for row in rows:
            clips = [os.path.join(ASSETS, "voice", row["name"] + ext) for ext in (".ogg", ".wav")]
            found = [c for c in clips if pipeline.safe_name(row["name"]) and os.path.isfile(c)]
            if not found:
                missing.append(row["name"])
                continue
            r = subprocess.run(["soxi", "-D", found[0]], capture_output=True, text=True)
            if r.returncode != 0 or float(r.stdout or 0) <= 0:
                missing.append(row["name"] + " (unreadable)")
        self.assertEqual(missing, [], f"{len(missing)} of {len(rows)} sounds have no clip")
        print(f"{len(rows)} sounds, every one with a clip")

    def test_every_sprite_has_a_picture_or_card_of_its_box(self):
        rows = pipeline.read_tsv(os.path.join(TABLES, "sprites.tsv"))
        self.assertGreater(len(rows), 0)
        wrong = []
        for row in rows:
            name = row["name"]
            box = (round(float(row["width"])), round(float(row["height"])))
            if min(box) < 1:
                continue  # a box with nothing to draw into
            path = os.path.join(ASSETS, "pictures", name + ".png")
            if not pipeline.safe_name(name) or not os.path.isfile(path):
                wrong.append(name)
                continue
            want = pictures.strip_size(*box, pictures.frames(row))
            if pngread.size(path) != want:
                wrong.append(f"{name} is {pngread.size(path)}, its box {box}")
        self.assertEqual(wrong, [], f"{len(wrong)} of {len(rows)} sprites have no picture of their box")
        print(f"{len(rows)} sprites, every one with a picture or a card")

    def test_every_sprite_shows_a_picture_or_is_a_word_card_by_design(self):
        mapping = pictures.Mapping(pipeline.read_tsv(MAPPING))
        rows = [r for r in pipeline.read_tsv(os.path.join(TABLES, "sprites.tsv")) if pictures.box(r)]
        unmapped = [r["name"] for r in rows if not all(mapping.find(k) for k in pictures.frame_keys(r, mapping))]
        self.assertEqual(unmapped, [], f"{len(unmapped)} sprites with no row in the picture table: a picture, "
                                       "or the word card they are by design")
        words = sum(1 for r in rows if pictures.word_card(r, mapping))
        print(f"{len(rows)} sprites: {len(rows) - words} with a picture, {words} word cards by design")


if __name__ == "__main__":
    if TABLES is None or ASSETS is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)
