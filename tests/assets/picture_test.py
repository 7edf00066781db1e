#!/usr/bin/env python3
"""The picture step on a few sprites: every picture is exactly its sprite's
box, art keeps its aspect and is centred, a silhouette has its piece's
outline in one dark colour, sprites without art are cards, broken rows fall
back to cards, and the mapping table only names art that exists."""

import collections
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

    def test_a_traced_glyph_is_a_hollow_track_with_its_strokes_marked(self):
        for name in ("obj_alphabet_e", "obj_num_4"):
            with self.subTest(name):
                w, h, px = pngread.rgba(self.png(name))
                ink = bytes.fromhex(pictures.colour(name, pictures.GLYPH_PALETTE)[1:])
                opaque = [bytes(px[i:i + 3]) for i in range(0, len(px), 4) if px[i + 3] == 255]
                white = sum(1 for p in opaque if p == b"\xff\xff\xff")
                inked = sum(1 for p in opaque if p == ink)
                # Mostly white track: a solid glyph would be its colour all over.
                self.assertGreater(white, len(opaque) * 0.4)
                self.assertGreater(inked, 0, "no start dots, arrows or dotted line")
                self.assertLess(inked, white / 2)
        self.assertEqual([len(pictures.tracing_table()[c]) for c in "Ee4"], [4, 1, 2])

    def test_a_quiet_mark_is_pale_tints_of_the_screen(self):
        w, h, px = pngread.rgba(self.png("obj_rhymes_audio"))
        solid = {"#" + bytes(px[i:i + 3]).hex() for i in range(0, len(px), 4) if px[i + 3] == 255}
        self.assertIn(pictures.MARK_LINE, solid, "its lines are gone: a blob, not the notes")
        darkest = max(contrast(c, pictures.BACKGROUND) for c in solid)
        self.assertLessEqual(darkest, contrast(pictures.MARK_LINE, pictures.BACKGROUND) + 0.01)
        self.assertLess(darkest, 1.5, "a mark that stands out like a button")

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


def luminance(colour):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


class Contrast(unittest.TestCase):
    """Every letter and numeral stands out at least 3:1 from what it stands on."""

    def test_measure(self):
        self.assertAlmostEqual(contrast("#ffffff", "#000000"), 21.0, places=3)
        self.assertAlmostEqual(contrast("#f4c20d", "#fbf4e6"), 1.53, places=2)

    def test_the_background_is_the_screens(self):
        with open(os.path.join(ROOT, "runtime", "sdl", "renderer.h"), encoding="utf-8") as f:
            bgr = re.search(r"kBackground = 0x([0-9A-Fa-f]{6})", f.read()).group(1)
        self.assertEqual(pictures.BACKGROUND, "#" + (bgr[4:6] + bgr[2:4] + bgr[0:2]).lower())

    def test_glyphs_and_words_on_the_screen_and_on_every_card(self):
        grounds = [pictures.BACKGROUND, "#ffffff"] + pictures.CARD_PALETTE
        for ink in pictures.GLYPH_PALETTE + [pictures.INK]:
            for ground in grounds:
                with self.subTest(ink=ink, ground=ground):
                    self.assertGreaterEqual(contrast(ink, ground), 3.0)

    def test_white_words_on_our_drawings(self):
        # A drawing with no ground under its word stands on another item.
        stands_on = {"button_number": "number_button"}
        names = {row["art"][3:] for row in pipeline.read_tsv(MAPPING) if row["art"].startswith("on:")}
        names |= {"step_next", "step_previous"}
        with tempfile.TemporaryDirectory() as tmp:
            for name in sorted(names):
                with self.subTest(name):
                    _, _, box = pictures.drawing_body(name)
                    ground = stands_on.get(name, name)
                    vb, body, _ = pictures.drawing_body(ground)
                    doc, out = os.path.join(tmp, "d.svg"), os.path.join(tmp, "d.png")
                    with open(doc, "w", encoding="utf-8") as f:
                        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="{vb}">'
                                f'{body}</svg>')
                    subprocess.run(["rsvg-convert", "-w", "100", "-h", "100", "-o", out, doc], check=True)
                    w, _, px = pngread.rgba(out)
                    x, y, bw, bh = (round(v) for v in box)
                    seen = collections.Counter(bytes(px[(j * w + i) * 4:(j * w + i) * 4 + 3])
                                               for j in range(y, y + bh) for i in range(x, x + bw)
                                               if px[(j * w + i) * 4 + 3] == 255)
                    self.assertTrue(seen, "nothing under the word")
                    colour = "#" + seen.most_common(1)[0][0].hex()
                    self.assertGreaterEqual(contrast("#ffffff", colour), 3.0, colour)


