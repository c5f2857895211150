# Timing helpers shared by the benchmarks (sourced, not run).

# Runs "$@" with its output dropped and prints the wall time in seconds.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -g | sed -n "$(( ($# + 1) / 2 ))p"; }

# Installs what the benchmarks need, builds qndv in $QNDV_BENCH_BUILD (default build/) and
# prints the program's path. Run from the source folder.
built_qndv() {
  local build=${QNDV_BENCH_BUILD:-$PWD/build}
  bash scripts/setup.sh --bench >&2
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target qndv >/dev/null
  echo "$build/bin/qndv"
}
