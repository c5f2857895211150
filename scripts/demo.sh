#!/usr/bin/env bash
# Installs, builds and runs the main job: composes the job file that a printer would
# receive for the shipped sample drawings with the "Standard" preset, and shows it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQNDV_BUILD_TESTS=OFF \
  -DQNDV_BUILD_BENCH=OFF >/dev/null
cmake --build build --target qndv >/dev/null

out=build/demo-job.pjl
build/bin/qndv compose -o "$out" -s Standard -u "Demo" --model Birch -n 2 \
  data/samples/floorplan.plt data/samples/detail.tif
echo "Composed $out ($(stat -c %s "$out") bytes) for a Birch printer. Its PJL lines:"
# The PJL lines without the drawings' own bytes.
tr -c '[:print:]\n' '.' <"$out" | grep -a '@PJL' | grep -av 'PEN[0-9]*[A-Z]* = ' || true
echo "(plus 128 pen lines per vector drawing)"
