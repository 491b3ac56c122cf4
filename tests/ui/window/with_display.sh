#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb), and with --a11y on
# a session bus with the accessibility bus as well. Exit 77 (skipped) when
# Xvfb is not installed; scripts/setup.sh installs it.
set -euo pipefail
a11y=0
if [[ ${1:-} == --a11y ]]; then a11y=1; shift; fi
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (run scripts/setup.sh)"; exit 77; }

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

# -displayfd picks a free display and tells it once the server is ready: no race, no sleep.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s $tmp/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log"; exit 1; }
  sleep 0.05
done
[[ -s $tmp/display ]] || { echo "Xvfb did not start"; cat "$tmp/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
export XDG_RUNTIME_DIR="$tmp"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

if ((a11y)); then
  command -v dbus-run-session >/dev/null || { echo "dbus-run-session is not installed (run scripts/setup.sh)"; exit 77; }
  /usr/bin/python3 -c "import dbus" 2>/dev/null || { echo "python3-dbus is not installed (run scripts/setup.sh)"; exit 77; }
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export NO_AT_BRIDGE=0
  exec dbus-run-session -- bash -c '"$@"' _ "$@"
fi
"$@"
