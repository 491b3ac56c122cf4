#!/usr/bin/env bash
# Start-up to the first frame, offscreen: ravi against an empty Qt Quick
# window, run alternately N times; prints the medians of time and resident
# memory. Usage: bench/startup.sh [BUILD_DIR] [N]
set -euo pipefail
build="${1:-build-qt}"
runs="${2:-10}"
app="$build/app/ravi"
empty="$build/bench/ravi-bench-empty-window"
for exe in "$app" "$empty"; do
  [[ -x "$exe" ]] || { echo "missing $exe: build the app and the benchmarks first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
# The app's store goes to a scratch place, never the user's own.
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$XDG_DATA_HOME}"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

declare -A ms kb
for ((i = 0; i < runs; i++)); do
  for name in ravi empty; do
    if [[ $name == ravi ]]; then out="$("$app" --first-frame-exit 2>/dev/null)"; else out="$("$empty" 2>/dev/null)"; fi
    ms[$name]+="$(sed -n 's/^first frame: \([0-9.]*\) ms.*/\1/p' <<<"$out") "
    kb[$name]+="$(sed -n 's/.*resident \([0-9]*\) kB.*/\1/p' <<<"$out") "
  done
done
printf '%-14s %18s %18s\n' "" "first frame (ms)" "resident (MB)"
for name in ravi empty; do
  t="$(tr ' ' '\n' <<<"${ms[$name]}" | sed '/^$/d' | median)"
  m="$(tr ' ' '\n' <<<"${kb[$name]}" | sed '/^$/d' | median)"
  printf '%-14s %18.1f %18.1f\n' "$([[ $name == ravi ]] && echo ravi || echo 'empty window')" "$t" "$(awk -v k="$m" 'BEGIN { print k / 1024 }')"
done
echo "medians of $runs runs each, QT_QPA_PLATFORM=offscreen"
