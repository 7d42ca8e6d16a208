#!/usr/bin/env bash
# `kinvora-tree render` of the largest family on a background picture against the
# same render on a plain colour, at scale 1 and 3. The two run alternately, so
# whatever else the machine does falls on both alike; reports each one's median wall
# time, its largest peak memory, and the ratios.
# Usage: bench/render_background.sh [BUILD_DIR] [RUNS] [PICTURE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-30}"
picture="${3:-background_one.png}"
program="$build/src/kinvora-tree"
[ -x "$program" ] || { echo "render_background: $program is not built" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
python3 - "$here/data/largest_family.json" "$out" "$picture" <<'PY'
import json, sys
family = json.load(open(sys.argv[1]))
for name, background in (("colour", "#E91E63"), ("picture", sys.argv[3])):
    family["background"] = background
    json.dump(family, open(f"{sys.argv[2]}/{name}.json", "w"))
PY

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# One run: "<microseconds> <peak KB>".
measure() {
  local t0 t1 kb
  t0=$EPOCHREALTIME
  kb=$( { /usr/bin/time -f '%M' "$program" render "$out/$1.json" -o "$out/$1.png" --scale "$2" > /dev/null; } 2>&1 | tail -1)
  t1=$EPOCHREALTIME
  echo "$(( ${t1/./} - ${t0/./} )) $kb"
}

for scale in 1 3; do
  colour=() pictured=() colourKb=0 pictureKb=0
  measure colour "$scale" > /dev/null; measure picture "$scale" > /dev/null
  for ((i = 0; i < runs; i++)); do
    read -r us kb < <(measure colour "$scale"); colour+=("$us"); colourKb=$(( kb > colourKb ? kb : colourKb ))
    read -r us kb < <(measure picture "$scale"); pictured+=("$us"); pictureKb=$(( kb > pictureKb ? kb : pictureKb ))
  done
  awk -v c="$(median "${colour[@]}")" -v p="$(median "${pictured[@]}")" -v ck="$colourKb" -v pk="$pictureKb" \
      -v s="$scale" -v n="$runs" -v pic="$picture" 'BEGIN {
    printf "scale %s  colour   median %7.1f ms  peak %6.1f MB\n", s, c / 1000, ck / 1024
    printf "scale %s  %s  median %7.1f ms  peak %6.1f MB\n", s, pic, p / 1000, pk / 1024
    printf "scale %s  ratio time %.2f  memory %.2f  over %d alternating runs\n", s, p / c, pk / ck, n
  }'
done
