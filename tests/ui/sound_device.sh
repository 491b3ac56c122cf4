#!/usr/bin/env bash
# Runs the given test program against a sound server of its own: PulseAudio
# with a null sink on a private socket (nothing is heard, nothing else on the
# machine is touched). Exits 77 (skipped) where PulseAudio is not installed.
# Usage: sound_device.sh PROGRAM [ARGS...]
set -uo pipefail
for tool in pulseaudio pactl; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
dir="$(mktemp -d)"
HOME="$dir" XDG_RUNTIME_DIR="$dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --use-pid-file=no -L "module-null-sink sink_name=ravi_null" \
  -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" >"$dir/log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
export PULSE_SERVER="unix:$dir/native"
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { cat "$dir/log"; echo "the sound server did not start: skipped"; exit 77; }
RAVI_SOUND_SERVER=1 "$@"
