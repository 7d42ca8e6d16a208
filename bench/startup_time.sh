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

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
export XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One run to load the program and Qt into the page cache, as a second launch of the day would be.
KINVORA_STARTUP_T0="$(date +%s%N)" "$program" > /dev/null

times=()
for ((i = 0; i < runs; i++)); do
  line="$(KINVORA_STARTUP_T0="$(date +%s%N)" "$program")"
  times+=("${line#first-frame-ms }")
done
printf '%s\n' "${times[@]}" | sort -n | awk -v runs="$runs" '
  { t[NR] = $1 }
  END {
    median = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "first frame of the entry form over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n", runs, t[1], median, t[NR]
  }'
