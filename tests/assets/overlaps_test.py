#!/usr/bin/env python3
"""The overlap census: how it cuts and measures clips, and, over the whole
app, that no screen starts two spoken clips in one frame by itself.

    overlaps_test.py BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import overlaps  # noqa: E402

BUILD = (sys.argv[1:2] or [None])[0]


def play(sound, sf, loop=False):
    return {"ev": "play", "sound": sound, "sf": sf, "loop": loop}


class Census(unittest.TestCase):
    # lead, length in seconds
    CLIPS = {"snd_a": (0.0, 1.0), "snd_b": (0.0, 1.0), "snd_late": (0.5, 0.2), "snd_song": (0.0, 3.0)}

    def together(self, events, least=overlaps.LEAST):
        ps = overlaps.screen_plays(events)
        return [(a.sound, b.sound, round(t, 3)) for a, b, t in overlaps.overlapping(ps, self.CLIPS, least)]

    def test_clips_overlap_by_their_audible_parts(self):
        cases = [
            ("half a second apart", [play("snd_a", 0), play("snd_b", 30)], [("snd_a", "snd_b", 0.5)]),
            ("one after the other", [play("snd_a", 0), play("snd_b", 60)], []),
            ("within the margin", [play("snd_a", 0), play("snd_b", 54)], []),
            # snd_late's sound starts half a second into its clip
            ("a silent lead is not heard", [play("snd_a", 0), play("snd_late", 30)], []),
            ("a clip with no file is silent", [play("snd_a", 0), play("snd_none", 0)], []),
        ]
        for name, events, want in cases:
            with self.subTest(name):
                self.assertEqual(self.together(events), want)

    def test_stops_cut_what_they_reach(self):
        cases = [
            ("stop_all cuts every clip", [play("snd_a", 0), {"ev": "stop_all", "sf": 12}, play("snd_b", 12)], []),
            ("a stop of one sound leaves the other",
             [play("snd_a", 0), play("snd_b", 6), {"ev": "stop", "sound": "snd_b", "sf": 30}],
             [("snd_a", "snd_b", 0.4)]),
            ("a stop reaches only clips started before it",
             [play("snd_a", 0), {"ev": "stop", "sound": "snd_a", "sf": 6}, play("snd_a", 12), play("snd_b", 30)],
             [("snd_a", "snd_b", 0.7)]),
            ("a loop plays on until stopped",
             [play("snd_song", 0, loop=True), play("snd_a", 600)], [("snd_song", "snd_a", 1.0)]),
        ]
        for name, events, want in cases:
            with self.subTest(name):
                self.assertEqual(self.together(events), want)

    def test_same_frame_starts_are_spoken_clips_only(self):
        ps = overlaps.screen_plays([play("snd_a", 20), play("snd_click", 20), play("snd_b", 21), play("snd_b", 20)])
        pairs = overlaps.same_frame_starts(ps, {"snd_a", "snd_b"})
        self.assertEqual([(a.sound, b.sound) for a, b in pairs], [("snd_a", "snd_b")])

    def test_a_clip_is_measured_from_its_first_to_its_last_sound(self):
        tmp = tempfile.mkdtemp(prefix="overlaps_test_")
        try:
            path = os.path.join(tmp, "snd_x.wav")
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", "-b", "16", path,
                            "synth", "0.3", "sine", "440", "pad", "0.2", "0.4"], check=True, capture_output=True)
            lead, length = overlaps.clip_facts(path)
            self.assertAlmostEqual(lead, 0.2, delta=0.02)
            self.assertAlmostEqual(length, 0.3, delta=0.02)
        finally:
            shutil.rmtree(tmp, ignore_errors=True)


@unittest.skipUnless(BUILD, "needs BUILD_DIR")
class WholeApp(unittest.TestCase):
    def test_no_screen_starts_two_spoken_clips_in_one_frame(self):
        screens, speaking, _ = overlaps.tables(BUILD)
        plays = overlaps.play_all(os.path.join(BUILD, "mirtlecove"), screens, overlaps.FRAMES, 4)
        self.assertGreater(sum(1 for n in screens if plays[n]), 500, "the screens were not played")
        found = []
        for name in screens:
            for a, b in overlaps.same_frame_starts(plays[name], speaking):
                found.append(f"{name}: {a.sound} and {b.sound} in frame {a.frame}")
        self.assertEqual(found, [], f"{len(found)} pairs of voices start together")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
