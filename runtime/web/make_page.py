#!/usr/bin/env python3
"""Writes index.html with its security policy and sw.js with this version's
files and their hash (a new version is a new cache, taken whole).

    make_page.py PAGE_SOURCE_DIR OUT_DIR
"""

import gzip
import hashlib
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csp  # noqa: E402


def main():
    src, out = sys.argv[1], sys.argv[2]
    with open(os.path.join(src, "index.html"), encoding="utf-8") as f:
        page = f.read().replace("@CSP@", csp.POLICY)
    with open(os.path.join(out, "index.html"), "w", encoding="utf-8") as f:
        f.write(page)
    files = []
    for d, _, names in os.walk(out):
        for n in names:
            rel = os.path.relpath(os.path.join(d, n), out).replace(os.sep, "/")
            if rel == "sw.js" or n.startswith(".") or n.endswith(".tmp"):
                continue
            files.append(rel)
    files.sort()
    h = hashlib.sha256()
    for rel in files:
        h.update(rel.encode() + b"\0")
        with open(os.path.join(out, rel), "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    version = h.hexdigest()[:16]
    urls = ["./"] + [r for r in files if r != "index.html"]
    with open(os.path.join(src, "sw.js"), encoding="utf-8") as f:
        sw = f.read().replace("@VERSION@", version).replace("@FILES@", json.dumps(urls, separators=(",", ":")))
    with open(os.path.join(out, "sw.js"), "w", encoding="utf-8") as f:
        f.write(sw)
    print(f"web: version {version}, {len(urls)} files")
    sizes(out)


def sizes(out):
    """The figures a phone's first visit pays: the code compressed as a server
    sends it, the whole asset set, and what the first two screens need."""
    def size(rel):
        return os.path.getsize(os.path.join(out, rel))

    def packed(rel):
        with open(os.path.join(out, rel), "rb") as f:
            return len(gzip.compress(f.read(), 9))

    code = sum(packed(f) for f in ("mirtlecove.wasm", "mirtlecove.js", "app.js"))
    assets = 0
    for d, _, names in os.walk(os.path.join(out, "assets")):
        assets += sum(os.path.getsize(os.path.join(d, n)) for n in names if not n.startswith("."))
    first = code + sum(packed(f) for f in ("index.html", "style.css", "sw.js", "manifest.webmanifest"))
    first += packed("assets/index.json")
    try:
        with open(os.path.join(out, "assets", "index.json"), encoding="utf-8") as f:
            index = json.load(f)
        files = {"assets/fonts/Andika-Regular.ttf"}
        for screen in index.get("order", [])[:2]:
            share = index["screens"].get(screen, {})
            files |= {index["pictures"][n] for n in share.get("pictures", [])}
            files |= {index["voice"][n] for n in share.get("voice", [])}
        first += sum(size(f) for f in files if os.path.exists(os.path.join(out, f)))
    except (OSError, ValueError, KeyError):
        pass
    mb = 1024 * 1024
    print(f"web: wasm and JS {code / mb:.2f} MB compressed; assets {assets / mb:.1f} MB; "
          f"the first screens {first / mb:.2f} MB")


if __name__ == "__main__":
    main()
