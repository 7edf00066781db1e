#!/usr/bin/env python3
"""Voices over voices: plays every screen headless for a while with no touch,
takes each clip's audible part from the built clips, and lists every screen
on which a clip starts while another is still audible.

    tests/assets/overlaps.py [BUILD_DIR] [--frames N] [--least S] [--jobs N] [--quiet]

BUILD_DIR (default build) holds mirtlecove, mc_export_tables and the assets
that `assets/build BUILD_DIR` makes. Each screen is opened with `goto` and
run for N frames (1200: the longest pop-in reveal is over by then); only
the clips that start on the screen count. A clip is audible from its first
to its last sound above -40 dB, or until a stop reaches it; two clips
overlap when both are audible for more than S seconds (0.15) at once.
Prints one line a pair (screen, the two sounds, the screen frames they
start in, seconds together) and then the census:
"overlaps: A of B screens that speak ..., C of them start two clips in one frame".
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "assets"))
import pipeline  # noqa: E402

STEP = "overlaps"
FPS = 60
FRAMES = 1200
LEAST = 0.15
QUIET_DB = "-40d"


class Play:
    """One clip started on a screen: its sound, the screen frame it starts
    in, and the frame a stop cut it (None: it plays to its end)."""

    def __init__(self, sound, frame, loop):
        self.sound, self.frame, self.loop, self.cut = sound, frame, loop, None

    def audible(self, clips):
        """(from, to) in seconds of the screen, or None for a silent clip."""
        clip = clips.get(self.sound)
        if clip is None:
            return None
        lead, length = clip
        start = self.frame / FPS
        begin, end = start + lead, (float("inf") if self.loop else start + lead + length)
        if self.cut is not None:
            end = min(end, self.cut / FPS)
        return (begin, end) if end > begin else None


def screen_plays(events):
    """The clips of one screen's part of the trace, stops applied in order."""
    plays = []
    for ev in events:
        if ev["ev"] == "play":
            plays.append(Play(ev["sound"], ev["sf"], bool(ev.get("loop"))))
        elif ev["ev"] in ("stop", "stop_all"):
            for p in plays:
                if p.cut is None and (ev["ev"] == "stop_all" or p.sound == ev["sound"]):
                    p.cut = ev["sf"]
    return plays


def same_frame_starts(plays, speaking):
    """Pairs of spoken clips (speech or song) that start in one frame."""
    spoken = [p for p in plays if p.sound in speaking]
    return [(a, b) for i, a in enumerate(spoken) for b in spoken[i + 1:] if a.frame == b.frame]


def overlapping(plays, clips, least=LEAST):
    """[(earlier play, later play, seconds together)] above `least`."""
    out = []
    spans = [(p, p.audible(clips)) for p in plays]
    spans = [(p, s) for p, s in spans if s]
    for i, (a, sa) in enumerate(spans):
        for b, sb in spans[i + 1:]:
            together = min(sa[1], sb[1]) - max(sa[0], sb[0])
            if together > least:
                out.append((a, b, together))
    return out


def run_screens(program, screens, frames):
    """{screen: its events} from one headless run that opens each in turn.
    Each screen has a block of frames + 1 frames (its goto, then frames);
    the part that counts runs from its opening to the next screen opening,
    so a screen that moves on by itself ends there."""
    lines = []
    for name in screens:
        lines += [f"goto {name}", f"frames {frames}"]
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        f.write("\n".join(lines) + "\n")
        script = f.name
    try:
        r = subprocess.run([program, "--headless", "--script", script], capture_output=True, text=True)
    finally:
        os.remove(script)
    if r.returncode != 0:
        raise RuntimeError(f"a headless run failed: {r.stderr.strip()}")
    block = frames + 1
    parts, current = {}, None
    for line in r.stdout.splitlines():
        ev = json.loads(line)
        if ev["ev"] == "screen":
            k, at = divmod(ev["f"] - 1, block)
            ours = at == 0 and 0 <= k < len(screens) and screens[k] == ev["name"]
            current = parts.setdefault(ev["name"], []) if ours else None
            if ours:
                current.clear()
        elif current is not None and ev["ev"] in ("play", "stop", "stop_all"):
            current.append(ev)
    return parts


