#!/usr/bin/env python3
"""After the asset build: every row of the sound table has a clip and every
sprite a picture or a card of exactly its box, and every sprite that has a
box shows a picture or is a word card by design (a row of the picture
table says which); no two things share a picture, and no glyph runs off
its box.

    coverage_test.py TABLES_DIR ASSETS_DIR
"""

import collections
import os
import re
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


# Words for how a thing is or what it does, shown by a thing that is so
# (an elephant for big, a feather for light): they borrow that thing's picture.
QUALITIES = {"big", "small", "tall", "short", "long", "fast", "slow", "light", "heavy", "open", "close", "happy",
             "sad", "cry", "young", "old", "energetic", "tired", "full", "empty", "more", "less", "flying",
             "reading", "running", "walking", "sleeping", "clapping", "climbing", "cycling", "healthy", "unhealthy"}
# Two words for one thing.
SYNONYMS = [{"bicycle", "bike"}, {"chilli", "red chilli"}, {"lady finger", "ladies finger"}, {"tortoise", "turtle"}]
# Buttons that lead somewhere name no thing ("yay" is the star that goes on).
WAYS = {"back", "home", "next", "previous", "yay"}
THING = re.compile(r"[a-z][a-z-]*( [a-z-]+)?\Z")


def thing_word(label):
    """The word a picture names: lower case, no article, no plural s."""
    words = label.strip().lower().split()
    if words and words[0] in ("a", "an", "the"):
        words = words[1:]
    word = " ".join(words)
    for group in SYNONYMS:
        if word in group:
            return min(group)
    return word[:-1] if word.endswith("s") and not word.endswith("ss") else word


class WordsAndPictures(unittest.TestCase):
    """What a child sees: the picture of a word is that word's alone."""

    def test_two_things_never_share_a_picture(self):
        mapping = pictures.Mapping(pipeline.read_tsv(MAPPING))
        rows = [r for r in pipeline.read_tsv(os.path.join(TABLES, "sprites.tsv")) if pictures.box(r)]
        sprites = {r["name"]: r for r in rows}
        by_art = collections.defaultdict(dict)
        for row in rows:
            found = mapping.find(row["name"]) and pictures.resolve(mapping, sprites, row["name"])
            if not found or found[0] != "picture" or not found[1].startswith(("emoji:", "icon:", "line:", "group:")):
                continue  # cards carry their word; glyphs, marks and shadows name nothing
            word = thing_word(row["label"])
            if THING.match(word) and word not in QUALITIES | WAYS:
                by_art[found[1]].setdefault(word, row["name"])
        shared = {art: words for art, words in by_art.items() if len(words) > 1}
        self.maxDiff = None
        self.assertEqual(shared, {}, "different things drawn with one picture")

    def test_words_for_things(self):
        cases = [("An apple", "apple"), ("ears", "ear"), ("grass", "grass"), ("bike", "bicycle"),
                 ("The king", "king"), ("red chilli", "chilli")]
        for label, want in cases:
            with self.subTest(label):
                self.assertEqual(thing_word(label), want)

    def test_every_glyph_stays_inside_its_box(self):
        # The widest glyphs of each box size, where a cut edge would show.
        mapping = pictures.Mapping(pipeline.read_tsv(MAPPING))
        by_box = collections.defaultdict(list)
        for row in pipeline.read_tsv(os.path.join(TABLES, "sprites.tsv")):
            found = pictures.box(row) and pictures.frames(row) == 1 and mapping.find(row["name"])
            if found and found[1] == "label" and found[0] == "picture" and row["label"].strip():
                by_box[pictures.box(row)].append(row)
        self.assertIn((400, 400), by_box, "the number quiz cards")
        cut = []
        for box, members in by_box.items():
            members.sort(key=lambda r: -pictures.line_ems(r["label"], 0.58))
            for row in members[:3]:
                w, h, a = pngread.alpha(os.path.join(ASSETS, "pictures", row["name"] + ".png"))
                edge = a[:w] + a[-w:] + a[::w] + a[w - 1::w]
                if any(edge):
                    cut.append(f"{row['name']} ({row['label']!r} in {w} x {h})")
        self.assertEqual(cut, [], "glyphs that touch the edge of their box")


if __name__ == "__main__":
    if TABLES is None or ASSETS is None:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)
