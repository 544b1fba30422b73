#!/usr/bin/env bash
# Start-up of the programs under Wine against a minimal Win32 program that shows a painted
# 1024 × 768 window: time until each waits for input, and peak working set; medians and ratios.
# Runs inside the project's Wine session (make bench-wine).
#   scripts/bench-wine.sh build/windows [ROUNDS]
set -euo pipefail
build="$(cd "${1:-build/windows}" && pwd)"
rounds="${2:-${ZELVANI_BENCH_ROUNDS:-9}}"
source "$(dirname "$0")/wine-env.sh"
for program in "$build/bench/startup_bench.exe" "$build/bench/startup_minimal.exe" "$build/Zelvani.exe" "$build/ZelvaniSetup.exe"; do
  [ -f "$program" ] || { echo "bench-wine: $program is missing" >&2; exit 1; }
done
for program in Zelvani.exe ZelvaniSetup.exe; do
  stat -c '%s' "$build/$program" | awk -v name="$program" '{ printf "  %-22s %6.2f MB\n", name, $1 / 1e6 }'
done
timeout -k 5 600 wine "$build/bench/startup_bench.exe" "$rounds" \
  "Z:$build/bench/startup_minimal.exe" "Z:$build/Zelvani.exe" "Z:$build/ZelvaniSetup.exe" </dev/null
