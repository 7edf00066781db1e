#!/usr/bin/env python3
"""The web set of the assets: what a browser fetches, small.

Voice clips become mono MP3 at speech quality (lame), pictures keep their
drawn size and are made smaller with a palette (pngquant, when it is there;
otherwise copied). Files are named by their content hash, so two rows with
the same picture share one file and a new version never reuses an old name.
Writes OUT/index.json: {"pictures": {sprite: path}, "voice": {sound: path},
"frames": {sprite: subimages, for strips},
"order": [screen...], "screens": {screen: {"pictures": [...], "voice": [...]}}}
with each screen's share from TABLES_DIR/screen_assets.json (mc_screen_assets).

    web.py TABLES_DIR ASSETS_DIR OUT_DIR [--jobs N]
"""

import argparse
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pipeline  # noqa: E402

STEP = "web"
# Speech: mono, 22.05 kHz, variable rate around 48 kbit/s.
LAME = ["lame", "--silent", "-m", "m", "--resample", "22.05", "-V", "6"]
PNGQUANT = ["pngquant", "--quality", "70-95", "--speed", "3", "--strip", "--force", "--output"]


def file_hash(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 16), b""):
            h.update(block)
    return h.hexdigest()


def make(kind, src, out_dir, cache, tools):
    """Makes the web file for one source file; returns its name under out_dir."""
    key = pipeline.digest({"src": file_hash(src), "kind": kind, "lame": LAME, "pngquant": PNGQUANT,
                           "tools": tools})
    known = cache.entries.get(key)
    if known and os.path.exists(os.path.join(out_dir, known)):
        return key, known
    ext = ".mp3" if kind == "voice" else ".png"
    fd, tmp = tempfile.mkstemp(suffix=ext, dir=out_dir)
    os.close(fd)
    try:
        if kind == "voice":
            subprocess.run(LAME + [src, tmp], check=True, capture_output=True)
        elif tools.get("pngquant"):
            r = subprocess.run(PNGQUANT + [tmp, src], capture_output=True)
            if r.returncode != 0:  # 99: not good enough with a palette; keep it whole
                shutil.copyfile(src, tmp)
        else:
            shutil.copyfile(src, tmp)
        name = os.path.join(kind, file_hash(tmp)[:16] + ext)
        os.replace(tmp, os.path.join(out_dir, name))
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)
    return key, name


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tables")
    ap.add_argument("assets")
    ap.add_argument("out")
    ap.add_argument("--jobs", type=int, default=8)
    args = ap.parse_args()
    for d in ("voice", "pictures", "fonts"):
        os.makedirs(os.path.join(args.out, d), exist_ok=True)
    if not shutil.which("lame"):
        pipeline.log(STEP, "no lame: the web set has no voice")
    tools = {"pngquant": bool(shutil.which("pngquant")), "lame": bool(shutil.which("lame"))}
    if not tools["pngquant"]:
        pipeline.log(STEP, "no pngquant: pictures are copied as they are")
    cache = pipeline.Cache(os.path.join(args.out, ".cache.json"))

    work = []
    frames = {}
    for row in pipeline.read_tsv(os.path.join(args.tables, "sprites.tsv")):
        src = os.path.join(args.assets, "pictures", row["name"] + ".png")
        if pipeline.safe_name(row["name"]) and os.path.exists(src):
            work.append(("pictures", row["name"], src))
            if row.get("subimages", "1").isdigit() and int(row["subimages"]) > 1:
                frames[row["name"]] = int(row["subimages"])
    if tools["lame"]:
        for row in pipeline.read_tsv(os.path.join(args.tables, "sounds.tsv")):
            src = os.path.join(args.assets, "voice", row["name"] + ".wav")
            if pipeline.safe_name(row["name"]) and os.path.exists(src):
                work.append(("voice", row["name"], src))

    index = {"pictures": {}, "voice": {}}
    made = {}

    def one(item):
        kind, name, src = item
        made[item] = make(kind, src, args.out, cache, tools)

    failed = 0
    for item, err in pipeline.run_all(args.jobs, one, work):
        if err:
            failed += 1
            pipeline.log(STEP, f"{item[1]}: {err}")
            continue
        key, file = made[item]
        cache.put(key, file)
        index[item[0]][item[1]] = "assets/" + file
    cache.save()

    for f in ("Andika-Regular.ttf",):
        src = os.path.join(args.assets, "fonts", f)
        if os.path.exists(src):
            shutil.copyfile(src, os.path.join(args.out, "fonts", f))
        else:
            pipeline.log(STEP, f"no {f}: letters in the browser's own font")

    # Only the files the index names stay: the set is what the page can fetch.
    named = {os.path.normpath(p[len("assets/"):]) for k in ("pictures", "voice") for p in index[k].values()}
    for kind in ("pictures", "voice"):
        for f in os.listdir(os.path.join(args.out, kind)):
            rel = os.path.join(kind, f)
            if rel not in named:
                os.remove(os.path.join(args.out, rel))
    for k in index:
        index[k] = dict(sorted(index[k].items()))
    # A strip's frames, so that the page can decode each apart before it is drawn.
    index["frames"] = {n: c for n, c in sorted(frames.items()) if n in index["pictures"]}
    shares = os.path.join(args.tables, "screen_assets.json")
    try:
        with open(shares, encoding="utf-8") as f:
            got = json.load(f)
        index["order"] = got["order"]
        index["screens"] = {
            name: {k: [n for n in share[k] if n in index[k]] for k in ("pictures", "voice")}
            for name, share in got["screens"].items()
        }
    except (OSError, ValueError, KeyError) as e:
        pipeline.log(STEP, f"no screen shares ({e}): pictures are fetched as they are drawn")
        index["order"], index["screens"] = [], {}
    with open(os.path.join(args.out, "index.json"), "w", encoding="utf-8") as f:
        json.dump(index, f, separators=(",", ":"), sort_keys=True)
    print(f"web: {len(index['pictures'])} pictures, {len(index['voice'])} clips, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
