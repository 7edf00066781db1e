#!/usr/bin/env bash
# The checked-in content tables (content/tables/) are what the build exports:
# a content change shows in review as a change of those files.
#   tables.sh ROOT MC_EXPORT_TABLES
set -u
root=$1
exporter=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$root/scripts/export-tables" --exporter "$exporter" --out "$dir" 2>"$dir/.err" ||
  { echo "FAIL: the export failed"; cat "$dir/.err"; exit 1; }
fail=0
for f in "$dir"/*.tsv "$root"/content/tables/*.tsv; do
  name=$(basename "$f")
  [ -e "$dir/$name" ] || { echo "FAIL: content/tables/$name is no longer exported"; fail=1; continue; }
  [ -e "$root/content/tables/$name" ] || { echo "FAIL: $name is exported but not checked in"; fail=1; continue; }
  [ "$f" = "$dir/$name" ] || continue
  if ! cmp -s "$f" "$root/content/tables/$name"; then
    echo "FAIL: content/tables/$name differs from the build's export (- checked in, + exported):"
    diff -u "$root/content/tables/$name" "$f" | tail -n +3 | head -n 60
    fail=1
  fi
done
if [ $fail -ne 0 ]; then
  echo "If the change is meant, regenerate the tables and commit them: scripts/export-tables"
  exit 1
fi
echo "content tables: as checked in"
