#!/usr/bin/env bash
# Configures (once) and builds the tree into ./build: every target, or only
# the targets given as arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
# Paths relative to the checkout, so a clone in another folder reuses the cache.
export CCACHE_BASEDIR="$root"
# Every object is compiled against a precompiled header: without these the
# compiler cache refuses them all and a rebuild compiles everything again.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}"
fi
jobs="${BUILD_JOBS:-$(nproc)}"
alvos=()
for t in "$@"; do alvos+=(--target "$t"); done
cmake --build "$build" -j "$jobs" "${alvos[@]}"
