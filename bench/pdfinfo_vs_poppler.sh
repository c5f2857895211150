#!/usr/bin/env bash
# Reading the page tree of a large PDF: qndv pdfinfo against poppler's pdfinfo asked for
# every page's size, same file, same machine, same run; and the peak memory of qndv pdfinfo
# for a small and the large file, which must not grow with the file.
#
#   bench/pdfinfo_vs_poppler.sh [PAGES] [KB_PER_PAGE]     (default 2000 pages of 20 KB)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
pages=${1:-2000}
kb_per_page=${2:-20}
runs=5

bash scripts/setup.sh --bench
command -v pdfinfo >/dev/null || { echo "pdfinfo (poppler-utils) is needed" >&2; exit 1; }
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target qndv >/dev/null
qndv=$PWD/build/bin/qndv

work=$(mktemp -d "${TMPDIR:-/tmp}/qndv-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

# A document as a layout program writes it: a two-level page tree whose nodes hand down
# media boxes and rotations, pages of six sizes, some with their own boxes, each with a
# content stream of line art.
make_pdf() { # PAGES KB_PER_PAGE OUTPUT
  /usr/bin/python3 - "$@" <<'PY'
import sys
pages, kb, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
sizes = [(595.28, 841.89), (841.89, 1190.55), (612, 792), (792, 1224), (2384, 3370), (1684, 2384)]
per_node = 100
nodes = (pages + per_node - 1) // per_node
objects = {}
first_node, first_page = 3, 3 + nodes
objects[1] = b"<< /Type /Catalog /Pages 2 0 R >>"
kids = " ".join(f"{first_node + n} 0 R" for n in range(nodes))
objects[2] = f"<< /Type /Pages /Kids [{kids}] /Count {pages} >>".encode()
line = b"%d %d m %d %d l S\n"
for n in range(nodes):
    w, h = sizes[n % len(sizes)]
    count = min(per_node, pages - n * per_node)
    page_kids = " ".join(f"{first_page + 2 * (n * per_node + i)} 0 R" for i in range(count))
    rotate = "/Rotate 90 " if n % 4 == 3 else ""
    objects[first_node + n] = (f"<< /Type /Pages /Parent 2 0 R /Kids [{page_kids}] /Count {count} "
                               f"/MediaBox [0 0 {w} {h}] {rotate}>>").encode()
    for i in range(count):
        p = n * per_node + i
        own = ""
        if p % 7 == 0:
            own = "/MediaBox [0 0 1190.55 841.89] /CropBox [20 20 1170 820] "
        body = bytearray()
        j = 0
        while len(body) < kb * 1024:
            body += line % (j % 500, (j * 7) % 700, (j * 13) % 500, (j * 3) % 700)
            j += 1
        objects[first_page + 2 * p] = (f"<< /Type /Page /Parent {first_node + n} 0 R "
                                       f"/Contents {first_page + 2 * p + 1} 0 R {own}>>").encode()
        objects[first_page + 2 * p + 1] = (b"<< /Length %d >>\nstream\n" % len(body)) + bytes(body) + b"\nendstream"
size = max(objects) + 1
offsets = {}
with open(out, "wb") as f:
    f.write(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    for number in sorted(objects):
        offsets[number] = f.tell()
        f.write(b"%d 0 obj\n" % number + objects[number] + b"\nendobj\n")
    xref = f.tell()
    f.write(b"xref\n0 %d\n0000000000 65535 f \n" % size)
    for number in range(1, size):
        f.write(b"%010d 00000 n \n" % offsets[number])
    f.write(b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (size, xref))
PY
}

echo "Making a PDF of $pages pages ..."
make_pdf "$pages" "$kb_per_page" "$work/large.pdf"
make_pdf 2 1 "$work/small.pdf"
echo "$(du -m "$work/large.pdf" | cut -f1) MB"


# Both must say the same before their times mean anything.
ours=$("$qndv" pdfinfo "$work/large.pdf" --json | grep -o '"width"' | wc -l)
theirs=$(pdfinfo -f 1 -l "$pages" "$work/large.pdf" | grep -cE '^Page +[0-9]+ size:')
[[ $ours -eq $pages && $theirs -eq $pages ]] || { echo "page counts differ: $ours, $theirs" >&2; exit 1; }

cat "$work/large.pdf" >/dev/null  # both start from a warm page cache
qndv_times=(); poppler_times=()
for r in $(seq 1 $runs); do
  qndv_times+=("$(seconds "$qndv" pdfinfo "$work/large.pdf" --json)")
  poppler_times+=("$(seconds pdfinfo -f 1 -l "$pages" "$work/large.pdf")")
done
qndv_s=$(median "${qndv_times[@]}")
poppler_s=$(median "${poppler_times[@]}")
printf 'poppler pdfinfo (every page): %6.3f s (median of %d)\n' "$poppler_s" "$runs"
printf 'qndv pdfinfo:                 %6.3f s (median of %d)\n' "$qndv_s" "$runs"
printf 'ratio qndv/poppler: %.2f\n' "$(echo "$qndv_s / $poppler_s" | bc -l)"

if command -v qpdf >/dev/null; then
  # The same document with its objects in object streams: read by libqpdf.
  qpdf --object-streams=generate "$work/large.pdf" "$work/packed.pdf"
  packed_times=(); packed_poppler=()
  for r in $(seq 1 $runs); do
    packed_times+=("$(seconds "$qndv" pdfinfo "$work/packed.pdf" --json)")
    packed_poppler+=("$(seconds pdfinfo -f 1 -l "$pages" "$work/packed.pdf")")
  done
  packed_s=$(median "${packed_times[@]}")
  packed_poppler_s=$(median "${packed_poppler[@]}")
  printf 'object streams: poppler %6.3f s, qndv (libqpdf) %6.3f s, ratio %.2f\n' \
    "$packed_poppler_s" "$packed_s" "$(echo "$packed_s / $packed_poppler_s" | bc -l)"
fi

peak_kb() { /usr/bin/time -f %M "$qndv" pdfinfo "$1" --json 2>&1 >/dev/null | tail -n 1; }
echo "peak memory of qndv pdfinfo: $(peak_kb "$work/small.pdf") KB for the small file," \
     "$(peak_kb "$work/large.pdf") KB for the large one"
