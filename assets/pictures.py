#!/usr/bin/env python3
"""Pictures for every sprite of the sprite table.

Each sprite gets OUT/<name>.png of exactly its box size (width x height), so
a picture never changes the box or the origin; a box of more pixels than a
1024 x 1024 square (the title) is drawn smaller, 1024 on its longer side, in
the box's proportions, and shown stretched to its box, since decoding a
screen-sized picture would hold up the app's first frame. A long thin box
(a side bar) is drawn whole: it decodes quickly, and stretching it would
cost every frame. The mapping table says what
each sprite shows (see its header): OpenMoji art, flat shapes, glyphs, or
drawings of our own (assets/drawings); a word card by design, or a sprite
with no row, is a rounded card with its word in Andika. A sprite of several subimages is one picture of
them side by side, left to right, each of the box's size, each drawn from
its own row (NAME:K). Only changed pictures are drawn again. A row that
fails is logged and the sprite (or that subimage) becomes a card.

    pictures.py SPRITES_TSV MAPPING_TSV OPENMOJI_SVG_DIR OUT_DIR [--jobs N]
"""

import argparse
import functools
import html
import math
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pipeline  # noqa: E402

STEP = "pictures"
FONT = "Andika"
SILHOUETTE = "#3b3551"  # one dark colour for every shadow target
INK = "#2d2a3e"
# Bright, friendly colours; a sprite's colour comes from its name, so the
# same piece is always the same colour.
PALETTE = ["#e8453c", "#f59a23", "#f4c20d", "#3cba54", "#2e9be6", "#8e5bd6", "#e5549b", "#17a398"]
CARD_PALETTE = ["#fde2e1", "#feecd4", "#fdf5cc", "#dcf3e0", "#d8ecfb", "#e9dff8", "#fbdeec", "#d4f1ee"]
# Letters and numerals: the same hues, dark enough to stand out at least 3:1
# from the screen, white and every card colour (yellow becomes mustard).
GLYPH_PALETTE = ["#d93a30", "#c8590a", "#9a6a00", "#2a8a3e", "#1f76c2", "#7d4cc8", "#cc3b85", "#0f8377"]
# The colour every screen is cleared to (runtime/sdl/renderer.h keeps it as
# 0xBBGGRR).
BACKGROUND = "#fbf4e6"
# A quiet mark: the art's outline in a tint a little darker than the screen.
MARK = "#ebe2d2"
MARK_LINE = "#d8ccb8"
LOOKS = ("picture", "card", "silhouette", "mark")
WORD = "word"  # art: the sprite's word alone on its card, by design
HEX = re.compile(r"[0-9A-F]{2,6}(-[0-9A-F]{2,6})*\Z")
RGB = re.compile(r"[0-9A-Fa-f]{6}\Z")
MAX_FRAMES = 64


def colour(name, palette):
    return palette[zlib.crc32(name.encode()) % len(palette)]


# ---------------------------------------------------------------- the mapping

class Mapping:
    """Rows of the mapping table; exact names first, then patterns in order."""

    def __init__(self, rows):
        self.exact = {}
        self.patterns = []
        self.groups = {}  # sprite or pattern -> the text size group it is in
        for row in rows:
            sprite = row.get("sprite", "")
            look, art = row.get("look", ""), row.get("art", "")
            if row.get("sizes", "").strip():
                self.groups[sprite] = row["sizes"].strip()
            if look not in LOOKS:
                pipeline.log(STEP, f"mapping {sprite}: unknown look {look!r}, skipped")
                continue
            if "#" in sprite or "?" in sprite or "*" in sprite:
                if not re.fullmatch(r"[A-Za-z0-9_#?*]+(:[0-9#]+)?", sprite):
                    pipeline.log(STEP, f"mapping {sprite!r}: not a name pattern, skipped")
                    continue
                rx = (re.escape(sprite).replace("\\#", "([0-9]+)").replace("\\?", "([A-Za-z])")
                      .replace("\\*", "([A-Za-z0-9_]+)"))
                self.patterns.append((re.compile(rx + r"\Z"), look, art, sprite))
            else:
                self.exact[sprite] = (look, art)

    def find(self, name):
        """(look, art) for a sprite, with a pattern's value filled into art."""
        if name in self.exact:
            return self.exact[name]
        for rx, look, art, _ in self.patterns:
            m = rx.match(name)
            if m:
                value = m.group(1)
                return look, art.replace("#", value).replace("?", value).replace("*", value)
        return None

    def size_group(self, name):
        """The group of cards whose words share one size, from the row that
        draws the sprite, or None."""
        if name in self.exact:
            return self.groups.get(name)
        for rx, _, _, pattern in self.patterns:
            if rx.match(name):
                return self.groups.get(pattern)
        return None


