#!/usr/bin/env python3
"""Voice clips for every row of the sound table.

Speech and songs are spoken by Festival with its HTS voice (a little
higher; sentences and songs slower than usual, letters, numbers, signs and
short words at an even pace, to keep up with the tiles that pop in every
third of a second), effects are made with sox. Speech starts at its first
sound and ends with its last: no silence before or after. Every clip is brought to
the same loudness and written as OUT/<name>.wav (16-bit PCM: a clip loads
with no decoding, so a screen full of talking letters opens at once). Only rows whose words or
settings changed are made again. A row that fails is logged and skipped.

    voice.py SOUNDS_TSV OUT_DIR [--jobs N] [--synth festival|espeak-ng]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pipeline  # noqa: E402

STEP = "voice"
RATE = 44100
TARGET_RMS_DB = -20.0   # every clip as loud as the others
PEAK_CEILING_DB = -1.0  # and never clipped

# A slow, clear, friendly voice; songs a little slower and brighter still;
# a few words ("B", "seven", "is equal to") at the voice's own pace.
FESTIVAL = {
    "speech": {"voice": "cmu_us_slt_arctic_hts", "rate": 0.8, "semitones": 2.0},
    "short": {"voice": "cmu_us_slt_arctic_hts", "rate": 0.9, "semitones": 2.0},
    "song": {"voice": "cmu_us_slt_arctic_hts", "rate": 0.75, "semitones": 3.0},
}
ESPEAK = {
    "speech": {"voice": "en-us+f3", "wpm": 130, "pitch": 60},
    "short": {"voice": "en-us+f3", "wpm": 145, "pitch": 60},
    "song": {"voice": "en-us+f3", "wpm": 120, "pitch": 70},
}
SHORT_WORDS = 3  # at most this many spoken words: the even pace
# Spoken clips: mono at one rate, cut to their first and last sound, with
# 5 ms fades so that the cuts do not click.
SHAPE = ["silence", "1", "0.02", "0.1%", "fade", "0.005", "reverse",
         "silence", "1", "0.02", "0.1%", "fade", "0.005", "reverse"]

# Effects: sox synth recipes, picked by words in the row's name or words.
# Each recipe is the argument list after `sox -n -r RATE -c 1 OUT`.
EFFECTS = [
    (("click", "button", "tap", "tick"),
     ["synth", "0.06", "pluck", "1100", "fade", "0", "0.06", "0.05"]),
    (("blast", "pop", "burst", "bang"),
     ["synth", "0.3", "brownnoise", "lowpass", "2500", "fade", "0", "0.3", "0.27"]),
    (("wrong", "buzz", "error", "oops", "no"),
     ["synth", "0.45", "triangle", "330-150", "fade", "0.01", "0.45", "0.15"]),
    (("praise", "cheer", "yay", "clap", "correct", "right", "well", "great",
      "good", "super", "excellent", "star", "win", "hooray", "bravo"),
     ["synth", "0.12", "pluck", "C5", ":", "synth", "0.12", "pluck", "E5", ":",
      "synth", "0.12", "pluck", "G5", ":", "synth", "0.45", "pluck", "C6",
      "fade", "0", "0.45", "0.35"]),
    (("whoosh", "swish", "slide", "swipe", "fly"),
     ["synth", "0.4", "pinknoise", "bandpass", "1500", "2q", "fade", "0.1", "0.4", "0.2"]),
    (("splash", "bubble", "water", "drop"),
     ["synth", "0.25", "sine", "300-1200", "fade", "0", "0.25", "0.1"]),
]
# Anything else: a soft two-note chime.
DEFAULT_EFFECT = ["synth", "0.5", "pluck", "E5", "pluck", "B5", "fade", "0", "0.5", "0.4"]

# A capital letter on its own is the letter's name, not the word "a".
LETTER_NAMES = {
    "A": "ay", "B": "bee", "C": "see", "D": "dee", "E": "ee", "F": "eff",
    "G": "jee", "H": "aitch", "I": "eye", "J": "jay", "K": "kay", "L": "el",
    "M": "em", "N": "en", "O": "oh", "P": "pee", "Q": "queue", "R": "ar",
    "S": "ess", "T": "tee", "U": "you", "V": "vee", "W": "double you",
    "X": "ex", "Y": "why", "Z": "zee",
}
# Before these words "A" and "I" are letters too ("A is for apple").
LETTER_CONTEXT = {"is", "for", "says", "and", "or", "as", "in"}
TOKEN = re.compile(r"[A-Za-z]+|[^A-Za-z]+")


def spoken_text(words):
    tokens = TOKEN.findall(words)
    letters = [i for i, t in enumerate(tokens) if t.isalpha()]
    out = list(tokens)
    for n, i in enumerate(letters):
        t = tokens[i]
        if len(t) != 1 or not t.isupper():
            continue
        if t in ("A", "I"):
            nxt = tokens[letters[n + 1]] if n + 1 < len(letters) else None
            # In a run of letters ("A B C", "H I J") it is a letter too.
            run = nxt is not None and len(nxt) == 1 and nxt.isupper()
            if nxt is not None and not run and nxt.lower() not in LETTER_CONTEXT:
                continue
        out[i] = LETTER_NAMES[t]
    return "".join(out).strip()


def pace(kind, text):
    """The voice setting of a spoken row: its kind, or "short" for speech of a
    few words."""
    if kind == "speech" and len(re.findall(r"[A-Za-z']+", text)) <= SHORT_WORDS:
        return "short"
    return kind


def effect_recipe(name, words):
    found = set(re.findall(r"[a-z]+", (name + " " + words).lower()))
    for keys, recipe in EFFECTS:
        if found.intersection(keys):
            return recipe
    return DEFAULT_EFFECT


def synth_available(synth):
    return shutil.which("text2wave" if synth == "festival" else "espeak-ng") is not None


def speak(synth, kind, text, tmp):
    """Writes the raw speech to tmp/raw.wav; kind is a voice setting."""
    raw = os.path.join(tmp, "raw.wav")
    if synth == "festival":
        s = FESTIVAL[kind]
        textfile = os.path.join(tmp, "words.txt")
        with open(textfile, "w", encoding="utf-8") as f:
            f.write(text + "\n")
        params = (f'(set! hts_engine_params (append hts_engine_params '
                  f'(list (list "-r" {s["rate"]}) (list "-fm" {s["semitones"]}))))')
        cmd = ["text2wave", "-eval", f'(voice_{s["voice"]})', "-eval", params,
               textfile, "-o", raw]
    else:
        s = ESPEAK[kind]
        cmd = ["espeak-ng", "-v", s["voice"], "-s", str(s["wpm"]), "-p", str(s["pitch"]),
               "-w", raw, "--", text]
    subprocess.run(cmd, check=True, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return raw


def levels(path):
    """(peak dB, RMS dB) of a clip, from sox stats."""
    r = subprocess.run(["sox", path, "-n", "stats"], check=True, capture_output=True, text=True)
    peak = rms = None
    for line in r.stderr.splitlines():
        if line.startswith("Pk lev dB"):
            peak = float(line.split()[-1])
        elif line.startswith("RMS lev dB"):
            rms = float(line.split()[-1])
    if peak is None or rms is None or rms == float("-inf"):
        raise RuntimeError("the clip is silent")
    return peak, rms


def make_clip(row, synth, out_dir):
    name, kind = row["name"], row["kind"]
    tmp = tempfile.mkdtemp(prefix=".clip_", dir=out_dir)
    try:
        shaped = os.path.join(tmp, "shaped.wav")
        if kind == "effect":
            subprocess.run(["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", shaped]
                           + effect_recipe(name, row["words"]),
                           check=True, capture_output=True)
        else:
            text = spoken_text(row["words"])
            raw = speak(synth, pace(kind, text), text, tmp)
            subprocess.run(["sox", raw, "-r", str(RATE), "-c", "1", "-b", "16", shaped] + SHAPE,
                           check=True, capture_output=True)
        peak, rms = levels(shaped)
        gain = min(TARGET_RMS_DB - rms, PEAK_CEILING_DB - peak)
        part = os.path.join(tmp, name + ".wav")
        subprocess.run(["sox", shaped, part, "gain", f"{gain:.2f}"], check=True, capture_output=True)
        os.replace(part, os.path.join(out_dir, name + ".wav"))
    except subprocess.CalledProcessError as e:
        detail = (e.stderr or b"").decode(errors="replace").strip().splitlines()
        raise RuntimeError(f"{e.cmd[0]} failed" + (f": {detail[-1]}" if detail else "")) from None
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def settings_for(row, synth):
    kind = row["kind"]
    if kind == "effect":
        return {"effect": effect_recipe(row["name"], row["words"]), "rate": RATE}
    text = spoken_text(row["words"])
    voice = (FESTIVAL if synth == "festival" else ESPEAK)[pace(kind, text)]
    return {"synth": synth, "voice": voice, "text": text, "rate": RATE, "shape": SHAPE}


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("table")
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--synth", choices=("festival", "espeak-ng"), default="festival")
    args = ap.parse_args(argv)

    synth = args.synth
    if not synth_available(synth):
        other = "espeak-ng" if synth == "festival" else "festival"
        pipeline.log(STEP, f"{synth} is not installed, speaking with {other}")
        synth = other

    os.makedirs(args.out, exist_ok=True)
    cache = pipeline.Cache(os.path.join(args.out, ".cache.json"))
    todo, kept, refused = [], 0, 0
    for row in pipeline.read_tsv(args.table):
        name, kind = row.get("name", ""), row.get("kind", "")
        if not pipeline.safe_name(name):
            pipeline.log(STEP, f"refusing sound name {name!r}: not [A-Za-z0-9_]+")
            refused += 1
            continue
        if kind not in ("speech", "song", "effect"):
            pipeline.log(STEP, f"{name}: unknown kind {kind!r}, skipped")
            refused += 1
            continue
        if kind != "effect" and not spoken_text(row.get("words", "")):
            pipeline.log(STEP, f"{name}: no words to say, skipped")
            refused += 1
            continue
        key = pipeline.digest(settings_for(row, synth))
        if cache.fresh(name, key, os.path.join(args.out, name + ".wav")):
            kept += 1
        else:
            todo.append((row, key))

    failed = 0
    for (row, key), err in pipeline.run_all(args.jobs, lambda item: make_clip(item[0], synth, args.out), todo):
        if err is None:
            cache.put(row["name"], key)
        else:
            failed += 1
            pipeline.log(STEP, f"{row['name']}: {err}")
    cache.save()
    print(f"voice: made {len(todo) - failed}, kept {kept}, failed {failed}, skipped {refused} ({synth})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
