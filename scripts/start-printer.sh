# Sourced by the scripts that try the program: starts the simulated printer on loopback
# with its log and uploads below the folder $1, stops it when the script ends, and
# exports QNDV_FTP_PORT with the port it took.
start_printer() {
  local folder=$1
  /usr/bin/python3 tools/printer-sim/printer-sim --host 127.0.0.1 --port 0 \
    --storage "$folder/printer" --model FenmarkR630 --pdf --stamp >"$folder/printer.log" &
  printer=$!
  trap 'kill $printer 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    grep -q listening "$folder/printer.log" 2>/dev/null && break
    sleep 0.1
  done
  port=$(sed -n 's/^printer-sim listening on .*:\([0-9]*\)$/\1/p' "$folder/printer.log")
  [[ -n "$port" ]] || { echo "the simulated printer did not start" >&2; exit 1; }
  export QNDV_FTP_PORT=$port
}
