#!/usr/bin/env bash
# What the app costs while nobody touches it: 10 s on the home panel
# (offscreen), then the scheduler host idle and during a talk countdown.
# Usage: bench/idle.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build="${1:-build-qt}"
secs="${2:-10}"
export QT_QPA_PLATFORM=offscreen
XDG_DATA_HOME="$(mktemp -d)"
export XDG_DATA_HOME
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$XDG_DATA_HOME}"
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
echo "== home panel, ravi --idle-probe $secs"
"$build/app/ravi" --idle-probe "$secs" 2>/dev/null
echo "== scheduler host: idle, then a talk countdown"
"$build/bench/ravi-bench-wakeups" 5 2>/dev/null
