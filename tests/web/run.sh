#!/usr/bin/env bash
# Runs one browser test file with node's test runner. Without a web build
# (scripts/web makes build-web/) the test is skipped on a developer's
# machine and fails in CI.
set -u
file=$1
here=$(cd "$(dirname "$0")" && pwd)
web=${MC_WEB_BUILD:-$MC_SOURCE/build-web}
if [ ! -f "$web/index.html" ]; then
  echo "no web build in $web: run scripts/web first"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
if [ ! -d "$here/node_modules/chrome-remote-interface" ]; then
  echo "the browser tests' packages are not installed: run scripts/setup"
  exit 1
fi
exec node --test --test-reporter=spec "$here/$file"
