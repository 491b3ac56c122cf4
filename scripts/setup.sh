#!/usr/bin/env bash
# Installs what building and testing Ravi needs on Debian 12, only what is
# missing, and fetches the font. Safe to run again: a second run is quick.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config git
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-tools-dev qt6-declarative-dev-tools
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick-templates qml6-module-qtmultimedia
  libqt6svg6 qt6-qpa-plugins libgl1-mesa-dri
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # the sound players decode the clips themselves; the players' test with a
  # real output runs on a sound server of its own
  libvorbis-dev pulseaudio pulseaudio-utils
  libcpp-httplib-dev libssl-dev openssl
  # the real-window tests: a virtual X display and real input through XTEST
  xvfb libxtst-dev
  # the screen-reader test: a session bus, the accessibility bus, a client for it
  dbus-daemon at-spi2-core python3 python3-dbus
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm only fetches the font; any npm on the PATH will do (some machines carry
# one bundled with their own Node.js, which Debian's npm package conflicts with).
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

bash content/fonts/fetch.sh
