#!/usr/bin/env python3
"""Compares the two speech synthesisers the voice step can use, with the
settings it uses: seconds per clip, and how many words an offline speech
recogniser gets wrong (a stand-in for how well a listener understands).

Needs the Debian packages pocketsphinx and pocketsphinx-en-us for the word
count; without them only the times are printed.

    bench/assets_synth_compare.py
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "assets"))
import voice  # noqa: E402

PHRASES = [
    "A is for apple", "B is for ball", "J is for jellyfish", "K is for kettle",
    "X is for xylophone", "Well done", "Find the big one", "Touch the red circle",
    "Twinkle twinkle little star", "The elephant is drinking water",
    "Seven plus two is nine", "The cat sat on the mat",
]


def word_errors(ref, hyp):
    r, h = ref.lower().split(), hyp.lower().split()
    d = list(range(len(h) + 1))
    for i in range(1, len(r) + 1):
        prev, d[0] = d[0], i
        for j in range(1, len(h) + 1):
            prev, d[j] = d[j], min(d[j] + 1, d[j - 1] + 1, prev + (r[i - 1] != h[j - 1]))
    return d[len(h)]


def recognise(wav, tmp):
    pcm = os.path.join(tmp, "asr.wav")
    subprocess.run(["sox", wav, "-r", "16000", "-c", "1", "-b", "16", pcm, "pad", "0.3", "0.3"],
                   check=True, capture_output=True)
    r = subprocess.run(["pocketsphinx_continuous", "-infile", pcm, "-logfn", os.devnull],
                       capture_output=True, text=True)
    return r.stdout.strip()


def main():
    asr = shutil.which("pocketsphinx_continuous") is not None
    for synth in ("festival", "espeak-ng"):
        if not voice.synth_available(synth):
            print(f"{synth}: not installed")
            continue
        errors = words = 0
        took = 0.0
        with tempfile.TemporaryDirectory() as tmp:
            for phrase in PHRASES:
                start = time.monotonic()
                wav = voice.speak(synth, "speech", voice.spoken_text(phrase), tmp)
                took += time.monotonic() - start
                if asr:
                    errors += word_errors(phrase, recognise(wav, tmp))
                    words += len(phrase.split())
        line = f"{synth}: {took / len(PHRASES):.2f} s a clip"
        if asr:
            line += f", {errors} of {words} words misheard ({100 * errors / words:.0f}%)"
        print(line)


if __name__ == "__main__":
    main()
