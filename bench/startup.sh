#!/usr/bin/env bash
# Start-up to the first frame, offscreen: ravi against an empty Qt Quick
# window, run alternately N times; prints the medians of time and resident
# memory, ravi's ratios to the empty window and the goals.
# Usage: bench/startup.sh [BUILD_DIR] [N]
set -euo pipefail
build="${1:-build}"
runs="${2:-10}"
app="$build/app/ravi"
empty="$build/bench/ravi-bench-empty-window"
for exe in "$app" "$empty"; do
  [[ -x "$exe" ]] || { echo "missing $exe: build the app and the benchmarks first" >&2; exit 1; }
done
# Offscreen, on a phone-sized screen, so both windows open at 450 x 900.
screen_file="$(mktemp)"
cat >"$screen_file" <<'JSON'
{"screens": [{"name": "phone", "x": 0, "y": 0, "width": 1080, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
JSON
export QT_QPA_PLATFORM="offscreen:configfile=$screen_file"
# The app's store goes to a scratch place, never the user's own.
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$XDG_DATA_HOME}"
trap 'rm -rf "$XDG_DATA_HOME" "$screen_file"' EXIT
# Both measure from the moment of exec on the same clock: the subshell takes
# the time and execs at once (the kernel's own start time is in 10 ms ticks).
launch() { RAVI_LAUNCH_TIME=$EPOCHREALTIME exec "$@" 2>/dev/null; }

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
med() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | median; }

declare -A ms kb mainms
for ((i = 0; i < runs; i++)); do
  for name in ravi empty; do
    if [[ $name == ravi ]]; then out="$(launch "$app" --first-frame-exit)"; else out="$(launch "$empty")"; fi
    ms[$name]+="$(sed -n 's/^first frame: \([0-9.]*\) ms.*/\1/p' <<<"$out") "
    kb[$name]+="$(sed -n 's/.*resident \([0-9]*\) kB.*/\1/p' <<<"$out") "
    mainms[$name]+="$(sed -n 's/.*main() at \([0-9.]*\) ms.*/\1/p' <<<"$out") "
  done
done
declare -A t m mm
for name in ravi empty; do
  t[$name]="$(med "${ms[$name]}")"
  m[$name]="$(awk -v k="$(med "${kb[$name]}")" 'BEGIN { print k / 1024 }')"
  mm[$name]="$(med "${mainms[$name]}")"
done
printf '%-14s %18s %18s %14s\n' "" "first frame (ms)" "resident (MB)" "main() (ms)"
printf '%-14s %18.1f %18.1f %14.1f\n' ravi "${t[ravi]}" "${m[ravi]}" "${mm[ravi]}"
printf '%-14s %18.1f %18.1f %14.1f\n' "empty window" "${t[empty]}" "${m[empty]}" "${mm[empty]}"
awk -v a="${t[ravi]}" -v b="${t[empty]}" -v c="${m[ravi]}" -v d="${m[empty]}" 'BEGIN {
  printf "%-14s %17.2fx %17.2fx\n", "ravi / empty", a / b, c / d
  printf "%-14s %17.2fx %17.2fx\n", "goal", 1.25, 1.2
}'
echo "medians of $runs runs each, offscreen, 450 x 900"
