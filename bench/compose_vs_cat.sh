#!/usr/bin/env bash
# Composing a job of large payloads against cat of the same files into one file, same
# machine, same run; and the peak memory of qndv compose for a small and a large job,
# which must not differ with the payload size.
#
#   bench/compose_vs_cat.sh [TOTAL_MB] [FILES]     (default 1024 MB in 4 files)
#   QNDV_BENCH_BUILD: the build folder to use (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
total_mb=${1:-1024}
files=${2:-4}
runs=3

qndv=$(built_qndv)

work=$(mktemp -d "${TMPDIR:-/tmp}/qndv-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

echo "Making $files payload files, $total_mb MB in all ..."
payloads=()
for i in $(seq 1 "$files"); do
  f=$work/part$i.plt
  head -c $((total_mb * 1024 * 1024 / files)) /dev/urandom >"$f"
  payloads+=("$f")
done
head -c 1024 /dev/urandom >"$work/small.plt"


compose() { "$qndv" compose -o "$work/job.pjl" -s Standard -u Bench --model Birch "$@"; }
concat() { cat "$@" >"$work/cat.out"; }
# The job file puts PJL lines before each payload, so its payloads start at odd offsets and
# the kernel writes their pages in two parts: cat of the same files with a few hundred
# bytes before each shows what that layout costs by itself.
head -c 300 /dev/urandom >"$work/lines"
headed=()
for f in "${payloads[@]}"; do headed+=("$work/lines" "$f"); done

cat "${payloads[@]}" >/dev/null  # both start from a warm page cache
cat_times=(); headed_times=(); compose_times=()
for r in $(seq 1 $runs); do
  cat_times+=("$(seconds concat "${payloads[@]}")")
  rm -f "$work/cat.out"
  headed_times+=("$(seconds concat "${headed[@]}")")
  rm -f "$work/cat.out"
  compose_times+=("$(seconds compose "${payloads[@]}")")
  rm -f "$work/job.pjl"
done
cat_s=$(median "${cat_times[@]}")
compose_s=$(median "${compose_times[@]}")
headed_s=$(median "${headed_times[@]}")
printf 'cat:     %6.3f s (median of %d)\n' "$cat_s" "$runs"
printf 'cat with 300 bytes before each file: %6.3f s (the job file'"'"'s layout)\n' "$headed_s"
printf 'compose: %6.3f s (median of %d)\n' "$compose_s" "$runs"
printf 'ratio compose/cat: %.2f\n' "$(echo "$compose_s / $cat_s" | bc -l)"
printf 'ratio compose/cat with the same layout: %.2f\n' "$(echo "$compose_s / $headed_s" | bc -l)"

peak_kb() { /usr/bin/time -f %M "$qndv" compose -o "$work/job.pjl" -s Standard -u Bench \
              --model Birch "$@" 2>&1 >/dev/null | tail -n 1; rm -f "$work/job.pjl"; }
small_kb=$(peak_kb "$work/small.plt")
large_kb=$(peak_kb "${payloads[@]}")
echo "peak memory of qndv compose: ${small_kb} KB for 1 KB of payload, ${large_kb} KB for ${total_mb} MB"
