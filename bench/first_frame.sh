#!/usr/bin/env bash
# The app's first frame, started as its launcher entry starts it (the window program
# itself), against a bare Qt Widgets window showing one label. The two start
# alternately under the same X server, so whatever else the machine does falls on
# both alike; reports each one's median time to its first frame and the ratio.
# Usage: bench/first_frame.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
runs="${2:-20}"
app="$build/src/kinvora-tree-app"
bare="$build/bench/bare_label"
for built in "$app" "$bare"; do
  [ -x "$built" ] || { echo "first_frame: $built is not built" >&2; exit 1; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  command -v xvfb-run > /dev/null || { echo "first_frame: no display and no xvfb-run" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build" "$runs"
fi

source "$here/fresh_home.sh"

# "first-frame-ms N cpu-ms M main-cpu-ms T": the time to the first frame, and the main
# thread's processor time up to it (what the frame waits on when others share the machine).
frame() { KINVORA_STARTUP_T0="$(date +%s%N)" "$1" 2> /dev/null | awk '/first-frame-ms/ { print $2, $6 }'; }
# Both into the page cache first, as a second launch of the day would be.
frame "$app" > /dev/null; frame "$bare" > /dev/null
ours=() theirs=() ourCpu=() theirCpu=()
for ((i = 0; i < runs; i++)); do
  read -r ms cpu <<< "$(frame "$app")"; ours+=("$ms"); ourCpu+=("$cpu")
  read -r ms cpu <<< "$(frame "$bare")"; theirs+=("$ms"); theirCpu+=("$cpu")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
awk -v o="$(median "${ours[@]}")" -v t="$(median "${theirs[@]}")" -v n="$runs" \
  -v oc="$(median "${ourCpu[@]}")" -v tc="$(median "${theirCpu[@]}")" 'BEGIN {
  printf "kinvora-tree-app (launcher entry)  median %6.1f ms to its first frame\n", o
  printf "bare Qt label window               median %6.1f ms\n", t
  printf "ratio %.2f over %d alternating runs\n", o / t, n
  if (oc > 0 && tc > 0)
    printf "processor time of the main thread to the first frame: median %.1f ms against %.1f ms, ratio %.2f\n", oc, tc, oc / tc
}'
