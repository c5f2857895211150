#!/usr/bin/env bash
# Installs, builds and runs the main job: starts the simulated printer on loopback,
# asks it who it is, sends the shipped sample drawings with the "Standard" preset and
# shows what the printer received.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target qndv >/dev/null

demo=build/demo
rm -rf "$demo" && mkdir -p "$demo"
# The demo keeps its own configuration, so the user's kept printer stays as it is.
export XDG_CONFIG_HOME=$PWD/$demo/config

source scripts/start-printer.sh
start_printer "$demo"
echo "Simulated printer on 127.0.0.1:$port"

echo; echo "$ qndv status 127.0.0.1"
build/bin/qndv status 127.0.0.1
echo; echo "$ qndv send -P 127.0.0.1 -q 3 -u Demo -s Standard -n 2 floorplan.plt detail.tif"
build/bin/qndv send -P 127.0.0.1 -q 3 -u Demo -s Standard -n 2 \
  data/samples/floorplan.plt data/samples/detail.tif

for _ in $(seq 50); do
  grep -q '^received' "$demo/printer.log" && break
  sleep 0.1
done
echo; echo "The printer received:"
grep '^received' "$demo/printer.log"
job=$demo/printer/plt03p/floorplan.plt.pjl
echo; echo "Its PJL lines, without the drawings' bytes and the 128 pen lines of each drawing:"
/usr/bin/python3 scripts/show-pjl-lines.py --without-pens "$job"
