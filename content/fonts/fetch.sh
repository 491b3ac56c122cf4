#!/usr/bin/env bash
# Fetches the Vazirmatn font from the npm registry at a pinned version and
# places Regular and Bold here, where the build embeds them. Idempotent.
set -euo pipefail
VERSION=33.0.3
here="$(cd "$(dirname "$0")" && pwd)"
stamp="$here/.vazirmatn-$VERSION"
if [[ -f "$stamp" && -f "$here/Vazirmatn-Regular.ttf" && -f "$here/Vazirmatn-Bold.ttf" ]]; then
  exit 0
fi
command -v npm >/dev/null || { echo "npm is needed to fetch the font" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && npm pack "vazirmatn@$VERSION" --silent >/dev/null)
tar -xzf "$tmp/vazirmatn-$VERSION.tgz" -C "$tmp" package/fonts/ttf/Vazirmatn-Regular.ttf package/fonts/ttf/Vazirmatn-Bold.ttf package/OFL.txt
cp "$tmp/package/fonts/ttf/Vazirmatn-Regular.ttf" "$tmp/package/fonts/ttf/Vazirmatn-Bold.ttf" "$here/"
cp "$tmp/package/OFL.txt" "$here/OFL.txt"
rm -f "$here"/.vazirmatn-*
touch "$stamp"
echo "Vazirmatn $VERSION fetched"
