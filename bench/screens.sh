#!/usr/bin/env bash
# Every screen of the app in its own window (offscreen), opened by mouse
# events at the place of its control and timed from the event to the frame
# that shows it whole; then GAMES whole games played by taps. Prints each
# screen's first and later showings, resident memory against an empty Qt
# Quick window (run in the same go) and wakeups after the first and the last
# game. Usage: bench/screens.sh [BUILD_DIR] [GAMES]
set -euo pipefail
build="${1:-build}"
games="${2:-10}"
app="$build/app/ravi"
empty="$build/bench/ravi-bench-empty-window"
for exe in "$app" "$empty"; do
  [[ -x "$exe" ]] || { echo "missing $exe: build the app and the benchmarks first" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
# The app's store goes to a scratch place, never the user's own; the shop
# offers one product, so its panel shows a row.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch" XDG_CONFIG_HOME="$scratch"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch}"
export RAVI_SETTINGS="$scratch/settings.ini"
printf '%s\n' 'market = cafebazar' 'products = [{"id": "coffee", "type": "consumable"}]' >"$RAVI_SETTINGS"

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

empty_kb=""
for _ in 1 2 3 4 5; do
  empty_kb+="$("$empty" 2>/dev/null | sed -n 's/.*resident \([0-9]*\) kB.*/\1/p') "
done
empty_kb="$(tr ' ' '\n' <<<"$empty_kb" | sed '/^$/d' | median)"

out="$("$app" --screens-probe "$games" 2>/dev/null)" || { echo "$out"; echo "the probe failed" >&2; exit 1; }
echo "$out"
echo
kb() { sed -n "s/^resident $1: \([0-9]*\) kB.*/\1/p" <<<"$out"; }
all="$(kb 'every screen shown, one game played')"
last="$(kb "$games games played")"
awk -v e="$empty_kb" -v a="$all" -v l="$last" -v n="$games" -v w="$(sed -n 's/^worst first showing: \([0-9.]*\) ms.*/\1/p' <<<"$out")" \
    -v wl="$(sed -n 's/^worst later showing: \([0-9.]*\) ms.*/\1/p' <<<"$out")" 'BEGIN {
  printf "worst first showing %.1f ms, worst later %.1f ms (goal: 16 ms)\n", w, wl
  printf "resident after every screen %.1f MB = %.2fx the empty window (%.1f MB) (goal: 1.5x)\n", a / 1024, a / e, e / 1024
  if (l != "") printf "resident after %d games %.1f MB = %.2fx after one (goal: 1.0x)\n", n, l / 1024, l / a
}'
echo "goals for wakeups: 0 idle, at most 1 per s in a countdown (timer fires; process wakeups count every thread)"
