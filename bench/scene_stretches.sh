#!/bin/sh
# Replays fixed, seeded stretches of the real game offscreen at 1280 x 720 with the autoplayer
# and prints what --stats measured for each: frames a second, frame-time percentiles (waits for
# the GPU included), CPU time a frame, draw calls, triangles, shaded pixels, peak memory.
#   mission1-minute   mission 1 from its start, 3600 frames (one minute of game time)
#   mission2-captors  mission 2's opening fight against its five captors, 720 frames
# Usage: bench/scene_stretches.sh BINARY [more game options, e.g. --render-scale auto]
# CORES=10,11 pins the run to those cores (with LP_NUM_THREADS=2: the two-core figure).
set -eu
binary=$1
shift
prefs=$(mktemp -d)
trap 'rm -rf "$prefs"' EXIT
pin() { if [ -n "${CORES:-}" ]; then taskset -c "$CORES" "$@"; else "$@"; fi; }
stretch() {
  name=$1
  shift
  echo "== $name"
  rm -f "$prefs/prefs.sqlite"
  pin "$binary" --offscreen --autoplay --seed 7 --stats --prefs "$prefs/prefs.sqlite" "$@" 2>/dev/null |
    grep -v '^autoplay'
}
stretch mission1-minute --frames 3600 "$@"
stretch mission2-captors --level 2 --frames 720 "$@"
