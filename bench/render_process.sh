#!/usr/bin/env bash
# Times the whole `kinvora-tree render` process for the largest family against
# Graphviz drawing the same family. Needs hyperfine and graphviz (measuring only;
# neither is a dependency of the project).
# Usage: bench/render_process.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for tool in hyperfine dot; do
  command -v "$tool" > /dev/null || { echo "render_process: $tool is not installed" >&2; exit 1; }
done
hyperfine -N -w 5 -r 40 \
  "$build/src/kinvora-tree render $here/data/largest_family.json -o $out/chart.png" \
  "$build/src/kinvora-tree render $here/data/largest_family.json -o $out/chart2.png --scale 2" \
  "$build/src/kinvora-tree --version" \
  "dot -Tpng $here/data/largest_family.dot -o $out/dot.png"
