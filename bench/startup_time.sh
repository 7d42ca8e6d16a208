#!/usr/bin/env bash
# Cold start of the app to the first painted frame of the entry form, over N runs.
# Each run starts the program with KINVORA_STARTUP_T0 set to the launch time; the
# app prints the time to its first frame and quits. Reports min / median / max.
# Runs under its own X server (xvfb-run) when there is no display, with a fresh
# HOME so no earlier settings or logs are read.
# Usage: bench/startup_time.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-20}"
program="$build/src/kinvora-tree"
[ -x "$program" ] || { echo "startup_time: $program is not built" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  command -v xvfb-run > /dev/null || { echo "startup_time: no display and no xvfb-run" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi

source "$here/fresh_home.sh"

# One run to load the program and Qt into the page cache, as a second launch of the day would be.
KINVORA_STARTUP_T0="$(date +%s%N)" "$program" > /dev/null

# The wall time waits on the X server and on whatever else runs; the processor time
# the app used up to that frame is its own share.
summary() {
  sort -n | awk -v what="$1" '
    { t[NR] = $1 }
    END {
      median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
      printf "%s over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", what, NR, t[1], median, t[NR]
    }'
}

results="$home/results"
for ((i = 0; i < runs; i++)); do
  KINVORA_STARTUP_T0="$(date +%s%N)" "$program" >> "$results"
done
awk '{ print $2 }' "$results" | summary "launch to the entry form's first frame"
awk '{ print $4 }' "$results" | summary "processor time up to that frame"
