#!/usr/bin/env bash
# Many whole random games under AddressSanitizer and UndefinedBehaviorSanitizer,
# optimised, with the game's invariants checked after every step: the long run.
# Usage: scripts/many_games.sh [GAMES] [BUILD_DIR]   (100000 games by default)
# The ten shards run side by side at the lowest priority; each writes its log
# to BUILD_DIR/many_games/shardN.log, and a failing game prints its replay script there.
set -euo pipefail
games="${1:-100000}"
build="${2:-build-asan-o2}"
cd "$(dirname "$0")/.."
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRAVI_SANITIZE=ON -DRAVI_INVARIANTS=ON \
  -DRAVI_BUILD_APP=OFF -DRAVI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target ravi-tests
out="$build/many_games"
rm -rf "$out" && mkdir -p "$out"
start=$(date +%s)
export RAVI_WALK_GAMES="$games"
seq 0 9 | xargs -P 10 -I{} sh -c \
  "nice -n 19 '$build/tests/ravi-tests' --gtest_filter='shard/many_games.every_game_ends_with_no_fault/{}' > '$out/shard{}.log' 2>&1; echo \$? > '$out/shard{}.rc'"
failed=0
for i in $(seq 0 9); do
  rc="$(cat "$out/shard$i.rc")"
  if [[ "$rc" != 0 ]]; then failed=1; echo "shard $i failed (exit $rc): $out/shard$i.log"; fi
done
echo "$games games in 10 shards: $(( $(date +%s) - start )) s, $([[ $failed == 0 ]] && echo 'no fault' || echo 'FAULTS')"
exit "$failed"
