#!/usr/bin/env bash
# Takes every screen at a phone's size (450x900) and a laptop's (1280x800):
# the setup and day screens from screens.jsonl through ravi-shot, the night,
# its result, the cards, the guns, the end and the services from the view
# tests. Run after `bash scripts/test.sh`; look at every picture before
# committing it.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
for size in 450x900 1280x800; do
  out=docs/screenshots/$size
  mkdir -p "$out"
  w=${size%x*}; h=${size#*x}
  { echo "{\"size\": [$w, $h]}"; sed "s|OUT/|$out/|" docs/screenshots/screens.jsonl; } |
    QT_QPA_PLATFORM=offscreen "$build/tools/ravi-shot/ravi-shot" >/dev/null
  # The night's first turn with the vote's alert still open: from the vote prompt on.
  { echo "{\"size\": [$w, $h]}"; sed '/OUT\/vote_prompt.png/q' docs/screenshots/screens.jsonl;
    cat docs/screenshots/night_alert.jsonl; } | sed "s|OUT/|$out/|" |
    QT_QPA_PLATFORM=offscreen "$build/tools/ravi-shot/ravi-shot" >/dev/null
  rm -rf "$build/tests/ui/shots"
  RAVI_VIEW_SIZE=$size QT_QPA_PLATFORM=offscreen "$build/tests/ui/ravi-ui-tests" \
    --gtest_filter='*night*:*result*:*card*:*gun*:services_view_test.*:*end*:*saved_game*' >/dev/null 2>&1 || true
  for f in night_turn night_action_sheet result_return_fire card_targets card_drawn gun_shooters gun_prompt \
           end_copied shop shop_refused signin_gate home_resume; do
    [[ -f $build/tests/ui/shots/$f.png ]] && cp "$build/tests/ui/shots/$f.png" "$out/$f.png"
  done
done
ls docs/screenshots/450x900 docs/screenshots/1280x800
