#!/usr/bin/env bash
# The first thing to try. With a display: installs what it needs, builds, starts the
# simulated printer on loopback, enters it in the printer list and opens the desktop
# program QNDravelle; what the printer received is shown when the window is closed.
# Without a display: the command-line demo (scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display here: running the command-line demo instead (scripts/demo.sh)."
  exec bash scripts/demo.sh
fi

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target QNDravelle qndv >/dev/null

run=build/run
rm -rf "$run" && mkdir -p "$run"
# A configuration of its own, so the user's kept printer, owner and queue stay as they are.
export XDG_CONFIG_HOME=$PWD/$run/config

source scripts/start-printer.sh
start_printer "$run"
build/bin/qndv printers list | grep -qx '127.0.0.1' || build/bin/qndv printers add 127.0.0.1

cat <<TEXT
Simulated printer on 127.0.0.1:$port (its log: $run/printer.log, its uploads: $run/printer).
In the window: Add files... and choose the drawings in $PWD/data/samples,
choose an owner and "Standard" as the printer settings, press Print.
The user guide: Help > User guide (build/bin/help/index.html).
TEXT
build/bin/QNDravelle || true

echo; echo "The printer received:"
grep -E '^(received|incomplete)' "$run/printer.log" || echo "(nothing)"
