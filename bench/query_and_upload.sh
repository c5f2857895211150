#!/usr/bin/env bash
# The printer status query against the simulated printer when its replies come in three
# pieces, against replies in one piece; and qndv send of one large file (status query,
# composition and upload) against curl -T of the composed job file to the same simulated
# printer, in active and passive mode, same machine, same run, with qndv's peak memory.
#
#   bench/query_and_upload.sh [PAYLOAD_MB] [QUERIES]     (default 256 MB, 20 queries)
#
# QNDV_BENCH_BUILD names the build folder to use (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/timing.sh
payload_mb=${1:-256}
queries=${2:-20}
runs=3
split=3
split_delay_ms=20

qndv=$(built_qndv)
sim=$PWD/tools/printer-sim/printer-sim

work=$(mktemp -d "${TMPDIR:-/tmp}/qndv-bench-XXXXXX")
printer=""
stop_printer() { # stops the simulated printer started last, waiting at most 5 s for it
  [[ -n "$printer" ]] || return 0
  kill "$printer" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$printer" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$printer" 2>/dev/null || true
  wait "$printer" 2>/dev/null || true
  printer=""
}
trap 'stop_printer; rm -rf "$work"' EXIT
# The benchmark keeps its own configuration and job files, so the user's stay as they are.
export TMPDIR=$work XDG_CONFIG_HOME=$work/config LC_ALL=C

start_printer() { # SIMULATOR-OPTIONS...: starts a simulated printer on a free port
  rm -rf "$work/printer" "$work/printer.out" "$work/printer.log" "$work/commands"
  /usr/bin/python3 "$sim" --host 127.0.0.1 --port 0 --storage "$work/printer" --verbose \
    --log-commands "$work/commands" "$@" >"$work/printer.out" 2>"$work/printer.log" &
  printer=$!
  port=""
  for _ in $(seq 100); do  # at most 10 s for its first line (the file may not exist yet)
    port=$(sed -n '1s/^printer-sim listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' \
             "$work/printer.out" 2>/dev/null || true)
    [[ -n "$port" ]] && break
    kill -0 "$printer" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$port" ]]; then
    echo "the simulated printer did not start" >&2
    cat "$work/printer.log" >&2
    exit 1
  fi
  export QNDV_FTP_PORT=$port
}

elapsed() { # runs "$@", prints the wall time in seconds
  local start=$EPOCHREALTIME
  "$@" || return
  echo "$EPOCHREALTIME - $start" | bc -l
}
maximum() { printf '%s\n' "$@" | sort -g | tail -n 1; }
calc() { echo "$1" | bc -l; }

# --- The status query -------------------------------------------------------------------

status() { "$qndv" status 127.0.0.1 >/dev/null; }

query_series() { # PIECES: QUERIES timed queries; sets q_median_ms, q_max_ms, replies_per_query
  start_printer --split "$1" --split-delay "$split_delay_ms"
  status  # not timed: the first one reads the program from disk
  local times=() t
  for _ in $(seq "$queries"); do
    t=$(elapsed status)
    times+=("$(calc "$t * 1000")")
  done
  # Every reply the printer sends in pieces (SS, site OP) is a command of the transcript.
  replies_per_query=$(( $(grep -ciE '^(SS|site OP)$' "$work/commands") / (queries + 1) ))
  stop_printer
  q_median_ms=$(median "${times[@]}")
  q_max_ms=$(maximum "${times[@]}")
}

echo "Status query (qndv status, process start included), $queries queries each:"
query_series 1
printf '  replies in 1 piece:               median %6.1f ms, max %6.1f ms\n' "$q_median_ms" "$q_max_ms"
one_piece_ms=$q_median_ms
query_series "$split"
printf '  replies in %d pieces, %d ms apart: median %6.1f ms, max %6.1f ms\n' \
  "$split" "$split_delay_ms" "$q_median_ms" "$q_max_ms"
pauses_ms=$(( replies_per_query * (split - 1) * split_delay_ms ))
printf "    the printer's own pauses:      %d ms (%d replies x %d pauses x %d ms)\n" \
  "$pauses_ms" "$replies_per_query" "$((split - 1))" "$split_delay_ms"
printf '    the rest:                       %6.1f ms (%.1f ms with replies in 1 piece)\n' \
  "$(calc "$q_median_ms - $pauses_ms")" "$one_piece_ms"

# --- The upload ----------------------------------------------------------------------

echo
echo "Making a payload file of $payload_mb MB ..."
payload=$work/big.plt
payload_bytes=$((payload_mb * 1024 * 1024))
head -c "$payload_bytes" /dev/urandom >"$payload"
cat "$payload" >/dev/null  # every run starts from a warm page cache
# What curl sends: the job file qndv send composes for this payload.
"$qndv" compose -o "$work/composed.pjl" -s Standard -u Bench --model Birch "$payload"

