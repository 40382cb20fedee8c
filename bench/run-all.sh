#!/usr/bin/env bash
# Runs every benchmark once, one after another, on one real X display, and prints which missed its goal.
#   bench/run-all.sh [build-dir] [benchmark ...]
# Each benchmark runs beside its own peer (see bench/README.md); this script only runs them in one sitting so that
# their figures come from one machine state. Run it on a quiet machine: it prints the load average before and after
# each benchmark. Every benchmark's whole output goes to <build-dir>/bench/run-all/<name>.log; the summary lines
# (a benchmark's own verdicts) are printed as they come. A benchmark fails when it exits non-zero or prints a
# verdict between "**".
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true

all=(APIBench SubtitleParserBench LibraryBench HomeFeedBench VideoGridBench PlaybackStartBench PlaybackBench
  ShowPageBench FullscreenHandoverBench FeedSwipeBench AppStartupBench LoopbackAbuseBench)
names=("$@")
[ ${#names[@]} -gt 0 ] || names=("${all[@]}" DownloadBench)

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  # A session bus, as a viewer's desktop has one: without it Qt and GLib each fork the process to look for one at
  # start, after which every page it had written faults again, which a viewer never pays.
  exec dbus-run-session -- "$0" "$build" "${names[@]}"
fi
if [ -z "${DISPLAY:-}" ] || [ "${CORVALE_BENCH_UNDER_XVFB:-0}" != 1 ]; then
  # One display for the whole run, as a viewer's session has one.
  command -v xvfb-run >/dev/null || { echo "run-all: xvfb-run is missing (apt install xvfb)" >&2; exit 2; }
  CORVALE_BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "${names[@]}"
fi
unset QT_QPA_PLATFORM
export BENCHMARK_COLOR=false

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
targets=()
for n in "${names[@]}"; do targets+=("$n"); done
cmake --build "$build" --target "${targets[@]}" corvale-devserver corvale --parallel "${CORVALE_JOBS:-4}" >/dev/null

logs="$build/bench/run-all"
mkdir -p "$logs"
load() { cut -d' ' -f1-3 /proc/loadavg; }
failed=()
started=$(date +%s)
echo "run-all: $(date -u '+%F %T') UTC, $(git rev-parse --short HEAD), $(nproc) cores, load $(load)"
for n in "${names[@]}"; do
  before=$(load)
  t0=$(date +%s)
  status=0
  if [ "$n" = DownloadBench ]; then
    # Its wrapper installs the peers it lacks and adds the wrk cross-check of the loopback server.
    bench/compare_downloads.sh "$build" >"$logs/$n.log" 2>&1 || status=$?
  else
    "$build/bench/$n" >"$logs/$n.log" 2>&1 || status=$?
  fi
  # "** … **" (not Google Benchmark's own "***WARNING***").
  verdicts=$(grep -E '(^|[^*])\*\* [^*].*\*\*' "$logs/$n.log" || true)
  if [ "$status" != 0 ] || [ -n "$verdicts" ]; then
    failed+=("$n")
  fi
  echo
  echo "== $n: exit $status, $(($(date +%s) - t0)) s, load $before -> $(load)"
  # The benchmark's own summary: everything from its summary heading on, or its last lines.
  if grep -qn -i '^[=# -]*summary' "$logs/$n.log"; then
    sed -n "$(grep -n -i '^[=# -]*summary' "$logs/$n.log" | head -1 | cut -d: -f1),\$p" "$logs/$n.log"
  else
    tail -n 25 "$logs/$n.log"
  fi
done
echo
echo "run-all: $(($(date +%s) - started)) s in all, load $(load)"
if [ ${#failed[@]} -gt 0 ]; then
  echo "run-all: missed a goal: ${failed[*]} (logs in $logs)"
  exit 1
fi
echo "run-all: every benchmark met its goals (logs in $logs)"
