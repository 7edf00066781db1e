#!/usr/bin/env python3
"""The picture step on a few sprites: every picture is exactly its sprite's
box, art keeps its aspect and is centred, a silhouette has its piece's
outline in one dark colour, sprites without art are cards, broken rows fall
back to cards, and the mapping table only names art that exists."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PICTURES = os.path.join(ROOT, "assets", "pictures.py")
MAPPING = os.path.join(ROOT, "content", "pictures.tsv")
SPRITES = os.path.join(HERE, "sprites.tsv")
SVG_DIR = os.environ.get("MC_OPENMOJI_SVG",
                         os.path.join(ROOT, "assets", "node_modules", "openmoji", "color", "svg"))

sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(ROOT, "assets"))
import pictures  # noqa: E402
import pipeline  # noqa: E402
import pngread  # noqa: E402


def run_pictures(mapping, out, sprites=SPRITES):
    r = subprocess.run([sys.executable, PICTURES, sprites, mapping, SVG_DIR, out, "--jobs", "8"],
                       capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def bbox(w, h, a, threshold=0):
    xs = [i % w for i, v in enumerate(a) if v > threshold]
    ys = [i // w for i, v in enumerate(a) if v > threshold]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def differing(a, b, tolerance=16):
    return sum(1 for x, y in zip(a, b) if abs(x - y) > tolerance)


class PictureStep(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(SVG_DIR):
            raise RuntimeError(f"no OpenMoji pictures at {SVG_DIR}: run scripts/setup")
        cls.tmp = tempfile.mkdtemp(prefix="picture_test_")
        cls.out = os.path.join(cls.tmp, "pictures")
        cls.status, cls.log = run_pictures(MAPPING, cls.out)
        cls.rows = pipeline.read_tsv(SPRITES)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def png(self, name):
        return os.path.join(self.out, name + ".png")

    def test_every_picture_is_its_box_or_the_box_made_smaller(self):
        self.assertEqual(self.status, 0, self.log)
        for row in self.rows:
            name = row["name"]
            with self.subTest(name):
                w, h = round(float(row["width"])), round(float(row["height"]))
                if not pipeline.safe_name(name) or w < 1 or h < 1:
                    self.assertFalse(os.path.exists(self.png(name)))
                    continue
                got = pngread.size(self.png(name))
                n = pictures.frames(row)
                if w * h <= pictures.MAX_SIDE ** 2:
                    self.assertEqual(got, (w * n, h))
                else:
                    # Screen-sized boxes: at most MAX_SIDE, the box's proportions.
                    self.assertEqual(max(got), pictures.MAX_SIDE)
                    self.assertAlmostEqual(got[0] / got[1], w / h, delta=0.01)
        self.assertIn("skipped 3", self.log)
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "escape.png")))

    def test_art_keeps_its_aspect_and_stays_centred(self):
        # A square picture in a 300 x 180 box: 180 x 180 in the middle.
        w, h, a = pngread.alpha(self.png("obj_a_for_apple"))
        left, top, right, bottom = bbox(w, h, a)
        self.assertGreaterEqual(left, 60)
        self.assertLessEqual(right, 240)
        self.assertGreater(bottom - top, h * 0.6)
        # A symmetric shape sits in the middle of its box.
        w, h, a = pngread.alpha(self.png("obj_SM_star"))
        left, top, right, bottom = bbox(w, h, a, 127)
        self.assertLessEqual(abs((left + right) / 2 - (w - 1) / 2), 1.5)
        self.assertGreater(right - left, w * 0.8)

    def test_a_silhouette_has_its_pieces_outline_in_one_dark_colour(self):
        cases = [
            ("obj_SM_star", "obj_shadow_star"),
            ("obj_num_shadow_color_42", "obj_num_shadow_42"),
            ("obj_eng_shadow_main_q", "obj_work_eng_shadow_q"),
        ]
        dark = bytes.fromhex(pictures.SILHOUETTE[1:])
        for piece, shadow in cases:
            with self.subTest(shadow):
                pw, ph, pp = pngread.rgba(self.png(piece))
                sw, sh, sp = pngread.rgba(self.png(shadow))
                self.assertEqual((pw, ph), (sw, sh))
                pa, sa = pp[3::4], sp[3::4]
                self.assertGreater(sum(1 for v in pa if v > 127), pw * ph * 0.05, "piece is empty")
                self.assertLessEqual(differing(pa, sa), pw * ph * 0.002, "outlines differ")
                solid = {bytes(sp[i:i + 3]) for i in range(0, len(sp), 4) if sp[i + 3] == 255}
                self.assertEqual(solid, {dark})
                colours = {bytes(pp[i:i + 3]) for i in range(0, len(pp), 4) if pp[i + 3] == 255}
                self.assertGreater(len(colours), 1, "the piece itself is a flat shadow")

    def test_a_filled_piece_is_the_piece(self):
        _, _, a = pngread.alpha(self.png("obj_SM_star"))
        _, _, b = pngread.alpha(self.png("obj_SM_star_dummy"))
        self.assertEqual(differing(a, b), 0)

    def is_card(self, name):
        w, h, px = pngread.rgba(self.png(name))
        a = px[3::4]
        ink = bytes.fromhex(pictures.INK[1:])
        worded = any(px[i:i + 3] == ink and px[i + 3] == 255 for i in range(0, len(px), 4))
        # Rounded corners, solid inside, and the word on it.
        return a[0] == 0 and a[(h // 2) * w + w // 10] == 255 and worded

    def test_word_cards_and_sprites_without_art_are_cards_with_their_word(self):
        for name in ("obj_articles_a_button", "obj_sight_words_many", "obj_odd_box"):
            with self.subTest(name):
                self.assertTrue(self.is_card(name))
        self.assertFalse(self.is_card("obj_i_for_igloo"), "a drawing of our own is a picture")

    def test_a_worded_drawing_carries_its_word_in_white(self):
        w, h, px = pngread.rgba(self.png("obj_alpha_seq_balloon_m"))
        white = sum(1 for i in range(0, len(px), 4) if px[i:i + 4] == b"\xff\xff\xff\xff")
        self.assertGreater(white, w * h * 0.02, "no word on the balloon")
        self.assertFalse(self.is_card("obj_alpha_seq_balloon_m"))

    def test_each_letter_step_shows_its_own_letter(self):
        w, h, px = pngread.rgba(self.png("obj_phonics_next_button"))
        self.assertEqual((w, h), (26 * 160, 160))
        frames = [[bytes(px[(y * w + x) * 4:(y * w + x) * 4 + 4]) for y in range(h) for x in range(k * 160, (k + 1) * 160)]
                  for k in range(26)]
        for k in range(26):
            with self.subTest(chr(ord("a") + k)):
                self.assertGreater(sum(1 for p in frames[k] if p[3] > 127), 160 * 160 * 0.3, "empty subimage")
                self.assertNotIn(frames[k], frames[:k], "the same picture as an earlier letter")

    def test_subimages_lie_side_by_side_each_from_its_own_row(self):
        w, h, px = pngread.rgba(self.png("spr_iconsleft"))
        self.assertEqual((w, h), (7 * 176, 176))

        def frame(k):
            return [bytes(px[(y * w + x) * 4:(y * w + x) * 4 + 4]) for y in range(h) for x in range(k * 176, (k + 1) * 176)]

        frames = [frame(k) for k in range(7)]
        for k in range(7):
            with self.subTest(k):
                self.assertGreater(sum(1 for p in frames[k] if p[3] > 127), 176 * 176 * 0.05, "empty subimage")
                for j in range(k):
                    self.assertNotEqual(frames[k], frames[j], f"subimages {j} and {k} are the same")
        # A chosen tool is on a card: solid where the plain one is clear.
        self.assertEqual(frames[0][0][3], 0)
        self.assertEqual(frames[1][176 * 88 + 12][3], 255)
        # Without rows every subimage is the sprite's card.
        w, h, px = pngread.rgba(self.png("obj_three_cards"))
        self.assertEqual((w, h), (300, 60))
        rows = [px[y * w * 4:(y + 1) * w * 4] for y in range(h)]
        for k in (1, 2):
            self.assertEqual([r[k * 400:(k + 1) * 400] for r in rows], [r[0:400] for r in rows])

    def test_second_run_draws_nothing(self):
        status, text = run_pictures(MAPPING, self.out)
        self.assertEqual(status, 0, text)
        self.assertIn("made 0,", text)

    def test_broken_rows_become_cards_and_missing_sprites_are_skipped(self):
        out = os.path.join(self.tmp, "broken")
        status, text = run_pictures(os.path.join(HERE, "broken_mapping.tsv"), out)
        self.assertEqual(status, 0, text)
        for name, why in [("obj_a_for_apple", "FFFFF"), ("obj_english", "unknown look"),
                          ("obj_SM_star", "unknown shape")]:
            with self.subTest(name):
                self.assertIn(why, text)
                w, h, a = pngread.alpha(os.path.join(out, name + ".png"))
                self.assertEqual(a[0], 0)
                self.assertEqual(a[(h // 2) * w + w // 10], 255)
        self.assertNotIn("obj_not_in_the_table", text)
        self.assertFalse(os.path.exists(os.path.join(out, "obj_not_in_the_table.png")))


class Drawings(unittest.TestCase):
    """Our own drawings: each a whole SVG picture that draws, and the word box
    of one that carries a word is where the word goes, not drawn itself."""

    def test_every_drawing_draws(self):
        names = pictures.drawing_names()
        self.assertIn("eraser", names)
        with tempfile.TemporaryDirectory() as tmp:
            for name in names:
                with self.subTest(name):
                    out = os.path.join(tmp, name + ".png")
                    # One that carries a word, with a word on it.
                    doc = os.path.join(tmp, name + ".svg")
                    with open(doc, "w", encoding="utf-8") as f:
                        body = (pictures.worded_drawing(name, "Mm", 0, 0, 100, 100) if pictures.drawing_body(name)[2]
                                else pictures.fitted_svg(0, 0, 100, 100, pictures.drawing_body(name)[:2]))
                        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">{body}</svg>')
                    r = subprocess.run(["rsvg-convert", "-w", "100", "-h", "100", "-o", out, doc],
                                       capture_output=True, text=True)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    _, _, a = pngread.alpha(out)
                    self.assertGreater(sum(1 for v in a if v > 127), 600, "nearly empty")

    def test_the_word_box_is_taken_out_of_the_picture(self):
        vb, body, box = pictures.drawing_body("balloon")
        self.assertEqual(vb, "0 0 100 100")
        self.assertNotIn('id="word"', body)
        self.assertEqual(box, (20, 18, 60, 44))
        self.assertIsNone(pictures.drawing_body("igloo")[2])
        for bad in ("../eraser", "Eraser", "no_such_drawing"):
            with self.subTest(bad), self.assertRaises((ValueError, OSError)):
                pictures.drawing_body(bad)
        with self.assertRaises(ValueError):
            pictures.worded_drawing("igloo", "igloo", 0, 0, 100, 100)

    def test_letters_by_number(self):
        self.assertEqual(pictures.letter_pair(0), "A a")
        self.assertEqual(pictures.letter_pair(25), "Z z")
        for bad in (-1, 26):
            with self.subTest(bad), self.assertRaises(ValueError):
                pictures.letter_pair(bad)


class MappingTable(unittest.TestCase):
    def test_every_row_names_art_that_exists(self):
        self.assertTrue(os.path.isdir(SVG_DIR), f"no OpenMoji pictures at {SVG_DIR}: run scripts/setup")
        rows = pipeline.read_tsv(MAPPING)
        mapping = pictures.Mapping(rows)
        self.assertGreater(len(rows), 100)
        for row in rows:
            sprite, look, art = row["sprite"], row["look"], row["art"]
            with self.subTest(sprite):
                self.assertIn(look, pictures.LOOKS)
                if art.startswith("emoji:"):
                    self.assertTrue(os.path.isfile(os.path.join(SVG_DIR, art[6:] + ".svg")), art)
                elif art.startswith("shape:"):
                    self.assertIn(art[6:], pictures.SHAPES)
                elif art.startswith("stroke:"):
                    self.assertIn(art[7:], pictures.STROKES)
                elif art.startswith("of:"):
                    target = art[3:].replace("#", "7").replace("?", "b")
                    if "*" in target:
                        # Any part of a name: some row of that form has art.
                        rx = re.compile(re.escape(target).replace("\\*", "[A-Za-z0-9_]+") + r"\Z")
                        self.assertTrue(any(rx.match(k) for k in mapping.exact), art)
                    else:
                        self.assertIsNotNone(mapping.find(target), art)
                elif art.startswith("line:"):
                    black = os.path.join(os.path.dirname(os.path.dirname(SVG_DIR)), "black", "svg")
                    self.assertTrue(os.path.isfile(os.path.join(black, art[5:] + ".svg")), art)
                elif art.startswith("icon:"):
                    self.assertIn(art[5:], pictures.drawing_names())
                elif art.startswith("on:"):
                    self.assertIsNotNone(pictures.drawing_body(art[3:])[2], f"{art} has no place for a word")
                elif art.startswith("step:"):
                    way, n = art[5:].split(":")
                    self.assertIn(way, ("next", "previous"))
                    self.assertIn(n, ("#",) + tuple(str(k) for k in range(26)))
                elif art.startswith(("paint:", "panel:")):
                    self.assertRegex(art[6:], pictures.RGB)
                elif art.startswith("dot:"):
                    self.assertGreater(float(art[4:]), 0)
                else:
                    self.assertIn(art, ("label", pictures.WORD))

    def test_patterns_fill_their_value_into_the_art(self):
        mapping = pictures.Mapping([
            {"sprite": "obj_n_#", "look": "silhouette", "art": "of:obj_piece_#"},
            {"sprite": "obj_l_?", "look": "picture", "art": "label"},
            {"sprite": "obj_n_7", "look": "picture", "art": "emoji:1F34E"},
            {"sprite": "obj_w_*", "look": "card", "art": "word"},
            {"sprite": "obj_a_*_season_name", "look": "card", "art": "word"},
            {"sprite": "obj_step:#", "look": "picture", "art": "step:next:#"},
            {"sprite": "obj_p_*_shadow", "look": "silhouette", "art": "of:obj_p_*"},
        ])
        cases = [
            ("obj_n_42", ("silhouette", "of:obj_piece_42")),
            ("obj_n_7", ("picture", "emoji:1F34E")),
            ("obj_l_q", ("picture", "label")),
            ("obj_n_ctrl", None),
            ("obj_l_qq", None),
            ("obj_w_in_front_of", ("card", "word")),
            ("obj_w_", None),
            ("obj_a_winter_season_name", ("card", "word")),
            ("obj_step:13", ("picture", "step:next:13")),
            ("obj_step", None),
            ("obj_p_ice_cream_shadow", ("silhouette", "of:obj_p_ice_cream")),
        ]
        for name, want in cases:
            with self.subTest(name):
                self.assertEqual(mapping.find(name), want)


if __name__ == "__main__":
    unittest.main(verbosity=2)