def play_all(program, screens, frames, jobs):
    chunks = [screens[k::jobs] for k in range(jobs) if screens[k::jobs]]
    parts = {}
    with concurrent.futures.ThreadPoolExecutor(len(chunks)) as pool:
        for got in pool.map(lambda c: run_screens(program, c, frames), chunks):
            parts.update(got)
    return {name: screen_plays(parts.get(name, [])) for name in screens}


def clip_facts(path, quiet=QUIET_DB):
    """(seconds before the first sound above `quiet`, seconds from it to the
    last) of a clip."""
    def length(*effects):
        r = subprocess.run(["sox", path, "-n", *effects, "stat"], capture_output=True, text=True, check=True)
        for line in r.stderr.splitlines():
            if line.startswith("Length (seconds)"):
                return float(line.split()[-1])
        raise RuntimeError(f"sox gave no length for {path}")

    whole = length()
    after_lead = length("silence", "1", "0.01", quiet)
    sound = length("silence", "1", "0.01", quiet, "reverse", "silence", "1", "0.01", quiet)
    return whole - after_lead, sound


def measure_clips(voice_dir, names, jobs):
    """{sound: (lead, length)} for every sound with a clip in voice_dir."""
    paths = {n: os.path.join(voice_dir, n + ".wav") for n in names if pipeline.safe_name(n)}
    paths = {n: p for n, p in paths.items() if os.path.isfile(p)}
    with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
        facts = dict(zip(paths, pool.map(clip_facts, paths.values())))
    return {n: f for n, f in facts.items() if f[1] > 0}


def tables(build):
    """The screen order and the spoken sounds, exported afresh."""
    # A folder of its own: other tests read build/asset-tables while this runs.
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([os.path.join(build, "mc_export_tables"), out], check=True)
        screens = [r["name"] for r in pipeline.read_tsv(os.path.join(out, "screens.tsv"))]
        sounds = pipeline.read_tsv(os.path.join(out, "sounds.tsv"))
    speaking = {r["name"] for r in sounds if r["kind"] in ("speech", "song")}
    return screens, speaking, [r["name"] for r in sounds]


def census(build, frames=FRAMES, least=LEAST, jobs=4):
    screens, speaking, names = tables(build)
    plays = play_all(os.path.join(build, "mirtlecove"), screens, frames, jobs)
    clips = measure_clips(os.path.join(build, "assets", "voice"), names, jobs)
    rows, speaks, together, one_frame = [], 0, set(), set()
    for name in screens:
        ps = plays[name]
        if any(p.sound in speaking for p in ps):
            speaks += 1
        if same_frame_starts(ps, speaking):
            one_frame.add(name)
        for a, b, t in overlapping(ps, clips, least):
            rows.append((name, a, b, t))
            together.add(name)
    return {"screens": screens, "speaks": speaks, "rows": rows, "together": together,
            "one_frame": one_frame, "clips": len(clips)}


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build", nargs="?", default=os.path.join(ROOT, "build"))
    ap.add_argument("--frames", type=int, default=FRAMES)
    ap.add_argument("--least", type=float, default=LEAST)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--quiet", action="store_true", help="print only the census line")
    args = ap.parse_args(argv)
    build = os.path.abspath(args.build)
    for need in ("mirtlecove", "mc_export_tables"):
        if not os.access(os.path.join(build, need), os.X_OK):
            sys.exit(f"{STEP}: no {os.path.join(build, need)}: build first")
    if args.frames < 1 or args.jobs < 1 or args.least < 0:
        sys.exit(f"{STEP}: --frames and --jobs need a positive number, --least one of 0 or more")
    if not os.path.isdir(os.path.join(build, "assets", "voice")):
        sys.exit(f"{STEP}: no clips in {build}/assets/voice: run assets/build {build} first")

    c = census(build, args.frames, args.least, args.jobs)
    if not args.quiet:
        for name, a, b, t in c["rows"]:
            print(f"{name}\t{a.sound}@{a.frame}\t{b.sound}@{b.frame}\t{t:.2f} s")
    print(f"{STEP}: {len(c['together'])} of {c['speaks']} screens that speak start a clip while another is "
          f"audible (more than {args.least:g} s together), {len(c['one_frame'])} of them start two clips "
          f"in one frame; {c['clips']} clips measured")
    return 0


if __name__ == "__main__":
    sys.exit(main())
