#!/usr/bin/env bash
# Installs what the program, its content tools and its tests need (Debian 12),
# then configures and builds. Sourced by ./run and ./test; idempotent: a second
# run with nothing missing installs nothing and rebuilds only what changed.
set -euo pipefail

root_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  # build
  cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev qt6-webengine-dev
  libqt6sql6-sqlite libgl-dev
  # playing sounds and video clips
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav
  # fonts: Arabic, and Arial's metric twin
  fonts-noto-core fonts-hosny-amiri fonts-liberation2
  # the desktop's opener for documents
  xdg-utils
  # content tools: python for sounds and documents, ffmpeg for the video clips
  python3 ffmpeg
  # tests and benchmarks: a virtual display, screenshots, a sound sink to record from
  xvfb xauth x11-utils xdotool imagemagick pulseaudio pulseaudio-utils sox
  # a window manager for the real-window tests
  openbox
)
# npm fetches the movie player; a Node.js from elsewhere serves as well as Debian's.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir="${BUILD_DIR:-$root_dir/build}"
if [[ ! -f "$build_dir/build.ninja" ]]; then
  cmake -S "$root_dir" -B "$build_dir" -G Ninja ${CMAKE_ARGS:-}
fi
cmake --build "$build_dir" -j "${BUILD_JOBS:-$(nproc)}"