# ---------------------------------------------------------------- drawing

def svg_file_body(path, default_view_box):
    """(viewBox, inner markup) of an SVG file."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<svg\b[^>]*>(.*)</svg>", text, re.S)
    vb = re.search(r'viewBox="([^"]+)"', text)
    if not m:
        raise ValueError(f"{os.path.basename(path)} is not an SVG picture")
    return (vb.group(1) if vb else default_view_box), m.group(1)


def emoji_body(svg_dir, hexcode):
    if not HEX.match(hexcode):
        raise ValueError(f"bad emoji code {hexcode!r}")
    return svg_file_body(os.path.join(svg_dir, hexcode + ".svg"), "0 0 72 72")


def line_body(svg_dir, hexcode):
    """OpenMoji's line drawing of an emoji: black lines, open inside, to colour in."""
    black = os.path.join(os.path.dirname(os.path.dirname(svg_dir)), "black", "svg")
    return emoji_body(black, hexcode)


def rgb(text):
    if not RGB.match(text):
        raise ValueError(f"bad colour {text!r}")
    return "#" + text.lower()


def darker(colour, k=0.8):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


def star_points(n, outer, inner, cx=50, cy=50):
    import math
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / n
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def polygon_points(n, r, cx=50, cy=50, turn=0.0):
    import math
    return " ".join(f"{cx + r * math.cos(-math.pi / 2 + turn + i * 2 * math.pi / n):.2f},"
                    f"{cy + r * math.sin(-math.pi / 2 + turn + i * 2 * math.pi / n):.2f}"
                    for i in range(n))


# Flat shapes in a 100 x 100 square, each its own colour.
SHAPES = {
    "circle": '<circle cx="50" cy="50" r="45"/>',
    "oval": '<path d="M50 5 C78 5 88 40 88 58 C88 80 71 95 50 95 C29 95 12 80 12 58 C12 40 22 5 50 5 Z"/>',
    "ellipse": '<ellipse cx="50" cy="50" rx="46" ry="28"/>',
    "square": '<rect x="8" y="8" width="84" height="84"/>',
    "rectangle": '<rect x="4" y="22" width="92" height="56"/>',
    "triangle": '<polygon points="50,6 95,88 5,88"/>',
    "rhombus": '<polygon points="50,4 88,50 50,96 12,50"/>',
    "parallelogram": '<polygon points="26,22 96,22 74,78 4,78"/>',
    "pentagon": f'<polygon points="{polygon_points(5, 47, cy=53)}"/>',
    "hexagon": f'<polygon points="{polygon_points(6, 46, turn=0.5236)}"/>',
    "star": f'<polygon points="{star_points(5, 48, 20, cy=53)}"/>',
    "heart": '<path d="M50 90 C20 68 4 50 4 31 C4 16 16 6 29 6 C39 6 46 12 50 20 '
             'C54 12 61 6 71 6 C84 6 96 16 96 31 C96 50 80 68 50 90 Z"/>',
    "crescent": '<path d="M62 6 A45 45 0 1 0 62 94 A36 36 0 1 1 62 6 Z"/>',
    "cross": '<polygon points="36,6 64,6 64,36 94,36 94,64 64,64 64,94 36,94 36,64 6,64 6,36 36,36"/>',
    "arrow": '<polygon points="4,38 56,38 56,14 96,50 56,86 56,62 4,62"/>',
}
SHAPE_COLOURS = {name: PALETTE[i % len(PALETTE)] for i, name in enumerate(sorted(SHAPES))}

# Pen strokes for the pre-writing lesson, in a 100 x 100 square: a thick line
# with round ends, as a child would draw it.
STROKES = {
    "standing_line": "M50 8 L50 92",
    "sleeping_line": "M8 50 L92 50",
    "left_slanting_line": "M80 8 L20 92",
    "right_slanting_line": "M20 8 L80 92",
    "down_curve": "M10 80 C10 10 90 10 90 80",
    "up_curve": "M10 20 C10 90 90 90 90 20",
    "left_curve": "M75 8 C5 8 5 92 75 92",
    "right_curve": "M25 8 C95 8 95 92 25 92",
}


# Pictures of our own: assets/drawings/NAME.svg, each a whole SVG document
# drawn for the app. A drawing that carries a word marks where it goes with
# <rect id="word" .../>, which is not drawn.
DRAWINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "drawings")
DRAWING_NAME = re.compile(r"[a-z0-9_]+\Z")
WORD_BOX = re.compile(r'<rect\b[^>]*\bid="word"[^>]*/>')


def drawing_names():
    return sorted(f[:-4] for f in os.listdir(DRAWINGS) if f.endswith(".svg"))


