#!/usr/bin/env bash
# The whole `kinvora-tree render` process for the largest family the forms allow,
# against Graphviz drawing the same family as a PNG. The two run alternately, so
# whatever else the machine does falls on both alike; reports each one's median
# wall time and the ratio. Alongside runs caption_floor, the least any Qt program
# does to draw one caption (start, find the font, draw a name): the part of
# render's time that is Qt's and not the chart's. Needs graphviz (measuring only;
# not a dependency).
# Usage: bench/render_process.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-60}"
program="$build/src/kinvora-tree"
floor="$build/bench/caption_floor"
family="$here/data/largest_family.json"
graph="$here/data/largest_family.dot"
command -v dot > /dev/null || { echo "render_process: dot (graphviz) is not installed" >&2; exit 1; }
for built in "$program" "$floor"; do
  [ -x "$built" ] || { echo "render_process: $built is not built" >&2; exit 1; }
done
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Microseconds between two readings of bash's own clock (no process started to read it).
elapsed() { echo $(( (${2/./} - ${1/./}) )); }

ours=() theirs=() floors=()
for warm in 1 2 3; do
  "$program" render "$family" -o "$out/chart.png"
  dot -Tpng "$graph" -o "$out/dot.png"
done
for ((i = 0; i < runs; i++)); do
  t0=$EPOCHREALTIME
  "$program" render "$family" -o "$out/chart.png"
  t1=$EPOCHREALTIME
  dot -Tpng "$graph" -o "$out/dot.png"
  t2=$EPOCHREALTIME
  "$floor" 2> /dev/null || true
  t3=$EPOCHREALTIME
  ours+=("$(elapsed "$t0" "$t1")")
  theirs+=("$(elapsed "$t1" "$t2")")
  floors+=("$(elapsed "$t2" "$t3")")
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ourMedian="$(median "${ours[@]}")"
theirMedian="$(median "${theirs[@]}")"
floorMedian="$(median "${floors[@]}")"
awk -v o="$ourMedian" -v t="$theirMedian" -v f="$floorMedian" -v n="$runs" 'BEGIN {
  printf "kinvora-tree render  median %7.1f ms\n", o / 1000
  printf "dot -Tpng            median %7.1f ms\n", t / 1000
  printf "caption_floor        median %7.1f ms  (Qt alone drawing one caption)\n", f / 1000
  printf "ratio (dot / ours)   %.2f  over %d alternating runs\n", t / o, n
  printf "ratio (dot / floor)  %.2f  the most any Qt-drawn render could reach\n", t / f
}'
