#!/usr/bin/env bash
# Composing a job list of thousands of entries: the time per entry must not grow with the
# length of the list. Job tickets of 1500, 3000 and 6000 small drawings for a model that
# takes per-document pen lines, composed with qndv compose.
#
#   bench/compose_long_list.sh        (QNDV_BENCH_BUILD: the build folder, default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
runs=3

qndv=$(built_qndv)

work=$(mktemp -d "${TMPDIR:-/tmp}/qndv-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

for i in $(seq 1 6000); do printf 'IN;SP1;PU0,0;PD%d,100;\n' "$i" >"$work/d$i.plt"; done
ticket() {
  printf '[Job]\nOwner=Bench\nSettings=Standard\nModel=Birch\n'
  for i in $(seq 1 "$1"); do printf '[Entry%d]\nPath=d%d.plt\nCopies=2\n' "$i" "$i"; done
}

compose() { "$qndv" compose --ticket "$1" -o "$work/job.pjl"; }
previous=""
for n in 1500 3000 6000; do
  ticket "$n" >"$work/ticket$n.ini"
  times=()
  for r in $(seq 1 $runs); do
    times+=("$(seconds compose "$work/ticket$n.ini")")
    rm -f "$work/job.pjl"
  done
  s=$(median "${times[@]}")
  printf '%5d entries: %6.3f s (median of %d), %.3f ms per entry' "$n" "$s" "$runs" \
    "$(echo "$s * 1000 / $n" | bc -l)"
  [[ -n "$previous" ]] && printf ', %.2f x the time of half as many' "$(echo "$s / $previous" | bc -l)"
  echo
  previous=$s
done
echo "(linear: about 2 x for twice the entries; the square of the count would give 4 x)"
