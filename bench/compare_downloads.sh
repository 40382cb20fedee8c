#!/usr/bin/env bash
# Compares the downloader with ffmpeg and the loopback server with nginx, on this machine, in one run.
#   bench/compare_downloads.sh [build-dir]
# 1. Six episodes at once from the devserver: ours against `ffmpeg -i <playlist> -c copy` x6 (DownloadBench).
# 2. 1 MB segments to 6 and 32 concurrent clients: the loopback server against nginx, measured with wrk; peak
#    memory of each server from /proc (VmHWM). Installs its peers (wrk, nginx, curl) with
#    scripts/install-deps.sh --bench when missing; nginx runs from its own configuration on a loopback port.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench="$build/bench/DownloadBench"
scripts/install-deps.sh --bench
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target DownloadBench corvale-devserver)"; exit 1; }

echo "== six episodes at once: Corvale vs ffmpeg -c copy"
"$bench" --benchmark_filter='SixEpisodes' --benchmark_counters_tabular=true

nginx=$(command -v nginx || echo /usr/sbin/nginx)
command -v wrk >/dev/null && [ -x "$nginx" ] || { echo "FAILED: wrk or nginx is missing after the install" >&2; exit 1; }

work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

"$bench" --serve-loopback "$work" 0 > "$work/loopback.url" &
pids+=($!)
loopback_pid=$!
for _ in $(seq 50); do [ -s "$work/loopback.url" ] && break; sleep 0.1; done
loopback=$(head -1 "$work/loopback.url")

chmod -R a+rX "$work"
nginx_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
cat > "$work/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  default_type video/MP2T;
  server {
    listen 127.0.0.1:$nginx_port;
    location /segments/ { alias $work/Documents/Downloads/Segments/; }
  }
}
CONF
"$nginx" -e "$work/nginx-error.log" -c "$work/nginx.conf" -p "$work" &
pids+=($!)
nginx_pid=$!
sleep 0.5

peak_kb() { # peak resident memory of a process and its children
  local total=0
  for p in $1 $(pgrep -P "$1" || true); do
    total=$((total + $(awk '/VmHWM/ {print $2}' "/proc/$p/status" 2>/dev/null || echo 0)))
  done
  echo "$total"
}

path=/segments/1_1_720p/0.ts
for clients in 6 32; do
  echo "== 1 MB segments, $clients clients (wrk, 5 s)"
  for server in "loopback $loopback $loopback_pid" "nginx http://127.0.0.1:$nginx_port $nginx_pid"; do
    set -- $server
    before=$(peak_kb "$3")
    curl -sf -o /dev/null "$2$path" || { echo "$1 does not serve $path"; continue; }
    result=$(wrk -t4 -c"$clients" -d5s "$2$path" | awk '/Requests\/sec|Transfer\/sec/ {printf "%s %s  ", $1, $2}')
    after=$(peak_kb "$3")
    printf '%-9s %s peak RSS %d -> %d KB\n' "$1" "$result" "$before" "$after"
  done
done
