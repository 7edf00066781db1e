"""The page's Content Security Policy: everything from this site, nothing else."""

POLICY = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; "
          "font-src 'self'; connect-src 'self'; media-src 'self'; worker-src 'self'; manifest-src 'self'; "
          "object-src 'none'; base-uri 'none'; form-action 'none'")
# Only a header can say this one.
HEADER = POLICY + "; frame-ancestors 'none'"
