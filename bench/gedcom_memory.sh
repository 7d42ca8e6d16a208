#!/usr/bin/env bash
# `kinvora-tree import` of generated GEDCOM files: peak memory per byte of the file
# (the aim is at most 2) and wall time, the least of RUNS runs each. The shapes are
# bench/tools/make_gedcom.py's: dense people (100,000 and 1,000,000), people with a
# name and links only, and INDI records with nothing in them. The program's own
# footprint (an import of a one-person file) is shown first: small files are mostly that.
# Usage: bench/gedcom_memory.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
runs="${2:-3}"
program="$build/src/kinvora-tree"
[ -x "$program" ] || { echo "gedcom_memory: $program is not built" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

printf '0 HEAD\n0 @I1@ INDI\n1 NAME One /Person/\n0 TRLR\n' > "$out/one.ged"
python3 "$here/tools/make_gedcom.py" people 100000 "$out/people-100k.ged"
python3 "$here/tools/make_gedcom.py" people 1000000 "$out/people-1m.ged"
python3 "$here/tools/make_gedcom.py" minimal 650000 "$out/minimal-650k.ged"
python3 "$here/tools/make_gedcom.py" bare 4260000 "$out/bare-4.26m.ged"

# One run: "<milliseconds> <peak KB>".
measure() {
  local t0 t1 kb
  t0=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$out/kb" "$program" import "$1" -o "$out/out.json" 2> /dev/null
  t1=$EPOCHREALTIME
  kb=$(tail -1 "$out/kb")
  echo "$(( (${t1/./} - ${t0/./}) / 1000 )) $kb"
}

best() { # "<least ms> <least peak KB>" of RUNS imports of $1
  local bestMs=0 bestKb=0 ms kb i
  for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(measure "$1")
    if (( i == 0 || ms < bestMs )); then bestMs=$ms; fi
    if (( i == 0 || kb < bestKb )); then bestKb=$kb; fi
  done
  echo "$bestMs $bestKb"
}

read -r _ footprintKb < <(best "$out/one.ged")
printf 'footprint (a one-person file): peak %.1f MB\n' "$(awk -v kb="$footprintKb" 'BEGIN { print kb / 1024 }')"
for name in people-100k people-1m minimal-650k bare-4.26m; do
  file="$out/$name.ged"
  read -r ms kb < <(best "$file")
  awk -v n="$name" -v b="$(stat -c %s "$file")" -v kb="$kb" -v ms="$ms" -v f="$footprintKb" 'BEGIN {
    printf "%-13s %6.1f MB file  peak %6.1f MB  %4.2f a file byte (%4.2f above the footprint)  %5d ms\n",
      n, b / 1048576, kb / 1024, kb * 1024 / b, (kb - f) * 1024 / b, ms
  }'
done