def drawing_body(name):
    """(viewBox, body, word box or None) of one of our drawings."""
    if not DRAWING_NAME.match(name):
        raise ValueError(f"bad drawing name {name!r}")
    vb, body = svg_file_body(os.path.join(DRAWINGS, name + ".svg"), "0 0 100 100")
    body = re.sub(r"<!--.*?-->", "", body, flags=re.S)
    box = None
    found = WORD_BOX.search(body)
    if found:
        nums = {k: float(v) for k, v in re.findall(r'\b(x|y|width|height)="([-0-9.]+)"', found.group(0))}
        box = (nums.get("x", 0), nums.get("y", 0), nums.get("width", 0), nums.get("height", 0))
        body = body[:found.start()] + body[found.end():]
    return vb, body, box


def worded_drawing(name, word, x, y, w, h):
    """One of our drawings with a word in white on it, in its word box."""
    vb, body, box = drawing_body(name)
    if box is None:
        raise ValueError(f"drawing {name} has no place for a word")
    if not word.strip():
        raise ValueError("no word to draw")
    text = text_svg(word, *box, "#ffffff", stroke=INK)
    return fitted_svg(x, y, w, h, (vb, body + text))


# How letters and numerals are traced (content/tracing.tsv).
TRACING = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "content", "tracing.tsv")
TRACK = 16  # the width of a tracing track, capitals being 100 tall


def stroke_points(text):
    """The points along one stroke, from where it starts."""
    pts, words = [], text.split()
    i = 0
    while i < len(words):
        op, i = words[i], i + 1
        try:
            if op[0] in "ML":
                args = [float(v) for v in [op[1:]] + words[i:i + 1]]
                i += 1
                if op[0] == "M" and pts:
                    raise ValueError("a stroke starts once")
                pts.append((args[0], args[1]))
            elif op[0] == "E":
                args = [float(v) for v in [op[1:]] + words[i:i + 5]]
                i += 5
                cx, cy, rx, ry, a0, a1 = args
                steps = max(2, int(abs(a1 - a0) / 5))
                pts += [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / steps)),
                         cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / steps))) for k in range(steps + 1)]
            else:
                raise ValueError(f"unknown step {op!r}")
        except (ValueError, IndexError):
            raise ValueError(f"bad stroke {text!r}") from None
    if not pts:
        raise ValueError("an empty stroke")
    return pts


@functools.lru_cache(maxsize=1)
def tracing_table():
    """glyph -> its strokes, each a list of points, in writing order."""
    table = {}
    for row in pipeline.read_tsv(TRACING):
        table[row["glyph"]] = [stroke_points(part) for part in row["strokes"].split("|")]
    return table


def along(pts, distance):
    """The point that far along a line of points, and the way it goes there
    in degrees."""
    walked = 0.0
    for a, b in zip(pts, pts[1:]):
        step = math.dist(a, b)
        if step and walked + step >= distance:
            t = (distance - walked) / step
            return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t), math.degrees(math.atan2(b[1] - a[1],
                                                                                              b[0] - a[0]))
        walked += step
    return pts[-1], 0.0