received() { # NAME MIN-BYTES: the printer has NAME in plt03p with at least MIN-BYTES bytes
  local f=$work/printer/plt03p/$1
  [[ -f "$f" && $(stat -c %s "$f") -ge $2 ]] ||
    { echo "the printer did not get all of $1" >&2; return 1; }
}
transfer_s() { # NAME: the seconds the simulator logged for the data connection of NAME's last upload
  sed -n "s|.* STOR .*/plt03p/$1 completed=1 bytes=[0-9]* seconds=\([0-9.]*\)\$|\1|p" \
    "$work/printer.log" | tail -n 1
}

# Both uploads get at most 10 minutes; qndv status bounds its own waits.
curl_upload() { # CURL-OPTIONS...: the job file that qndv send composes, as it is
  timeout --foreground 600 curl -sS -T "$work/composed.pjl" "ftp://127.0.0.1:$port/plt03p/curl.pjl" --user Dravelle:QZ "$@" || return
  received curl.pjl "$payload_bytes"
}
qndv_send() { # the peak memory (KB) goes to $work/send.rss
  (cd "$work" && timeout --foreground 600 /usr/bin/time -f %M -o "$work/send.rss" \
    "$qndv" send -P 127.0.0.1 -q 3 -u Bench -s Standard big.plt 2>"$work/send.err") ||
    { cat "$work/send.err" >&2; return 1; }
  received big.plt.pjl "$payload_bytes"
}
compose() {
  "$qndv" compose -o "$work/job.pjl" -s Standard -u Bench --model Birch "$payload" || return
  rm -f "$work/job.pjl"
}

rate() { calc "$payload_mb / $1"; }  # MB/s
all_set() { local x; for x in "$@"; do [[ -n "$x" ]] || return 1; done; }

upload_series() { # MODE-TEXT SIMULATOR-MODEL CURL-OPTION...: prints one block
  local mode=$1 model=$2
  shift 2
  start_printer --model "$model"
  local curl_wall=() curl_data=() qndv_wall=() qndv_data=() compose_wall=() qndv_rss=() t
  for _ in $(seq "$runs"); do
    t=$(elapsed curl_upload "$@"); curl_wall+=("$t"); curl_data+=("$(transfer_s curl.pjl)")
    rm -f "$work/printer/plt03p/curl.pjl"
    t=$(elapsed qndv_send); qndv_wall+=("$t"); qndv_data+=("$(transfer_s big.plt.pjl)")
    qndv_rss+=("$(cat "$work/send.rss")")
    rm -f "$work/printer/plt03p/big.plt.pjl"
    compose_wall+=("$(elapsed compose)")
  done
  stop_printer
  local cw qw kw cdata qdata
  cw=$(median "${curl_wall[@]}")
  qw=$(median "${qndv_wall[@]}")
  kw=$(median "${compose_wall[@]}")
  echo "$mode, simulated $model:"
  printf '  curl -T:            %6.3f s wall (%4.0f MB/s)\n' "$cw" "$(rate "$cw")"
  printf '  qndv send:          %6.3f s wall (%4.0f MB/s)\n' "$qw" "$(rate "$qw")"
  printf '  qndv compose alone: %6.3f s wall (the job file qndv send makes first)\n' "$kw"
  printf '  qndv send peak memory: %d KB (largest of %d runs)\n' "$(maximum "${qndv_rss[@]}")" "$runs"
  printf '  ratio qndv/curl: wall %.2f, wall without the compose step %.2f\n' \
    "$(calc "$qw / $cw")" "$(calc "($qw - $kw) / $cw")"
  if all_set "${curl_data[@]}" "${qndv_data[@]}"; then  # the simulator logged every transfer
    cdata=$(median "${curl_data[@]}")
    qdata=$(median "${qndv_data[@]}")
    printf '  data connection alone: curl %.3f s (%.0f MB/s), qndv %.3f s (%.0f MB/s), ratio %.2f\n' \
      "$cdata" "$(rate "$cdata")" "$qdata" "$(rate "$qdata")" "$(calc "$qdata / $cdata")"
  fi
}

echo "Upload of $payload_mb MB to the simulated printer, median of $runs runs each:"
upload_series "Active mode (EPRT/PORT; curl --ftp-port -)" FenmarkR630 --ftp-port -
upload_series "Passive mode (EPSV/PASV; curl's default)" FenmarkR220
echo "qndv send also asks the printer who it is and composes the job before uploading it,"
echo "which copies the payload once more. Both wall times include the simulator reading each"
echo "upload back for its summary line before it answers QUIT; \"data connection alone\" is"
echo "the time it logged for the transfer."
