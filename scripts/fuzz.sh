#!/usr/bin/env bash
# Runs fuzz targets on their seed corpora: scripts/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS   how long each target runs (default 60); CI uses a short fixed time.
#   TARGET    names such as fuzz_png (default: every built target).
# FUZZ_RUNS=N runs each target for N executions instead, split over FUZZ_JOBS processes (default 1),
# and prints the executions done. Crashes are kept in build/fuzz/artifacts; logs of the jobs in
# build/fuzz/logs/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
runs=${FUZZ_RUNS:-}
jobs=${FUZZ_JOBS:-1}
shopt -s nullglob
root=$(pwd)
artifacts="$root/build/fuzz/artifacts"
mkdir -p "$artifacts"
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(build/fuzz/fuzz/fuzz_*)
status=0
for target in "${targets[@]}"; do
  [[ "$target" == */* ]] || target="build/fuzz/fuzz/$target"
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  common=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/$name-" -print_final_stats=1)
  if [ -z "$runs" ]; then
    echo "-- $name (${seconds}s)"
    "$root/$target" -max_total_time="$seconds" "${common[@]}" "$corpus" 2>&1 | tail -n 12 || status=1
  else
    logs="$root/build/fuzz/logs/$name"
    rm -rf "$logs" && mkdir -p "$logs"
    echo "-- $name ($runs executions in $jobs jobs)"
    # Each job runs its share; libFuzzer writes job N's output to fuzz-N.log in the current folder.
    (cd "$logs" && "$root/$target" -runs=$(((runs + jobs - 1) / jobs)) -jobs="$jobs" -workers="$jobs" \
      "${common[@]}" "$corpus" >"$logs/main.log" 2>&1) || status=1
    total=0
    for log in "$logs"/fuzz-*.log; do
      done_here=$(grep -ho 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -n 1 || true)
      total=$((total + ${done_here:-0}))
    done
    echo "   executions: $total"
    grep -h -m1 -E '^==[0-9]+==ERROR|deadly signal|Timeout|out-of-memory' "$logs"/*.log || true
  fi
  rm -rf "$corpus"
done
exit $status
