#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages needed to build, run and test KelmotMan.
# Only missing packages are installed; running it twice is harmless.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev libx11-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fontconfig libfontconfig-dev fonts-liberation2
  xvfb xauth xdotool imagemagick x11-utils
  espeak-ng sox
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq

# Older releases name a few packages after their version.
alternative() {
  case "$1" in
    libclang-rt-dev) echo "libclang-rt-14-dev" ;;
    *) echo "" ;;
  esac
}
wanted=()
for p in "${missing[@]}"; do
  if apt-cache show "$p" >/dev/null 2>&1; then
    wanted+=("$p")
  elif alt="$(alternative "$p")" && [ -n "$alt" ] && apt-cache show "$alt" >/dev/null 2>&1; then
    wanted+=("$alt")
  else
    wanted+=("$p") # let apt-get say what is wrong
  fi
done

echo "install-deps: installing ${wanted[*]}"
$SUDO apt-get install -y -qq --no-install-recommends "${wanted[@]}"
