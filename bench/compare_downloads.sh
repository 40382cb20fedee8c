#!/usr/bin/env bash
# Compares the downloader with ffmpeg and curl, and the loopback server with nginx, on this machine, in one run.
#   bench/compare_downloads.sh [build-dir]
# 1. DownloadBench: six episodes of realistic media at once, to tmpfs and to disk, against `ffmpeg -c copy` and curl;
#    the loopback server against nginx with kept-alive clients (300 KB and 1 MB, 6 and 32 clients); kept-alive
#    against fresh connections. It exits non-zero when a goal is missed.
# 2. The same loopback comparison measured by wrk (another client, also keeping its connections alive).
# The peers (ffmpeg, curl, nginx, wrk) are not installed by default: this script asks scripts/install-deps.sh --bench
# for them and says which one is still missing. nginx runs from its own configuration on a free loopback port, in
# the foreground, and is stopped at the end; the system service is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

missing() { for t in ffmpeg curl nginx wrk; do command -v "$t" >/dev/null || [ -x "/usr/sbin/$t" ] || echo "$t"; done; }
if [ -n "$(missing)" ]; then
  scripts/install-deps.sh --bench || true
fi
if [ -n "$(missing)" ]; then
  echo "missing benchmark peers: $(missing | tr '\n' ' ')(scripts/install-deps.sh --bench installs them)"
fi

cmake --build "$build" --target DownloadBench corvale-devserver --parallel 4
status=0
"$build/bench/DownloadBench" --benchmark_counters_tabular=true || status=$?

nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
if ! command -v wrk >/dev/null || [ ! -x "$nginx_bin" ]; then
  echo "wrk or nginx missing: skipping the wrk cross-check"
  exit $status
fi

work=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT

"$build/bench/DownloadBench" --serve-loopback "$work" 0 > "$work/loopback.url" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/loopback.url" ] && break; sleep 0.1; done
loopback=$(head -1 "$work/loopback.url")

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
  tcp_nodelay on;
  keepalive_requests 1000000;
  default_type video/MP2T;
  client_body_temp_path $work; proxy_temp_path $work; fastcgi_temp_path $work; uwsgi_temp_path $work; scgi_temp_path $work;
  server {
    listen 127.0.0.1:$nginx_port;
    location /segments/ { alias $work/Documents/Downloads/Segments/; }
  }
}
CONF
"$nginx_bin" -c "$work/nginx.conf" -p "$work" -e "$work/nginx-error.log" &
pids+=($!)
sleep 0.5

rate() { # requests per second reported by wrk
  wrk -t4 -c"$2" -d5s "$1" | awk '/Requests\/sec/ {print $2}'
}
for file in "0.ts 300KB" "1.ts 1MB"; do
  set -- $file
  for clients in 6 32; do
    ours=$(rate "$loopback/segments/1_1_720p/$1" "$clients")
    theirs=$(rate "http://127.0.0.1:$nginx_port/segments/1_1_720p/$1" "$clients")
    awk -v o="$ours" -v t="$theirs" -v s="$2" -v c="$clients" 'BEGIN {
      r = (t > 0) ? o / t : 0
      printf "wrk %-5s x%-2d: loopback %.0f req/s, nginx %.0f req/s -> %.0f%% (goal >= 50%%)%s\n", s, c, o, t, r * 100,
             (r < 0.5) ? "  ** UNDER THE GOAL **" : "" }'
  done
done
exit $status
