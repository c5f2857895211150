#!/usr/bin/env bash
# Runs one scenario of qndravelle_e2e.py (arguments passed on) in an X server and a D-Bus
# session of its own: Xvfb outside, so that the accessibility bus that D-Bus starts on
# demand finds the display. xvfb-run -a takes the first free display number from the one
# given; when another X server takes the same number at the same moment, the program cannot
# connect and the scenario ends with status 75: it is then run again on another number.
set -u
here=$(cd "$(dirname "$0")" && pwd)
for attempt in 1 2 3; do
  xvfb-run -a -n $((100 + RANDOM % 800)) -s '-screen 0 1280x1024x24' dbus-run-session -- \
    env QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    /usr/bin/python3 "$here/qndravelle_e2e.py" "$@"
  status=$?
  [[ $status -eq 75 ]] || exit "$status"
  echo "run_e2e.sh: the display was taken by another X server; trying again ($attempt)" >&2
done
exit 1