class TextSizes(unittest.TestCase):
    """The cards of one kind set their words at one size: the longest's."""

    def test_cards_of_a_kind_share_the_size_of_the_longest(self):
        mapping = pictures.Mapping(pipeline.read_tsv(MAPPING))
        rows = {r["name"]: dict(r, w=round(float(r["width"])), h=round(float(r["height"])))
                for r in pipeline.read_tsv(SPRITES) if r["name"].startswith(("obj_oppo_name_", "obj_ga_gm_"))}
        sizes = pictures.text_sizes(list(rows.values()), mapping)
        for short, long in (("obj_oppo_name_BACK", "obj_oppo_name_IN_FRONT_OF"),
                            ("obj_ga_gm_thank_you", "obj_ga_gm_respect_elders")):
            with self.subTest(short):
                shown = {}
                for name in (short, long):
                    row = dict(rows[name], text_size=sizes[name])
                    doc, fallback = pictures.sprite_svg(row, mapping, rows, SVG_DIR)
                    self.assertIsNone(fallback)
                    shown[name] = {float(v) for v in re.findall(r'font-size="([0-9.]+)"', doc)}
                self.assertEqual(len(shown[short]), 1)
                self.assertEqual(shown[short], shown[long])
                # The short word alone would be bigger; the long one sets the size.
                with_art = mapping.find(short)[1] != pictures.WORD
                alone = pictures.fit_text(rows[short]["label"],
                                          *pictures.card_text_box(rows[short]["w"], rows[short]["h"], with_art))[1]
                self.assertGreater(alone, shown[short].pop() * 1.05)
                self.assertAlmostEqual(sizes[long], pictures.fit_text(
                    rows[long]["label"], *pictures.card_text_box(rows[long]["w"], rows[long]["h"], with_art))[1])
        self.assertEqual(mapping.size_group("obj_oppo_name_UP"), "opposites")
        self.assertIsNone(mapping.size_group("obj_a_for_apple"))


class Tracing(unittest.TestCase):
    """The strokes of every letter and numeral a tracing screen shows."""

    def test_every_letter_and_numeral_has_its_strokes_inside_its_lines(self):
        table = pictures.tracing_table()
        for c in [chr(k) for k in range(ord("A"), ord("Z") + 1)] + [chr(k) for k in range(ord("a"), ord("z") + 1)] + \
                [str(d) for d in range(10)]:
            with self.subTest(c):
                self.assertIn(c, table)
                points = [p for stroke in table[c] for p in stroke]
                top = 0 if not c.islower() or c in "bdfhklt" else 23 if c in "ij" else 45
                bottom = 140 if c in "gjpqy" else 100
                ys = [p[1] for p in points]
                # Within a little of the lines it is written between (Q's tail,
                # t's top, the dots of i and j, the round letters' overshoot).
                self.assertLessEqual(abs(min(ys) - top), 10, (min(ys), top))
                self.assertLessEqual(abs(max(ys) - bottom), 10, (max(ys), bottom))
                self.assertGreaterEqual(min(p[0] for p in points), 0)

    def test_a_stroke_starts_once_and_reads_only_its_steps(self):
        self.assertEqual(pictures.stroke_points("M0 0 L10 0"), [(0, 0), (10, 0)])
        arc = pictures.stroke_points("E50 50 10 10 0 90")
        self.assertAlmostEqual(arc[0][0], 60)
        self.assertAlmostEqual(arc[-1][1], 60)
        for bad in ("", "M0 0 M5 5", "Q1 2", "M0", "E1 2 3", "L1 x"):
            with self.subTest(bad), self.assertRaises(ValueError):
                pictures.stroke_points(bad)
        with self.assertRaises(ValueError):
            pictures.trace_svg("A\u00e9", 0, 0, 100, 100, "#000000")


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
                elif art.startswith("group:"):
                    codes = art[6:].split("+")
                    self.assertTrue(2 <= len(codes) <= 4, art)
                    for code in codes:
                        self.assertTrue(os.path.isfile(os.path.join(SVG_DIR, code + ".svg")), code)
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
                    self.assertIn(art, ("label", "trace", pictures.WORD))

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