def trace_svg(text, x, y, w, h, ink):
    """The glyphs of the text as on a tracing sheet: a hollow track with a
    dotted line along its middle, a dot where each stroke starts (numbered
    where a glyph has more than one) and an arrow the way it goes."""
    table = tracing_table()
    glyphs, cursor, gap = [], 0.0, 28.0
    for c in text:
        if c == " ":
            cursor += 20
            continue
        if c not in table:
            raise ValueError(f"no tracing strokes for {c!r}")
        strokes = table[c]
        xs = [p[0] for st in strokes for p in st]
        glyphs.append((cursor - min(xs) + TRACK / 2, strokes))
        cursor += max(xs) - min(xs) + TRACK + gap
    if not glyphs:
        raise ValueError("nothing to trace")
    width = cursor - gap
    top = -TRACK / 2
    bottom = max(p[1] for _, strokes in glyphs for st in strokes for p in st) + TRACK / 2
    k = min(w * 0.9 / width, h * 0.9 / (bottom - top))
    ox, oy = x + (w - width * k) / 2, y + (h - (bottom - top) * k) / 2 - top * k
    layers = {"outline": [], "track": [], "middle": [], "arrow": [], "start": []}
    starts = []
    for dx, strokes in glyphs:
        for n, st in enumerate(strokes, 1):
            pts = [(px + dx, py) for px, py in st]
            d = "M" + " L".join(f"{px:.2f} {py:.2f}" for px, py in pts)
            length = sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))
            if length < 3:  # a dot: a round patch of track
                d = f"M{pts[0][0]:.2f} {pts[0][1]:.2f} l0.01 0"
            layers["outline"].append(f'<path d="{d}"/>')
            layers["track"].append(f'<path d="{d}"/>')
            if length >= 3:
                layers["middle"].append(f'<path d="{d}"/>')
            if length > 25:
                # The arrow halfway along, pointing the way the stroke goes.
                (mx, my), ang = along(pts, length / 2)
                layers["arrow"].append(f'<path d="M5 0 L-4 -5.5 L-4 5.5 Z" '
                                       f'transform="translate({mx:.2f} {my:.2f}) rotate({ang:.1f})"/>')
            sx, sy = pts[0]
            if any(math.dist((sx, sy), seen) < 14 for seen in starts) and length > 16:
                # Two strokes from one place: this one's dot a little way along it.
                (sx, sy), _ = along(pts, 16)
            starts.append((sx, sy))
            label = (f'<text x="{sx:.2f}" y="{sy + 3.6:.2f}" font-family="{FONT}" font-weight="bold" '
                     f'font-size="10.5" text-anchor="middle" fill="#ffffff">{n}</text>') if len(strokes) > 1 else ""
            layers["start"].insert(0, f'<circle cx="{sx:.2f}" cy="{sy:.2f}" r="7.5"/>{label}')
    return (f'<g transform="translate({ox:.2f} {oy:.2f}) scale({k:.4f})" fill="none" stroke-linecap="round" '
            f'stroke-linejoin="round">'
            f'<g stroke="{INK}" stroke-width="{TRACK + 5}">{"".join(layers["outline"])}</g>'
            f'<g stroke="#ffffff" stroke-width="{TRACK}">{"".join(layers["track"])}</g>'
            f'<g stroke="{ink}" stroke-width="2.6" stroke-dasharray="0.1 6">{"".join(layers["middle"])}</g>'
            f'<g fill="{ink}">{"".join(layers["arrow"])}</g>'
            f'<g fill="{ink}" stroke="#ffffff" stroke-width="1.5">{"".join(layers["start"])}</g></g>')


def letter_pair(n):
    """The capital and small letter of letter n, 0 for a: 'N n'."""
    if not 0 <= n < 26:
        raise ValueError(f"no letter {n}")
    return f"{chr(ord('A') + n)} {chr(ord('a') + n)}"


# A sign drawn as a glyph: minus as the minus sign, as wide as plus, not as
# the short hyphen that stands for it in the tables.
SIGNS = {"-": "\u2212"}

# The font the glyphs are drawn in, read for its advance widths so that a
# word is sized to fit its box; without the file, widths are estimated.
FONT_FILE = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"
# Estimates of Andika Bold's widths in em, where the font file is missing.
WIDE = {"W": 1.05, "M": 0.92, "m": 0.87, "w": 0.78}
# Room left at each side of a word for the overhang of its ink and outline.
TEXT_MARGIN = 0.04


def font_advances(path):
    """Advance width in em of each character of a TrueType font (its cmap
    format 4 and hmtx tables), {} if the file cannot be read."""
    try:
        with open(path, "rb") as f:
            data = f.read()
        tables = {}
        for i in range(struct.unpack(">H", data[4:6])[0]):
            tag, _, off, _ = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag] = off
        upem = struct.unpack(">H", data[tables[b"head"] + 18:tables[b"head"] + 20])[0]
        metrics = struct.unpack(">H", data[tables[b"hhea"] + 34:tables[b"hhea"] + 36])[0]
        hmtx = tables[b"hmtx"]
        adv = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] / upem for i in range(metrics)]
        cmap = tables[b"cmap"]
        widths = {}
        for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
            _, _, off = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            sub = cmap + off
            if struct.unpack(">H", data[sub:sub + 2])[0] != 4:
                continue
            n2 = struct.unpack(">H", data[sub + 6:sub + 8])[0]
            n = n2 // 2
            ends = struct.unpack(f">{n}H", data[sub + 14:sub + 14 + n2])
            starts = struct.unpack(f">{n}H", data[sub + 16 + n2:sub + 16 + 2 * n2])
            deltas = struct.unpack(f">{n}h", data[sub + 16 + 2 * n2:sub + 16 + 3 * n2])
            ranges_at = sub + 16 + 3 * n2
            ranges = struct.unpack(f">{n}H", data[ranges_at:ranges_at + n2])
            for k in range(n):
                for c in range(starts[k], min(ends[k], 0x2FFF) + 1):
                    if ranges[k] == 0:
                        g = (c + deltas[k]) & 0xFFFF
                    else:
                        at = ranges_at + 2 * k + ranges[k] + 2 * (c - starts[k])
                        g = struct.unpack(">H", data[at:at + 2])[0]
                        g = (g + deltas[k]) & 0xFFFF if g else 0
                    if g:
                        widths.setdefault(chr(c), adv[min(g, metrics - 1)])
            break
        return widths
    except (OSError, KeyError, struct.error, IndexError, ZeroDivisionError):
        return {}


