#!/usr/bin/env bash
# Converting a multi-page PDF of three page sizes through PDFConverter (PageRender once
# per run of equal pages, the converter printer switched and restored each time)
# against one direct Ghostscript call that renders the same pages to Group 4 TIFF, same
# machine, same run, printed as a ratio.
#
#   bench/convert_vs_gs.sh [PAGES_PER_SIZE] [DPI]     (default 20 pages of each size, 200 dpi)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
per_size=${1:-20}
dpi=${2:-200}
runs=3

bash scripts/setup.sh --bench
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target bench_convert qndv >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/qndv-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
# A user of its own: documents (the work folder) and configuration (the default printer).
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME/Documents"

{
  echo '%!PS'
  echo '/Helvetica findfont 24 scalefont setfont'
  for size in "595 842" "842 1191" "612 792"; do
    echo "<< /PageSize [$size] >> setpagedevice"
    for i in $(seq "$per_size"); do
      echo "0 0 moveto 400 400 lineto stroke 72 300 moveto (Page $i of [$size]) show showpage"
    done
  done
} >"$work/doc.ps"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$work/doc.pdf" "$work/doc.ps"
pages=$((per_size * 3))
echo "PDF of $pages pages in three sizes, $dpi dpi"

direct() {
  gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=tiffg4 -r"$dpi" -dUseCropBox \
    -sOutputFile="$work/direct.tif" "$work/doc.pdf"
}

converter_times=(); gs_times=()
for _ in $(seq $runs); do
  converter_times+=("$(build/bin/bench_convert "$work/doc.pdf" "$dpi" | cut -d' ' -f1)")
  gs_times+=("$(seconds direct)")
done
c=$(median "${converter_times[@]}")
g=$(median "${gs_times[@]}")
printf 'PDFConverter (3 runs of PageRender): %6.3f s (median of %d)\n' "$c" "$runs"
printf 'one Ghostscript call:                %6.3f s (median of %d)\n' "$g" "$runs"
printf 'ratio converter/gs: %.2f\n' "$(echo "$c / $g" | bc -l)"
