#!/usr/bin/env python3
"""The voice step on a small sound table: every row becomes a clip that is
valid, not silent and at the set loudness; a second run makes nothing; a
changed row is made again; bad rows are refused without stopping the rest."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
VOICE = os.path.join(ROOT, "assets", "voice.py")
FIXTURE = os.path.join(HERE, "sounds.tsv")

sys.path.insert(0, os.path.join(ROOT, "assets"))
sys.path.insert(0, HERE)
import pipeline  # noqa: E402


def run_voice(table, out, *extra):
    r = subprocess.run([sys.executable, VOICE, table, out, "--jobs", "8", *extra],
                       capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def clip_facts(path):
    info = subprocess.run(["soxi", path], capture_output=True, text=True, check=True).stdout
    seconds = float(subprocess.run(["soxi", "-D", path], capture_output=True, text=True,
                                   check=True).stdout)
    stats = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True,
                           check=True).stderr
    facts = {"seconds": seconds, "info": info}
    for line in stats.splitlines():
        if line.startswith("Pk lev dB"):
            facts["peak"] = float(line.split()[-1])
        elif line.startswith("RMS lev dB"):
            facts["rms"] = float(line.split()[-1])
    return facts


class VoiceStep(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="voice_test_")
        cls.out = os.path.join(cls.tmp, "voice")
        cls.rows = pipeline.read_tsv(FIXTURE)
        cls.status, cls.first = run_voice(FIXTURE, cls.out)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_every_row_is_a_clip_at_the_set_loudness(self):
        self.assertEqual(self.status, 0, self.first)
        self.check_clips(self.out, self.first)

    def test_the_other_synthesiser_makes_the_same_clips(self):
        out = os.path.join(self.tmp, "espeak")
        status, text = run_voice(FIXTURE, out, "--synth", "espeak-ng")
        self.assertEqual(status, 0, text)
        self.assertIn("(espeak-ng)", text)
        self.check_clips(out, text)

    def check_clips(self, out, log):
        # The shortest a clip of each kind may be: a click is short, words are not.
        shortest = {"effect": 0.03, "speech": 0.3, "song": 2.0}
        for row in self.rows:
            with self.subTest(row["name"]):
                path = os.path.join(out, row["name"] + ".wav")
                self.assertTrue(os.path.isfile(path), log)
                f = clip_facts(path)
                self.assertIn("16-bit Signed Integer PCM", f["info"])
                self.assertIn("Channels       : 1", f["info"])
                self.assertGreaterEqual(f["seconds"], shortest[row["kind"]])
                self.assertLess(f["seconds"], 30)
                self.assertGreater(f["rms"], -60, "silent clip")
                self.assertTrue(-22 <= f["rms"] <= -18, f"RMS {f['rms']} dB out of range")
                self.assertLessEqual(f["peak"], -0.5, "clipped")

    def test_speech_starts_at_its_first_sound_and_ends_with_its_last(self):
        # A clip's silence delays it against the next voice on the screen;
        # below -50 dB is silence, a soft "f" is not.
        import overlaps
        for row in self.rows:
            if row["kind"] == "effect":
                continue
            with self.subTest(row["name"]):
                path = os.path.join(self.out, row["name"] + ".wav")
                lead, sound = overlaps.clip_facts(path, "-50d")
                tail = clip_facts(path)["seconds"] - lead - sound
                self.assertLessEqual(lead, 0.03, "silence before the first sound")
                self.assertLessEqual(tail, 0.12, "silence after the last sound")

    def test_speech_lasts_longer_for_more_words(self):
        one = clip_facts(os.path.join(self.out, "snd_alphabet_a.wav"))["seconds"]
        verse = clip_facts(os.path.join(self.out, "snd_twinkle.wav"))["seconds"]
        self.assertGreater(verse, one * 3)

    def test_second_run_makes_nothing_and_a_changed_row_is_made_again(self):
        mtimes = {n: os.stat(os.path.join(self.out, n)).st_mtime_ns
                  for n in os.listdir(self.out) if n.endswith(".wav")}
        status, text = run_voice(FIXTURE, self.out)
        self.assertEqual(status, 0, text)
        self.assertIn(f"made 0, kept {len(self.rows)}, failed 0", text)
        for n, t in mtimes.items():
            self.assertEqual(os.stat(os.path.join(self.out, n)).st_mtime_ns, t, n)

        changed = os.path.join(self.tmp, "changed.tsv")
        with open(FIXTURE, encoding="utf-8") as f:
            text_in = f.read()
        with open(changed, "w", encoding="utf-8") as f:
            f.write(text_in.replace("forty two", "forty three"))
        status, text = run_voice(changed, self.out)
        self.assertIn(f"made 1, kept {len(self.rows) - 1}, failed 0", text)
        os.remove(os.path.join(self.out, "snd_apple.wav"))
        status, text = run_voice(changed, self.out)
        self.assertIn("made 1,", text)
        self.assertTrue(os.path.isfile(os.path.join(self.out, "snd_apple.wav")))

    def test_bad_rows_are_refused_and_the_rest_still_made(self):
        out = os.path.join(self.tmp, "bad")
        table = os.path.join(self.tmp, "bad.tsv")
        bad_rows = [
            ("../escape", "speech", "hello"),
            ("snd_x;touch_pwned", "speech", "hello"),
            ("snd_$(id)", "effect", "a click"),
            ("snd_empty", "speech", ""),
            ("snd_odd_kind", "jingle", "la la"),
        ]
        with open(table, "w", encoding="utf-8") as f:
            f.write("name\tkind\tasset\twords\n")
            for name, kind, words in bad_rows:
                f.write(f"{name}\t{kind}\t-1\t{words}\n")
            f.write("snd_ok\tspeech\t-1\tHello; $(rm -rf /) `id`\n")
        status, text = run_voice(table, out)
        self.assertEqual(status, 0, text)
        self.assertIn(f"made 1, kept 0, failed 0, skipped {len(bad_rows)}", text)
        self.assertEqual(sorted(n for n in os.listdir(out) if not n.startswith(".")), ["snd_ok.wav"])
        self.assertFalse(os.path.exists(os.path.join(self.tmp, "escape.wav")))


class LetterNames(unittest.TestCase):
    def test_capital_letters_alone_are_spoken_as_letters(self):
        import voice
        cases = [
            ("A", "ay"),
            ("A is for apple", "ay is for apple"),
            ("A cat", "A cat"),
            ("I like it", "I like it"),
            ("Q is for queen", "queue is for queen"),
            ("W", "double you"),
            ("forty two", "forty two"),
            ("a and A", "a and ay"),
            ("A B C", "ay bee see"),
            ("H I J, now I know my A B C", "aitch eye jay, now I know my ay bee see"),
        ]
        for words, spoken in cases:
            with self.subTest(words):
                self.assertEqual(voice.spoken_text(words), spoken)


if __name__ == "__main__":
    unittest.main(verbosity=2)