@functools.lru_cache(maxsize=1)
def advances():
    return font_advances(FONT_FILE)


def line_ems(line, char_em):
    known = advances()
    return sum(known.get(c, WIDE.get(c, char_em)) for c in line)


def fit_text(text, w, h, max_lines=3, char_em=0.58, line_em=1.15):
    """Lines and font size that fit the words into w x h."""
    words = text.split() or [""]
    best = ([text], 1.0)
    usable = w * (1 - 2 * TEXT_MARGIN)
    # Short words and symbols ("< = >") stay on one line.
    most = 1 if len(text) <= 10 else min(max_lines, len(words))
    for n in range(1, most + 1):
        lines = split_lines(words, n)
        longest = max(line_ems(x, char_em) for x in lines) or char_em
        size = min(usable / longest, h / (len(lines) * line_em))
        if size > best[1]:
            best = (lines, size)
    return best


def split_lines(words, n):
    """Greedy split into n lines of about equal length."""
    per = max(1, -(-sum(len(x) + 1 for x in words) // n))
    lines, cur = [], ""
    for word in words:
        if cur and len(cur) + 1 + len(word) > per and len(lines) < n - 1:
            lines.append(cur)
            cur = word
        else:
            cur = f"{cur} {word}".strip()
    lines.append(cur)
    return lines


def lines_at(text, w, h, size, char_em=0.58, line_em=1.15):
    """The fewest lines that set the words at this size inside w x h (a size
    no bigger than fit_text's for them)."""
    words = text.split() or [""]
    usable = w * (1 - 2 * TEXT_MARGIN)
    for n in range(1, len(words) + 1):
        lines = split_lines(words, n)
        if max(line_ems(x, char_em) for x in lines) * size <= usable + 1e-6 and n * line_em * size <= h + 1e-6:
            return lines
    return fit_text(text, w, h)[0]


def text_svg(text, x, y, w, h, fill, weight="bold", stroke=None, size=None):
    if size is None:
        lines, size = fit_text(text, w, h)
    else:
        lines = lines_at(text, w, h, size)
    # The middle of a line sits about a third of the size above its baseline.
    top = y + h / 2 - (len(lines) - 1) * size * 1.15 / 2 + size * 0.33
    stroke_attr = (f' stroke="{stroke}" stroke-width="{max(1.0, size * 0.03):.2f}" paint-order="stroke"'
                   if stroke else "")
    spans = "".join(
        f'<text x="{x + w / 2:.2f}" y="{top + i * size * 1.15:.2f}" font-family="{FONT}" '
        f'font-weight="{weight}" font-size="{size:.2f}" text-anchor="middle" '
        f'fill="{fill}"{stroke_attr}>{html.escape(line)}</text>'
        for i, line in enumerate(lines))
    return spans


def square_svg(x, y, w, h, body):
    """A drawing in a 100 x 100 square, fitted into the rectangle, aspect kept."""
    return (f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" viewBox="0 0 100 100" '
            f'preserveAspectRatio="xMidYMid meet">{body}</svg>')


def fitted_svg(x, y, w, h, view_box_and_body):
    """An OpenMoji drawing fitted into the rectangle, aspect kept."""
    vb, body = view_box_and_body
    return (f'<svg x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" viewBox="{vb}" '
            f'preserveAspectRatio="xMidYMid meet">{body}</svg>')


def art_svg(art, sprite, label, x, y, w, h, svg_dir):
    """SVG for one piece of art, fitted into the rectangle, aspect kept."""
    if art.startswith("emoji:"):
        return fitted_svg(x, y, w, h, emoji_body(svg_dir, art[len("emoji:"):]))
    if art.startswith("group:"):
        # A few things together (a heap of vegetables): the first ones at the
        # back side by side, the last in front of them.
        codes = art[len("group:"):].split("+")
        if not 2 <= len(codes) <= 4:
            raise ValueError(f"a group of {len(codes)} pictures")
        k = 0.62
        back = codes[:-1]
        parts = []
        for i, code in enumerate(back):
            left = 0.0 if len(back) == 1 else i * (1 - k) / (len(back) - 1)
            parts.append(fitted_svg(x + left * w, y + 0.04 * h, k * w, k * h, emoji_body(svg_dir, code)))
        parts.append(fitted_svg(x + (1 - k) / 2 * w, y + (1 - k) * h, k * w, k * h, emoji_body(svg_dir, codes[-1])))
        return "".join(parts)
    if art.startswith("shape:"):
        name = art[len("shape:"):]
        if name not in SHAPES:
            raise ValueError(f"unknown shape {name!r}")
        return square_svg(x, y, w, h, f'<g fill="{SHAPE_COLOURS[name]}" stroke="{INK}" '
                                      f'stroke-width="2.5" stroke-linejoin="round">{SHAPES[name]}</g>')
    if art.startswith("stroke:"):
        name = art[len("stroke:"):]
        if name not in STROKES:
            raise ValueError(f"unknown stroke {name!r}")
        return square_svg(x, y, w, h, f'<path d="{STROKES[name]}" fill="none" stroke="{colour(sprite, PALETTE)}" '
                                      f'stroke-width="9" stroke-linecap="round"/>')
    if art.startswith("line:"):
        return fitted_svg(x, y, w, h, line_body(svg_dir, art[len("line:"):]))
    if art.startswith("icon:"):
        vb, body, _box = drawing_body(art[len("icon:"):])
        return fitted_svg(x, y, w, h, (vb, body))
    if art.startswith("on:"):
        return worded_drawing(art[len("on:"):], label, x, y, w, h)
    if art.startswith("step:"):
        # A letter step: its arrow with the letter it leads to, by number.
        way, _, n = art[len("step:"):].partition(":")
        if way not in ("next", "previous") or not n.isdigit():
            raise ValueError(f"bad letter step {art!r}")
        return worded_drawing("step_" + way, letter_pair(int(n)), x, y, w, h)
    if art.startswith("paint:"):
        # A round blob of the paint, outlined, with a shine.
        fill = rgb(art[len("paint:"):])
        return square_svg(x, y, w, h, f'<circle cx="50" cy="50" r="44" fill="{fill}" stroke="{INK}" '
                                      f'stroke-width="4"/><ellipse cx="35" cy="32" rx="11" ry="7" '
                                      f'fill="#ffffff" fill-opacity="0.55" transform="rotate(-30 35 32)"/>')
    if art.startswith("panel:"):
        # A flat bar with a darker rim, the whole box.
        fill = rgb(art[len("panel:"):])
        rim = max(2.0, min(w, h) * 0.03)
        return (f'<rect x="{x + rim / 2:.2f}" y="{y + rim / 2:.2f}" width="{w - rim:.2f}" height="{h - rim:.2f}" '
                f'fill="{fill}" stroke="{darker(fill)}" stroke-width="{rim:.2f}"/>')
    if art.startswith("dot:"):
        # A brush size at its true size: a disc of that radius in pixels.
        try:
            r = float(art[len("dot:"):])
        except ValueError:
            raise ValueError(f"bad size in {art!r}") from None
        if not 0 < r <= min(w, h) / 2:
            raise ValueError(f"a dot of {r} does not fit")
        return f'<circle cx="{x + w / 2:.2f}" cy="{y + h / 2:.2f}" r="{r:.2f}" fill="{INK}"/>'
    if art == "trace":
        if not label.strip():
            raise ValueError("nothing to trace")
        return trace_svg(label, x, y, w, h, colour(sprite, GLYPH_PALETTE))
    if art == "label":
        if not label.strip():
            raise ValueError("no word to draw")
        return text_svg(SIGNS.get(label, label), x, y, w, h, colour(sprite, GLYPH_PALETTE), stroke=INK)
    raise ValueError(f"unknown art {art!r}")


def card_text_box(w, h, with_art):
    """Width and height of the words' place on a card of w x h."""
    inner = min(w, h) * 0.12
    return w - 2 * inner, (h - 2 * inner) * (0.3 if with_art else 1.0)


def text_sizes(rows, mapping):
    """sprite -> the size of its card's words, for the cards of a size
    group: all set at the size that fits the longest of them."""
    best, groups = {}, {}
    for row in rows:
        group = mapping.size_group(row["name"])
        found = mapping.find(row["name"])
        if group is None or found is None or not row["label"].strip():
            continue
        size = fit_text(row["label"], *card_text_box(row["w"], row["h"], found[1] != WORD))[1]
        groups.setdefault(group, []).append(row["name"])
        best[group] = min(best.get(group, size), size)
    return {name: best[group] for group, names in groups.items() for name in names}


def card_svg(label, name, x, y, w, h, art=None, size=None):
    """A rounded card with the word, and the art above it when there is art;
    the word at the size given, or the biggest that fits."""
    pad = min(w, h) * 0.04
    r = min(w, h) * 0.14
    parts = [f'<rect x="{x + pad:.2f}" y="{y + pad:.2f}" width="{w - 2 * pad:.2f}" '
             f'height="{h - 2 * pad:.2f}" rx="{r:.2f}" fill="{colour(name, CARD_PALETTE)}" '
             f'stroke="{colour(name, PALETTE)}" stroke-width="{max(2.0, min(w, h) * 0.025):.2f}"/>']
    inner = pad * 3
    if art is not None and label.strip():
        art_h = (h - 2 * inner) * 0.7
        parts.append(art(x + inner, y + inner, w - 2 * inner, art_h))
        parts.append(text_svg(label, x + inner, y + inner + art_h, w - 2 * inner,
                              h - 2 * inner - art_h, INK, size=size))
    elif art is not None:
        parts.append(art(x + inner, y + inner, w - 2 * inner, h - 2 * inner))
    elif label.strip():
        parts.append(text_svg(label, x + inner, y + inner, w - 2 * inner, h - 2 * inner, INK, size=size))
    return "".join(parts)


def resolve(mapping, sprites, name, depth=0, sprite=None):
    """(look, art, art's sprite, art's label) with of: followed to its end;
    name may be a subimage's row of the sprite."""
    found = mapping.find(name)
    if found is None:
        return None
    look, art = found
    owner = name
    while art.startswith("of:") and depth < 8:
        other = art[3:]
        deeper = mapping.find(other)
        if deeper is None:
            raise ValueError(f"{other} has no art to copy")
        art, owner, depth = deeper[1], other, depth + 1
    if art.startswith("of:"):
        raise ValueError("of: rows go round in a circle")
    label = sprites[owner]["label"] if owner in sprites else sprites[sprite or name]["label"]
    return look, art, owner, label


def picture_body(key, row, mapping, sprites, svg_dir):
    """The SVG of one picture of the sprite (its own row, or a subimage's) and
    why it fell back to a card, if it did."""
    name, label = row["name"], row["label"]
    w, h = row["w"], row["h"]
    body, fallback = None, None
    try:
        found = resolve(mapping, sprites, key, sprite=name)
        if found is not None:
            look, art, owner, art_label = found

            def draw(x, y, bw, bh):
                return art_svg(art, owner, art_label, x, y, bw, bh, svg_dir)

            if art == WORD:
                body = card_svg(label, name, 0, 0, w, h, size=row.get("text_size"))
            elif look == "picture":
                body = draw(0, 0, w, h)
            elif look == "silhouette":
                body = (f'<filter id="shadow" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" '
                        f'height="{h}"><feFlood flood-color="{SILHOUETTE}"/>'
                        f'<feComposite in2="SourceAlpha" operator="in"/></filter>'
                        f'<g filter="url(#shadow)">{draw(0, 0, w, h)}</g>')
            elif look == "mark":
                # The outline in the pale tint, the art's dark lines a little
                # darker, so that the mark is still an ear or a speaker.
                r, g, b = (int(MARK_LINE[i:i + 2], 16) / 255 for i in (1, 3, 5))
                body = (f'<filter id="mark" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}" '
                        f'color-interpolation-filters="sRGB"><feFlood flood-color="{MARK}"/>'
                        f'<feComposite in2="SourceAlpha" operator="in" result="patch"/>'
                        f'<feColorMatrix in="SourceGraphic" type="matrix" values="0 0 0 0 {r:.4f} 0 0 0 0 {g:.4f} '
                        f'0 0 0 0 {b:.4f} -0.2126 -0.7152 -0.0722 1 0" result="lines"/>'
                        f'<feMerge><feMergeNode in="patch"/><feMergeNode in="lines"/></feMerge></filter>'
                        f'<g filter="url(#mark)">{draw(0, 0, w, h)}</g>')
            else:
                draw(0, 0, w, h)  # fail here, not inside the card, if the art is bad
                body = card_svg(label, name, 0, 0, w, h, draw, size=row.get("text_size"))
    except (OSError, ValueError) as e:
        fallback = str(e)
        body = None
    if body is None:
        body = card_svg(label, name, 0, 0, w, h)
    return body, fallback


def frames(row):
    try:
        n = int(row.get("subimages") or 1)
    except ValueError:
        return 1
    return max(1, min(n, MAX_FRAMES))


def frame_keys(row, mapping):
    """The row each picture of the sprite is drawn from, left to right: a
    subimage's own row where it has one, else the sprite's."""
    name = row["name"]
    n = frames(row)
    if n == 1:
        return [name]
    return [f"{name}:{k}" if mapping.find(f"{name}:{k}") is not None else name for k in range(n)]


def has_art(row, mapping):
    return any(mapping.find(key) is not None for key in frame_keys(row, mapping))


def word_card(row, mapping):
    """True for a sprite that shows its word alone by design."""
    found = [mapping.find(key) for key in frame_keys(row, mapping)]
    return all(f is not None and f[1] == WORD for f in found)


def sprite_svg(row, mapping, sprites, svg_dir):
    """The whole SVG document for one sprite, and whether it fell back to a card."""
    w, h = row["w"], row["h"]
    keys = frame_keys(row, mapping)
    parts, fallbacks = [], []
    for k, key in enumerate(keys):
        body, fallback = picture_body(key, row, mapping, sprites, svg_dir)
        if fallback is not None:
            fallbacks.append(fallback if len(keys) == 1 else f"subimage {k}: {fallback}")
        parts.append(body if len(keys) == 1 else
                     f'<svg x="{k * w}" y="0" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>')
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * len(keys)}" height="{h}" '
           f'viewBox="0 0 {w * len(keys)} {h}">{"".join(parts)}</svg>')
    return doc, ("; ".join(fallbacks) if fallbacks else None)


