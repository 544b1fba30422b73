#!/usr/bin/env bash
# Benchmarks of the native build, and the cipher's throughput against openssl's table-driven AES
# (AES-NI and SSSE3 turned off), measured in the same run.
#   scripts/bench.sh build/native
set -euo pipefail
build="${1:-build/native}"
csv="$(mktemp)"
trap 'rm -f "$csv"' EXIT

"$build/benchmarks" --benchmark_filter='-BM_OpenEntry' --benchmark_min_time=1 --benchmark_format=console
"$build/benchmarks" --benchmark_filter='Aes128Ecb' --benchmark_min_time=1 --benchmark_format=csv 2>/dev/null >"$csv"

# openssl prints thousands of bytes per second for 16 KiB buffers.
openssl_kbps=$(OPENSSL_ia32cap="~0x200020200000000" openssl speed -seconds 2 -bytes 16384 -evp aes-128-ecb 2>/dev/null |
  awk '$1 == "AES-128-ECB" { sub(/k$/, "", $2); print $2 }')
[ -n "$openssl_kbps" ] || { echo "bench: openssl speed gave no figure" >&2; exit 1; }

echo
echo "AES-128-ECB on 16 KiB buffers, bytes per second:"
awk -F, -v ref="$openssl_kbps" '
  /BM_Aes128Ecb/ {
    name = $1; gsub(/"/, "", name)
    ours = $6
    printf "  %-28s %10.1f MB/s   openssl (no AES-NI, no SSSE3) %8.1f MB/s   ratio %.2f\n", name, ours / 1e6, ref / 1e3, ours / (ref * 1000)
    if (ours < ref * 1000) slow = 1
  }
  END { if (slow) { print "bench: the cipher is slower than the reference"; exit 1 } }' "$csv"

# Opening an entry: its text from the table (deciphered when stored so) and its first page laid
# out, for every entry; the slowest must stay under a millisecond of processor time.
"$build/benchmarks" --benchmark_filter='BM_OpenEntry' --benchmark_format=csv 2>/dev/null >"$csv"
echo
echo "Opening an entry (text and first page), processor time:"
awk -F, '
  /BM_OpenEntry/ {
    name = $1; gsub(/"|BM_OpenEntry\/|\/min_time:.*/, "", name)
    cpu = $4; unit = $5; label = $8; gsub(/"/, "", label)
    if (unit == "ns") cpu /= 1000; else if (unit == "ms") cpu *= 1000
    total += cpu; count++
    if (cpu > worst) { worst = cpu; worstName = name; worstLabel = label }
  }
  END {
    printf "  %d entries, mean %.1f us; slowest: topic/entry %s (%s) %.1f us\n", count, total / count, worstName, worstLabel, worst
    if (worst >= 1000) { print "bench: opening an entry takes a millisecond or more"; exit 1 }
  }' "$csv"
