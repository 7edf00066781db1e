"""Shared parts of the asset steps: reading the exported tables, refusing
names that could escape the output folder, the build cache and the pool."""

import concurrent.futures
import hashlib
import json
import os
import re
import sys

SAFE_NAME = re.compile(r"[A-Za-z0-9_]+\Z")


def log(step, text):
    print(f"{step}: {text}", file=sys.stderr, flush=True)


def safe_name(name):
    """A row name becomes a file name only if it is plain letters, digits, _."""
    return bool(SAFE_NAME.match(name))


def read_tsv(path):
    """Rows of a TSV with a header line, as dicts; '#' lines are comments."""
    rows = []
    with open(path, encoding="utf-8") as f:
        header = None
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            cells += [""] * (len(header) - len(cells))
            rows.append(dict(zip(header, cells)))
    return rows


def digest(obj):
    return hashlib.sha256(json.dumps(obj, sort_keys=True).encode()).hexdigest()


class Cache:
    """name -> hash of everything that made the file; a row is made again
    only when its hash changes or its file is gone."""

    def __init__(self, path):
        self.path = path
        self.entries = {}
        try:
            with open(path, encoding="utf-8") as f:
                self.entries = json.load(f)
        except (OSError, ValueError):
            self.entries = {}

    def fresh(self, name, key, output):
        return self.entries.get(name) == key and os.path.exists(output)

    def put(self, name, key):
        self.entries[name] = key

    def save(self):
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            json.dump(self.entries, f, sort_keys=True, indent=0)
        os.replace(tmp, self.path)


def run_all(jobs, work, items):
    """Runs work(item) for every item on a pool of threads (the work itself
    is in child processes); returns [(item, error or None)]."""
    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = {pool.submit(work, item): item for item in items}
        for fut in concurrent.futures.as_completed(futures):
            item = futures[fut]
            try:
                fut.result()
                results.append((item, None))
            except Exception as e:  # one bad row never stops the others
                results.append((item, e))
    return results
