#!/usr/bin/env bash
# Builds the PDF scanner's fuzz target with clang and libFuzzer and runs it for a short
# time on a seed corpus of the test PDFs. What it finds is kept in build-fuzz/artifacts/.
#
#   tests/fuzz/run.sh [SECONDS]     (default 20; the ini files get half as long)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-20}
build=build-fuzz

if ! command -v clang++ >/dev/null; then
  echo "tests/fuzz/run.sh: clang++ is not installed (packages clang, libclang-rt-14-dev)" >&2
  exit 1
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQNDV_FUZZ=ON -DQNDV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target pdfinfo_fuzz

# The corpus grows while the fuzzer runs: a copy of the seeds, never the source tree.
corpus=$(mktemp -d "${TMPDIR:-/tmp}/qndv-fuzz-XXXXXX")
trap 'rm -rf "$corpus"' EXIT
cp tests/data/pdf/*.pdf "$corpus/"
if command -v qpdf >/dev/null; then
  # The same samples as qpdf writes them: cross-reference tables, streams, object streams.
  for f in tests/data/pdf/*.pdf; do
    qpdf --object-streams=disable "$f" "$corpus/qpdf-$(basename "$f")" 2>/dev/null || true
  done
fi

mkdir -p "$build/artifacts"
log=$build/fuzz.log
echo "Fuzzing the PDF scanner for $seconds s ..."
if "$build/bin/pdfinfo_fuzz" "$corpus" -dict=tests/fuzz/pdf.dict -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -max_len=131072 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" >"$log" 2>&1; then
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || tail -n 5 "$log"
else
  tail -n 60 "$log" >&2
  echo "tests/fuzz/run.sh: the fuzzer found a fault; the input is in $build/artifacts/" >&2
  exit 1
fi

# The ini files every setting is read from: the shipped presets and ini files as seeds.
cmake --build "$build" --target profile_fuzz
profile_corpus=$(mktemp -d "${TMPDIR:-/tmp}/qndv-fuzz-XXXXXX")
trap 'rm -rf "$corpus" "$profile_corpus"' EXIT
cp data/PrinterSetting/*.org data/PrinterSetting/*.prn data/*.ini tests/data/jobcompose/*.prn \
  "$profile_corpus/"
profile_seconds=$(( (seconds + 1) / 2 ))
echo "Fuzzing the ini files for $profile_seconds s ..."
if "$build/bin/profile_fuzz" "$profile_corpus" -max_total_time="$profile_seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" >"$build/profile-fuzz.log" 2>&1; then
  grep -E "^(Done|stat::number_of_executed_units)" "$build/profile-fuzz.log" ||
    tail -n 5 "$build/profile-fuzz.log"
else
  tail -n 60 "$build/profile-fuzz.log" >&2
  echo "tests/fuzz/run.sh: the fuzzer found a fault; the input is in $build/artifacts/" >&2
  exit 1
fi
