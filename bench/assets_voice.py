#!/usr/bin/env python3
"""Times the voice step: from nothing and with nothing changed, on the
current sound table and on a made-up table of about 530 sounds (the size the
whole app reaches), with 8 processes.

    bench/assets_voice.py [BUILD_DIR] [--jobs N] [--rows N]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VOICE = os.path.join(ROOT, "assets", "voice.py")

ONES = "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen " \
       "fifteen sixteen seventeen eighteen nineteen".split()
TENS = "_ _ twenty thirty forty fifty sixty seventy eighty ninety".split()
WORDS = ("apple ant ball bat bus cat cup car dog drum duck egg elephant fish frog goat guitar hat "
         "house igloo juice kangaroo kite lamp lion mango milk monkey nest orange owl parrot pen "
         "queen rabbit ring rose sun tiger tree truck umbrella van violin watch wheel window "
         "yacht yarn zebra").split()
SIGHT = ("the and a to said in he I of it was you they on she is for at his but that with all "
         "we can are up had my her what there out this have went be like some so not then were "
         "go little as no mum one them do me down dad big when it's see looked very look don't "
         "come will into back from children him Mr get just now came oh about got their people "
         "your put could house old too by day made time I'm if help Mrs called here off asked saw "
         "make an").split()
VERSE = ("Twinkle, twinkle, little star, how I wonder what you are. Up above the world so high, "
         "like a diamond in the sky.")


def number_words(n):
    if n < 20:
        return ONES[n]
    if n < 100:
        return TENS[n // 10] + ("" if n % 10 == 0 else " " + ONES[n % 10])
    return "one hundred"


def fixture(rows):
    out = [("snd_button", "effect", "a short soft click"), ("snd_blast", "effect", "a balloon popping"),
           ("snd_no", "effect", "a low buzz for a wrong answer")]
    out += [(f"snd_praise_{i}", "effect", "cheering for a right answer") for i in range(5)]
    out += [(f"snd_rhyme_{i}", "song", VERSE) for i in range(5)]
    for c in "abcdefghijklmnopqrstuvwxyz":
        out.append((f"snd_alphabet_{c}", "speech", c.upper()))
        out.append((f"snd_phonics_{c}", "speech", f"{c.upper()} says {c}"))
    out += [(f"snd_num_{n}", "speech", number_words(n)) for n in range(1, 101)]
    out += [(f"snd_{w}", "speech", f"{w[0].upper()} is for {w}") for w in WORDS]
    out += [(f"snd_sight_{i}", "speech", w) for i, w in enumerate(SIGHT)]
    n = 0
    while len(out) < rows:
        a, b = WORDS[n % len(WORDS)], WORDS[(n * 7 + 3) % len(WORDS)]
        out.append((f"snd_find_{n}", "speech", f"Find the {a} and the {b}"))
        n += 1
    return out[:rows]


def timed(table, out, jobs):
    start = time.monotonic()
    r = subprocess.run([sys.executable, VOICE, table, out, "--jobs", str(jobs)],
                       capture_output=True, text=True)
    took = time.monotonic() - start
    summary = (r.stdout.strip().splitlines() or ["?"])[-1]
    return took, summary


def bench(label, table, jobs):
    out = tempfile.mkdtemp(prefix="voice_bench_")
    try:
        cold, s1 = timed(table, out, jobs)
        warm, s2 = timed(table, out, jobs)
        print(f"{label}: from nothing {cold:.1f} s ({s1}); nothing changed {warm:.2f} s ({s2})")
    finally:
        shutil.rmtree(out, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--rows", type=int, default=530)
    args = ap.parse_args()
    print(f"voice step, {args.jobs} processes, {os.cpu_count()} cores")
    with tempfile.TemporaryDirectory() as tmp:
        exporter = os.path.join(args.build, "mc_export_tables")
        if os.path.exists(exporter):
            subprocess.run([exporter, tmp], check=True)
            with open(os.path.join(tmp, "sounds.tsv"), encoding="utf-8") as f:
                n = sum(1 for _ in f) - 1
            bench(f"current sound table ({n} rows)", os.path.join(tmp, "sounds.tsv"), args.jobs)
        else:
            print(f"no {exporter}: build first to time the current table")
        table = os.path.join(tmp, "made_up.tsv")
        with open(table, "w", encoding="utf-8") as f:
            f.write("name\tkind\tasset\twords\n")
            for name, kind, words in fixture(args.rows):
                f.write(f"{name}\t{kind}\t-1\t{words}\n")
        bench(f"made-up table ({args.rows} rows)", table, args.jobs)


if __name__ == "__main__":
    main()