def rasterise(doc, name, w, h, out_dir):
    fd, svg_path = tempfile.mkstemp(prefix=f".{name}_", suffix=".svg", dir=out_dir)
    part = svg_path[:-4] + ".png"
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(doc)
        r = subprocess.run(["rsvg-convert", "--width", str(w), "--height", str(h),
                            "--format", "png", "--output", part, svg_path],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError("rsvg-convert failed: " + (r.stderr.strip().splitlines() or ["?"])[-1])
        os.replace(part, os.path.join(out_dir, name + ".png"))
    finally:
        for p in (svg_path, part):
            if os.path.exists(p):
                os.remove(p)


MAX_SIDE = 1024


def picture_size(w, h):
    """The PNG's size: the box's, or for a box of more than MAX_SIDE squared
    pixels, scaled down to MAX_SIDE on its longer side."""
    k = min(1.0, MAX_SIDE / max(w, h)) if w * h > MAX_SIDE * MAX_SIDE else 1.0
    return max(1, round(w * k)), max(1, round(h * k))


def strip_size(w, h, subimages=1):
    """A sprite's PNG: its subimages side by side, each of picture_size."""
    fw, fh = picture_size(w, h)
    return fw * max(1, subimages), fh


def box(row):
    try:
        w, h = float(row.get("width", "")), float(row.get("height", ""))
    except ValueError:
        return None
    w, h = round(w), round(h)
    return (w, h) if w >= 1 and h >= 1 else None


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("sprites")
    ap.add_argument("mapping")
    ap.add_argument("svg_dir")
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=8)
    args = ap.parse_args(argv)

    os.makedirs(args.out, exist_ok=True)
    mapping = Mapping(pipeline.read_tsv(args.mapping))
    sprites = {}
    refused = 0
    for row in pipeline.read_tsv(args.sprites):
        name = row.get("name", "")
        if not pipeline.safe_name(name):
            pipeline.log(STEP, f"refusing sprite name {name!r}: not [A-Za-z0-9_]+")
            refused += 1
            continue
        size = box(row)
        if size is None:
            pipeline.log(STEP, f"{name}: no box to draw into, skipped")
            refused += 1
            continue
        row["w"], row["h"] = size
        row.setdefault("label", "")
        sprites[name] = row

    for name, size in text_sizes(list(sprites.values()), mapping).items():
        sprites[name]["text_size"] = size
    cache = pipeline.Cache(os.path.join(args.out, ".cache.json"))
    todo, kept, pictures, words, cards = [], 0, 0, 0, 0
    for name, row in sprites.items():
        doc, fallback = sprite_svg(row, mapping, sprites, args.svg_dir)
        if fallback is not None:
            pipeline.log(STEP, f"{name}: {fallback}; drawn as a card")
        if fallback is None and word_card(row, mapping):
            words += 1
        elif fallback is None and has_art(row, mapping):
            pictures += 1
        else:
            cards += 1
        size = strip_size(row["w"], row["h"], frames(row))
        key = pipeline.digest({"svg": doc, "size": size})
        if cache.fresh(name, key, os.path.join(args.out, name + ".png")):
            kept += 1
        else:
            todo.append((name, size, doc, key))

    failed = 0
    results = pipeline.run_all(args.jobs, lambda t: rasterise(t[2], t[0], *t[1], args.out), todo)
    for (name, _size, _doc, key), err in results:
        if err is None:
            cache.put(name, key)
        else:
            failed += 1
            pipeline.log(STEP, f"{name}: {err}")
    cache.save()
    print(f"pictures: made {len(todo) - failed}, kept {kept}, failed {failed}, skipped {refused} "
          f"({pictures} with art, {words} word cards, {cards} cards)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
