#!/usr/bin/env bash
# The driver's contract with other programs: exit codes, error lines, and
# answers that come line by line while standard input is still open.
set -u
drive=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# name | script (lines joined by \n) | exit code | the whole expected output (a regex)
cases=(
  'good script|{"store": {"setting": 1}}\n{"random": [0]}\n{"start": {}}\n{"advance_ms": 250}\n{"dump": ["now_ms", "shown_panel"]}|0|\{"now_ms":250,"shown_panel":5\}'
  'hidden button|{"start": {}}\n{"click": "btn_show_rol"}\n{"dump": ["now_ms"]}|1|\{"error":"[^"]+","line":2\}'
  'unknown operation|{"start": {}}\n{"dump": ["now_ms"]}\n{"call": "no_such_operation"}|1|\{"now_ms":0\}\n\{"error":"[^"]*no_such_operation[^"]*","line":3\}'
  'wrong argument type|{"start": {}}\n{"call": "show_panel", "args": ["3"]}|1|\{"error":"[^"]+","line":2\}'
  'unknown dump item|{"start": {}}\n{"dump": ["no_such_item"]}|1|\{"error":"[^"]*no_such_item[^"]*","line":2\}'
  'controller needed before start|{"click": "btn_new_game"}|1|\{"error":"[^"]+","line":1\}'
  'store after start|{"start": {}}\n{"store": {"setting": 1}}|1|\{"error":"[^"]+","line":2\}'
  'not JSON|{"start": {}}\n{"click": |2|\{"error":"[^"]+","line":2\}'
  'unknown command|{"start": {}}\n\n{"clack": "btn_new_game"}|2|\{"error":"[^"]+","line":3\}'
  'two commands on a line|{"start": {}, "seed": 3}|2|\{"error":"[^"]+","line":1\}'
  'member foreign to the command|{"start": {}}\n{"click": "btn_new_game", "row": 1}|2|\{"error":"[^"]+","line":2\}'
  'settings after start|{"start": {}}\n{"settings": {"market": "myket"}}|1|\{"error":"[^"]+","line":2\}'
  'unknown setting|{"settings": {"no_such_key": "x"}}|1|\{"error":"[^"]*no_such_key[^"]*","line":1\}'
  'settings not an object|{"settings": ["market"]}|2|\{"error":"[^"]+","line":1\}'
  'unknown device fact|{"start": {"device": {"colour": "red"}}}|2|\{"error":"[^"]+","line":1\}'
  'clock past its end|{"start": {}}\n{"advance_ms": 1000}\n{"advance_ms": 9223372036854775807}|2|\{"error":"[^"]*advance_ms[^"]*","line":3\}'
  'script with a wrong shape|{"call": "script.sign_in", "args": ["maybe"]}|1|\{"error":"script.sign_in.+","line":1\}'
)

for c in "${cases[@]}"; do
  IFS='|' read -r name script want_rc want_out <<<"$c"
  out=$(printf '%b\n' "$script" | "$drive")
  rc=$?
  [[ $rc == "$want_rc" ]] || fail "$name: exit $rc, wanted $want_rc (output: $out)"
  want_out=$(printf '%b' "$want_out")
  [[ $out =~ ^$want_out$ ]] || fail "$name: output '$out' does not match '$want_out'"
done

# A script file works like standard input.
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
printf '{"start": {}}\n{"dump": ["now_ms"]}\n' >"$tmp"
out=$("$drive" "$tmp") || fail "script file: exit $?"
[[ $out == '{"now_ms":0}' ]] || fail "script file: output '$out'"

# Interactive: each answer arrives before the next command is sent.
coproc DRIVE { "$drive"; }
ask() {
  echo "$1" >&"${DRIVE[1]}"
  local line
  if ! IFS= read -r -t 10 line <&"${DRIVE[0]}"; then
    fail "interactive: no answer to $1"
    return
  fi
  [[ $line == "$2" ]] || fail "interactive: '$line' for $1, wanted '$2'"
}
echo '{"start": {}}' >&"${DRIVE[1]}"
ask '{"dump": ["now_ms"]}' '{"now_ms":0}'
echo '{"advance_ms": 1500}' >&"${DRIVE[1]}"
ask '{"dump": ["now_ms", "chk_game_run:[]"]}' '{"now_ms":1500,"chk_game_run:[]":false}'
pid=$DRIVE_PID
exec {DRIVE[1]}>&- # end of input: the driver ends with 0
wait "$pid"
rc=$?
[[ $rc == 0 ]] || fail "interactive: exit $rc at end of input"

# The usage lists the operations and every scripted service.
help=$("$drive" --help) || fail "--help: exit $?"
for word in start_new_game 'start_talk(bool)' 'start_talk()' script.http script.online; do
  [[ $help == *"$word"* ]] || fail "--help does not list $word"
done

((failures == 0)) && echo "all driver checks passed"
exit $((failures > 0))
