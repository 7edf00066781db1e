#!/usr/bin/env python3
"""Serves the browser build to this machine and the local network, with the
right types (application/wasm) and a security policy that allows only this
site. No listing of folders; nothing outside the build folder.

    serve.py BUILD_WEB_DIR PORT
"""

import functools
import gzip
import http.server
import io
import os
import socket
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import csp  # noqa: E402

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".mp3": "audio/mpeg",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".css": "text/css",
    ".html": "text/html; charset=utf-8",
    ".script": "text/plain; charset=utf-8",
    ".txt": "text/plain; charset=utf-8",
}


# Text and the wasm go out compressed to a browser that takes it (pictures
# and clips are compressed already); each file is compressed once.
PACKED = {".wasm", ".js", ".json", ".css", ".html", ".svg", ".webmanifest", ".ttf"}
_packed = {}
_packed_lock = threading.Lock()


def packed(path):
    st = os.stat(path)
    key = (path, st.st_mtime_ns, st.st_size)
    with _packed_lock:
        hit = _packed.get(key)
    if hit is None:
        with open(path, "rb") as f:
            hit = gzip.compress(f.read(), 6)
        with _packed_lock:
            _packed[key] = hit
    return hit


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's address
            path = os.path.join(path, "index.html")
        ext = os.path.splitext(path)[1]
        if "gzip" not in self.headers.get("Accept-Encoding", "") or ext not in PACKED or not os.path.isfile(path):
            return super().send_head()
        try:
            body = packed(path)
        except OSError:
            return super().send_head()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def end_headers(self):
        self.send_header("Content-Security-Policy", csp.HEADER)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Referrer-Policy", "no-referrer")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        # The page and the worker are looked at each time, so a new version is
        # seen; the files they name are kept by the worker.
        path = self.path.split("?", 1)[0]
        if path.endswith("/") or path.endswith(".html") or path.endswith("sw.js"):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None

    def log_message(self, fmt, *args):
        pass


def lan_address():
    # The address the machine would use towards the network (no packet is sent).
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.connect(("10.255.255.255", 1))
        return s.getsockname()[0]
    except OSError:
        return None
    finally:
        s.close()


def main():
    root, port = sys.argv[1], int(sys.argv[2])
    if not os.path.isfile(os.path.join(root, "index.html")):
        print(f"serve: no {root}/index.html (run scripts/web)", file=sys.stderr)
        return 1
    handler = functools.partial(Handler, directory=root)
    http.server.ThreadingHTTPServer.allow_reuse_address = True
    server = http.server.ThreadingHTTPServer(("0.0.0.0", port), handler)
    print(f"Mirtle Cove: http://127.0.0.1:{port}/", flush=True)
    lan = lan_address()
    if lan and lan != "127.0.0.1":
        print(f"  on a tablet on this network: http://{lan}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
